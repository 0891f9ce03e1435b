#pragma once
// Monthly produce averages: for one animal and one product, one row per
// calendar month with entries, from the animal's first month up to the
// current one, the month's amounts summed as read and divided by their
// number; for every animal with entries of a product, each animal's rows
// between dotted separators and an overall average at the end. The rows are
// the Produce list's, its seven cells each: id, name, product, date key,
// date, amount, notes.
//
// One query per call, walked once. Entries after the current month count
// nowhere; an animal with an unreadable date among its entries gets no rows
// and counts nowhere either.

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace calc_produce {

inline constexpr int cellCount = 7;
using ListRow = std::array<QString, cellCount>;

struct Averages {
    std::vector<ListRow> rows;
    // Every monthly total counted, divided by the number of entries counted;
    // none when no entry was counted.
    std::optional<double> overall;
};

// The monthly rows of one animal; nothing for an empty id or an animal
// without entries of the product. `today` gives the current month.
Averages getProduceAverage(db::Connection& connection, const QString& animalId, const QString& product,
                           const QDate& today);

// The monthly rows of every animal with entries of the product, in the text
// order of their ids, a separator before each animal but the first rows of
// the list, then an empty row, the overall label and the overall value ("-"
// when no entry was counted). Entries naming no animal are left out. No
// entries of the product: no rows at all.
Averages getProduceAverageAll(db::Connection& connection, const QString& product, const QDate& today);

// An average as the list shows it: at least two whole digits, two decimals.
QString averageText(double average);

} // namespace calc_produce
