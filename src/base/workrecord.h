#pragma once
// What the program makes under a temporary name while a job runs (a copy of
// a database beside its target, a backup's folder being filled, a download,
// a split's new file) is noted before it is made: one small note per job in
// the program's own folder, held by the job (base/worklock.h: the system lets
// go when the process ends, also when it is killed) and removed once the
// work is renamed into place or removed. A start takes the notes that nothing
// holds, those of a killed program, and removes what they name
// (data/herd/workleftovers.h). Nothing is ever removed for its name alone: a
// user's file named like a work file has no note, and another program (another
// user's, with a folder of its own) never touches this one's work.
//
// The notes lie in "work" in the application-data folder (baseVar(), set at
// start-up before any job runs). Without that folder nothing is noted: the
// work goes on, and what a kill leaves of it stays.

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace workRecord {

enum class Kind {
    File,     // a file alone
    Database, // a database file with the journals SQLite keeps beside it
    Folder,   // a folder, with what the job put in it
    // A picture file and a stored picture exchanging places: the note's
    // details say which files and which stored slot (data/pictures/pictureswap.h
    // settles it: forward when the exchange was stored, back when not).
    PictureSwap,
    // The undo copy prepared for an action still to come ("<copy>.next") or
    // the one it replaced ("<copy>.next.old"), in the program's own undo
    // folder: of no use once the program that made it ends.
    UndoCopy,
    // The herd's file as it stood before an Undo put the undo copy in its
    // place ("<herd>.before-undo"), kept until the reopen succeeded. Its
    // details name the herd and the herd file's stamp before the swap: while
    // the herd still holds that, the kept file is a second name for it; once
    // swapped, the kept file is the only copy of the herd before the Undo.
    KeptBeforeUndo,
};

// Which entry on the disk a job made: its device and inode, kept in the note
// once the entry is made, so that whatever stands at the name later (a
// user's file after a kill) is told apart.
struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Identity&) const = default;
};
// The entry at `path` itself (a link is not followed); none when nothing stands there.
std::optional<Identity> identityOf(const QString& path);
QJsonObject identityJson(const Identity& identity);
std::optional<Identity> identityFrom(const QJsonValue& value);

// An entry as the job last had it in hand, written whole: which entry, and
// what it held then (its size, its modification time to the nanosecond and,
// where the job read or wrote the bytes, their SHA-256 digest). A file
// written over in place keeps its identity, and ext4 hands a freed inode
// number to the next file made: only all of these tell the entry apart.
struct Stamp {
    Identity identity;
    qint64 size = 0;
    qint64 modified = 0;
    QString digest;  // empty: not taken
};
// The stamp of the regular file at `path` (a link is not followed); none for
// anything else. With `withDigest` its bytes are read for the digest.
std::optional<Stamp> stampOf(const QString& path, bool withDigest);
// The identity's fields with the stamp's beside them: identityFrom reads it too.
QJsonObject stampJson(const Stamp& stamp);
// None where size or modification time are missing (a note of an older
// form): what it names cannot be shown to be the job's.
std::optional<Stamp> stampFrom(const QJsonValue& value);
// The regular file at `path` is the noted entry and holds what it held: its
// identity, size and modification time agree, and its digest where noted.
bool stillHolds(const QString& path, const Stamp& noted);

// Where the notes of the program with application-data folder `appDataFolder` lie.
QString notesFolder(const QString& appDataFolder);

// The note of one job's work path, from before it is made until the job ends.
class Note {
public:
    Note() = default;
    // Notes `path` (absolute). While a file stands at `keptWhile` the work is
    // left to whatever settles it (a split's new file, while the split's own
    // note beside its herd names it). `details` are kept for its settling.
    Note(const QString& path, Kind kind, const QString& keptWhile = {}, const QJsonObject& details = {});
    ~Note() { end(); }
    Note(Note&& other) noexcept;
    Note& operator=(Note&& other) noexcept;
    Note(const Note&) = delete;
    Note& operator=(const Note&) = delete;

    // False when no note could be made (no application-data folder, or it
    // could not be written): a kill then leaves the work where it is.
    bool isNoted() const { return descriptor_ >= 0; }
    // The entry at the noted path is made: its identity joins the note, which
    // is replaced whole (a kill leaves the note before or after). False when
    // nothing stands there or the note could not be replaced. With `madeAt`,
    // the identity is that of the entry there, which is to take the noted
    // path's name by a link or a rename (noted before it does, a kill after
    // it leaves nothing unnoted at the path).
    bool made(const QString& madeAt = QString());
    // The file at the noted path is made and written whole, and stays as it
    // is until the job ends: its stamp (with the digest of its bytes) joins
    // the note in the same way.
    bool madeWhole();
    // Adds details to the note, replaced whole the same way.
    bool add(const QJsonObject& details);
    // The job is over: its work path was renamed into place or removed.
    void end();
    // The work stays where it is (it could not be removed): the note is let
    // go but kept, so the next start removes what it names.
    void leave();

private:
    bool rewrite(const QJsonObject& content);

    int descriptor_ = -1;
    QString file_;
    QJsonObject content_;
};

// A new, empty file "<target>.XXXXXX.tmp" (six random letters and digits)
// beside `target`, readable by its owner alone, noted and held (base/worklock.h)
// while the job runs. A database connection of this process to it must close
// before the WorkFile goes (letting go of the hold would end the connection's
// own locks).
class WorkFile {
public:
    WorkFile(const QString& target, Kind kind);
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    QString path() const { return path_; }
    QString error() const { return error_; }
    // The file took its target's name: nothing is left to remove.
    void placed();
    // Removes the file (and its journals); empty when nothing is left, else
    // the system's reason, and the note then stays for the next start.
    QString discard();

private:
    QString path_;
    QString error_;
    Kind kind_;
    Note note_;
    int hold_ = -1;
};

// A new, empty folder "<stem>XXXXXX" (six random letters and digits), its
// owner's alone, noted and held while the job fills it.
class WorkFolder {
public:
    explicit WorkFolder(const QString& stem);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    QString path() const { return path_; }
    QString error() const { return error_; }
    // The folder took its final name: nothing is left to remove.
    void placed();

private:
    QString path_;
    QString error_;
    Note note_;
    int hold_ = -1;
};

// Six random letters and digits, as the work names above carry.
QString randomTag();

// One note found at a start that no running job holds.
struct Leftover {
    QString path;
    Kind kind = Kind::File;
    QString keptWhile;
    // False for a note cut off while it was written: its job had made nothing yet.
    bool readable = false;
    // The entry the job made at `path`; none when the kill came before it was noted.
    std::optional<Identity> identity;
    // What that entry held, where the job noted it written whole (madeWhole).
    std::optional<Stamp> stamp;
    QJsonObject details;
};

// Calls `settle` for each note in the notes folder of `appDataFolder` that no
// running job holds, holding it meanwhile; a note goes when `settle` returns
// true (what it names is gone), and stays for the next start otherwise.
void forEachLeftover(const QString& appDataFolder, const std::function<bool(const Leftover&)>& settle);

// Ends the notes that no running job holds whose work is `path`: what settles
// that work has done so (a split finished or dropped at its herd's opening).
void endNotesNaming(const QString& appDataFolder, const QString& path);

} // namespace workRecord
