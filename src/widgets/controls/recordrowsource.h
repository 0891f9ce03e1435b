#pragma once
// Rows of a record list whose cells are written only when the list first
// needs them: shown, read or sorted. A list of tens of thousands of rows is
// then filled for little more than the cost of reading its records, and only
// the rows a user looks at are ever turned into text.

#include <QStringList>

class RecordRowSource {
public:
    virtual ~RecordRowSource() = default;
    virtual int rowCount() const = 0;
    // The cells of a row, 0 <= row < rowCount(); asked once per row.
    virtual QStringList cells(int row) const = 0;
};
