#include "data/herd/revert.h"

#include "base/backgroundwaited.h"
#include "base/language.h"

#include "base/atomicfile.h"

#include "base/programsettings.h"
#include "base/workrecord.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/fileremoval.h"
#include "data/db/undodata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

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

// The note of the file kept before an Undo: what the herd's file is before
// the swap, so that a start after a kill tells a second name of the herd
// (the swap never came) from the only copy of the herd before the Undo.
void noteHerdBefore(workRecord::Note* keptNote, const QString& databaseFile)
{
    if (!keptNote) return;
    const std::optional<workRecord::Stamp> before = workRecord::stampOf(databaseFile, false);
    // Without the stamp a start cannot show the kept file to be a second name: it keeps it.
    QJsonObject details{{QStringLiteral("herd"), QFileInfo(databaseFile).absoluteFilePath()}};
    if (before) details.insert(QStringLiteral("herdBefore"), workRecord::stampJson(*before));
    (void)keptNote->add(details);
}

// The kept file's note for the length of an Undo: where the file still
// stands at its end (it could not be removed, or not be put back), the note
// stays for the next start, which names the file to the user.
class KeptNote {
public:
    explicit KeptNote(const QString& kept) : kept_(kept), note_(kept, workRecord::Kind::KeptBeforeUndo) {}
    ~KeptNote()
    {
        if (QFileInfo::exists(kept_)) note_.leave();
    }
    KeptNote(const KeptNote&) = delete;
    KeptNote& operator=(const KeptNote&) = delete;
    workRecord::Note* note() { return &note_; }

private:
    QString kept_;
    workRecord::Note note_;
};

} // namespace

QString keptFileName(const QString& databaseFile) { return databaseFile + QStringLiteral(".before-undo"); }

bool replaceWithCopy(const QString& databaseFile, const QString& copyPath, const QByteArray& key,
                     workRecord::Note* keptNote, const std::function<void()>& keptAside)
{
    const QString kept = keptFileName(databaseFile);
    if (QFileInfo::exists(databaseFile)) {
        if (!settleJournal(databaseFile, key)) return false;
        noteHerdBefore(keptNote, databaseFile);  // noted before the kept name is made
        if (!keepFile(databaseFile, kept)) return false;  // no replacement without a way back
        if (keptNote) (void)keptNote->made();
        if (keptAside) keptAside();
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
    const QString kept = keptFileName(databaseFile);
    KeptNote keptNote(kept);
    // The worker has the note alone while the window waits for it.
    workRecord::Note* const note = keptNote.note();
    const std::function<void()> keptAside = steps.keptAside;
    background::Outcome<bool> placed = background::runWaited<bool>(
        language::gl(QStringLiteral("Undoing the last change")),
        [databaseFile, copyPath, key, note, keptAside](const std::atomic<bool>&, const background::Report&) {
            return replaceWithCopy(databaseFile, copyPath, key, note, keptAside);
        },
        background::Stoppable::No);
    if (placed.failed())
        Error::writeErrorLog(revertSource, QStringLiteral("The copy was not put in place: ") + placed.failure());
    const bool replaced = placed.evenIfStopped() && *placed.evenIfStopped();
    const bool reopened = steps.openFile(databaseFile);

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
