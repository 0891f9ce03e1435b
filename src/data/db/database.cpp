#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/filecopies.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/workrecord.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <future>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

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

// A column's bytes as text, without a copy; a null pointer for NULL. A blob
// is read as a blob: asking SQLite for its text would make the column report
// itself as a text from then on, and sort among the texts.
QByteArray textBytes(sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_NULL) return {};
    const void* bytes = type == SQLITE_BLOB ? sqlite3_column_blob(stmt, column) : sqlite3_column_text(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return QByteArray::fromRawData(bytes ? static_cast<const char*>(bytes) : "", size);
}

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

qint64 Connection::rawDataVersion() const
{
    if (!handle()) return -1;
    qint64 version = -1;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

qint64 Connection::dataVersion() const
{
    const qint64 version = rawDataVersion();
    return version < 0 ? version : version - sideVersions_;
}

Connection::Written Connection::written() const
{
    Written rows;
    rows.tables = tableWrites_;
    rows.animalRows.assign(animalRows_.begin(), animalRows_.end());
    return rows;
}

void Connection::tookSideWrite(qint64 versionBefore, const Written& written)
{
    const qint64 now = rawDataVersion();
    if (now < 0 || versionBefore < 0) return;
    sideVersions_ += now - versionBefore;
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

bool Connection::openWith(const QString& path, const QByteArray& key, int accessFlags)
{
    close();
    // A connection is used by one thread at a time (the GUI thread's by it
    // alone, a worker's by that worker): SQLite need not lock it on every
    // call, which on a whole herd's rows costs more than reading them.
    const int flags = accessFlags | SQLITE_OPEN_NOMUTEX;
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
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
    // the statement, from the first read on.
    sqlite3_busy_timeout(handle, 5000);
    // The file is readable under this key only when its schema can be read.
    rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        errorCode_ = rc;
        errorMessage_ = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_close(handle);
        return false;
    }
    sqlite3_create_function(handle, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, unicodeLower, nullptr,
                            nullptr);
    handle_ = handle;
    path_ = path;
    key_ = key;
    opening_ = nextOpening.fetch_add(1) + 1;
    ++openCount_;
    tableWrites_.clear();
    rowsReported_ = rowsSeen_ = unreported_ = 0;
    animalRows_.clear();
    animalRowsBase_ = 0;
    sideVersions_ = 0;
    sideRows_ = 0;
    changesSeen_ = sqlite3_total_changes(handle);
    sqlite3_update_hook(handle, &Connection::noteRowWritten, this);
    errorCode_ = 0;
    errorMessage_.clear();
    return true;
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
    if (aside_) finishAside();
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
}

std::shared_ptr<WriterHold> WriterHold::take(const std::shared_ptr<Connection>& connection)
{
    if (!connection || !connection->isOpen() || connection->inTransaction() || connection->writerElsewhere())
        return {};
    return std::shared_ptr<WriterHold>(new WriterHold(connection));
}

namespace {

// Pages let go of per turn: a few milliseconds of freeing.
constexpr int cacheReleaseSlicePages = 4000;
constexpr int cacheReleaseIntervalMs = 10;

std::optional<qint64> pragmaValue(sqlite3* handle, const char* pragma)
{
    sqlite3_stmt* statement = nullptr;
    std::optional<qint64> value;
    if (sqlite3_prepare_v2(handle, pragma, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// Sets the connection's cache size, which touches no file (and so is no
// write the hold refuses); false when SQLite refused it.
bool setCacheSize(sqlite3* handle, qint64 size)
{
    const QByteArray sql = "PRAGMA cache_size = " + QByteArray::number(size);
    return sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

WriterHold::WriterHold(const std::shared_ptr<Connection>& connection) : connection_(connection)
{
    ++connection->writersElsewhere_;
    cacheSize_ = pragmaValue(connection->handle_, "PRAGMA cache_size");
    if (!cacheSize_) return; // the cache stays as it is, and goes at the next read
    cacheRelease_ = std::make_unique<QTimer>();
    cacheRelease_->setInterval(cacheReleaseIntervalMs);
    QObject::connect(cacheRelease_.get(), &QTimer::timeout, cacheRelease_.get(), [this] {
        // Not under code that waits on the GUI thread and may read the
        // connection: the slice comes at a later turn.
        if (guiWait::underWay()) return;
        if (!releaseCacheSlice()) cacheRelease_->stop();
    });
    cacheRelease_->start();
}

WriterHold::~WriterHold()
{
    cacheRelease_.reset();
    if (const std::shared_ptr<Connection> connection = connection_.lock()) {
        --connection->writersElsewhere_;
        // Failing, the smaller cache stays: reads are slower, never wrong.
        if (cacheSize_ && connection->isOpen() && !setCacheSize(connection->handle_, *cacheSize_))
            (void)Error::writeErrorLog(QStringLiteral("WriterHold"),
                                       QStringLiteral("The page cache size could not be restored: ")
                                           + QString::fromUtf8(sqlite3_errmsg(connection->handle_)));
    }
    if (released_) released_();
}

bool WriterHold::releaseCacheSlice()
{
    const std::shared_ptr<Connection> connection = connection_.lock();
    if (!connection || !connection->isOpen()) return false;
    int used = 0;
    int highest = 0;
    const std::optional<qint64> pageSize = pragmaValue(connection->handle_, "PRAGMA page_size");
    if (!pageSize || *pageSize <= 0
        || sqlite3_db_status(connection->handle_, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0) != SQLITE_OK)
        return false;
    // Each page also carries SQLite's own bookkeeping, so the count is an
    // upper bound; the size set at the last slice is a closer one.
    qint64 held = qint64(used) / *pageSize;
    const std::optional<qint64> setLast = pragmaValue(connection->handle_, "PRAGMA cache_size");
    if (setLast && *setLast >= 0) held = std::min(held, *setLast);
    if (held == 0) return false;
    const qint64 target = std::max<qint64>(held - cacheReleaseSlicePages, 0);
    return setCacheSize(connection->handle_, target) && target > 0;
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
    const int rc = sqlite3_prepare_v2(handle_, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
    noteResult(rc);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {};
    }
    return Statement(*this, stmt);
}

bool Connection::begin()
{
    if (!handle_) return false;
    if (depth_ == 0 && writerElsewhere()) {
        // The worker's write would keep this one waiting on the file's lock.
        refuseWhileWriterElsewhere();
        return false;
    }
    if (depth_ == 0) {
        if (!exec(QStringLiteral("BEGIN"))) return false;
        rollbackOnly_ = false;
        wroteInTransaction_ = false;
    }
    ++depth_;
    return true;
}

bool Connection::commit()
{
    if (depth_ == 0) return true;  // nothing of ours is open: every write is already in the file
    if (--depth_ > 0) return !rollbackOnly_;
    std::function<void()> afterCommit = std::exchange(afterCommit_, nullptr);
    if (rollbackOnly_) {
        // A ROLLBACK fails only where SQLite has ended the transaction
        // already; the commit's false is the outcome.
        (void)exec(QStringLiteral("ROLLBACK"));
        rollbackOnly_ = false;
        return false;
    }
    bool committed = false;
    {
        const QScopedValueRollback committing(committing_, true);
        committed = exec(QStringLiteral("COMMIT"));
    }
    if (committed) {
        if (afterCommit) afterCommit();
        return true;
    }
    const int code = errorCode_;
    const QString message = errorMessage_;
    // The failed COMMIT's error is the one to tell; SQLite may have rolled
    // back already, which makes this ROLLBACK fail harmlessly.
    (void)exec(QStringLiteral("ROLLBACK"));
    errorCode_ = code;
    errorMessage_ = message;
    return false;
}

void Connection::rollback()
{
    if (depth_ == 0) return;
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
    if (depth_ > 0) afterCommit_ = std::move(action);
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

int Connection::stepMaybeAside(sqlite3_stmt* statement)
{
    if (!committing_ || aside_ || !guiWait::waitsInWindow()) return sqlite3_step(statement);
    try {
        asideStep_ = std::async(std::launch::async, [statement] { return sqlite3_step(statement); }).share();
    } catch (const std::system_error& error) {
        // No thread to spare: the commit is made here, as it always could be.
        std::fprintf(stderr, "commit made in place: %s\n", error.what());
        return sqlite3_step(statement);
    }
    aside_ = true;
    const std::shared_future<int> step = asideStep_;
    guiWait::wait(language::gl(QStringLiteral("Writing to the database")), [step](int milliseconds) {
        const std::shared_future<int> mine = step;  // each thread its own copy
        if (milliseconds < 0) {
            mine.wait();
            return true;
        }
        return mine.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready;
    });
    aside_ = false;
    asideStep_ = {};
    return step.get();
}

void Connection::finishAside() const
{
    if (asideStep_.valid()) asideStep_.wait();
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

void Connection::noteResult(int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        errorCode_ = 0;
        errorMessage_.clear();
    } else {
        errorCode_ = code;
        errorMessage_ = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString::fromUtf8(sqlite3_errstr(code));
    }
}

Statement::Statement(Connection& connection, sqlite3_stmt* stmt) : connection_(&connection), stmt_(stmt) {}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(stmt_);
        connection_ = std::exchange(other.connection_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

bool Statement::bind(int index, const QVariant& value)
{
    if (!stmt_) return false;
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    connection_->noteResult(rc);
    return rc == SQLITE_OK;
}

bool Statement::bindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        if (!bind(i + 1, values.at(i))) return false;
    }
    return true;
}

Statement::Step Statement::step()
{
    if (!stmt_) return Step::Error;
    if (connection_->aside_) connection_->finishAside();
    const bool startsWrite = !sqlite3_stmt_busy(stmt_) && !sqlite3_stmt_readonly(stmt_);
    if (startsWrite && connection_->writerElsewhere()) {
        // One writer at a time: this write would wait on the worker's lock.
        connection_->refuseWhileWriterElsewhere();
        return Step::Error;
    }
    if (startsWrite && connection_->commitsOnItsOwn(stmt_)) return stepInTransactionOfItsOwn();
    // A statement that would change the file waits for a copy of it under
    // way; on the GUI thread inside the wait window, its events turning.
    if (startsWrite && fileCopies::anyUnderWay()) {
        const QString path = connection_->path();
        guiWait::wait(language::gl(QStringLiteral("Saving the copy of the database for Undo")),
                      [path](int milliseconds) { return fileCopies::waitUntilCopied(path, milliseconds); });
    }
    // The write's commit waits until the program's own readers of the file
    // (a list filled aside, the reads beside an opening) have let go of it:
    // on the GUI thread that wait comes first, inside the wait window, not
    // in SQLite's busy wait. Once the transaction has written it holds the
    // file, and readers that start later wait for it instead.
    if (startsWrite && !connection_->transactionWrote() && guiWait::onGuiThread()) {
        const QString path = connection_->path();
        if (background::readersAtWork(path)) {
            const QScopedValueRollback waiting(connection_->writeWaiting_, true);
            guiWait::wait(language::gl(QStringLiteral("Reading the database")),
                          [path](int milliseconds) { return background::waitForReadersOf(path, milliseconds); });
        }
    }
    const int rc = connection_->stepMaybeAside(stmt_);
    connection_->noteResult(rc);
    if (startsWrite) connection_->noteWriteStep();
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    return Step::Error;
}

Statement::Step Statement::stepInTransactionOfItsOwn()
{
    Connection& connection = *connection_;
    if (!connection.begin()) return Step::Error;
    const Step step = this->step();
    if (step == Step::Done) return connection.commit() ? Step::Done : Step::Error;
    connection.rollback();  // keeps the error that led here
    return step;
}

void Statement::reset()
{
    if (!stmt_) return;
    if (connection_->aside_) connection_->finishAside();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

sqlite3_stmt* Statement::row() const
{
    // The row read last lives in the connection's memory, which a commit made
    // aside may be using: a read waits for that commit first.
    if (connection_ && connection_->aside_) connection_->finishAside();
    return stmt_;
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(row()) : 0; }

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(row(), column));
}

bool Statement::isNull(int column) const { return sqlite3_column_type(row(), column) == SQLITE_NULL; }

bool Statement::isBlob(int column) const { return sqlite3_column_type(row(), column) == SQLITE_BLOB; }

bool Statement::isInteger(int column) const { return sqlite3_column_type(row(), column) == SQLITE_INTEGER; }

QString Statement::text(int column) const
{
    const QByteArray bytes = textBytes(row(), column);
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

qint64 Statement::integer(int column) const { return sqlite3_column_int64(row(), column); }

double Statement::real(int column) const { return sqlite3_column_double(row(), column); }

SortValue::Kind Statement::kind(int column) const
{
    switch (sqlite3_column_type(row(), column)) {
    case SQLITE_NULL: return SortValue::Kind::Null;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return SortValue::Kind::Number;
    case SQLITE_BLOB: return SortValue::Kind::Blob;
    default: return SortValue::Kind::Text;
    }
}

QByteArray Statement::textInPlace(int column) const
{
    const QByteArray bytes = textBytes(row(), column);
    return bytes.isNull() ? QByteArray::fromRawData("", 0) : bytes;
}

SortValue Statement::sortValue(int column) const
{
    sqlite3_stmt* const statement = row();
    // The type is read first: asking for the text converts a number in place.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const bool isInteger = sqlite3_column_type(statement, column) == SQLITE_INTEGER;
        const qint64 integer = sqlite3_column_int64(statement, column);
        const double real = sqlite3_column_double(statement, column);
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return SortValue::number(integer, real, isInteger, QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB:
        return SortValue::blob(blob(column));
    default: {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return SortValue::text(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    }
}

SortValue SortValue::number(qint64 integer, double real, bool isInteger, QByteArray textForm)
{
    SortValue value;
    value.kind_ = Kind::Number;
    value.isInteger_ = isInteger;
    value.integer_ = integer;
    value.real_ = real;
    value.bytes_ = std::move(textForm);
    return value;
}

SortValue SortValue::text(QByteArray utf8)
{
    SortValue value;
    value.kind_ = Kind::Text;
    value.bytes_ = std::move(utf8);
    return value;
}

SortValue SortValue::blob(QByteArray bytes)
{
    SortValue value;
    value.kind_ = Kind::Blob;
    value.bytes_ = std::move(bytes);
    return value;
}

int compare(const SortValue& a, const SortValue& b)
{
    if (a.kind_ != b.kind_) return a.kind_ < b.kind_ ? -1 : 1;
    switch (a.kind_) {
    case SortValue::Kind::Null:
        return 0;
    case SortValue::Kind::Number:
        if (a.isInteger_ && b.isInteger_) return a.integer_ < b.integer_ ? -1 : (a.integer_ > b.integer_ ? 1 : 0);
        return a.real_ < b.real_ ? -1 : (a.real_ > b.real_ ? 1 : 0);
    default: {
        // memcmp order over the common length, then the shorter first.
        const int common = std::memcmp(a.bytes_.constData(), b.bytes_.constData(),
                                       static_cast<size_t>(std::min(a.bytes_.size(), b.bytes_.size())));
        if (common != 0) return common < 0 ? -1 : 1;
        return a.bytes_.size() < b.bytes_.size() ? -1 : (a.bytes_.size() > b.bytes_.size() ? 1 : 0);
    }
    }
}

namespace {

constexpr qsizetype packedBytes = 16;

quint64 bigEndianAt(const char* bytes, qsizetype size, qsizetype from)
{
    quint64 word = 0;
    for (qsizetype index = from; index < from + 8; ++index)
        word = (word << 8) | (index < size ? static_cast<quint8>(bytes[index]) : 0u);
    return word;
}

} // namespace

void SortColumn::appendPacked(SortValue::Kind kind, const char* bytes, qsizetype size)
{
    Key key;
    key.kind = static_cast<quint8>(kind);
    key.head = bigEndianAt(bytes, size, 0);
    key.next = bigEndianAt(bytes, size, 8);
    key.length = static_cast<quint8>(std::min(size, packedBytes + 1));
    keys_.push_back(key);
}

void SortColumn::append(const SortValue& value)
{
    const SortValue::Kind kind = value.kind();
    const qsizetype size = kind == SortValue::Kind::Null ? 0 : value.bytes().size();
    const bool number = kind == SortValue::Kind::Number;
    if (number || size > packedBytes) whole_.insert(static_cast<quint32>(keys_.size()), value);
    // A number's text form says nothing of its order.
    appendPacked(kind, value.bytes().constData(), number ? 0 : size);
}

void SortColumn::append(const Statement& statement, int column)
{
    const SortValue::Kind kind = statement.kind(column);
    if (kind == SortValue::Kind::Number) return append(statement.sortValue(column));
    const QByteArray bytes = kind == SortValue::Kind::Null ? QByteArray() : statement.textInPlace(column);
    if (bytes.size() > packedBytes) return append(statement.sortValue(column));
    appendPacked(kind, bytes.constData(), bytes.size());
}

void SortColumn::append(SortColumn&& other)
{
    const auto offset = static_cast<quint32>(keys_.size());
    for (auto value = other.whole_.cbegin(); value != other.whole_.cend(); ++value)
        whole_.insert(value.key() + offset, value.value());
    keys_.insert(keys_.end(), other.keys_.begin(), other.keys_.end());
    other = {};
}

namespace {

// The key's bytes from the least significant: its length, the next 8 bytes
// and the first 8 from the last, then its kind.
constexpr int keyDigits = 18;

} // namespace

quint8 SortColumn::digitOf(const Key& key, int digit)
{
    if (digit == 0) return key.length;
    if (digit <= 8) return static_cast<quint8>(key.next >> (8 * (digit - 1)));
    if (digit <= 16) return static_cast<quint8>(key.head >> (8 * (digit - 9)));
    return key.kind;
}

std::vector<size_t> SortColumn::descendingOrder() const
{
    // A radix sort of the packed keys, one byte a pass, greatest byte first
    // and equal ones in the order they come: stable, so equal keys end in
    // the order of their positions. A pass over a byte alike in every key
    // (the century of a list of dates) is left out.
    std::vector<Placed> placed(keys_.size());
    for (size_t position = 0; position < placed.size(); ++position)
        placed[position] = {keys_[position], static_cast<quint32>(position)};
    std::vector<Placed> spare(placed.size());
    for (int digit = 0; digit < keyDigits && placed.size() > 1; ++digit) {
        std::array<size_t, 256> count{};
        for (const Placed& one : placed) ++count[digitOf(one.key, digit)];
        if (count[digitOf(placed.front().key, digit)] == placed.size()) continue;
        std::array<size_t, 256> next{};
        size_t offset = 0;
        for (int byte = 255; byte >= 0; --byte) {
            next[static_cast<size_t>(byte)] = offset;
            offset += count[static_cast<size_t>(byte)];
        }
        for (const Placed& one : placed) spare[next[digitOf(one.key, digit)]++] = one;
        placed.swap(spare);
    }
    // Numbers, and texts alike in their packed bytes and both longer, are
    // put in order by their whole values, each run of them on its own.
    const auto comparedWhole = [](const Key& key) {
        return key.kind == static_cast<quint8>(SortValue::Kind::Number) || key.length > packedBytes;
    };
    for (size_t first = 0; first < placed.size();) {
        const Key& key = placed[first].key;
        size_t end = first + 1;
        if (comparedWhole(key)) {
            while (end < placed.size() && placed[end].key.kind == key.kind && placed[end].key.head == key.head &&
                   placed[end].key.next == key.next && comparedWhole(placed[end].key))
                ++end;
            std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                             placed.begin() + static_cast<std::ptrdiff_t>(end),
                             [this](const Placed& left, const Placed& right) {
                                 return compare(whole_.value(left.position), whole_.value(right.position)) > 0;
                             });
        }
        first = end;
    }
    std::vector<size_t> order(placed.size());
    for (size_t index = 0; index < placed.size(); ++index) order[index] = placed[index].position;
    return order;
}

std::vector<size_t> descendingOrder(const std::vector<SortValue>& values)
{
    SortColumn column;
    for (const SortValue& value : values) column.append(value);
    return column.descendingOrder();
}

QByteArray Statement::blob(int column) const
{
    const void* bytes = sqlite3_column_blob(row(), column);
    return bytes ? QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(stmt_, column)) : QByteArray();
}

QVariant Statement::value(int column) const
{
    if (isNull(column)) return {};
    if (isBlob(column)) return blob(column);
    return text(column);
}

namespace {

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool openUnderKeyOrPlain(Connection& connection, const QString& path, const QByteArray& key, QByteArray& usedKey,
                         bool readOnly)
{
    const auto openUnder = [&](const QByteArray& tried) {
        return readOnly ? connection.openReadOnly(path, tried) : connection.open(path, tried);
    };
    if (openUnder(key)) {
        usedKey = key;
        return true;
    }
    if (!key.isEmpty() && openUnder(QByteArray())) {
        usedKey.clear();
        return true;
    }
    return false;
}

bool backupTo(Connection& source, const QString& target, const QByteArray& key, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!source.isOpen()) return fail(QStringLiteral("No database is open"));
    // A copy taken by the writing connection itself would hold its unfinished action.
    if (source.inTransaction()) return fail(QStringLiteral("A write is in progress"));
    const QFileInfo targetInfo(target);
    // SQLite writes it; it goes unless it is renamed away, and is let go of
    // after the copy's connection closed. Noted and held while it fills: a
    // start after a kill removes it, another program's start leaves it.
    workRecord::WorkFile temporary(targetInfo.absoluteFilePath(), workRecord::Kind::Database);
    if (!temporary.isValid()) return fail(temporary.error());
    const QString temporaryPath = temporary.path();
    {
        Connection copy;
        // The empty file is a new database for SQLite: keyed, then filled by the backup.
        if (!copy.open(temporaryPath, key, true)) return fail(copy.lastError());
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
        if (!backup) return fail(QString::fromUtf8(sqlite3_errmsg(copy.handle())));
        const int stepResult = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepResult != SQLITE_DONE) return fail(QString::fromUtf8(sqlite3_errstr(stepResult)));
    }
    if (!syncFile(temporaryPath)) return fail(QStringLiteral("Cannot write ") + temporaryPath);
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) != 0) {
        return fail(QStringLiteral("Cannot replace ") + target);
    }
    temporary.placed();
    syncFile(targetInfo.absolutePath());
    return true;
}

namespace {

// Copies the whole of one open file into another, in the kernel where it can.
bool copyContent(int from, int to)
{
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, std::size_t(1) << 30, 0);
        if (copied == 0) return true;
        if (copied > 0) continue;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
        break;  // not between these files: read and write instead
    }
    std::vector<char> buffer(std::size_t(1) << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, std::size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += put;
        }
    }
}

} // namespace

bool copyFileOf(Connection& source, const QString& target, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!source.isOpen() || source.path().isEmpty()) return fail(QStringLiteral("No database is open"));
    // The writing connection's own file may hold pages of its unfinished action.
    if (source.inTransaction()) return fail(QStringLiteral("A write is in progress"));
    // A read statement left stepped holds the snapshot (and the file's shared
    // lock) until it goes: a commit waits for the copy.
    Statement snapshot = source.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!snapshot.isValid() || snapshot.step() != Statement::Step::Row) return fail(source.lastError());
    OpenedFile from(source.path());
    if (!from.isOpen()) return fail(QStringLiteral("Cannot read ") + source.path());
    return copyOpenedFile(from, target, error);
}

OpenedFile::OpenedFile(const QString& path) : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}

OpenedFile::~OpenedFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool copyOpenedFile(const OpenedFile& from, const QString& target, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!from.isOpen()) return fail(QStringLiteral("The database file is not open"));
    const QFileInfo targetInfo(target);
    // Noted and held while it fills: see backupTo.
    workRecord::WorkFile temporary(targetInfo.absoluteFilePath(), workRecord::Kind::File);
    if (!temporary.isValid()) return fail(temporary.error());
    QFile into(temporary.path());
    if (!into.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(into.errorString());
    // From its start: the descriptor may have been read before.
    if (::lseek(from.descriptor(), 0, SEEK_SET) != 0) return fail(QStringLiteral("Cannot read the database file"));
    const bool copied = copyContent(from.descriptor(), into.handle());
    into.close();
    if (!copied) return fail(QStringLiteral("Cannot write ") + temporary.path());
    // Not synced to disk: the copies this serves are replaced after every
    // action, and one the system lost half-way fails to open (it is then
    // refused) while the database itself stays as it was.
    if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("Cannot replace ") + target);
    temporary.placed();
    return true;
}

} // namespace db
