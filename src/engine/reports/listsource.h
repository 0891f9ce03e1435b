#pragma once
// What the page writers read of a list: the columns with their widths on
// screen and headings, the rows with their cells, tags, bold cells and
// selection, and the list's font. The lists of the windows hand themselves
// over through an adapter; a computed list (the inbreeding rows of a report,
// a test's fixture) is a ListTable.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class ListSource {
public:
    // A column's alignment, valued as the list control's own.
    enum class Alignment { Default = 0, Left = 1, Centre = 2, Right = 3 };

    virtual ~ListSource() = default;

    virtual int columnCount() const = 0;
    // The width the column shows on screen in pixels; 0 for a hidden one.
    virtual int actualWidth(int column) const = 0;
    virtual QString heading(int column) const = 0;
    virtual bool headingVisible() const = 0;
    virtual Alignment alignment(int column) const = 0;

    virtual int rowCount() const = 0;
    // The stored text of a cell, not what a list may paint in its place.
    virtual QString cell(int row, int column) const = 0;
    virtual QVariant rowTag(int row) const = 0;
    virtual bool cellBold(int row, int column) const = 0;
    virtual bool cellItalic(int row, int column) const = 0;
    virtual bool cellUnderline(int row, int column) const = 0;
    virtual bool isRowSelected(int row) const = 0;

    // The list's font: family and size in points.
    virtual QString fontFamily() const = 0;
    virtual double fontSize() const = 0;

    // Whether the cells carry the sex markers "%m" and "%f" after names (the
    // descendant lists), which no page shows; elsewhere they are text.
    virtual bool carriesSexMarkers() const = 0;
};

// A list held as values.
class ListTable final : public ListSource {
public:
    struct Column {
        QString heading;
        int width = 100;
        Alignment alignment = Alignment::Default;
    };
    struct Row {
        QStringList cells;
        QVariant tag;
        std::vector<int> boldColumns{};
        bool selected = false;
    };

    std::vector<Column> columns;
    std::vector<Row> rows;
    bool showHeadings = true;
    QString family;
    double size = 10;
    bool sexMarkers = false;

    int columnCount() const override { return static_cast<int>(columns.size()); }
    int actualWidth(int column) const override;
    QString heading(int column) const override;
    bool headingVisible() const override { return showHeadings; }
    Alignment alignment(int column) const override;

    int rowCount() const override { return static_cast<int>(rows.size()); }
    QString cell(int row, int column) const override;
    QVariant rowTag(int row) const override;
    bool cellBold(int row, int column) const override;
    bool cellItalic(int, int) const override { return false; }
    bool cellUnderline(int, int) const override { return false; }
    bool isRowSelected(int row) const override;

    QString fontFamily() const override { return family; }
    double fontSize() const override { return size; }
    bool carriesSexMarkers() const override { return sexMarkers; }

private:
    const Row* rowAt(int row) const;
};

// The rows of another list that are selected, in the list's order; all of its
// rows while none is. Columns, headings and font are the list's own. The list
// is read as it stands when the view is made, and must outlive the view.
class SelectedRows final : public ListSource {
public:
    explicit SelectedRows(const ListSource& list);

    int columnCount() const override { return list_.columnCount(); }
    int actualWidth(int column) const override { return list_.actualWidth(column); }
    QString heading(int column) const override { return list_.heading(column); }
    bool headingVisible() const override { return list_.headingVisible(); }
    Alignment alignment(int column) const override { return list_.alignment(column); }

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QString cell(int row, int column) const override;
    QVariant rowTag(int row) const override;
    bool cellBold(int row, int column) const override;
    bool cellItalic(int row, int column) const override;
    bool cellUnderline(int row, int column) const override;
    bool isRowSelected(int row) const override;

    QString fontFamily() const override { return list_.fontFamily(); }
    double fontSize() const override { return list_.fontSize(); }
    bool carriesSexMarkers() const override { return list_.carriesSexMarkers(); }

private:
    // The list's row behind a row of the view; -1 beyond the end.
    int listRow(int row) const;

    const ListSource& list_;
    std::vector<int> rows_;
};
