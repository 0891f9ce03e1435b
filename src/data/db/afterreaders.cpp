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

#include <exception>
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
    // Each write's own failure is among what it tells (writeOne): a failure
    // of the run itself leaves unknown which landed, and is told.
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

// One write on `connection`; an exception of its own is what it tells, and
// the writes after it are made all the same (its transaction unwound).
Told writeOne(const Write& write, Connection& connection)
{
    try {
        return write(connection);
    } catch (const std::exception& error) {
        const QString what = QString::fromUtf8(error.what());
        return [what] { messages::msgBox(what.isEmpty() ? QStringLiteral("The write failed.") : what); };
    } catch (...) {
        return [] { messages::msgBox(QStringLiteral("The write failed.")); };
    }
}

// Whether the writes put off for `connection` may be made on it now: not
// inside the wait of its own commit (they would run in a transaction whose
// outcome is not in), nor while a long write of another connection holds
// the file (they would be refused).
bool mayWriteNow(const Connection& connection)
{
    return !connection.commitUnderWay() && !connection.writerElsewhere();
}

Landed writeAside(const Connection::File& file, const FileIdentity& herdFile, quint64 opening,
                  const std::vector<Write>& due)
{
    Landed landed;
    Connection own;
    if (own.open(file)) {
        sqlite3_busy_timeout(own.handle(), sideBusyMs);
        // Another file put at the path takes none of the herd's writes: they
        // are dropped, the user told once.
        if (!fileIdentity::sameFile(herdFile, own.identity())) {
            fileIdentity::tellOnce(opening, file.path, fileIdentity::Change::Replaced);
            return landed;
        }
    } else if (gaveWay(own)) {
        // The file was held as it opened: every write waits for the next try.
        landed.gaveWayAt = 0;
        return landed;
    }
    // Not opened otherwise: each write tells in its own words what it could
    // not do.
    for (std::size_t at = 0; at < due.size(); ++at) {
        Told told = writeOne(due[at], own);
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
        [file = herd->file(), identity = herd->identity(), opening = herd->opening(),
         due](const std::atomic<bool>&, const background::Report&) { return writeAside(file, identity, opening, *due); },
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
    // Writes for a file no longer at its path are dropped too: nothing goes
    // into the file in its place, and the one notice tells (data/db/fileidentity.h).
    std::erase_if(state.held, [](const Held& held) {
        const std::shared_ptr<Connection> open = held.opening.get();
        return !open || open->fileReplaced();
    });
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

bool writeHeld(const Connection& connection)
{
    Writes& state = writes();
    if (!mayWriteNow(connection)) {
        pollLater();
        return false;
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
        // What gave way waits again, and what holds the file may have begun
        // inside that wait.
        if (!mayWriteNow(connection)) {
            pollLater();
            return false;
        }
    }
    std::vector<Held> due;
    for (auto at = state.held.begin(); at != state.held.end();) {
        if (at->connection != &connection) {
            ++at;
            continue;
        }
        if (at->opening.get()) due.push_back(std::move(*at));
        at = state.held.erase(at);
    }
    // Made after the list is settled: a write may put off another.
    for (auto at = due.begin(); at != due.end(); ++at) {
        const std::shared_ptr<Connection> open = at->opening.get();
        if (!open) continue;  // closed by an earlier write's wait: dropped with its opening
        Told told = writeOne(at->write, *open);
        // Given way to a lock of the file (its transaction left nothing):
        // it and those after it wait again, first in line, untold.
        if (open->isOpen() && gaveWay(*open)) {
            state.held.insert(state.held.begin(), std::make_move_iterator(at), std::make_move_iterator(due.end()));
            pollLater();
            return false;
        }
        if (told) told();
    }
    pump();
    return true;
}

} // namespace db::afterReaders
