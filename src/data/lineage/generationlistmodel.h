#pragma once
// One generation list of the descendant table as a list model: the rows of
// one list of a DescendantTable, their text made as they are shown. A row's
// colour is a role, worked out from its animal's sex or its family, never
// from its text.

#include "data/lineage/descendanttable.h"

#include <QAbstractListModel>
#include <QColor>

#include <memory>

namespace lineage {

// How the lists colour names: the desktop's male and female colours, and
// the lists' background, on which every colour is kept readable (invalid:
// the colours as given).
struct GenerationLook {
    QColor maleColour;
    QColor femaleColour;
    QColor background = QColor();
};

class GenerationListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TagRole = Qt::UserRole, // the animal's id as stored; empty for a separator or heading
    };

    GenerationListModel(int list, QObject* parent = nullptr);

    int list() const { return list_; }
    // Shows the list's rows of `table`; none for a null table.
    void setTable(std::shared_ptr<const DescendantTable> table);
    const DescendantTable* table() const { return table_.get(); }
    void setLook(const GenerationLook& look);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    QColor colourOf(int row) const;

    int list_;
    std::shared_ptr<const DescendantTable> table_;
    GenerationLook look_;
    QString heading_;
};

} // namespace lineage
