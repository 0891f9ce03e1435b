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
    // The columns of a row that hold cells: those up to its last written one.
    int width(int row) const;
    // The cells the grid holds in memory: a row holds those up to its last
    // written column, not the grid's 71, so a file of a few columns at the
    // line limit costs what its cells cost.
    qsizetype heldCells() const;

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
        NotOpened,     // the file would not open
        Empty,         // no line holds anything
        NotText,       // the bytes are no text (a picture, a database)
    };
    End end = End::Read;
    QString error;          // the device's words when Unreadable
    int lineCount = 0;      // rows read, the heading row included; a blank line is no row
    int headingDelimiters = 0;
    QStringList errorLines; // one per line of the wrong shape, in file order
    std::vector<bool> stored; // per line: in the grid
    textEncoding::Reading reading; // how the bytes were read
};

// The message for a file the read refused; empty for Read.
QString refusalText(const CsvGridRead& read);

// Reads the device into the emptied grid: decoded as textencoding.h says,
// CRLF or LF, quoted fields as spreadsheets write them, a text cell marked
// literal by a leading apostrophe without it (csv::withoutLiteralMark). A
// line whose fields all hold nothing once cleaned (a blank line, as many
// programs end a file; ",," or " , , ", as spreadsheets write an empty row;
// a DOS end-of-file mark) is no row: it takes no grid row, is neither
// counted nor reported, nor held against the limit. A
// file of no row, or whose bytes are no text, is refused before a row is
// kept. A
// line past the limits refuses the file as soon as it is read, the rest of
// the device unread, and a refused file leaves the grid empty. `onLine`
// hears each line read with the running count of lines of the wrong shape.
CsvGridRead readIntoGrid(QIODevice& device, QChar delimiter, CsvGrid& grid,
                         const std::function<void(int line, int errors)>& onLine = {});

// The file at `path` read so, on a worker while the GUI thread waits inside
// the wait window, its event loop turning (in place where no wait window is
// installed): a file at the line limit takes seconds. The rows are read into
// a grid aside that becomes `grid` only when the whole file was read; a
// refused file leaves `grid` empty and the memory of its rows given back.
CsvGridRead readFileIntoGrid(const QString& path, QChar delimiter, CsvGrid& grid);
// The step the worker reports as it begins to read.
inline constexpr const char* readingStep = "Extracting Fields";

// A cell that held control characters, as the file held it.
struct CsvCleanedCell {
    int line = 0;    // in the file, the heading row being line 1
    int column = 0;  // of the grid
    QString heading; // the column's heading
    QString before;  // as read
    QString after;   // as stored
};
// Takes the control characters out of the cells of rows `fromRow` to
// `toRow` - 1 (controlCharacters::removed; line feeds stay in the
// `severalLines` columns) and names the cells changed, in file order.
std::vector<CsvCleanedCell> removeControlCharacters(CsvGrid& grid, int fromRow, int toRow,
                                                    const std::vector<int>& severalLines = {});
// One line naming the cell: line, column, the value as read and as stored.
QString cleanedCellText(const CsvCleanedCell& cell);
// One line naming a cell whose value had no visible character: its row was
// left out.
QString emptiedCellText(const CsvCleanedCell& cell);
// The part of an import's closing message that names the values whose
// control characters were taken out (the first `cleanedShown` of them; the
// error log has all).
QString cleanedValuesText(const QStringList& lines);
inline constexpr int cleanedShown = 20;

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
