#include "data/herd/revert.h"

#include "base/backgroundwaited.h"
#include "base/language.h"

#include "base/atomicfile.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/fileremoval.h"
#include "data/db/undodata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace backupOptions {

namespace {

const QString revertSource = QStringLiteral("backupOptions.revertDatabase");

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for the file as it stands: a hard link where the file system
// has them, else a whole copy renamed into place.
bool keepFile(const QString& databaseFile, const QString& kept)
{
    // A kept file that cannot go is overwritten by the copy below, or the
    // copy fails and nothing is replaced: no need to look at this removal.
    QFile::remove(kept);
    if (::link(QFile::encodeName(databaseFile).constData(), QFile::encodeName(kept).constData()) == 0) return true;
    return static_cast<bool>(atomicFile::copyFile(databaseFile, kept, true, true, atomicFile::Access::OwnerOnly));
}

// A journal left by a writer that died must be rolled back into the file it
// belongs to before that file is replaced, or it would be played into the
// new one.
bool settleJournal(const QString& databaseFile, const QByteArray& key)
{
    if (!QFileInfo::exists(databaseFile + QStringLiteral("-journal"))) return true;
    db::Connection connection;
    QByteArray usedKey;
    if (!db::openUnderKeyOrPlain(connection, databaseFile, key, usedKey)) return false;
    connection.close();
    return true;
}

} // namespace

QString keptFileName(const QString& databaseFile) { return databaseFile + QStringLiteral(".before-undo"); }

bool replaceWithCopy(const QString& databaseFile, const QString& copyPath, const QByteArray& key)
{
    const QString kept = keptFileName(databaseFile);
    if (QFileInfo::exists(databaseFile)) {
        if (!settleJournal(databaseFile, key)) return false;
        if (!keepFile(databaseFile, kept)) return false;  // no replacement without a way back
    }
    db::Connection copy;
    QByteArray usedKey;
    if (db::openUnderKeyOrPlain(copy, copyPath, key, usedKey) && db::backupTo(copy, databaseFile, usedKey)) return true;
    // The file was not replaced; the caller's outcome is false either way.
    (void)fileRemoval::removeOrLog(revertSource, kept);
    return false;
}

void revertDatabase(const QString& databaseFile, const QString& appDataFolder, const RevertSteps& steps)
{
    if (databaseFile.isEmpty()) return;
    const QString copyPath = undoData::copyPathFor(databaseFile, appDataFolder);
    if (!QFileInfo(copyPath).isFile()) return;
    undoData::waitForFinished();  // a copy under way is finished before it is read

    // Nothing is shown before every window has let go: a user who keeps
    // typing keeps the herd open and every window as it was.
    if (!steps.closeFile()) return;
    if (steps.displayOpenPageInfo) steps.displayOpenPageInfo(true);
    // The copy is put in place on a worker, the window turning meanwhile.
    const QByteArray key = programSettings::databaseKey();
    background::Outcome<bool> placed = background::runWaited<bool>(
        language::gl(QStringLiteral("Undoing the last change")),
        [databaseFile, copyPath, key](const std::atomic<bool>&, const background::Report&) {
            return replaceWithCopy(databaseFile, copyPath, key);
        },
        background::Stoppable::No);
    if (placed.failed())
        Error::writeErrorLog(revertSource, QStringLiteral("The copy was not put in place: ") + placed.failure());
    const bool replaced = placed.evenIfStopped() && *placed.evenIfStopped();
    const bool reopened = steps.openFile(databaseFile);

    const QString kept = keptFileName(databaseFile);
    if (!replaced) return;
    if (reopened) {
        // Undo is done; a kept file that stays is replaced at the next undo.
        (void)fileRemoval::removeOrLog(revertSource, kept);
        return;
    }
    // The reverted file does not open: the file as it was comes back. What
    // the failed opening left open closes; no window holds it.
    (void)steps.closeFile();
    if (renameOver(kept, databaseFile)) {
        (void)steps.openFile(databaseFile);  // the open routine reports its own failure
        return;
    }
    // Undo tells the user nothing of its file steps: the log says where the
    // file as it was lies.
    const int reason = errno;
    Error::writeErrorLog(revertSource, QStringLiteral("The database could not be put back from ")
                                           + QDir::toNativeSeparators(kept) + QStringLiteral(": ")
                                           + QString::fromLocal8Bit(std::strerror(reason)));
}

} // namespace backupOptions
