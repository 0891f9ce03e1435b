#pragma once
// The animal CSV file's heading row mapped to animal fields by the fixed
// synonym table, headings that match none taken as new custom fields, and
// each data row turned into the columns and values of a new `tree` row.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class CsvGrid;

namespace exchange {

// The fields a heading can name, in the order the synonym table tests them.
enum class CsvTarget {
    RecordNumber, Name, Colour, Breed, Sex, Birth, Father, Mother, Tag, Prefix, Suffix, Health, Cage, CallName,
    Microchip, Notes, DateBought, BoughtFrom, PurchasePrice, BirthEstimate, DateSold, Leased, Retired, Breeder,
    Owner, Deceased, DeceasedReason, DateDeceased, Neutered,
    // The other columns of the program's own animal list, so that its file
    // comes back whole; the old herd's parent ids are recognised, never stored.
    OldParentIds, Journal, Coi, Cycle, Groups, ForSale, BreederContact, OwnerContact,
    // No synonym of its own: a "Sold" heading beside another date-sold heading.
    SoldFlag,
    Count
};
inline constexpr int customFieldCount = 15;
// Grid column 70: a field the file lacks, always empty.
inline constexpr int absentColumn = 70;

struct CsvColumnMap {
    std::array<int, static_cast<size_t>(CsvTarget::Count)> builtIn;
    std::array<int, customFieldCount> custom;
    // Custom fields the scan named after a heading: (field 1 to 15, heading).
    std::vector<std::pair<int, QString>> newCustomNames;
    QStringList unassigned; // headings as read, for "Before you begin!"

    CsvColumnMap() { builtIn.fill(absentColumn), custom.fill(absentColumn); }
    int column(CsvTarget target) const { return builtIn[static_cast<size_t>(target)]; }
    bool has(CsvTarget target) const { return column(target) != absentColumn; }
};

// Grid row 0 scanned up to its first empty heading. `customNames` are the
// settings' names of custom fields 1 to 15, as stored.
CsvColumnMap scanHeadings(const CsvGrid& grid, const std::array<QString, customFieldCount>& customNames);

// The texts of the checks after the scan.
QString missingNameText();
QString unassignedQuestion(const QStringList& unassigned);
QString missingSexQuestion();

// Every `tree` column a row of this map can write, in one fixed order.
QStringList csvTreeColumns();

// The id of the contact of this herd that a contact cell names; empty for none.
using CsvContactId = std::function<QString(const QString& cell)>;

// One data row's values: a value per column of csvTreeColumns(), or null
// (the column keeps its default) where the row does not write it. The
// status flags are always written, "True" or "False", as the record window
// writes them.
std::vector<QString> rowValues(const CsvGrid& grid, int row, const CsvColumnMap& map, const CsvContactId& contactId);

// A cell whose value its column cannot read: a date that is no calendar
// day, a number, a flag or a sex the import does not know. The animal is
// added without the value (a flag as not set, the sex "undefined").
struct CsvUnreadCell {
    int line = 0;    // in the file, the heading row being line 1
    QString heading; // the column's heading as the file has it
    QString value;   // the cell as read
};

// The cells of a data row that hold a value their column cannot read, in
// column order of the fields checked.
std::vector<CsvUnreadCell> unreadCells(const CsvGrid& grid, int row, const CsvColumnMap& map);
// One line naming the cell: line, column and value.
QString unreadCellText(const CsvUnreadCell& cell);

// The import's text forms: apostrophes as backticks and semicolons as
// commas, then the stored form; or the stored form alone.
QString escapedCell(const QString& cell);
QString storedCell(const QString& cell);
// Each blank-separated word with a capital first letter, the rest lower case.
QString titleCase(const QString& text);

} // namespace exchange
