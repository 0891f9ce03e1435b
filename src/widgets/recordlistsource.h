#pragma once
// A window's list control as the page writers read it: a RecordList, or any
// other tree view of rows (the descendant table). The adapter reads the list
// as it stands; only the column widths are read once, when it is made.

#include "engine/reports/listsource.h"

#include <QFont>
#include <QList>

#include <memory>

class QTreeView;
class QWidget;
class RecordList;

class RecordListSource final : public ListSource {
public:
    explicit RecordListSource(const QTreeView& list);

    // The list of a window's list control: the control itself when it is a
    // tree view, else the first tree view inside it; null when there is none.
    static std::unique_ptr<RecordListSource> of(const QWidget* control);

    int columnCount() const override;
    int actualWidth(int column) const override;
    QString heading(int column) const override;
    bool headingVisible() const override;
    Alignment alignment(int column) const override;

    int rowCount() const override;
    QString cell(int row, int column) const override;
    QVariant rowTag(int row) const override;
    bool cellBold(int row, int column) const override;
    bool cellItalic(int row, int column) const override;
    bool cellUnderline(int row, int column) const override;
    bool isRowSelected(int row) const override;

    QString fontFamily() const override;
    double fontSize() const override;
    // A record list says so itself; the other tree view of rows, the
    // descendant table, carries them.
    bool carriesSexMarkers() const override;

private:
    QFont cellFont(int row, int column) const;

    const QTreeView& view_;
    const RecordList* records_ = nullptr;
    // Read once: the widths of a long list are asked for every row.
    QList<int> widths_;
};
