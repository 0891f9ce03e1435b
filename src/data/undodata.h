#pragma once
// The auto-save copy behind undo: the open database copied into the
// application-data folder, through SQLite's online backup on a connection of
// its own, in a worker.
//
// Each database has its own copy, kept by its full path
// ("<appData>/autosave/<hash of the path>/<file name>" with a small record of
// that path beside it), so databases of the same name in different folders
// never share one.

#include <QByteArray>
#include <QString>

namespace undoData {

// Starts the copy of publicVar.DataPath when the settings' autoSave is "True"
// (any letter case) or publicVar.overwriteAutosave is set; returns whether a
// copy was asked for. Call on the GUI thread before a write.
//
// It returns as soon as the worker holds a read snapshot of the file, so the
// copy is the file as it stood before the caller's write while the window
// does not wait for the copy itself (the write's commit waits for the
// snapshot's read lock). A copy that already holds the file's present state,
// or is newer than the file, is not taken again: the many writes of one
// transaction take it once, before the first of them, because the file
// itself changes only at the commit.
bool start();

// Waits for the copy under way, if any: before reading the copy, at the end
// of the program and in tests.
void waitForFinished();

// The folder that holds the copy of the database at `databasePath`, and the
// copy itself (same file name as the database).
QString copyFolderFor(const QString& databasePath, const QString& appDataFolder);
QString copyPathFor(const QString& databasePath, const QString& appDataFolder);
QString copyPathFor(const QString& databasePath);  // in publicVar.appDataFolder

// Name of the small text file beside the copy that holds the database's path.
inline constexpr const char* originFileName = "origin.txt";

enum class CopyResult { Copied, NotNewer, Busy, Failed };

// The copy itself, done on the calling thread: replaces the copy only when
// the database file was modified after it. The file is opened under `key`
// (a plain file without it) and copied whole through the online backup,
// under a temporary name renamed into place.
CopyResult copyWhenNewer(const QString& databasePath, const QString& appDataFolder, const QByteArray& key);

}  // namespace undoData
