#pragma once
// Undo: puts the auto-save copy of a database in place of the file and
// reopens it.

#include <QString>

#include <functional>

namespace backupOptions {

// The main window's steps around a revert.
struct RevertSteps {
    // Shows the open page (true) or the database view; may be left empty.
    std::function<void(bool)> displayOpenPageInfo;
    // Closes the open herd with its closing steps; false when it stays open
    // (then nothing is reverted, and nothing was shown before).
    std::function<bool()> closeFile;
    // Opens the file as the main window's open routine does; true when the
    // herd is then open on it.
    std::function<bool(const QString& path)> openFile;
};

// Reverts `databaseFile` (the file of the open herd) to its auto-save copy in
// `appDataFolder` (see undoData). Nothing is shown and nothing changes when it
// has no copy. The herd is closed and reopened through `steps`. The copy is
// written beside the file under a temporary name and renamed over it, so the
// name always holds a whole database; the replaced file is kept until the
// reopen succeeds and is put back when it fails. The copy stays.
void revertDatabase(const QString& databaseFile, const QString& appDataFolder, const RevertSteps& steps);

// The name the replaced file is kept under until the reopen succeeded.
QString keptFileName(const QString& databaseFile);

// The file step alone: replaces `databaseFile` by a copy of `copyPath`
// (opened under `key`, or plain), keeping the replaced file under
// keptFileName(). False when nothing was replaced.
[[nodiscard]] bool replaceWithCopy(const QString& databaseFile, const QString& copyPath, const QByteArray& key);

} // namespace backupOptions
