#include "data/db/hotjournal.h"

#include "data/db/errorlog.h"
#include "data/db/lockwait.h"

#include "base/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace db::hotJournal {
namespace {

struct Closer {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

// Whether another connection (of this program or another) holds the
// file's write lock: its journal is then its own, not a dead writer's.
bool writerHolds(sqlite3* handle)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    int reserved = 0;
    return file->pMethods->xCheckReservedLock(file, &reserved) == SQLITE_OK && reserved != 0;
}

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

} // namespace

QString journalOf(const QString& path) { return path + QStringLiteral("-journal"); }

bool journalStands(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':'))) return false;
    struct stat status {};
    return ::stat(QFile::encodeName(journalOf(path)).constData(), &status) == 0 && S_ISREG(status.st_mode)
           && status.st_size > 0;
}

Result settle(const QString& path, const QByteArray& key)
{
    if (!journalStands(path) || !QFileInfo(path).isFile()) return {};
    sqlite3* opened = nullptr;
    const int openCode =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const Handle handle(opened);
    if (openCode != SQLITE_OK)
        return {Outcome::Failed, opened ? QString::fromUtf8(sqlite3_errmsg(opened)) : QString::fromUtf8(sqlite3_errstr(openCode))};
    if (writerHolds(handle.get())) return {Outcome::InUse, {}};
    // SQLite writes the old pages back into the file and then deletes the
    // journal: both need write access, or the roll-back stops half-way.
    if (sqlite3_db_readonly(handle.get(), "main") == 1 || !writable(path) || !writable(QFileInfo(path).absolutePath()))
        return {Outcome::NeedsWrite, unfinishedChangeWords(path)};
    if (!key.isEmpty()) sqlite3_key(handle.get(), key.constData(), static_cast<int>(key.size()));
    lockWait::setBusyTimeout(handle.get());
    // The first read of a connection that may write plays a hot journal back.
    const int rc = sqlite3_exec(handle.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return {Outcome::InUse, {}};
    if (rc != SQLITE_OK) return {Outcome::Failed, QString::fromUtf8(sqlite3_errmsg(handle.get()))};
    // A journal that stays was no hot one (SQLite left it as it stands).
    if (journalStands(path)) return {};
    (void)Error::writeErrorLog(QStringLiteral("hotJournal"),
                               QStringLiteral("The last change to the file was cut off before it was finished and has "
                                              "been rolled back: ")
                                   + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return {Outcome::RolledBack, {}};
}

QString unfinishedChangeWords(const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return language::gl(QStringLiteral("The file holds an unfinished change that was cut off. Rolling it back needs "
                                       "write access to the file and to its folder:"))
           + QLatin1Char(' ') + folder;
}

} // namespace db::hotJournal
