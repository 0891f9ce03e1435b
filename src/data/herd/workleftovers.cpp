#include "data/herd/workleftovers.h"

#include "base/worklock.h"
#include "data/db/errorlog.h"
#include "data/db/fileremoval.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace workLeftovers {

namespace {

const QString source = QStringLiteral("workLeftovers");

// "<file>.XXXXXX.tmp" beside a database (or its undo copy's prepared
// ".next"), and "<file>.part-<8 hex>" of a restore: the second group names
// the file a journal belongs to.
const QRegularExpression& temporaryName()
{
    static const QRegularExpression form(
        QStringLiteral("^((.+\\.(qbx|wbv)(\\.next)?\\.[A-Za-z0-9]{6}\\.tmp)(-journal|-wal|-shm)?"
                       "|.*\\.qbx.*\\.part-[0-9a-f]{8})$"),
        QRegularExpression::CaseInsensitiveOption);
    return form;
}

// The file whose work a temporary file is part of: a journal's database.
QString ownerOf(const QString& name)
{
    const QRegularExpressionMatch match = temporaryName().match(name);
    return match.captured(2).isEmpty() ? name : match.captured(2);
}

void removeFilesIn(const QString& folder)
{
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!isTemporaryFileName(name)) continue;
        const QString owner = dir.filePath(ownerOf(name));
        if (QFileInfo::exists(owner) && workLock::isHeld(owner)) continue;
        (void)fileRemoval::removeOrLog(source, dir.filePath(name));
    }
}

} // namespace

bool isTemporaryFileName(const QString& name)
{
    return temporaryName().match(name).hasMatch();
}

bool isBackupWorkName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^\\.\\d{4}-\\d{2}-\\d{2}\\(0\\)-[A-Za-z0-9]{6}$"));
    return form.match(name).hasMatch();
}

void removeBackupWork(const QString& root)
{
    if (root.isEmpty()) return;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (!isBackupWorkName(name) || QFileInfo(path).isSymLink() || workLock::isHeld(path)) continue;
        if (!QDir(path).removeRecursively())
            Error::writeErrorLog(source, QStringLiteral("The folder could not be removed: ") + QDir::toNativeSeparators(path));
    }
}

void remove(const Folders& folders)
{
    removeFilesIn(folders.dataFolder);
    if (!folders.appDataFolder.isEmpty()) {
        const QDir copies(QDir(folders.appDataFolder).filePath(QStringLiteral("autosave")));
        for (const QString& name : copies.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) removeFilesIn(copies.filePath(name));
    }
    removeBackupWork(folders.backupRoot);
}

} // namespace workLeftovers
