#pragma once
// The compaction of the open herd's file after a change that freed much of
// it (the picture passes, a stored picture deleted): it runs on a worker
// with the worker's own writing connection to the file, once the herd's
// connection has committed, while the herd's connection holds no transaction
// and reads nothing. A refused compaction leaves the file as it was and is
// shown as "Could not compress " and the database's message.

#include <functional>

class QObject;

namespace db {
class Connection;
}

namespace backgroundCompaction {

// Compacts the file of `herd`, then calls `then` on the GUI thread with
// whether it was compacted. `herd` outlives the run; `owner` receives the
// hand-back.
void compact(db::Connection& herd, QObject* owner, std::function<void(bool compacted)> then);

} // namespace backgroundCompaction
