#pragma once
// Connecting, closing, creating and compacting the breeder's database file,
// and the program's version as text. The one program-wide connection lives
// in publicVar.db; everything here runs on the GUI thread.

#include "base/version.h"

#include "data/repairaction.h"

#include <QString>

namespace dataConnect {

// Why a file was not connected.
enum class ConnectFailure {
    None,        // it was connected
    Missing,     // there is no such file
    Unreadable,  // the file cannot be read
    Unwritable,  // a plain file of ours that could not be encrypted in place
    Empty,       // the file holds no bytes
    Damaged,     // damaged (cut short, say) or no database at all
    OtherKey,    // an encrypted database that the database key does not open
    NotOurs,     // a database, but not a herd file of this program
    Failed,      // a step after opening failed and showed its own message
};

// Connects the file at `path` as publicVar.db: a plain file is encrypted
// with the database key first, the schema is brought up to date, and the
// settings record is made afresh; the caller lets go of its current animal,
// which belonged to the file open before. False when the
// file is not readable under the key (the file untouched) or when a step
// fails (its message shown). A plain database of another program is named
// in a message; every other refused file is left to the caller to report.
// An empty path asks the main window's open routine for a file.
bool connectData(const QString& path);
// The same, telling why a file was not connected; nothing is shown for a
// refused file, the caller reports it (see connectFailureText).
bool connectData(const QString& path, ConnectFailure& failure);
// Why the file at `path` would not connect, found by reading it only: the
// file stays as it is and nothing is shown or connected. None for a file
// that opens under the key (or plain, to be encrypted on connecting).
ConnectFailure checkFile(const QString& path);
// The sentence that tells the user what is wrong with the file, translated;
// empty for None and Failed, whose steps have spoken for themselves.
QString connectFailureText(ConnectFailure failure);

// Stores the column widths, trims the recent list, closes the connection and
// forgets the file; the windows let go of their animal of it on
// DatabaseEvents::databaseClosed. Nothing happens while no file is open.
void CloseData();

// Creates "<name>.qbx" in the data folder, encrypted from the start, and has
// the main window open it. The name is cleaned as file names the user gives
// are (childPath); one that is no plain file name is refused with a message.
// An empty name (the window's question cancelled) does nothing.
void makeNewDataFile(const QString& name);

// Reconnects the open file and compacts it; a compaction the database
// refuses is shown. The caller lets go of its current animal, as after every
// connect.
void vacuumDb(bool showMessage);

// Writes a plain copy of the open file into a private temporary folder, so
// that other tools can read it while a message naming it is shown, then
// removes it. The open file itself is only read and stays encrypted and
// connected. False, shown and logged, when the copy could not be made or
// not removed (the message names it for the user to delete).
bool decryptDatabase();

// Writes the parents' and shown animals' names into the name columns of
// older files from their ids, on the open connection as one action (the
// auto-save copy once, one transaction): all of it or, on a refusal, none.
repair::Outcome convertDatabaseIds(const repair::CopyStarter& startCopy = {});

// The program's version: dotted ("8.09.02 (beta)") or plain ("80902").
QString getVersion(bool dotted);
QString getStageVersion();
// The same for any version, for the update check and for tests.
QString formatVersion(int major, int minor, int patch, App::Stage stage, bool dotted);
QString stageText(App::Stage stage);

// The plain version stored in the settings row; 0 when there is none.
qint64 getStoredVersion();

// True when the settings row holds the species words, the parents' words and
// a life expectancy.
bool SettingsEntered();

// True when the text may become a file name in the data folder as it is: not
// empty, no path separators, no leading dot and no control characters.
bool isPlainFileName(const QString& name);

} // namespace dataConnect
