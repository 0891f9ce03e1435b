#include "data/db/afterreaders.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "data/db/database.h"
#include "data/db/sameopening.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace db::afterReaders {
namespace {

// How often writes put off are tried again while the readers are at work.
constexpr int readersPollMs = 50;

struct Held {
    const Connection* connection = nullptr;  // compared only, never used
    SameOpening opening;
    Write write;
};

// The GUI thread's, in the order asked.
std::vector<Held>& held()
{
    static std::vector<Held> writes;
    return writes;
}

// Makes the writes held for `connection` (every one when null) whose file is
// free of readers, or all of them when `evenWhileRead`; drops those of a
// connection closed or opened again since.
void makeHeld(const Connection* connection, bool evenWhileRead)
{
    std::vector<std::pair<std::shared_ptr<Connection>, Write>> due;
    std::vector<Held>& writes = held();
    for (auto at = writes.begin(); at != writes.end();) {
        std::shared_ptr<Connection> open = at->opening.get();
        const bool mine = !connection || at->connection == connection;
        if (open && !(mine && (evenWhileRead || !background::readersAtWork(open->path())))) {
            ++at;
            continue;
        }
        if (open) due.emplace_back(std::move(open), std::move(at->write));
        at = writes.erase(at);
    }
    // Made after the list is settled: a write may put off another.
    for (auto& [open, write] : due) write(*open);
}

void poll()
{
    // The code waiting on the GUI thread still uses the file: no write
    // of ours runs under it.
    if (!guiWait::underWay()) makeHeld(nullptr, false);
    if (!held().empty()) QTimer::singleShot(readersPollMs, QCoreApplication::instance(), &poll);
}

} // namespace

void write(const std::shared_ptr<Connection>& connection, Write write)
{
    if (!connection) return;
    if (!connection->isOpen() || (!guiWait::underWay() && !background::readersAtWork(connection->path()))) {
        makeHeld(connection.get(), true);
        write(*connection);
        return;
    }
    const bool polling = !held().empty();
    held().push_back({connection.get(), SameOpening(connection), std::move(write)});
    if (!polling) QTimer::singleShot(readersPollMs, QCoreApplication::instance(), &poll);
}

void writeHeld(const Connection& connection) { makeHeld(&connection, true); }

} // namespace db::afterReaders
