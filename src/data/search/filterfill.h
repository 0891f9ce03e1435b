#pragma once
// A fill of the search list for a filter of the Filters page, in two halves:
// its plan, made on the herd's side (the fields' columns, the settings'
// words, today's date), and its read, one statement of `tree` ids that any
// connection to the file runs alike. The herd's window reads a large herd's
// fill on a worker's own connection and shows what the plan and the read
// give, as FillCavySearchNames (data/search/searchlist.h) shows them at once
// on the herd's connection: the same rows in the same order.

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/search/listorder.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <optional>
#include <vector>

class Herd;

namespace lists {

class SimpleSearch;
struct SearchRequest;

struct FilterFill {
    // The list's heading for the fill; none: it stays (a filler run alone).
    std::optional<QString> heading;
    // The condition on `tree` kept for the list (the web pages, the export);
    // none: the one kept stays (the photos, listed once per picture).
    std::optional<dataConnect::Condition> kept;
    // A field that names no column: nothing is read, the list stays empty.
    bool readsNothing = false;
    // No condition: the whole herd, which the herd or the simple search may
    // hold already in this order.
    enum class WholeHerd { No, ByName, ByTitle };
    WholeHerd wholeHerd = WholeHerd::No;
    // The list's order, as type-ahead goes by it.
    ListOrder order = ListOrder::Other;
    // The read: its first column is the animal's id, in the list's order.
    QString sql;
    QVariantList values;
    // The tables it reads, for its stamp.
    QStringList tables;
};

// The fill of the list for the filter; `byTitle`: the list shows titles
// (prefix, name, suffix), and sorts by them where it sorts by name.
FilterFill planFilterFill(const Herd& herd, const SearchRequest& request, bool byTitle);
// The fillers' own plans, in the program's own words (after the reverse
// language look-up): the age filters, the photos.
FilterFill planAgeFill(const Herd& herd, const SearchRequest& request, bool younger);
FilterFill planPictureFill(bool myStockOnly);

// The ids the fill lists, read on `connection`; none when it is closed, the
// read fails or `stop` (if given) is raised, which is looked at on every row.
std::optional<std::vector<qint64>> readFilterIds(db::Connection& connection, const FilterFill& fill,
                                                 const std::atomic<bool>* stop = nullptr);

// The whole herd a fill with no condition lists, as held already: by the
// simple search (`simpleSearch`, if any) or by the herd, brought up to date
// from its own writes; none where only a pass over the file gives it.
std::optional<std::vector<qint64>> heldWholeHerd(const Herd& herd, const FilterFill& fill,
                                                 const SimpleSearch* simpleSearch);

// The state of the tables the fill reads, as `connection` sees it: equal
// stamps mean nothing the fill reads was written in between.
db::Connection::ChangeStamp stampOf(db::Connection& connection, const FilterFill& fill);

} // namespace lists
