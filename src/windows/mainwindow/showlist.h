#pragma once
// The rows of the Shows page: which show results an option lists, with the
// animals' names, newest first.

#include "data/lists/shows.h"

#include <memory>

class RecordRowSource;

class Herd;

namespace showlist {

// The page's option combo, by index; any other index lists every show.
using Filter = lists::shows::Filter;
Filter filterFor(int option);

// What is asked for: the animal's id for Filter::Animal, the year combo's
// text for Filter::Year, and the moment the last twelve months end at.
using Request = lists::shows::Request;

// The list's twelve cells per show of the program's database, ordered by
// the stored date text descending as SQL orders it (newest first, empty
// dates last); empty when the database has none or refuses the query.
std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request);

} // namespace showlist
