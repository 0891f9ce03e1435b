#pragma once
// A choice list of a large herd read on one of the readers the herd's
// connection keeps beside it (data/db/sidereaders.h) while the GUI thread
// waits inside the wait window, which keeps the window answering and
// painting: the same choices in the same order as listChoices
// (data/lists/choicelists.h) reads on the herd's connection.

#include "data/lists/choicelists.h"

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace lists {

// The distinct values of `column` of `table`, as listChoices gives them, read
// aside from the file `connection` has open. Nothing when the read did not
// come: the connection holds what other connections do not see (no file, an
// open transaction), no reader could be had, the read failed (logged) or
// was stopped for the file being let go of. GUI thread.
std::optional<std::vector<Choice>> readChoicesAside(db::Connection& connection, const QString& table,
                                                    const QString& column, bool myStockOnly);

// For tests: runs on the worker before it takes its reader, so that a
// test can hold the read there. Returns the one set before.
using ChoicesAsidePause = std::function<void()>;
ChoicesAsidePause setChoicesAsidePause(ChoicesAsidePause pause);

} // namespace lists
