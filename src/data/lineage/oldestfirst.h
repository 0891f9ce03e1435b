#pragma once
// Every animal's id and stored coefficient, oldest first: the order of
// "ORDER BY dob, id". The index of the coefficients (or, for the ids only,
// the index by name) is read in one pass and ordered here as SQLite orders a
// date of birth (nothing, then numbers, then texts and blobs byte by byte).

#include "data/lineage/idindex.h"

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace oldestFirst {

struct StoredCoefficient {
    qint64 id = 0;
    qint64 text = -1;  // place of the stored text in `texts`; -1 for none or an empty one
    qint64 nameRank = -1;  // with the ids only: the place in the order by name and id
};

struct StoredCoefficients {
    std::vector<StoredCoefficient> records;  // oldest first
    ids::TextPool texts;
};

// What a read holds besides the order: the stored coefficients, or only the
// ids, read from the index by name without touching the table's pages (a
// caller that compares the stored values where it writes them).
enum class Contents { Coefficients, IdsOnly };

// Nothing when the table cannot be read. With IdsOnly every record's text is
// -1 and each record has its place in the order by name. `expected`, the
// number of records the caller expects, lets the read make its room at once.
std::optional<StoredCoefficients> read(db::Connection& connection, Contents contents = Contents::Coefficients,
                                       std::size_t expected = 0);

} // namespace oldestFirst
