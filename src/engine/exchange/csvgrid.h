#pragma once
// A delimited text file read into the CSV import grid, as the animal and the
// show imports read it: the heading row first, every line that has as many
// fields as the heading row into the grid row of its index (fields trimmed),
// the others into an error list. Shared by both imports, with the report
// they write for the error list and the question they then ask.
#include <QChar>
#include <QString>
#include <QStringList>

#include "base/textencoding.h"

#include <functional>
#include <vector>

class QIODevice;

// The grid the CSV import fills: rows 0 to 250000, columns 0 to 70. Every cell
// reads as empty until written. Rows are allocated as they are first written,
// so a run that never imports pays nothing for the grid, and copying it costs
// only what was filled.
class CsvGrid {
public:
    static constexpr int rowCount = 250001;
    static constexpr int columnCount = 71;

    // The text of a cell; empty when never written. Throws std::out_of_range
    // outside the grid's bounds.
    QString at(int row, int column) const;
    // Writes a cell. Throws std::out_of_range outside the grid's bounds.
    void set(int row, int column, const QString& text);
    // Empties every cell and gives the memory back.
    void clear();
    // Rows holding at least one written cell are below this index.
    int usedRows() const { return static_cast<int>(rows_.size()); }

private:
    static void check(int row, int column);
    std::vector<std::vector<QString>> rows_;
};

namespace exchange {

// The grid's bounds as files may use them: columns 0 to 69 (70 marks an
// absent field) and 250,000 data lines after the heading row.
inline constexpr int csvMaxColumns = 70;
inline constexpr int csvMaxDataLines = 250000;

struct CsvGridRead {
    enum class End {
        Read,          // the file is in the grid
        NoDelimiter,   // the heading row holds no delimiter
        TooWide,       // a line of more than 70 fields
        TooLong,       // more than 250,000 data lines
        Unreadable,    // the device failed
    };
    End end = End::Read;
    QString error;          // the device's words when Unreadable
    int lineCount = 0;      // lines read, the heading row included
    int headingDelimiters = 0;
    QStringList errorLines; // one per line of the wrong shape, in file order
    std::vector<bool> stored; // per line: in the grid
    textEncoding::Encoding encoding = textEncoding::Encoding::Utf8; // how the bytes were read
};

// The message for a file the read refused; empty for Read.
QString refusalText(const CsvGridRead& read);

// Reads the device (UTF-8, or Windows-1252 when not UTF-8 all through; byte order mark dropped, CRLF or LF, quoted fields
// as spreadsheets write them, a text cell marked literal by a leading
// apostrophe without it: csv::withoutLiteralMark) into the emptied grid. `onLine` hears each line
// read with the running count of lines of the wrong shape.
CsvGridRead readIntoGrid(QIODevice& device, QChar delimiter, CsvGrid& grid,
                         const std::function<void(int line, int errors)>& onLine = {});

// The error line for a line of `delimiters` delimiters at `row` (counted from
// 1, the heading row 1) under a heading row of `headingDelimiters`.
QString shapeErrorLine(int delimiters, QChar delimiter, int row, int headingDelimiters);

// "Convert errors.txt" in the folder, written whole: the file's name, an
// empty line, then the error lines. False with `error` when not written.
[[nodiscard]] bool writeErrorReport(const QString& desktopFolder, const QString& csvFileName,
                                    const QStringList& errorLines, QString& error);
inline constexpr const char* errorReportName = "Convert errors.txt";

// The question "Error Report" asks; the comma adds the hint on commas.
QString errorReportQuestion(QChar delimiter);

// A heading as the imports compare it: lower case, trimmed, without a byte
// order mark in front.
QString normalisedHeading(const QString& heading);

} // namespace exchange
