#include "data/herd/workleftovers.h"

#include "base/worklock.h"
#include "base/workrecord.h"
#include "data/db/errorlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Removes what one note names; true when nothing of it is left.
bool settle(const workRecord::Leftover& leftover)
{
    if (!leftover.readable) return true; // cut off as it was written: its job made nothing yet
    // The work's own settling comes first (a split finishes at its herd's opening).
    if (!leftover.keptWhile.isEmpty() && entryAt(leftover.keptWhile) != Entry::None) return false;
    const Entry entry = entryAt(leftover.path);
    if (entry == Entry::None) {
        if (leftover.kind != workRecord::Kind::Database) return true;
    } else if (workLock::isHeld(leftover.path)) {
        return false;
    }
    if (leftover.kind == workRecord::Kind::Folder) {
        if (entry == Entry::None) return true;
        if (entry == Entry::Folder) return removeFolder(leftover.path);
    } else {
        QStringList paths{leftover.path};
        if (leftover.kind == workRecord::Kind::Database)
            for (const char* suffix : {"-journal", "-wal", "-shm"}) paths << leftover.path + QLatin1String(suffix);
        bool gone = true;
        bool foreign = false;
        for (const QString& path : paths) {
            const Entry at = entryAt(path);
            if (at == Entry::File)
                gone = removeLogged(path, false) && gone;
            else if (at != Entry::None)
                foreign = true;
        }
        if (!foreign) return gone;
    }
    // Not what the job made (a folder where it made a file, a link): another's.
    Error::writeErrorLog(source, QStringLiteral("Left in place, not of the program's making: ") + shown(leftover.path));
    return true;
}

} // namespace

void remove(const QString& appDataFolder)
{
    workRecord::forEachLeftover(appDataFolder, settle);
}

} // namespace workLeftovers
