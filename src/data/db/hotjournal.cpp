#include "data/db/hotjournal.h"

#include "data/db/errorlog.h"
#include "data/db/journalowner.h"
#include "data/db/lockwait.h"

#include "base/language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>
#include <optional>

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

QString shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// What stops the playing back of a journal before anything is written: a
// journal that is no hot one, or not the file's own, or that the user
// cannot read. None where the journal is to be played back.
std::optional<Result> judgedJournal(const QString& path, const QByteArray& key)
{
    switch (journalOwner::judge(path, key)) {
    case journalOwner::Verdict::Own: return std::nullopt;
    case journalOwner::Verdict::NotHot: return Result{};
    case journalOwner::Verdict::Unreadable: return Result{Outcome::Unreadable, unreadableJournalWords(path)};
    case journalOwner::Verdict::NotOwn: return Result{Outcome::NotItsOwn, notItsOwnWords(path)};
    case journalOwner::Verdict::KeyDoesNotOpen: return Result{Outcome::NoKey, {}};
    }
    return Result{Outcome::NotItsOwn, notItsOwnWords(path)};
}

// What SQLite's quick check finds after a roll-back: empty when the file is whole.
QString checkFound(sqlite3* handle)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(handle));
    const int rc = sqlite3_step(statement);
    QString found;
    if (rc != SQLITE_ROW) {
        found = QString::fromUtf8(sqlite3_errmsg(handle));
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        found = QString::fromUtf8(text ? text : "");
        if (found == QLatin1String("ok")) found.clear();
        // What it found first, on one line: a damaged file gives pages of it.
        constexpr int mostShown = 200;
        found = found.simplified().left(mostShown);
    }
    sqlite3_finalize(statement);
    return found;
}

} // namespace

bool refusesOpening(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NeedsWrite:
    case Outcome::Unreadable:
    case Outcome::NotItsOwn:
    case Outcome::NoKey:
    case Outcome::Damaged: return true;
    case Outcome::None:
    case Outcome::RolledBack:
    case Outcome::InUse:
    case Outcome::Failed: break;
    }
    return false;
}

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
    if (const std::optional<Result> stopped = judgedJournal(path, key)) return *stopped;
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
                                   + shown(path));
    // A journal cut short gives back only part of the old pages.
    const QString found = checkFound(handle.get());
    if (found.isEmpty()) return {Outcome::RolledBack, {}};
    (void)Error::writeErrorLog(QStringLiteral("hotJournal"),
                               QStringLiteral("The file fails its check after the roll-back (") + found
                                   + QStringLiteral("): ") + shown(path));
    return {Outcome::Damaged, damagedWords(path, found)};
}

QString unfinishedChangeWords(const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return language::gl(QStringLiteral("The file holds an unfinished change that was cut off. Rolling it back needs "
                                       "write access to the file and to its folder:"))
           + QLatin1Char(' ') + folder;
}

QString unreadableJournalWords(const QString& path)
{
    return language::gl(QStringLiteral("The file holds an unfinished change that was cut off, and its journal cannot "
                                       "be read, so the change cannot be rolled back:"))
           + QLatin1Char(' ') + shown(journalOf(path));
}

QString notItsOwnWords(const QString& path)
{
    return language::gl(QStringLiteral("Beside the file stands a journal that is not its own:")) + QLatin1Char(' ')
           + shown(journalOf(path)) + QLatin1Char('\n')
           + language::gl(QStringLiteral("Another file, or an older copy of this one, seems to have been put in place "
                                         "of the file it belongs to. Nothing of the journal has been written into the "
                                         "file."));
}

QString damagedWords(const QString& path, const QString& check)
{
    return language::gl(QStringLiteral("The last change to the file was cut off and has been rolled back, but its "
                                       "journal was incomplete: the file fails its check and is not whole:"))
           + QLatin1Char(' ') + shown(path) + (check.isEmpty() ? QString() : QStringLiteral(" (") + check + QLatin1Char(')'));
}

QString asideName(const QString& path)
{
    const QString stem = journalOf(path) + QStringLiteral(".not-its-own-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = stem;
    for (int number = 2; QFileInfo::exists(name); ++number) name = stem + QStringLiteral("-%1").arg(number);
    return name;
}

userAnswers::YesNoQuestion setAsideQuestion(const QString& path, const QString& aside)
{
    return {notItsOwnWords(path) + QStringLiteral("\n\n")
                + language::gl(QStringLiteral("Open the file as it is, with the journal moved aside as %1 and kept "
                                              "beside it? No leaves the file and the journal as they are."))
                      .arg(QFileInfo(aside).fileName()),
            language::gl(QStringLiteral("A journal that is not the file's own"))};
}

QString setAside(const QString& path, const QString& aside)
{
    const QString journal = journalOf(path);
    if (QFileInfo::exists(aside) || !QFile::rename(journal, aside))
        return language::gl(QStringLiteral("The journal could not be moved aside:")) + QLatin1Char(' ') + shown(journal);
    (void)Error::writeErrorLog(QStringLiteral("hotJournal"),
                               QStringLiteral("A journal that is not the file's own was moved aside, kept beside it: ")
                                   + shown(journal) + QStringLiteral(" -> ") + shown(aside));
    return {};
}

} // namespace db::hotJournal
