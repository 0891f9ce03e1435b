#pragma once
// The rows of the Finance section's lists as they show them: names, short
// dates, money in the breeder's currency, each list's hidden id and SQL-date
// columns; the income and expense totals; the finance CSV text. Cells are
// written when a row is first shown.

#include "base/money.h"
#include "data/lists/finance.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class RecordRowSource;

namespace financerows {

// The money pattern's amount of a stored text, through the one reader.
QString money(const QString& stored, const QString& pattern);

std::shared_ptr<RecordRowSource> purchaseRows(std::vector<lists::finance::Purchase> rows);
std::shared_ptr<RecordRowSource> forSaleRows(std::vector<lists::finance::ForSale> rows, const QString& pattern);
std::shared_ptr<RecordRowSource> soldRows(lists::finance::Sales sales, const QString& pattern);
// `unit`: the product's unit of measure, after each amount and one blank.
std::shared_ptr<RecordRowSource> produceRows(lists::finance::ProduceEntries produce, const QString& unit);
// `generalName`: the name shown for a row of no animal.
std::shared_ptr<RecordRowSource> expenditureRows(std::shared_ptr<const lists::finance::Expenditures> listed,
                                                 const QString& pattern, const QString& generalName);
// Column 1 holds the received mark's text: "✓" or "X".
std::shared_ptr<RecordRowSource> waitingRows(std::vector<lists::finance::Waiting> rows, const QString& pattern);

inline const QString receivedMark = QStringLiteral("\u2713");
inline const QString notReceivedMark = QStringLiteral("X");

// Income and expenses summed to the cent over the rows listed.
struct Totals {
    Money income;
    Money expenses;
    Money balance() const { return income - expenses; }
};
Totals totalsOf(const lists::finance::Expenditures& listed);

// The label's four lines; the words as the language gives them.
struct TotalWords {
    QString income;
    QString expenses;
    QString total;
};
QString totalsText(const Totals& totals, const QString& pattern, const TotalWords& words);

// The CSV file of the listed rows: the header and one line per row of the
// cells shown (date to income), each field quoted where it needs it and a
// text a spreadsheet would run as a formula marked (csv::spreadsheetCell).
QString financeCsv(const std::vector<QStringList>& shownCells, const QString& lineEnd);

} // namespace financerows
