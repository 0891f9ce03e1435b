#pragma once
// The data side of the animal record window: loading one animal into an
// AnimalForm, checking a form before it is saved, and saving it as a new
// animal or over the stored one. Nothing here reads the window or the
// program-wide edit mode: the window passes its mode, ids and delete marks.
//
// A save is one transaction with one auto-save copy: the tree row, the sale
// and purchase records and, for a rename, the picture files and the documents
// folder. A failure anywhere rolls all of it back, the renamed files
// included, and is reported through base/messages. Each works on the herd
// connection, settings record and animal files it is given.

#include "data/records/animalform.h"
#include "data/pictures/picturefiles.h"
#include "data/db/useranswers.h"

#include <QString>
#include <QStringList>

#include <optional>

class RenameJournal;
class User;
namespace db {
class Connection;
}

namespace animalRecord {

// ---- loading

// One stored animal as the record window shows it.
struct LoadedAnimal {
    QString id;          // tree id; empty when no row has the id asked for
    AnimalForm form;     // every field in display form, the status rules applied
    QString titleName;   // prefix, name and suffix joined by blanks, trimmed
    QString dateAdded;   // "Record #12 - Added  10/03/2024" (mysystem::getDateAdded)
    // Name, prefix and suffix as loaded, trimmed: what validation and update
    // compare the edited name with.
    QString oldPrefix;
    QString oldName;
    QString oldSuffix;
};

// A note stored in more bytes than this is long: reading its row (also the
// columns stored after it, which lie beyond it in the file) takes a tenth
// of a second at ten million letters, so a window reads such a row aside.
inline constexpr qint64 longNoteBytes = 1 << 20;
// Whether the animal's stored note is long, told without reading it.
bool holdsLongNote(db::Connection& connection, const QString& id);

// Reads the animal of the tree row with this id from `connection`, its sex in
// the words of `settings`. A sold animal is shown neither as owned nor for
// sale (as ticking Sold leaves the boxes). An id without a row, or a closed
// connection, gives an empty LoadedAnimal (empty id, empty form).
LoadedAnimal loadAnimalForm(db::Connection& connection, const User& settings, const QString& id);

// The rows the groups list shows for the groups: sorted, each once (letter
// case ignored), empty names left out.
QStringList groupRows(QStringList groups);

// ---- checking

// The animal the form was loaded from; all empty for a new animal.
struct ValidationContext {
    QString ownId;
    QString oldPrefix;
    QString oldName;
    QString oldSuffix;
    // A copy of the loaded animal, stored as a new one: it has no
    // descendants, so no parent can make it its own ancestor. The duplicate
    // questions still leave ownId out.
    bool savedAsNew = false;
};

// Whether the form may be saved, the other animals read on `connection` and
// the sex words taken from `settings`. Puts the similar-name, tag and microchip
// questions to `confirm` (a No ends it with false), then reports every input
// error in one message "Error adding record - ..." and gives false. A date
// of birth, death, sale or purchase after today, and a father or mother that
// is the animal itself or one of its descendants, are such errors. Last, a
// father or mother of the other recorded sex is asked about
// (parentLink::sexConfirmation); a No gives false.
bool validate(db::Connection& connection, const User& settings, const AnimalForm& form,
              const ValidationContext& context, const userAnswers::Confirm& confirm);

// Whether a date box's text (display form or "yyyy-mm-dd") stores a day
// after today; false when it stores no date.
bool dateAfterToday(const QString& text);

// ---- saving

// The files named after the animals: their picture files, which `pictures`
// lists (and follows when they are renamed), and their folders under
// `documentFolder`.
struct AnimalFiles {
    displayGraphics::DictionaryHolder& pictures;
    QString documentFolder;
};

// A stored animal that takes the new animal as its father or mother in the
// same save: a missing parent created for it.
struct ChildLink {
    enum class Kind { Father, Mother };
    Kind kind = Kind::Father;
    QString childId;
};

// The link for the word "father" or "mother" (letter case ignored); nothing
// for another word.
std::optional<ChildLink> childLink(const QString& kind, const QString& childId);

// Inserts the form as a new animal with its sale and purchase records (its
// sex in the words of `settings`) and, when a link is given, makes it the
// child's father (fatherId and ps) or mother (motherId and pd, the name
// escaped as stored), all in one transaction with the one auto-save copy
// `settings` ask for. The new animal's tree id, or nothing when the save
// failed (reported: "Error saving to file - ..." for the row,
// "Error saving record - ..." for a later step, the link included; nothing
// is kept). A link that would make the child its own ancestor is refused.
// Does not validate.
[[nodiscard]] std::optional<QString> insertAnimal(db::Connection& connection, const User& settings,
                                                  const AnimalForm& form,
                                                  const std::optional<ChildLink>& link = std::nullopt);

// Whether the user unticked Sold (Purchased) since the animal was loaded:
// only then does saving it unticked delete its sale (purchase) records.
struct DeleteMarks {
    bool sale = false;
    bool purchase = false;
};

enum class [[nodiscard]] SaveOutcome {
    Saved,
    Cancelled,  // the rename was declined: nothing written; restore the name and prefix boxes
    Failed,     // reported; nothing written
};

// A changed name or prefix (letter case aside) is a rename: the question
// ("Rename?") the window asks before updateAnimal; nothing for no rename.
std::optional<userAnswers::YesNoQuestion> renameQuestion(const AnimalForm& form, const ValidationContext& loaded);

// Writes the form over the stored animal `loaded.ownId` on `connection`,
// with the auto-save copy `settings` ask for; `settings` also give the sex
// words and say whether pictures are kept as files. A rename the user
// did not confirm (renameConfirmed false) writes nothing, says "Operation
// cancelled" and gives Cancelled. The animal's picture files and documents
// folder (of `files`) follow every change of name or prefix, one of letter
// case alone included, within the same save; a picture file in the way of the new name
// is replaced only after a yes from `overwriteFile` (none: it stays). Does
// not validate.
SaveOutcome updateAnimal(db::Connection& connection, const User& settings, const AnimalFiles& files,
                         const AnimalForm& form, const ValidationContext& loaded, const DeleteMarks& marks,
                         bool renameConfirmed,
                         const displayGraphics::OverwriteQuestion& overwriteFile = {});

// An animal's prefix and name as its row stores them (escaped), and its
// record number, which keeps a long name's documents folder apart.
struct StoredNames {
    QString prefix;
    QString name;
    QString recordNumber;
};

// Gives the files of `files` named after the animal stored so (the
// pictures, when `settings` keeps them as files, and its documents folder)
// the new prefix and name, each rename kept in `journal`: the caller keeps them at its commit or takes them back.
// False when a picture rename failed (reported by the renamer); a documents
// folder that cannot take the new name keeps its own.
[[nodiscard]] bool renameAnimalFiles(const User& settings, const AnimalFiles& files, const StoredNames& old,
                                     const QString& newPrefix,
                                     const QString& newName, RenameJournal& journal,
                                     const displayGraphics::OverwriteQuestion& overwriteFile = {});

// Gives the documents folder `oldFolder` the name of `newFolder`: nothing
// happens when the old folder is missing or a folder of the new name exists.
// False only when the rename itself failed.
[[nodiscard]] bool renameDocuments(const QString& oldFolder, const QString& newFolder);

} // namespace animalRecord
