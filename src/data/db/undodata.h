#pragma once
// The auto-save copy behind undo: the open database copied into the
// application-data folder, byte for byte under a read snapshot taken on a
// connection of its own (the copy is the same encrypted file: nothing is
// decrypted and encrypted again).
//
// Each database has its own copy, kept by its full path
// ("<appData>/autosave/<hash of the path>/<file name>" with a small record of
// that path beside it), so databases of the same name in different folders
// never share one.

#include "data/db/useranswers.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

class User;
namespace db { class Connection; }

namespace undoData {

// The copies lie in the program's application-data folder.
//
// The copy works in two steps, so that a write does not wait for it:
// after each committed action the file is copied in the background to a
// prepared copy beside the undo copy; when the next action starts, the
// prepared copy becomes the undo copy by a rename. Undo thus restores the
// file as it stood before the last action.

// What start() did: the undo copy holds the file as it stands (Copied), no
// copy was asked for (NotNeeded: incremental undo off and not forced, or no
// file open), or the copy could not be made (Failed; the reason is in the log
// too, and an older copy is removed, so that undo finds none).
enum class Started { Copied, NotNeeded, Failed };

struct [[nodiscard]] StartResult {
    Started state = Started::NotNeeded;
    QString reason;  // why the copy failed, fit to show
};

// Whether the settings record asks for a copy before each action: its
// autoSave is "True" (any letter case).
bool autoSaveOn(const User& user);

// Call on the GUI thread before a write to the database file at
// `databasePath`; a copy is made when `wanted`: the herd's settings ask for
// it (autoSaveOn) or the caller needs one anyway (the opening's copy of the
// file as it was). Makes the undo copy hold the file as it stands: waits only while a prepared
// copy is still being made, then takes it when it holds the file as it
// stands; otherwise (the first action, or a write that prepared nothing)
// copies the file now. A copy that holds the file's present state, or is
// newer than the file, is not taken again: the many writes of one transaction
// take it once.
StartResult start(const QString& databasePath, bool wanted);

// The undo copy an opening takes of the file as it was before the opening
// (or anything after) writes to it, as start(databasePath, true) does; a copy
// still to be made is made on a worker beside the opening. Returns once the
// worker holds the file open and its read snapshot (Copied), or could not
// (Failed, logged); from then until the copy is in place every write to the
// file waits for it (fileCopies), and waitForFinished() waits for it too. A
// copy that fails later is logged and leaves no older undo copy behind.
StartResult startAtOpening(const QString& databasePath);

// The question before an action whose copy could not be made.
userAnswers::YesNoQuestion failedCopyQuestion(const QString& reason);

// start() before a user's action on the database at `databasePath`, as its
// settings record `user` asks. When the copy failed (incremental undo being
// on), asks `confirm` once whether to go on without undo (no `confirm`: No).
// False when the action is not to start.
[[nodiscard]] bool startOrAsk(const QString& databasePath, const User& user, const userAnswers::Confirm& confirm);

// Call after a write that start() preceded has succeeded on `connection`
// (the herd's, whose settings record is `user`): once it is in the file (at
// once outside a transaction, else at the outermost commit) the copy of the
// connection's file for the next action is prepared in the background.
// Nothing happens with the settings' autoSave off.
void written(db::Connection& connection, const User& user);

// What identifies one state of a file on disk.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
    bool laterThan(const FileStamp& other) const
    {
        return seconds != other.seconds ? seconds > other.seconds : nanoseconds > other.nanoseconds;
    }
};
// The state of the file at `path` now; none for no file.
std::optional<FileStamp> fileStamp(const QString& path);

// Call once an opening's own writes are done (its upgrade of the file, its
// fixes), with `before` the file's stamp taken before the opening: when
// they changed the file, the copy for the first action is prepared in the
// background as after any write, so that action does not copy the whole
// file while the window waits. The opening's own undo copy, of the file as
// it was, stays until then.
void openingWritten(db::Connection& connection, const User& user, const std::optional<FileStamp>& before);

// Waits for the copy under way, if any: before reading the copy, at the end
// of the program and in tests. On the GUI thread a wait of more than a
// moment happens inside the wait window (base/guiwait.h).
void waitForFinished();

// Stops the copy under way (it ends before it opens the file, or after its
// copy; then nothing is prepared and the next action takes its copy itself)
// and waits for it: before the herd file is let go of.
void stopPreparing();

// The folder that holds the copy of the database at `databasePath`, and the
// copy itself (same file name as the database).
QString copyFolderFor(const QString& databasePath, const QString& appDataFolder);
QString copyPathFor(const QString& databasePath, const QString& appDataFolder);
// When the undo copy of the database (in `appDataFolder`) was made, once any
// copy under way is done; none without a copy.
std::optional<QDateTime> copyTime(const QString& databasePath, const QString& appDataFolder);
// The copy prepared for the next action, beside the undo copy.
QString preparedPathFor(const QString& databasePath, const QString& appDataFolder);

// For tests: runs on the opening copy's worker once it holds the file open,
// before it copies anything. Returns the one set before.
using OpeningCopyPause = std::function<void()>;
OpeningCopyPause setOpeningCopyPause(OpeningCopyPause pause);

// Name of the small text file beside the copy that holds the database's path.
inline constexpr const char* originFileName = "origin.txt";

enum class [[nodiscard]] CopyResult { Copied, NotNewer, Busy, Failed };

// The copy itself, done on the calling thread: replaces the copy only when
// the database file was modified after it. The file is opened under `key`
// (a plain file without it) and copied byte for byte under its read snapshot,
// under a temporary name renamed into place. On Failed or Busy `reason`, when
// given, says why.
CopyResult copyWhenNewer(const QString& databasePath, const QString& appDataFolder, const QByteArray& key,
                         QString* reason = nullptr);

}  // namespace undoData
