#pragma once
// The repair window's passes over the pictures of every animal: stored
// pictures to files, picture files into the database, deleting the stored
// pictures, and prefixing old picture file names.
//
// Each pass has two halves. The reading half runs in a worker on a read-only
// connection of its own: it decodes and encodes the pictures and writes or
// renames files, never replacing one. The writing half changes the stored
// slots in one transaction (one auto-save copy), updates the picture
// dictionary entry by entry and compacts once; its write may run on a
// worker's own writing connection (the parts below), its questions and the
// dictionary stay on the GUI thread. A file is in place before its stored
// slot is cleared, and what cannot be completed leaves both stores as they
// were, so no picture is lost.

#include "base/progress.h"
#include "data/pictures/displaygraphics.h"
#include "data/repair/repairaction.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace repair::pictures {

// Told where a reading half is: `done` of `total` rows, and the slot in
// hand. Called in the worker; the caller hands it on to the GUI thread.
using Progress = std::function<void(int done, int total, int slot)>;

// What the writing halves may be given instead of the program's own. Each
// writing half takes the herd's settings record (`user`) for the auto-save
// copy when no `startCopy` is given.
struct Finish {
    CopyStarter startCopy;
    // Compacts the file once the pass has committed (tests count the calls).
    std::function<void(db::Connection&)> compact;
};

// ---- Stored pictures to files ----

struct StoredToFile {
    QString nameId;
    qint64 row = 0;       // the `pictures` row
    int slot = 0;
    QString path;         // the picture file of the slot
    QString base;         // prefix and name, as the overwrite question names them
    bool written = false; // the file is in place, so the slot may be cleared
    QByteArray jpeg;      // kept for a file in the way, until the user decides
    QStringList inTheWay; // the files that stand for the slot already (any caption)
};

// A stored picture that stays stored because no file of it could be written.
struct Refused {
    QString nameId;
    QString animal; // prefix and name, as the breeder reads them
    int slot = 0;
    QString reason;
};

struct ExportRead {
    bool readFailed = false;
    bool stopped = false;
    int rows = 0;
    int writeFailures = 0;               // refused.size()
    std::vector<Refused> refused;        // in the order met
    std::vector<StoredToFile> pictures;  // every stored picture met, written or in the way
};

// Reads every `pictures` row (by nameId) of the file and writes each stored
// picture of an animal of `tree` as a JPEG file (quality 50) of the Pictures
// folder, named by the animal's prefix, name, slot and caption; a file that
// stands for that slot already (of any caption) stays and is listed to ask
// about. A picture whose file cannot be
// written (two animals whose names make one file name: the second) stays
// stored and is listed with its reason. Stop ends it after the row in hand.
ExportRead readStoredPictures(const QString& databasePath, const QByteArray& key, const QString& imageFolder,
                              const std::atomic<bool>& stop, const Progress& progress = {});

// Whether the file holds a stored picture in any slot: one probe that stops
// at the first, so that a command asks nothing of a herd without any.
bool anyStored(db::Connection& connection);

// Whether a file in the way may be replaced: the slot and the animal's base.
using OverwriteAsk = std::function<bool(int slot, const QString& base)>;

struct ExportDone {
    Outcome outcome;
    int written = 0;      // new files
    int replaced = 0;     // files in the way replaced on the user's Yes
    int kept = 0;         // files in the way left on a No
    int failures = 0;     // files that could not be written
    std::vector<Refused> refused; // each of them, with its reason
};

// One line per picture left stored, for log.txt: the animal, its id, the
// slot and the reason.
QStringList refusedLogLines(const std::vector<Refused>& refused);

// Asks about the files in the way (Yes puts the new file in place of every
// file of the slot; the stored picture stays), then clears the stored slots of `connection` whose new files are in
// place, in one transaction, and compacts once; the files in place enter
// `dictionary`. A refused commit removes the new files.
ExportDone finishExport(db::Connection& connection, const User& user, displayGraphics::DictionaryHolder& dictionary, ExportRead& read,
                        const OverwriteAsk& mayOverwrite, const Finish& finish = {});

// finishExport in its parts, for a write on another connection: the
// questions (GUI thread); the clearing of the slots whose files are in place
// (inside the caller's transaction: the rows cleared, none on a refusal);
// and, once the write has ended with `done.outcome`, the files removed again
// on a failure or counted and entered into `dictionary` (GUI thread).
ExportDone askAboutFilesInTheWay(displayGraphics::DictionaryHolder& dictionary, ExportRead& read,
                                 const OverwriteAsk& mayOverwrite);
std::optional<int> clearExportedSlots(db::Connection& connection, const ExportRead& read);
void afterExportWrite(ExportDone& done, displayGraphics::DictionaryHolder& dictionary, const ExportRead& read);

// ---- Picture files into the database ----

struct FileToStored {
    QString nameId;
    int slot = 0;
    QByteArray jpeg;
    QString caption;
};

struct ImportRead {
    bool readFailed = false;
    bool stopped = false;
    int animals = 0;
    int unreadable = 0;
    std::vector<FileToStored> pictures;
};

// Every animal's picture files of slots 0 to 8 (as the dictionary finds
// them), scaled so that the longer side is at most `limit` pixels, with the
// captions of their names. The files stay.
ImportRead readPictureFiles(const QString& databasePath, const QByteArray& key,
                            std::shared_ptr<const displayGraphics::PictureDictionary> dictionary, int limit,
                            const std::atomic<bool>& stop, const Progress& progress = {});

// Stores them in their slots (a row is added for an animal without one), in
// one transaction, and compacts once.
Outcome finishImport(db::Connection& connection, const User& user, const ImportRead& read, const Finish& finish = {});
// Its write alone, inside the caller's transaction: the slots stored, none on a refusal.
std::optional<int> storeImportedPictures(db::Connection& connection, const ImportRead& read);

// ---- Deleting the stored pictures ----

// Every `pictures` row but the one of nameId "-1" goes, in one transaction;
// compacts once.
Outcome deleteStoredPictures(db::Connection& connection, const User& user, const Finish& finish = {});
// Its write alone, inside the caller's transaction: the rows deleted, none on a refusal.
std::optional<int> deleteAllStoredPictures(db::Connection& connection);

// Runs one of the writes above in one transaction of `connection` (a
// worker's writing connection: no auto-save copy is taken here, the caller
// took it before), rolled back when the database refuses.
Outcome inOneWrite(db::Connection& connection, const std::function<std::optional<int>(db::Connection&)>& write);

// ---- Prefixing old picture file names ----

struct Rename {
    QString from;
    QString to;
};

struct PrefixRead {
    bool readFailed = false;
    bool stopped = false;
    bool emptyFolder = false;
    int animals = 0;
    int clashes = 0;   // a file of the new name exists: the file keeps its name
    int failures = 0;  // the system refused the rename
    std::vector<Rename> renamed;
    // The folder's dictionary read afresh after the renames, for one swap on
    // the GUI thread; none when nothing was renamed.
    std::shared_ptr<const displayGraphics::PictureDictionary> dictionary;
};

// The new name of a picture file for an animal's prefix: prefix, "_" and
// the name, one leading "_" dropped.
QString prefixedName(const QString& prefix, const QString& fileName);

// Gives the prefix of its animal to every picture file without "_" whose name
// before "(" is the animal's name (letter case ignored); animals without a
// name or prefix are passed over, and a file goes to the first such animal
// read. Lists the folder once; never replaces a file.
PrefixRead prefixPictureFiles(const QString& databasePath, const QByteArray& key, const QString& imageFolder,
                              const std::atomic<bool>& stop, const Progress& progress = {});

// The held picture dictionary becomes the one read after the renames.
void finishPrefixes(displayGraphics::DictionaryHolder& dictionary, const PrefixRead& read);

} // namespace repair::pictures
