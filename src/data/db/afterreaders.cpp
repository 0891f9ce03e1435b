#include "data/db/afterreaders.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/sameopening.h"

#include <QCoreApplication>
#include <QTimer>

#include <sqlite3.h>

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace db::afterReaders {
namespace {

// How often writes put off are tried again while the readers are at work.
constexpr int readersPollMs = 50;
// How long a write aside waits for a lock of the herd's own connection
// before it gives way (and is made again later).
constexpr int sideBusyMs = 250;

struct Held {
    const Connection* connection = nullptr;  // compared only, never used
    SameOpening opening;
    Write write;
};

// What a worker hands back: what its writes tell, the rows it wrote, and
// from which write on it gave way to a lock of the file (none: all made).
struct Landed {
    std::vector<Told> told;
    Connection::Written written;
    std::optional<std::size_t> gaveWayAt;
};

using Due = std::shared_ptr<std::vector<Write>>;

// The worker under way and what it writes for.
struct Running {
    background::Run<Landed> run;
    Due due;
    const Connection* connection = nullptr;
    SameOpening opening;
    qint64 versionBefore = -1;  // the herd's raw data version as it began
};

// The GUI thread's: the writes put off, in the order asked.
struct Writes {
    std::vector<Held> held;
    std::optional<Running> running;
    bool polling = false;
};

Writes& writes()
{
    static Writes state;
    return state;
}

void pump();

// Tries again in `delay` milliseconds, unless a try is due already.
void pollLater(int delay = readersPollMs)
{
    Writes& state = writes();
    if (state.polling) return;
    state.polling = true;
    QTimer::singleShot(delay, QCoreApplication::instance(), [] {
        writes().polling = false;
        pump();
    });
}

// Whether the herd's connection reads now (a statement stepped and not yet
// done holds a read lock on the file, which a commit beside it would wait
// for) or holds a transaction.
bool herdHoldsTheFile(Connection& herd)
{
    sqlite3* handle = herd.handle();
    if (herd.inTransaction() || !sqlite3_get_autocommit(handle)) return true;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement)) {
        if (sqlite3_stmt_busy(statement)) return true;
    }
    return false;
}

// The worker's end, on the GUI thread: its rows count as the herd's own
// writes (for its caches), what its writes tell is told, and those that gave
// way to a lock of the file wait again, first in line.
void settle(Running running, background::Outcome<Landed> outcome)
{
    if (outcome.failed()) {
        if (const std::shared_ptr<Connection> herd = running.opening.get()) herd->sideWriteUntold();
        messages::msgBox(outcome.failure());
        return;
    }
    // Its writes landed or not, also when the file's close raised the token.
    const Landed* landed = outcome.evenIfStopped();
    const std::shared_ptr<Connection> herd = running.opening.get();
    if (herd) herd->tookSideWrite(running.versionBefore, landed->written);
    if (herd && landed->gaveWayAt) {
        std::vector<Held> again;
        for (std::size_t at = *landed->gaveWayAt; at < running.due->size(); ++at)
            again.push_back({running.connection, running.opening, std::move((*running.due)[at])});
        std::vector<Held>& held = writes().held;
        held.insert(held.begin(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    }
    for (const Told& told : landed->told) told();
}

bool gaveWay(const Connection& connection)
{
    const int code = connection.lastErrorCode() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

Landed writeAside(const Connection::File& file, const std::vector<Write>& due)
{
    Landed landed;
    Connection own;
    // Not opened: each write tells in its own words what it could not do.
    if (own.open(file)) sqlite3_busy_timeout(own.handle(), sideBusyMs);
    for (std::size_t at = 0; at < due.size(); ++at) {
        Told told = due[at](own);
        // A write is one transaction: given way, it left nothing behind.
        if (own.isOpen() && gaveWay(own)) {
            landed.gaveWayAt = at;
            break;
        }
        if (told) landed.told.push_back(std::move(told));
    }
    landed.written = own.written();
    return landed;
}

void start(const std::shared_ptr<Connection>& herd)
{
    Writes& state = writes();
    const Due due = std::make_shared<std::vector<Write>>();
    const Connection* connection = state.held.front().connection;
    auto at = state.held.begin();
    for (; at != state.held.end() && at->connection == connection; ++at) due->push_back(std::move(at->write));
    state.held.erase(state.held.begin(), at);

    Running running;
    running.due = due;
    running.connection = connection;
    running.opening = SameOpening(herd);
    running.versionBefore = herd->beginSideWrite();
    background::Options options;
    // Counted among the file's readers: a write of the herd's own
    // connection, and the file's close, wait for it.
    options.reads = herd->path();
    running.run = background::run<Landed>(
        QCoreApplication::instance(),
        [file = herd->file(), due](const std::atomic<bool>&, const background::Report&) {
            return writeAside(file, *due);
        },
        {},
        [](background::Outcome<Landed> outcome) {
            Writes& now = writes();
            if (!now.running) return;
            Running ended = std::move(*now.running);
            now.running.reset();
            settle(std::move(ended), std::move(outcome));
            pump();
        },
        std::move(options));
    state.running = std::move(running);
}

// Starts the worker for the first writes put off, when their file is free.
void pump()
{
    Writes& state = writes();
    std::erase_if(state.held, [](const Held& held) { return !held.opening.get(); });
    if (state.running || state.held.empty()) return;
    const std::shared_ptr<Connection> herd = state.held.front().opening.get();
    if (guiWait::underWay() || herd->writerElsewhere() || herdHoldsTheFile(*herd)
        || background::readersAtWork(herd->path())) {
        pollLater();
        return;
    }
    start(herd);
}

} // namespace

void write(const std::shared_ptr<Connection>& connection, Write write)
{
    if (!connection) return;
    if (!connection->isOpen()) {
        if (Told told = write(*connection)) told();
        return;
    }
    writes().held.push_back({connection.get(), SameOpening(connection), std::move(write)});
    // Once the action that asked for it is over: its own reads of the file
    // would otherwise meet the worker's commit.
    pollLater(0);
}

void writeHeld(const Connection& connection)
{
    Writes& state = writes();
    // Asked inside the wait of the connection's own commit (a list read as
    // a timer fires): they cannot be made in a transaction whose outcome is
    // not in, and wait for their turn after it.
    if (connection.commitUnderWay()) {
        pollLater();
        return;
    }
    if (state.running && state.running->connection == &connection) {
        const background::Run<Landed> run = state.running->run;
        guiWait::wait(language::gl(QStringLiteral("Writing to the database")),
                      [run](int milliseconds) { return run.waitForWork(milliseconds); });
        // Handed back meanwhile (the wait turned the event loop): settled there.
        if (std::optional<background::Outcome<Landed>> outcome = run.take(); outcome && state.running) {
            Running ended = std::move(*state.running);
            state.running.reset();
            settle(std::move(ended), std::move(*outcome));
        }
    }
    std::vector<std::pair<std::shared_ptr<Connection>, Write>> due;
    for (auto at = state.held.begin(); at != state.held.end();) {
        if (at->connection != &connection) {
            ++at;
            continue;
        }
        if (std::shared_ptr<Connection> open = at->opening.get()) due.emplace_back(std::move(open), std::move(at->write));
        at = state.held.erase(at);
    }
    // Made after the list is settled: a write may put off another.
    for (auto& [open, write] : due) {
        if (Told told = write(*open)) told();
    }
    pump();
}

} // namespace db::afterReaders
