#include "data/db/afterreaders.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/lockwait.h"
#include "data/db/sameopening.h"

#include <QCoreApplication>
#include <QTimer>

#include <sqlite3.h>

#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace db::afterReaders {
namespace {

// How often writes put off are tried again while the readers are at work.
constexpr int readersPollMs = 50;
// And while another connection's lock keeps a writer out of the file.
constexpr int lockPollMs = 500;
// How long a write aside waits for a lock of the herd's own connection
// before it gives way (and is made again later).
constexpr int sideBusyMs = 250;

// A write put off, and the table it writes (for the log, should it be left out).
struct PutOff {
    QString table;
    Write write;
};

struct Held {
    const Connection* connection = nullptr;  // compared only, never used
    SameOpening opening;
    PutOff putOff;
};

// What a worker hands back: what its writes tell, the rows it wrote, and
// from which write on it gave way to a lock of the file (none: all made).
struct Landed {
    std::vector<Told> told;
    Connection::Written written;
    std::optional<std::size_t> gaveWayAt;
};

using Due = std::shared_ptr<std::vector<PutOff>>;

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
                  const std::vector<PutOff>& due)
{
    Landed landed;
    Connection own;
    // Behind another connection's lock the opening gives way at once rather
    // than sit out SQLite's busy wait: meanwhile the worker counts among the
    // file's readers, which the herd's own writes and its close wait for.
    const bool opened = [&] {
        const lockWait::NoBusyWait givesWay;
        return own.open(file);
    }();
    if (opened) {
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
        Told told = writeOne(due[at].write, own);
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

// Starts the worker for the first writes put off; false when the herd's
// data version cannot be read now without waiting (another connection's
// lock): they stay put off.
bool start(const std::shared_ptr<Connection>& herd)
{
    Writes& state = writes();
    const std::optional<qint64> versionBefore = herd->beginSideWrite();
    if (!versionBefore) return false;
    const Due due = std::make_shared<std::vector<PutOff>>();
    const Connection* connection = state.held.front().connection;
    auto at = state.held.begin();
    for (; at != state.held.end() && at->connection == connection; ++at) due->push_back(std::move(at->putOff));
    state.held.erase(state.held.begin(), at);

    Running running;
    running.due = due;
    running.connection = connection;
    running.opening = SameOpening(herd);
    running.versionBefore = *versionBefore;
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
    return true;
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
    // Another program's lock: neither the worker nor the GUI thread waits
    // for it; the writes stay put off, untold, and are tried again later.
    if (lockWait::heldAgainst(herd->path(), lockWait::Need::Write) || !start(herd)) pollLater(lockPollMs);
}

} // namespace

void write(const std::shared_ptr<Connection>& connection, const QString& table, Write write)
{
    if (!connection) return;
    if (!connection->isOpen()) {
        if (Told told = write(*connection)) told();
        return;
    }
    writes().held.push_back({connection.get(), SameOpening(connection), {table, std::move(write)}});
    // Once the action that asked for it is over: its own reads of the file
    // would otherwise meet the worker's commit.
    pollLater(0);
}

namespace {

// Waits for the worker under way for `connection`, if any, and settles what
// it did (what gave way waits again, first in line). Its wait is short: the
// worker gives way to a lock within a moment.
void finishRunning(const Connection& connection)
{
    Writes& state = writes();
    if (!state.running || state.running->connection != &connection) return;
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

// Takes the writes put off for `connection` out of the line, in order; those
// of an earlier opening of it are dropped with their opening.
std::vector<Held> takeHeld(const Connection& connection)
{
    std::vector<Held>& held = writes().held;
    std::vector<Held> due;
    for (auto at = held.begin(); at != held.end();) {
        if (at->connection != &connection) {
            ++at;
            continue;
        }
        if (at->opening.get()) due.push_back(std::move(*at));
        at = held.erase(at);
    }
    return due;
}

// Why a write could not be made on `connection` now: empty when it may be.
QString whyNotNow(const Connection& connection)
{
    if (connection.writerElsewhere()) return QStringLiteral("A long write to this file is running.");
    if (connection.commitUnderWay()) return QStringLiteral("The last change is still being written to the file.");
    return {};
}

// Writes the log line for each table whose writes were left out.
void logLeftOut(const std::vector<Held>& leftOut, const QString& why)
{
    std::map<QString, int> perTable;
    for (const Held& held : leftOut) ++perTable[held.putOff.table];
    QStringList lines;
    for (const auto& [table, count] : perTable)
        lines << QStringLiteral("%1 %2 to the table %3 left out as the database closed: %4")
                     .arg(count)
                     .arg(count == 1 ? QStringLiteral("write") : QStringLiteral("writes"), table, why);
    if (!lines.isEmpty() && !Error::writeErrorLogLines(QStringLiteral("afterReaders.writeBeforeClose"), lines))
        qWarning("The writes left out as the database closed could not be logged: %s", qUtf8Printable(lines.join(u' ')));
}

} // namespace

bool writeHeld(const Connection& connection)
{
    Writes& state = writes();
    if (!mayWriteNow(connection)) {
        pollLater();
        return false;
    }
    finishRunning(connection);
    // What gave way waits again, and what holds the file may have begun
    // inside that wait.
    if (!mayWriteNow(connection)) {
        pollLater();
        return false;
    }
    std::vector<Held> due = takeHeld(connection);
    // Made after the list is settled: a write may put off another.
    for (auto at = due.begin(); at != due.end(); ++at) {
        const std::shared_ptr<Connection> open = at->opening.get();
        if (!open) continue;  // closed by an earlier write's wait: dropped with its opening
        Told told = writeOne(at->putOff.write, *open);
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

void writeBeforeClose(const Connection& connection)
{
    finishRunning(connection);
    std::vector<Held> due = takeHeld(connection);
    for (auto at = due.begin(); at != due.end(); ++at) {
        const std::shared_ptr<Connection> open = at->opening.get();
        if (!open) continue;  // closed by an earlier write's wait: dropped with its opening
        QString why = whyNotNow(*open);
        if (why.isEmpty()) {
            // Each statement waits for another program's lock as any write
            // does, inside the wait window with Stop.
            Told told = writeOne(at->putOff.write, *open);
            if (!open->isOpen() || !gaveWay(*open)) {
                if (told) told();
                continue;
            }
            // Stopped (or, without the wait window, past SQLite's busy wait):
            // its transaction left nothing, and the action ends here.
            why = open->lastError();
        }
        logLeftOut(std::vector<Held>(std::make_move_iterator(at), std::make_move_iterator(due.end())), why);
        return;
    }
}

} // namespace db::afterReaders
