#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/filecopies.h"
#include "data/db/hotjournal.h"
#include "data/db/lockwait.h"
#include "data/db/readonlyfile.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

namespace db {
namespace {

// SQLite's own lower() folds ASCII letters only; names are compared without
// regard to letter case in every alphabet ("ÉLODIE" equals "élodie").
void unicodeLower(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    // Most stored texts are plain ASCII, whose lower case is the ASCII one:
    // an upgrade step compares five columns of every animal this way.
    constexpr int shortText = 64;
    if (text && size <= shortText && std::all_of(text, text + size, [](char c) { return (c & 0x80) == 0; })) {
        std::array<char, shortText> lowered{};
        std::transform(text, text + size, lowered.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; });
        sqlite3_result_text(context, lowered.data(), size, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray lowered = QString::fromUtf8(text, size).toLower().toUtf8();
    sqlite3_result_text(context, lowered.constData(), static_cast<int>(lowered.size()), SQLITE_TRANSIENT);
}

bool isInMemory(const QString& path) { return path.isEmpty() || path == QLatin1String(":memory:"); }

// Numbers the openings of every connection over the run of the program.
std::atomic<quint64> nextOpening{0};

// The cipher library under SQLCipher is never torn down at exit. Its own
// clean-up at exit would race with the pooled worker threads that used a
// connection: the pool's wait ends before such a thread has given back its
// share of the library (that happens as the thread itself ends), so the
// program could crash, or leak that share, as it ends. Set up before main,
// so before any connection or transfer sets the library up its own way.
// Without it the library still works, and only the clean-up at exit stays.
[[maybe_unused]] const bool cipherLibraryKeptToTheEnd = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

} // namespace

Connection::~Connection() { close(); }

Connection::ChangeStamp Connection::changeStamp() const
{
    if (!handle()) return {};
    ChangeStamp stamp;
    stamp.opening = opening_;
    // The program's own writes beside this connection change the file as
    // its own writes would.
    stamp.changes = sqlite3_total_changes(handle_) + static_cast<qint64>(sideRows_);
    stamp.dataVersion = dataVersion();
    return stamp;
}

qint64 Connection::readDataVersion(bool waitOutLocks, int& code) const
{
    code = SQLITE_MISUSE;
    if (!handle()) return -1;
    // Given way at once, the busy wait too: the caller tries again later.
    std::optional<lockWait::NoBusyWait> givesWay;
    if (!waitOutLocks) givesWay.emplace();
    const auto waitedOut = [&](int rc) { return waitOutLocks && lockWait::waitedOut(rc, path_, lockWait::Need::Read); };
    qint64 version = -1;
    sqlite3_stmt* statement = nullptr;
    while ((code = sqlite3_prepare_v2(handle_, "PRAGMA data_version", -1, &statement, nullptr)) != SQLITE_OK
           && waitedOut(code))
        sqlite3_finalize(std::exchange(statement, nullptr));
    if (code == SQLITE_OK) {
        // It reads the file's header: another program's hold is waited out here too.
        while ((code = sqlite3_step(statement)) != SQLITE_ROW && waitedOut(code)) sqlite3_reset(statement);
    }
    if (code == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

qint64 Connection::rawDataVersion() const
{
    int code = SQLITE_OK;
    return readDataVersion(true, code);
}

std::optional<qint64> Connection::rawDataVersionUnlessHeld() const
{
    int code = SQLITE_OK;
    const qint64 version = readDataVersion(false, code);
    if (lockWait::keptOut(code) || (code & 0xff) == SQLITE_LOCKED) return std::nullopt;
    return version;
}

qint64 Connection::dataVersion() const
{
    const qint64 version = rawDataVersion();
    if (version < 0) return version;
    return (sideWriteFrom_ >= 0 ? sideWriteFrom_ : version) - sideVersions_;
}

std::optional<qint64> Connection::beginSideWrite()
{
    const std::optional<qint64> version = rawDataVersionUnlessHeld();
    if (version) sideWriteFrom_ = *version;
    return version;
}

void Connection::sideWriteUntold() { sideWriteFrom_ = -1; }

Connection::Written Connection::written() const
{
    Written rows;
    rows.tables = tableWrites_;
    rows.animalRows.assign(animalRows_.begin(), animalRows_.end());
    return rows;
}

void Connection::tookSideWrite(qint64 versionBefore, const Written& written)
{
    sideWriteFrom_ = -1;
    // Read without waiting: behind another program's lock (which is about to
    // move the version anyway) the worker's commits count as another
    // connection's, and the caches read the file again.
    const std::optional<qint64> now = rawDataVersionUnlessHeld();
    if (!now) {
        noteSideRows(written);
        return;
    }
    if (*now < 0 || versionBefore < 0) return;
    sideVersions_ += *now - versionBefore;
    noteSideRows(written);
}

void Connection::noteSideRows(const Written& written)
{
    for (auto table = written.tables.cbegin(); table != written.tables.cend(); ++table) {
        tableWrites_[table.key()] += table.value();
        rowsReported_ += table.value();
        sideRows_ += table.value();
    }
    for (const qint64 row : written.animalRows) noteAnimalRow(row);
}

bool Connection::open(const QString& path, const QByteArray& key, bool create)
{
    return openWith(path, key, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
}

bool Connection::openReadOnly(const QString& path, const QByteArray& key)
{
    return openWith(path, key, SQLITE_OPEN_READONLY);
}

bool Connection::open(const File& file) { return open(file.path, file.key); }

bool Connection::openReadOnlyBeside(const Connection& other)
{
    if (&other == this) return false;
    if (!other.isOpen()) {
        close();
        return false;
    }
    // Copied first: opening closes this connection.
    const QString path = other.path_;
    const QByteArray key = other.key_;
    return openReadOnly(path, key);
}

bool Connection::settleJournal(const QString& path, const QByteArray& key, hotJournal::Outcome& outcome)
{
    outcome = hotJournal::Outcome::None;
    if (!hotJournal::journalStands(path)) return true;
    const hotJournal::Result settled = hotJournal::settle(path, key);
    outcome = settled.outcome;
    // A roll-back that failed otherwise is met again by the opening, in SQLite's words.
    if (!hotJournal::refusesOpening(settled.outcome)) return true;
    journalRefusal_ = settled.outcome;
    switch (settled.outcome) {
    case hotJournal::Outcome::NeedsWrite: errorCode_ = SQLITE_READONLY; break;
    case hotJournal::Outcome::Damaged: errorCode_ = SQLITE_CORRUPT; break;
    // SQLite's own refusal of a file under another key, without opening it
    // (a connection that may write would play the journal back first).
    case hotJournal::Outcome::NoKey: errorCode_ = SQLITE_NOTADB; break;
    default: errorCode_ = SQLITE_CANTOPEN; break;
    }
    errorMessage_ = settled.error.isEmpty() ? QString::fromUtf8(sqlite3_errstr(errorCode_)) : settled.error;
    return false;
}

bool Connection::openWith(const QString& path, const QByteArray& key, int accessFlags)
{
    close();
    identity_ = {};
    journalRefusal_ = hotJournal::Outcome::None;
    // A connection is used by one thread at a time (the GUI thread's by it
    // alone, a worker's by that worker): SQLite need not lock it on every
    // call, which on a whole herd's rows costs more than reading them.
    const int flags = accessFlags | SQLITE_OPEN_NOMUTEX;
    // A writer that held the file as it was settled and dies while this
    // opening waits for it leaves its journal hot: settled again then, as
    // any, a few times at most.
    constexpr int mostSettlings = 8;
    for (int settling = 1;; ++settling) {
        // A journal left by a writer that died is played back first, on a
        // connection of its own that may write: a read-only one cannot, and
        // would refuse the whole file for it.
        hotJournal::Outcome settled = hotJournal::Outcome::None;
        if (!settleJournal(path, key, settled)) return false;
        // A file opened for writing that cannot be written here (nor its
        // journal beside it) is opened for reading: its every write is refused
        // in the program's words, none is half made.
        const bool forWriting = (accessFlags & SQLITE_OPEN_READWRITE) != 0;
        readOnlyReason_ = forWriting && !isInMemory(path) ? readOnlyFile::of(path) : readOnlyFile::Reason::None;
        const int openFlags = readOnlyReason_ == readOnlyFile::Reason::None
                                  ? flags
                                  : (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        // Taken before SQLite opens it: a file put in its place meanwhile is
        // told as one.
        FileIdentity identity = FileIdentity::of(path);
        sqlite3* handle = nullptr;
        int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, openFlags, nullptr);
        if (rc != SQLITE_OK) {
            errorCode_ = rc;
            errorMessage_ = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_close(handle);
            return false;
        }
        if (!key.isEmpty()) {
            sqlite3_key(handle, key.constData(), static_cast<int>(key.size()));
        }
        // Another connection of ours (a worker's copy or read, the program's own
        // commit) may hold the file for a moment: wait for it rather than fail
        // the statement, from the first read on; on the GUI thread inside the
        // wait window (data/db/lockwait.h).
        lockWait::setBusyTimeout(handle);
        const bool mayLookAgain = settled == hotJournal::Outcome::InUse && settling < mostSettlings;
        bool settleAgain = false;
        // The file is readable under this key only when its schema can be read.
        while ((rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)) != SQLITE_OK) {
            const bool waited = lockWait::waitedOut(rc, path, lockWait::Need::Read);
            // A read-only connection meets the journal of the writer that died
            // meanwhile as a file it cannot read.
            settleAgain = mayLookAgain && (waited || (rc & 0xff) == SQLITE_READONLY) && hotJournal::journalStands(path);
            if (settleAgain || !waited) break;
        }
        if (settleAgain) {
            sqlite3_close(handle);
            continue;
        }
        if (rc != SQLITE_OK) {
            // What stood there, for a caller telling another file from a wrong key.
            identity_ = std::move(identity);
            identity_.head = FileIdentity::headThrough(handle);
            errorCode_ = rc;
            // Another program holding the file past the busy wait (on a worker)
            // or a wait the user stopped: the file is in use, not unreadable.
            errorMessage_ = (rc & 0xff) == SQLITE_BUSY ? lockWait::stoppedWords() : QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_close(handle);
            return false;
        }
        tookOpening(path, key, handle, std::move(identity), accessFlags);
        return true;
    }
}

void Connection::tookOpening(const QString& path, const QByteArray& key, sqlite3* handle, FileIdentity identity,
                             int accessFlags)
{
    sqlite3_create_function(handle, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, unicodeLower, nullptr,
                            nullptr);
    handle_ = handle;
    path_ = path;
    // SQLite falls back to reading where the file refuses writing.
    if ((accessFlags & SQLITE_OPEN_READWRITE) != 0 && readOnlyReason_ == readOnlyFile::Reason::None
        && sqlite3_db_readonly(handle, "main") == 1)
        readOnlyReason_ = readOnlyFile::Reason::NoWriteAccess;
    // A file SQLite made just now holds its first bytes only after its first write.
    if (identity.present || (accessFlags & SQLITE_OPEN_CREATE) == 0) {
        identity_ = std::move(identity);
        identity_.head = FileIdentity::headThrough(handle);
    } else {
        identity_ = FileIdentity::of(path);
    }
    change_ = fileIdentity::Change::None;
    key_ = key;
    opening_ = nextOpening.fetch_add(1) + 1;
    ++openCount_;
    tableWrites_.clear();
    rowsReported_ = rowsSeen_ = unreported_ = 0;
    animalRows_.clear();
    animalRowsBase_ = 0;
    sideVersions_ = 0;
    sideRows_ = 0;
    sideWriteFrom_ = -1;
    changesSeen_ = sqlite3_total_changes(handle);
    sqlite3_update_hook(handle, &Connection::noteRowWritten, this);
    errorCode_ = 0;
    errorMessage_.clear();
}

void Connection::close()
{
    if (handle_ && guiWait::underWay()) {
        if (const std::weak_ptr<Connection> self = weak_from_this(); !self.expired()) {
            guiWait::afterWaits(nullptr, [self, opening = opening_] {
                const std::shared_ptr<Connection> connection = self.lock();
                if (connection && connection->opening() == opening) connection->close();
            });
            return;
        }
    }
    commitAside_->finish();
    depth_ = 0;
    rollbackOnly_ = false;
    afterCommit_ = nullptr;
    // Nothing of the closed opening is reached again: its graph, its
    // dictionary and its engine go with it.
    herdCaches_.reset();
    if (handle_) {
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
    key_.clear();
    readOnlyReason_ = readOnlyFile::Reason::None;
}


void Connection::noteRowWritten(void* connection, int, const char* database, const char* table, long long rowId)
{
    auto* self = static_cast<Connection*>(connection);
    const QByteArray name = QByteArray(table).toLower();
    ++self->tableWrites_[name];
    ++self->rowsReported_;
    if (name != "tree" || qstrcmp(database, "main") != 0) return;
    self->noteAnimalRow(rowId);
}

void Connection::noteAnimalRow(qint64 rowId)
{
    // The older half goes once the log is full: a cache that has not looked
    // for that long reads the whole herd again.
    constexpr std::size_t mostKept = 4096;
    std::vector<qint64>& rows = animalRows_;
    if (rows.size() >= mostKept) {
        const std::size_t dropped = mostKept / 2;
        rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(dropped));
        animalRowsBase_ += dropped;
    }
    rows.push_back(rowId);
}

std::optional<std::vector<qint64>> Connection::animalRowsSince(quint64 noted) const
{
    if (noted < animalRowsBase_ || noted > animalRowsNoted()) return std::nullopt;
    return std::vector<qint64>(animalRows_.begin() + std::ptrdiff_t(noted - animalRowsBase_), animalRows_.end());
}

quint64 Connection::writeCount(const QString& table) const
{
    if (!handle()) return 0;
    // SQLite counts the rows of a whole-table delete but does not report
    // them one by one: more rows changed than reported means such a write.
    const qint64 changes = sqlite3_total_changes(handle_);
    if (changes - changesSeen_ > static_cast<qint64>(rowsReported_ - rowsSeen_)) ++unreported_;
    changesSeen_ = changes;
    rowsSeen_ = rowsReported_;
    return tableWrites_.value(table.toLower().toUtf8()) + unreported_;
}

bool Connection::transactionWrote() const { return wroteInTransaction_ && handle_ && !sqlite3_get_autocommit(handle_); }

void Connection::noteWriteStep() { wroteInTransaction_ = handle_ && !sqlite3_get_autocommit(handle_); }

void Connection::refuseWhileWriterElsewhere()
{
    errorCode_ = SQLITE_BUSY;
    errorMessage_ = QStringLiteral("A long write to this file is running.");
}

void Connection::refuseWhileCommitting()
{
    errorCode_ = SQLITE_BUSY;
    errorMessage_ = QStringLiteral("The last change is still being written to the file.");
}

void Connection::refuseInsideWait()
{
    errorCode_ = SQLITE_BUSY;
    errorMessage_ = QStringLiteral("Another change to the file is under way. Please try again once it is done.");
}

bool Connection::readOnly() const { return handle_ && readOnlyReason_ != readOnlyFile::Reason::None; }

QString Connection::readOnlyWords() const { return readOnlyFile::words(readOnlyReason_); }

void Connection::refuseReplaced()
{
    errorCode_ = SQLITE_CANTOPEN;
    errorMessage_ = fileIdentity::refusedWords(change_);
}

bool Connection::fileReplaced() const
{
    if (!handle_) return false;
    if (change_ != fileIdentity::Change::None) return true;
    change_ = fileIdentity::changeSince(identity_, path_, handle_);
    if (change_ == fileIdentity::Change::None) return false;
    fileIdentity::tellOnce(opening_, path_, change_);
    return true;
}

bool Connection::transactionBelowWait() const { return depth_ > 0 && guiWait::depth() > transactionWaits_; }

void Connection::noteWrittenElsewhere(const QString& table) { ++tableWrites_[table.toLower().toUtf8()]; }

bool Connection::exec(const QString& sql, const QVariantList& values)
{
    Statement statement = prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) return false;
    Statement::Step step;
    do {
        step = statement.step();
    } while (step == Statement::Step::Row);
    return step == Statement::Step::Done;
}

Statement Connection::prepare(const QString& sql)
{
    if (!handle()) {
        errorCode_ = SQLITE_MISUSE;
        errorMessage_ = QStringLiteral("No database is open");
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    int rc = SQLITE_OK;
    // Preparing reads the schema when it is not known yet or has changed.
    while ((rc = sqlite3_prepare_v2(handle_, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr))
               != SQLITE_OK
           && lockWait::waitedOut(rc, path_, lockWait::Need::Read) && handle_)
        sqlite3_finalize(std::exchange(stmt, nullptr));
    noteResult(rc, rc == SQLITE_BUSY && lockWait::waitsHere() ? lockWait::stoppedWords() : QString());
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {};
    }
    return Statement(*this, stmt);
}

bool Connection::begin()
{
    if (!handle_) return false;
    if (committing_) {
        // Asked inside the wait of the outermost commit: nothing joins a
        // transaction whose outcome is not in.
        refuseWhileCommitting();
        return false;
    }
    if (transactionBelowWait()) {
        // Asked by what runs inside a wait of the code whose transaction is
        // open: it would join that transaction unsaid, and end with it.
        refuseInsideWait();
        return false;
    }
    if (depth_ == 0 && writerElsewhere()) {
        // The worker's write would keep this one waiting on the file's lock.
        refuseWhileWriterElsewhere();
        return false;
    }
    if (depth_ == 0) {
        // The write lock is taken first, before anything is read: a
        // transaction that read and then needs to write could not wait for
        // another program's writer, whose commit needs that read gone, and
        // one of the two would fail. A file opened for reading only takes none.
        const bool writes = !readOnly() && sqlite3_db_readonly(handle_, "main") == 0;
        const bool begun = writes && exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Nor does a file that refuses writes (query_only): its write fails as
        // the write it is.
        if (!begun && writes && (errorCode_ & 0xff) != SQLITE_READONLY) return false;
        if (!begun && !exec(QStringLiteral("BEGIN"))) return false;
        rollbackOnly_ = false;
        wroteInTransaction_ = false;
        transactionWaits_ = guiWait::depth();
    }
    ++depth_;
    return true;
}

bool Connection::commit()
{
    if (depth_ == 0) return true;  // nothing of ours is open: every write is already in the file
    if (committing_) {
        // Asked inside the wait of the outermost commit, by code whose begin
        // was refused: it has no transaction of its own to end.
        refuseWhileCommitting();
        return false;
    }
    if (transactionBelowWait()) {
        // Inside a wait of the code whose transaction is open: the caller's
        // begin was refused, nothing of its own is open.
        refuseInsideWait();
        return false;
    }
    if (depth_ > 1) {
        --depth_;
        return !rollbackOnly_;
    }
    std::function<void()> afterCommit = std::exchange(afterCommit_, nullptr);
    if (rollbackOnly_) {
        // A ROLLBACK fails only where SQLite has ended the transaction
        // already; the commit's false is the outcome.
        (void)exec(QStringLiteral("ROLLBACK"));
        rollbackOnly_ = false;
        depth_ = 0;
        return false;
    }
    // The transaction stays open (depth 1) until the COMMIT's outcome is in.
    bool committed = false;
    {
        const QScopedValueRollback committing(committing_, true);
        committed = exec(QStringLiteral("COMMIT"));
    }
    if (!committed) {
        const int code = errorCode_;
        const QString message = errorMessage_;
        // The failed COMMIT's error is the one to tell; SQLite may have rolled
        // back already (a COMMIT made aside rolls back there).
        if (handle_ && !sqlite3_get_autocommit(handle_)) (void)exec(QStringLiteral("ROLLBACK"));
        errorCode_ = code;
        errorMessage_ = message;
    }
    depth_ = 0;
    if (committed && afterCommit) afterCommit();
    return committed;
}

void Connection::rollback()
{
    // Inside a commit's wait, or any wait of the code whose transaction is
    // open, nothing of the caller's is open.
    if (depth_ == 0 || committing_ || transactionBelowWait()) return;
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    rollbackOnly_ = false;
    afterCommit_ = nullptr;
    const int code = errorCode_;
    const QString message = errorMessage_;
    // Best effort: a ROLLBACK fails only when SQLite has ended the
    // transaction itself, and the caller reports the error that led here.
    (void)exec(QStringLiteral("ROLLBACK"));
    errorCode_ = code;  // the caller wants to see why it rolled back
    errorMessage_ = message;
}

void Connection::runAfterCommit(std::function<void()> action)
{
    if (depth_ > 0 && !committing_ && !transactionBelowWait()) afterCommit_ = std::move(action);
}

Transaction::Transaction(Connection& connection) : connection_(connection), active_(connection.begin()) {}

Transaction::~Transaction()
{
    if (active_) connection_.rollback();
}

bool Transaction::commit()
{
    if (!active_) return false;
    active_ = false;
    return connection_.commit();
}

qint64 Connection::lastInsertId() const
{
    return handle() ? sqlite3_last_insert_rowid(handle_) : 0;
}

CommitAside::Outcome Connection::stepMaybeAside(sqlite3_stmt* statement)
{
    if (committing_ && guiWait::waitsInWindow()) return commitAside_->step(handle_, statement);
    return {sqlite3_step(statement), {}};
}

bool Connection::commitsOnItsOwn(sqlite3_stmt* statement) const
{
    if (depth_ > 0 || writersElsewhere_ > 0 || !sqlite3_get_autocommit(handle_) || sqlite3_column_count(statement) != 0
        || !guiWait::waitsInWindow())
        return false;
    // Only the rows' own writes: a schema change, a VACUUM or an ATTACH is
    // left as it was asked.
    const QByteArray sql = QByteArray(sqlite3_sql(statement)).trimmed().left(8).toUpper();
    return sql.startsWith("INSERT") || sql.startsWith("UPDATE") || sql.startsWith("DELETE") || sql.startsWith("REPLACE");
}

void Connection::noteResult(int code, const QString& message)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        errorCode_ = 0;
        errorMessage_.clear();
    } else {
        errorCode_ = code;
        // Pages that no longer decrypt, or a file gone: the file at the path
        // may be another one now, which is what the user is to hear.
        const int primary = code & 0xff;
        if ((primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_IOERR) && fileReplaced())
            errorMessage_ = fileIdentity::refusedWords(change_);
        else if (primary == SQLITE_READONLY && readOnly())
            // SQLite's "attempt to write a readonly database" says neither why nor what now.
            errorMessage_ = readOnlyWords();
        else if (!message.isEmpty())
            errorMessage_ = message;
        else if ((code & 0xff) == SQLITE_BUSY)
            // Another program's hold outlasted the wait: what the user can do,
            // not SQLite's "database is locked".
            errorMessage_ = lockWait::stoppedWords();
        else
            errorMessage_ = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString::fromUtf8(sqlite3_errstr(code));
    }
}

} // namespace db
