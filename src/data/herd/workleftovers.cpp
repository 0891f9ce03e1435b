#include "data/herd/workleftovers.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/worklock.h"
#include "base/workrecord.h"
#include "data/db/errorlog.h"
#include "data/herd/backup.h"
#include "data/pictures/swapnote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace workLeftovers {

namespace {

const QString source = QStringLiteral("workLeftovers");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

enum class Entry { None, File, Folder, Other };

Entry entryAt(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return Entry::None;
    if (S_ISREG(status.st_mode)) return Entry::File;
    if (S_ISDIR(status.st_mode)) return Entry::Folder;
    return Entry::Other;
}

// Removes one entry of the job's making and logs it; false when it stays.
bool removeLogged(const QString& path, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    if ((folder ? ::rmdir(name.constData()) : ::unlink(name.constData())) != 0 && errno != ENOENT) {
        Error::writeErrorLog(source, QStringLiteral("What an interrupted job left could not be removed: %1 (%2)")
                                         .arg(shown(path), qt_error_string(errno)));
        return false;
    }
    Error::writeErrorLog(source, QStringLiteral("Removed what an interrupted job left: ") + shown(path));
    return true;
}

// A folder the job made and filled: what it holds goes first. A link in it
// goes as a link; what it points to is not touched.
bool removeFolder(const QString& path)
{
    bool gone = true;
    const QFileInfoList inside = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : inside) {
        const QString child = entry.absoluteFilePath();
        gone = (entryAt(child) == Entry::Folder ? removeFolder(child) : removeLogged(child, false)) && gone;
    }
    return removeLogged(path, true) && gone;
}

void logNotOurs(const QString& path)
{
    Error::writeErrorLog(source, QStringLiteral("Left in place, not of the program's making: ") + shown(path));
}

// The names the program's jobs give their work, by kind: a copy beside its
// target ("<target>.XXXXXX.tmp"), a download ("<target>.part-<8 hex>"), a
// split's new file (".<target>.<12 hex>.part") and a backup's folder being
// filled (".<yyyy-MM-dd>(<n>)-XXXXXX"). Nothing else is the program's work.
bool hasWorkForm(const QString& path, workRecord::Kind kind)
{
    static const QRegularExpression copy(QStringLiteral(R"(^.+\.[A-Za-z0-9]{6}\.tmp$)"));
    static const QRegularExpression download(QStringLiteral(R"(^.+\.part-[0-9a-f]{8}$)"));
    static const QRegularExpression split(QStringLiteral(R"(^\..+\.[0-9a-f]{12}\.part$)"));
    static const QRegularExpression backup(QStringLiteral(R"(^\.\d{4}-\d{2}-\d{2}\(\d+\)-[A-Za-z0-9]{6}$)"));
    const QString name = QFileInfo(path).fileName();
    switch (kind) {
    case workRecord::Kind::File: return copy.match(name).hasMatch() || download.match(name).hasMatch();
    case workRecord::Kind::Database: return copy.match(name).hasMatch() || split.match(name).hasMatch();
    case workRecord::Kind::Folder: return backup.match(name).hasMatch();
    case workRecord::Kind::PictureSwap: return false;  // settled by the swap's own rule
    case workRecord::Kind::UndoCopy: return name.endsWith(QLatin1String(".next")) || name.endsWith(QLatin1String(".next.old"));
    case workRecord::Kind::KeptBeforeUndo: return name.endsWith(QLatin1String(".before-undo"));
    }
    return false;
}

// Work is made beside its target or in the backup's folder: a path of its
// own, whole, never a folder's parent or a name made of dots, in a folder
// reached without a link on the way (a link may lead anywhere since). A
// backup's folder is filled in a backup root only.
bool liesWhereWorkIsMade(const QString& path, workRecord::Kind kind, const QString& appDataFolder)
{
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || QFileInfo(path).fileName().size() <= 2) return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).canonicalFilePath() != folder) return false;
    // The undo copies lie in a folder of their own in the program's undo folder.
    if (kind == workRecord::Kind::UndoCopy) {
        const QString undoRoot = QFileInfo(QDir(appDataFolder).filePath(QStringLiteral("autosave"))).canonicalFilePath();
        return !undoRoot.isEmpty() && QFileInfo(folder).absolutePath() == undoRoot;
    }
    return kind != workRecord::Kind::Folder || QDir::toNativeSeparators(backupOptions::backupRoot(folder)) == QDir::toNativeSeparators(folder);
}

// The entry standing at the path is the one the job made: of the identity the
// note kept, or, where the kill came before the note could keep it, empty
// (nothing of anyone's is in it).
bool isJobsEntry(const workRecord::Leftover& leftover, Entry entry)
{
    if (leftover.identity) return workRecord::identityOf(leftover.path) == leftover.identity;
    if (entry == Entry::File) return QFileInfo(leftover.path).size() == 0;
    if (entry == Entry::Folder)
        return QDir(leftover.path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return false;
}

// A noted file (and the journals SQLite keeps beside a database); true when
// nothing of it is left.
bool settleFile(const workRecord::Leftover& leftover, Entry entry)
{
    if (entry != Entry::None && (entry != Entry::File || !isJobsEntry(leftover, entry))) {
        logNotOurs(leftover.path);
        return true;
    }
    bool gone = true;
    // A journal is the job's only beside the very database it made, and goes
    // before it: a kill in between leaves the database and its note to the
    // next start. Beside a database of anyone else's, or none, it stays.
    if (leftover.kind == workRecord::Kind::Database) {
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            const QString journal = leftover.path + QLatin1String(suffix);
            const Entry at = entryAt(journal);
            if (at == Entry::File && entry == Entry::File)
                gone = removeLogged(journal, false) && gone;
            else if (at != Entry::None)
                logNotOurs(journal);
        }
    }
    return (entry == Entry::None || removeLogged(leftover.path, false)) && gone;
}

// The kept file holds the herd as it was before an Undo, and the herd holds
// the undo copy by now: nothing else holds that state. Kept, told and logged.
void tellKeptBeforeUndo(const QString& herd, const QString& kept)
{
    Error::writeErrorLog(source, QStringLiteral("Kept the herd as it was before an Undo that was cut off: ") + shown(kept));
    messages::msgBox(language::gl(QStringLiteral("An Undo was cut off before it ended. This herd now holds its copy "
                                                 "from before the last change:"))
                         + QLatin1Char('\n') + shown(herd) + QStringLiteral("\n\n")
                         + language::gl(QStringLiteral("The herd as it was before the Undo is kept as:"))
                         + QLatin1Char('\n') + shown(kept) + QStringLiteral("\n\n")
                         + language::gl(QStringLiteral("The next Undo of this herd replaces that file.")),
                     language::gl(QStringLiteral("Undo")), messages::Icon::Warning);
}

// The herd's file kept aside by an Undo: a second name for the herd while the
// herd still holds what it held before the swap (removed), else the only copy
// of the herd before the Undo (kept and named). True when the note is done.
bool settleKeptBeforeUndo(const workRecord::Leftover& leftover, Entry entry)
{
    if (entry == Entry::None) return true;
    const QString herd = leftover.details.value(QStringLiteral("herd")).toString();
    if (entry != Entry::File || herd + QStringLiteral(".before-undo") != leftover.path || !leftover.identity
        || !isJobsEntry(leftover, entry)) {
        logNotOurs(leftover.path);
        return true;
    }
    const std::optional<workRecord::Stamp> before = workRecord::stampFrom(leftover.details.value(QStringLiteral("herdBefore")));
    if (before && workRecord::stillHolds(herd, *before)) return removeLogged(leftover.path, false);
    tellKeptBeforeUndo(herd, leftover.path);
    return true;
}

// Removes what one note names; true when nothing of it is left.
bool settle(const workRecord::Leftover& leftover, const QString& appDataFolder)
{
    if (!leftover.readable) return true; // cut off as it was written: its job made nothing yet
    if (leftover.kind == workRecord::Kind::PictureSwap) return pictureSwap::settleLeftover(leftover);
    // The work's own settling comes first (a split finishes at its herd's opening).
    if (!leftover.keptWhile.isEmpty() && entryAt(leftover.keptWhile) != Entry::None) return false;
    const Entry entry = entryAt(leftover.path);
    if (entry != Entry::None && workLock::isHeld(leftover.path)) return false;
    if (!hasWorkForm(leftover.path, leftover.kind) || !liesWhereWorkIsMade(leftover.path, leftover.kind, appDataFolder)) {
        if (entry != Entry::None) logNotOurs(leftover.path);
        return true;
    }
    if (leftover.kind == workRecord::Kind::KeptBeforeUndo) return settleKeptBeforeUndo(leftover, entry);
    if (leftover.kind != workRecord::Kind::Folder) return settleFile(leftover, entry);
    if (entry == Entry::None) return true;
    if (entry == Entry::Folder && isJobsEntry(leftover, entry)) return removeFolder(leftover.path);
    // Not what the job made (a file where it made a folder, a folder of the user's).
    logNotOurs(leftover.path);
    return true;
}

} // namespace

void remove(const QString& appDataFolder)
{
    workRecord::forEachLeftover(appDataFolder,
                                [&appDataFolder](const workRecord::Leftover& leftover) { return settle(leftover, appDataFolder); });
}

} // namespace workLeftovers
