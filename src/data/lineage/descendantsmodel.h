#pragma once
// The descendants of one animal as a tree of rows: the animal itself as the
// one top row, the children of a row under it once the row is listed. Rows
// come from the pedigree graph taken at load, so a cycle ends and a child of
// both links stands once; what a row shows beside the name is read for all
// the rows listed at once. Colour, bold and the my-stock mark are worked out
// from a row's text when it is added, so painting only reads them.

#include "data/lineage/pedigreegraph.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace lineage {

// What a row shows beside the name, in the order the view offers them.
enum class DescendantsOption {
    DateOfBirth = 0,
    Name = 1,
    Coi = 2,
    DateOfBirthAndCoi = 3,
    Parent = 4,
    Colour = 5,
    Sex = 6,
};

// How rows read and look: the option (an index of DescendantsOption; any
// other number leaves only the flag), the flagged custom field and its shown
// name, and the colours of the desktop.
struct DescendantsLook {
    int option = static_cast<int>(DescendantsOption::DateOfBirth);
    int flagField = 0; // 1 to 15; any other number flags nothing
    QString flagName;
    QColor maleColour;
    QColor femaleColour;
    bool darkDesktop = false;
    // The list's background, on which every colour is kept readable
    // (invalid: the colours as worked out).
    QColor background;
};

class DescendantsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        TagRole = Qt::UserRole, // the animal's id as stored
        HeartRole,              // true for the breeder's own stock: owned, unsold, living
    };

    explicit DescendantsModel(QObject* parent = nullptr);
    ~DescendantsModel() override;

    // Starts again with the root row alone, not listed; no row when the
    // graph does not know the id. The root shows `rootTitleName` (the name
    // the current animal holds); the heading names it. The animals' facts,
    // now and as children are listed, are read on `connection` (none
    // without one).
    void load(std::shared_ptr<db::Connection> connection, std::shared_ptr<const PedigreeGraph> graph,
              const QString& rootId, const QString& rootTitleName, const DescendantsLook& look);
    // Adds all the row's children under it, oldest first (date of birth, then
    // id); a row is listed once.
    void listChildren(const QModelIndex& row);
    bool isListed(const QModelIndex& row) const;

    // The list's heading; a view may replace it until the next load.
    QString heading() const { return heading_; }
    void setHeading(const QString& heading);

    // New desktop colours for the rows there are.
    void setColours(const QColor& male, const QColor& female, bool darkDesktop, const QColor& background = {});

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // From the graph: a row has children before they are listed.
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    struct Row;
    struct Style {
        bool bold = false;
        QColor colour; // invalid: the list's own
    };

    Style styleOf(const QString& text, bool isRoot);
    QString datePart(const QString& storedDob);
    bool isDate(const QString& text);
    QColor nameColour(const QString& text);
    void addChildRows(int parentRow);
    int rowOf(const QModelIndex& index) const;
    void restyleChildren(int row);

    std::shared_ptr<db::Connection> connection_;
    std::shared_ptr<const PedigreeGraph> graph_;
    DescendantsLook look_;
    QString heading_;
    std::vector<Row> rows_; // rows_[0] is the root; an index's internal id is its place here
    // Reading dates is slow and litters share them: each is read once per
    // load, and each colour worked out once.
    QHash<QString, QString> dateParts_;
    QHash<QString, bool> dates_;
    QHash<QString, QColor> nameColours_;
};

} // namespace lineage
