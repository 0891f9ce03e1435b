#pragma once
// A list as its window shows it, written to a delimited text file: a heading
// line, then one line per row, visible columns only, the texts as displayed.
// Knows nothing of widgets: windows hand over the headings and cells of the
// visible columns.

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace exchange {

// The visible columns of a list: headings and rows, in the list's order.
struct ShownList {
    QStringList headings;
    std::vector<QStringList> rows;
    QList<int> selectedRows; // ascending
    // The list puts the sex markers "%m" and "%f" after its names (the
    // descendant lists do, to colour them): they are not written. In any
    // other list they are the user's text ("5%mix") and stay.
    bool sexMarkers = false;
};

// How the fields of a line are written.
struct CsvFormat {
    QChar delimiter = QLatin1Char(',');
    // The character around every field; none: a field is quoted only where
    // it must be, as spreadsheets write it.
    QChar quote;
    bool quoteEveryField() const { return !quote.isNull(); }
};

// The delimiter names of the export window: "Comma", "Colon", "Equals Sign",
// "Semicolon", "Space", "Tab" (any letter case); any other name is a comma.
QChar delimiterFor(const QString& name);
// The one delimiter name that asks for the Ahnentafel file instead of a list.
bool isAhnentafel(const QString& delimiterName);
// "Double Quotes" and "Single Quotes" (any letter case); anything else: none.
QChar quoteFor(const QString& style);

// The line end of the files written for other programs: the platform's own.
QString fileLineEnd();
CsvFormat formatFor(const QString& delimiterName, const QString& quoteStyle);

// The text of a heading as it goes out: the stored escapes fully undone.
// A text a spreadsheet would run as a formula (beginning with "=", "+", "-"
// or "@") goes out with an apostrophe in front (csv::literalText), which
// the CSV import drops again; a number ("-12.50") stays as it is.
QString headingText(const QString& heading);
// The text of a cell as it goes out: without the sex markers "%m" and "%f"
// when the list carries them, each line end (CR LF, LF or a lone CR) a
// blank, backticks as apostrophes (character codes stay), a formula's
// beginning marked as for headings.
QString cellText(const QString& cell, bool sexMarkers);

// Which rows go out; empty when the list has none.
enum class RowChoice {
    Empty,      // no rows: nothing to export
    Selected,   // the selected rows (or the only row)
    AskForAll,  // several rows, none selected: the user decides on all
};
RowChoice chooseRows(const ShownList& list);
// The rows to write for the choice (AskForAll: every row, once agreed).
QList<int> rowsToWrite(const ShownList& list, RowChoice choice);

// The whole file: heading line and the given rows, UTF-8, each line ending
// with the platform's line end.
QByteArray fileText(const ShownList& list, const QList<int>& rows, const CsvFormat& format);

// A title as the start of a suggested file name: control characters and
// line breaks left out, cleaned as picture and PDF names are
// (mysystem::shownFileName: "/" and "\" coded, "", "." and ".." giving
// "_"), leading dots coded so the file is not hidden. One file-name
// component, whatever the title.
QString fileNameStem(const QString& title);

// "title_yyyy-MM-dd.csv", the title as its file-name stem, cut to fit a file
// name with the date and extension kept whole (fittedName).
QString suggestedFileName(const QString& title, const QDate& today);
// The chosen path, with ".csv" added when it holds that extension nowhere.
QString withCsvExtension(const QString& path);

// Writes the bytes as the whole new content of the file: either the file is
// complete, or it is as it was before. On failure `error` says why.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

} // namespace exchange
