#pragma once
// Undo: puts the auto-save copy of a database in place of the file and
// reopens it.

#include <QString>

#include <functional>

namespace backupOptions {

// The main window's steps around a revert. Left empty, the open page is not
// shown and the file is reopened through the database layer's open request
// (the main window's open routine), or directly when nothing answers it.
struct RevertSteps {
    std::function<void(bool)> displayOpenPageInfo;
    std::function<void(const QString& path)> openFile;
};

// Reverts `databaseFile` (the file of the open connection) to its auto-save
// copy. Nothing is shown and nothing changes when it has no copy. The copy is
// written beside the file under a temporary name and renamed over it, so the
// name always holds a whole database; the replaced file is kept until the
// reopen succeeds and is put back when it fails. The copy stays.
void revertDatabase(const QString& databaseFile);
void revertDatabase(const QString& databaseFile, const RevertSteps& steps);

// The name the replaced file is kept under until the reopen succeeded.
QString keptFileName(const QString& databaseFile);

// The file step alone: replaces `databaseFile` by a copy of `copyPath`
// (opened under `key`, or plain), keeping the replaced file under
// keptFileName(). False when nothing was replaced.
[[nodiscard]] bool replaceWithCopy(const QString& databaseFile, const QString& copyPath, const QByteArray& key);

} // namespace backupOptions
