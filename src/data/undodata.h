#pragma once
// The auto-save copy: the open database file copied into the application-data
// folder under its own name, in a worker, so that a write never waits for it.

#include <QString>

namespace undoData {

// Starts the copy of publicVar.DataPath into publicVar.appDataFolder when
// the settings' autoSave is "True" (any letter case) or
// publicVar.overwriteAutosave is set; returns whether a copy was asked for.
// Call on the GUI thread: the worker is handed the paths and reads nothing
// shared. While a copy is under way a new request makes it run once more
// when it ends, rather than starting a second one.
bool start();

// Waits for the copy under way, if any: for the end of the program and tests.
void waitForFinished();

enum class CopyResult { Copied, NotNewer, Busy, Failed };

// The copy itself, safe on any thread. An existing copy is replaced only when
// the database file was modified after it. The file is read only while no
// write is under way on it (no journal beside it, size and time unchanged
// across the read); it is tried `attempts` times, a short pause apart, then
// given up (Busy). The copy is written to a temporary file and renamed into
// place, so a failed copy leaves the previous one whole.
CopyResult copyWhenNewer(const QString& source, const QString& folder, int attempts = 200);

}  // namespace undoData
