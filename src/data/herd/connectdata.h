#pragma once
// Connecting, closing, creating and compacting the breeder's database file,
// and the program's version as text. Connecting makes the open herd and hands
// it to the caller, which holds it; everything here runs on the GUI thread.

#include "base/version.h"

#include "data/db/useranswers.h"
#include "data/repair/repairaction.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class Herd;
struct HerdFolders;
namespace db { class Connection; }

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
    // a change cut off (a dead writer's journal beside it) that cannot be
    // rolled back: the file or its folder cannot be written
    UnfinishedChange,
    // a change cut off, and its journal cannot be read
    JournalUnreadable,
    // a journal of another file, or of another state of this one, beside
    // it: kept as it stands, nothing of it played back
    JournalNotItsOwn,
    // its cut-off change rolled back, it fails its check: not whole
    DamagedAfterRollBack,
    InUse,       // another program holds it and the user stopped the wait
    Failed,      // a step after opening failed and showed its own message
};

// Connects the file at `path` on a new connection and gives the open herd:
// that connection, its settings record read afresh from it, and `folders`
// (the data folder's children). A plain file is encrypted with the database
// key first and the schema is brought up to date; the caller lets go of its
// current animal, which belonged to the file open before. None when the file
// is not readable under the key (the file untouched) or when a step fails
// (its message shown). A plain database of another program is named in a
// message; every other refused file is left to the caller to report. An
// empty path asks the main window's open routine for a file (which connects
// and holds it itself) and gives none.
std::shared_ptr<Herd> connectData(const QString& path, const HerdFolders& folders);
// Gives another connection to the herd's file (a worker's long write) the
// page cache of the herd's own connection, so that passes over a large file
// read it no more often; false when the setting failed.
bool useHerdCache(db::Connection& connection);
// The page cache a connection to a file of `filePages` pages of `pageSize`
// bytes gets on a machine of `memoryBytes` (0: not known), as the value of
// PRAGMA cache_size: pages, or KiB when negative.
qint64 cacheSizeFor(qint64 filePages, qint64 pageSize, qint64 memoryBytes);
// The same, telling why a file was not connected, and in `reason` (when
// given) the database's last message; nothing is shown for a refused file,
// the caller reports it (see connectFailureText).
std::shared_ptr<Herd> connectData(const QString& path, const HerdFolders& folders, ConnectFailure& failure,
                                  QString* reason = nullptr);
// Why the file at `path` would not connect, found by reading it only: the
// file stays as it is and nothing is shown or connected. None for a file
// that opens under the key (or plain, to be encrypted on connecting).
ConnectFailure checkFile(const QString& path);
// The sentence that tells the user what is wrong with the file, translated;
// empty for None and Failed, whose steps have spoken for themselves. `path`
// is the file's, for the words that say where write access is needed.
QString connectFailureText(ConnectFailure failure, const QString& path = {});

// What the user may choose for a file refused at its journal: to open it as
// it is, with a journal not its own moved aside (kept beside it under a
// name that says so), or after its roll-back failed the check (its newest
// backups and Repair named). None for every other failure.
struct AsItIs {
    userAnswers::YesNoQuestion question;
    QString aside;  // where a Yes moves the journal; empty: nothing is moved
};
std::optional<AsItIs> asItIsOffer(ConnectFailure failure, const QString& path);
// Does what a Yes to the offer asks before the file is opened again: the
// error in the user's words, empty once done (the move logged).
QString takeAsItIs(const QString& path, const AsItIs& offer);

// Stops every background job that reads the file of `connection` (the
// herd's) through a connection of its own, and waits until each has closed
// it: a reader left on a file that is then removed or replaced would hold the
// old file open and could take the new file's rollback journal for its own.
// The jobs watch their stop token, so the wait lasts at most one opening of
// the file under its key (and the plain file copy of an undo copy already
// under way). Call before the herd's connection closes or its file is
// replaced. GUI thread.
void letGoOfFile(const db::Connection& connection);

// Closes the open herd: stores the column widths, trims the recent list of
// `connection` (the herd's) and closes it; the windows let go of their
// animal of it on DatabaseEvents::databaseClosed. Nothing happens without a
// connection open. Asked while a wait of the GUI thread is under way
// (base/guiwait.h), the close comes once the wait has unwound: the caller's
// herd holds the connection until then.
void CloseData(db::Connection* connection);

// Creates "<name>.qbx" in `dataFolder`, encrypted from the start, and has the
// main window open it; the new file's connection takes the place of
// `herdConnection` (the one held before goes without the closing steps). The
// name is cleaned as file names the user gives are (childPath); one that is
// no plain file name is refused with a message. An empty name (the window's
// question cancelled) does nothing. Once the name is taken, and before
// anything is made, `mayReplaceOpenFile` (when given) lets go of the file
// open now: false (a window keeps the user's typing) makes nothing.
void makeNewDataFile(const QString& name, const QString& dataFolder, std::shared_ptr<db::Connection>& herdConnection,
                     const std::function<bool()>& mayReplaceOpenFile = {});

// Closes `current` (the herd's connection to the file at `path`), connects the
// file anew and compacts it; a compaction the database refuses is shown.
// Gives the reconnected herd (none when it did not connect) for the caller to
// hold. The caller lets go of its current animal, as after every connect.
std::shared_ptr<Herd> vacuumDb(db::Connection& current, const QString& path, const HerdFolders& folders,
                               bool showMessage);
// The message of a compaction the database refused, as vacuumDb shows it.
QString vacuumFailure(const QString& error);

// Writes a plain copy of the file of `connection` (the herd's) into a private
// temporary folder, so that other tools can read it while a message naming
// it is shown, then removes it. The file itself is only read and stays
// encrypted and connected. False without an open connection, or inside a
// transaction; shown and logged when the copy could not be made or not
// removed (the message names it for the user to delete).
bool decryptDatabase(const db::Connection& connection);

// The two halves of decryptDatabase, for a window that makes the copy on a
// worker: the plain copy of the file at `path` (under `key`) written into its
// private folder, on any thread, with no message...
struct DecryptedCopy {
    std::shared_ptr<QTemporaryDir> folder;  // removed with the last reference
    QString file;
    QString error;  // empty once the copy is written
};
DecryptedCopy writeDecryptedCopy(const QString& path, const QByteArray& key);
// ...and, on the GUI thread, the outcome shown (and logged on failure), the
// copy removed once the message naming it closes.
bool showDecryptedCopy(DecryptedCopy copy);

// Writes the parents' and shown animals' names into the name columns of
// older files from their ids, on the herd's connection as one action (the
// auto-save copy once, as `startCopy` or else `user`, the herd's settings
// record, asks; one transaction): all of it or, on a refusal, none.
repair::Outcome convertDatabaseIds(db::Connection& connection, const User& user, const repair::CopyStarter& startCopy = {});
// The same as a plan (repair::Plan): its writes may run on another connection to the file.
repair::Plan planDatabaseIds(db::Connection& herd, const User& user, const repair::CopyStarter& startCopy = {});

// The program's version: dotted ("8.09.02 (beta)") or plain ("80902").
QString getVersion(bool dotted);
QString getStageVersion();
// The same for any version, for the update check and for tests.
QString formatVersion(int major, int minor, int patch, App::Stage stage, bool dotted);
QString stageText(App::Stage stage);

// The plain version stored in the connection's settings row; 0 when there is none.
qint64 getStoredVersion(db::Connection& connection);

// True when the connection's settings row holds the species words, the
// parents' words and a life expectancy.
bool SettingsEntered(db::Connection& connection);

// True when the text may become a file name in the data folder as it is: not
// empty, no path separators, no leading dot and no control characters.
bool isPlainFileName(const QString& name);

} // namespace dataConnect
