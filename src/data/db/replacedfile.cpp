#include "data/db/replacedfile.h"

#include "data/db/errorlog.h"
#include "data/db/hotjournal.h"
#include "data/db/lockwait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace db {
namespace {

bool startsAsPlainDatabase(const QString& path)
{
    static const QByteArray header("SQLite format 3\0", 16);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(header.size()) == header;
}

} // namespace

void ReplacedFile::Closer::operator()(sqlite3* handle) const
{
    // Nothing was written under the hold: the roll-back only lets go of the lock.
    (void)sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(handle);
}

ReplacedFile::ReplacedFile(const QString& path, const QByteArray& key)
{
    if (!QFileInfo(path).isFile()) return;
    bool journal = hotJournal::journalStands(path);
    const bool plain = startsAsPlainDatabase(path);
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (journal) {
        // Only the old file's own journal is played back into it; any other
        // stays as it stands, and so does the old file.
        const hotJournal::Result settled = hotJournal::settle(path, plain ? QByteArray() : key);
        if (settled.outcome == hotJournal::Outcome::NoKey) {
            error_ = shownPath + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB));
            return;
        }
        // A file that failed its check after its roll-back is the one replaced.
        if (hotJournal::refusesOpening(settled.outcome) && settled.outcome != hotJournal::Outcome::Damaged) {
            error_ = settled.error;
            return;
        }
        // Settled (and logged) or a live writer's, which the hold below waits out.
        journal = hotJournal::journalStands(path);
    }
    sqlite3* opened = nullptr;
    const int openCode =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, Closer> handle(opened);
    const QString& shown = shownPath;
    if (openCode != SQLITE_OK) {
        handle.release();
        sqlite3_close_v2(opened);
        if (journal)
            error_ = shown + QStringLiteral(": ")
                     + (opened ? QString::fromUtf8(sqlite3_errmsg(opened)) : QString::fromUtf8(sqlite3_errstr(openCode)));
        return;
    }
    if (journal && (sqlite3_db_readonly(handle.get(), "main") == 1)) {
        handle.reset();
        error_ = hotJournal::unfinishedChangeWords(path);
        return;
    }
    if (!plain && !key.isEmpty()) sqlite3_key(handle.get(), key.constData(), static_cast<int>(key.size()));
    lockWait::setBusyTimeout(handle.get());
    // Taking the write lock reads the file first, which plays a hot journal
    // back; another writer's lock refuses it.
    const int rc = sqlite3_exec(handle.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        hold_ = std::move(handle);
        if (journal && !hotJournal::journalStands(path))
            (void)Error::writeErrorLog(QStringLiteral("ReplacedFile"),
                                       QStringLiteral("The last change to the file was cut off before it was finished "
                                                      "and has been rolled back before the file was replaced: ")
                                           + shown);
        return;
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(handle.get()));
    // Only the rollback of ROLLBACK's is left to the closer: there is no transaction.
    handle.reset();
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        error_ = lockWait::stoppedWords();
        return;
    }
    // No database under the key: with no journal beside it, nothing of it
    // can reach the new file.
    if (journal) error_ = shown + QStringLiteral(": ") + why;
}

ReplacedFile::~ReplacedFile() = default;

} // namespace db
