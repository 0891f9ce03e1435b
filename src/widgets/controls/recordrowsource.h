#pragma once
// Rows of a record list whose cells are written only when the list first
// needs them: shown, read or sorted. A list of tens of thousands of rows is
// then filled for little more than the cost of reading its records, and only
// the rows a user looks at are ever turned into text.

#include <QStringList>
#include <QVariant>

#include <optional>

class RecordRowSource {
public:
    virtual ~RecordRowSource() = default;
    virtual int rowCount() const = 0;
    // The cells of a row, 0 <= row < rowCount(); asked once per row.
    virtual QStringList cells(int row) const = 0;
    // The text of one cell of a row not written yet, which a sort by its
    // column asks of every row: a source whose other cells cost more to
    // write (reading records) gives it alone, equal to that cell. None: the
    // row's cells are written for it.
    virtual std::optional<QString> cellText(int row, int column) const
    {
        static_cast<void>(row);
        static_cast<void>(column);
        return std::nullopt;
    }
    // Whether the rows not written yet must wait: their cells read from a
    // file a long write holds now. The list then shows them blank and asks
    // again once the write has ended.
    virtual bool waiting() const { return false; }
    // The row's tag (its record's id, say), asked when the list first needs
    // it; none by default. A tag set on the list's row takes its place.
    virtual QVariant tag(int row) const
    {
        static_cast<void>(row);
        return {};
    }
};
