#include "data/db/database.h"
#include "data/db/errorlog.h"

#include "base/guiwait.h"

#include <sqlite3.h>

#include <QTimer>

#include <algorithm>
#include <optional>

namespace db {

std::shared_ptr<WriterHold> WriterHold::take(const std::shared_ptr<Connection>& connection)
{
    // A commit under way (its wait turns the event loop) still holds its
    // transaction, failed or not, until its outcome is in.
    if (!connection || !connection->isOpen() || connection->inTransaction() || connection->commitUnderWay()
        || connection->writerElsewhere())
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

} // namespace db
