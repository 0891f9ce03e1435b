#pragma once
// Every animal's id and stored coefficient, oldest first: the order of
// "ORDER BY dob, id". The index by name, which holds both, is read in one
// pass and ordered here as SQLite orders a date of birth (nothing, then
// numbers, then texts and blobs byte by byte): an index by date of birth
// would be one more index to rewrite whenever a coefficient is written.

#include "data/idindex.h"

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace oldestFirst {

struct StoredCoefficient {
    qint64 id = 0;
    qint64 text = -1;  // place of the stored text in `texts`; -1 for none or an empty one
};

struct StoredCoefficients {
    std::vector<StoredCoefficient> records;  // oldest first
    ids::TextPool texts;
};

// Nothing when the table cannot be read.
std::optional<StoredCoefficients> read(db::Connection& connection);

} // namespace oldestFirst
