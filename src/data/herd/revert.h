#pragma once
// Undo: puts the auto-save copy of a database in place of the file and
// reopens it.

#include <QString>

#include <functional>

namespace workRecord {
class Note;
}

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
    // Told on the worker once the herd's file is kept aside, before the copy
    // takes its place; may be left empty (a test holds the Undo there).
    std::function<void()> keptAside;
};

// Reverts `databaseFile` (the file of the open herd) to its auto-save copy in
// `appDataFolder` (see undoData). Nothing is shown and nothing changes when it
// has no copy. The herd is closed and reopened through `steps`. The copy is
// written beside the file under a temporary name and renamed over it, so the
// name always holds a whole database; the replaced file is kept until the
// reopen succeeds and is put back when it fails. The copy stays. The kept
// file is noted as the Undo's work: a start after a kill removes it where the
// herd still holds what it holds, and names it to the user where the copy had
// taken the herd's place (data/herd/workleftovers.h).
void revertDatabase(const QString& databaseFile, const QString& appDataFolder, const RevertSteps& steps);

// The name the replaced file is kept under until the reopen succeeded.
QString keptFileName(const QString& databaseFile);

// The file step alone: replaces `databaseFile` by a copy of `copyPath`
// (opened under `key`, or plain), keeping the replaced file under
// keptFileName(). False when nothing was replaced. `keptNote`, a note of the
// kept file's name (workRecord::Kind::KeptBeforeUndo), is given the herd and
// its file's stamp before the kept file is made, and the kept file once it
// is; `keptAside` is told then, before the copy takes the herd's place.
[[nodiscard]] bool replaceWithCopy(const QString& databaseFile, const QString& copyPath, const QByteArray& key,
                                   workRecord::Note* keptNote = nullptr, const std::function<void()>& keptAside = {});

} // namespace backupOptions
