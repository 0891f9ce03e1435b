#pragma once
// Repairs that bring files written by older program versions up to date. The
// opening of a database runs the ones its stored version calls for, once.
//
// Each repair works on the connection given, in one transaction: it either
// completes or leaves the file as it was. A repair returns false only when the
// database refused a statement; the failures it reports itself (a judge that
// could not become a contact, a logo that could not be stored) do not count.

#include "base/progresspace.h"
#include "data/pictures/pictureswap.h"
#include "data/repair/repairaction.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Animal;
class User;

namespace animalRecord {
struct AnimalFiles;
}

namespace db {
class Connection;
}

namespace repair {

// Names of `tree` holding the old placeholder "-chr42-" get "*" back.
[[nodiscard]] bool updateStarEntries(db::Connection& connection);

// Each animal's document folder named by its id takes the animal's file-name
// base (prefix, "_" and name, as picture files are named), unless a folder of
// that name exists. Told "n of total" per animal while it works. A folder
// left by its id is written to the log and, given `left`, listed there.
using Progress = std::function<void(int number, int total)>;
struct FoldersLeft {
    QStringList nameTaken;    // "from -> to": a folder of the new name exists
    QStringList renameFailed; // "from -> to": the file system refused
    bool any() const { return !nameTaken.isEmpty() || !renameFailed.isEmpty(); }
};
[[nodiscard]] bool renameDocumentFolders(db::Connection& connection, const QString& documentFolder,
                                         const Progress& progress = {}, FoldersLeft* left = nullptr);

// Every judge named in `shows` becomes a contact of category "Judge": one per
// distinct judge, none for a judge already a "Judge" contact.
[[nodiscard]] bool copyJudgesToContacts(db::Connection& connection);

// The label templates gen0 to gen5 of every stored certificate layout go back
// to the default lines of their generation.
[[nodiscard]] bool updateOldFieldChoices(db::Connection& connection);
// The default template of a generation (0: the subject), one field per line:
// fewer lines the further back, as the boxes get smaller.
QString defaultFieldChoices(int generation);

// "logo.jpg" of the picture folder, when it is a picture, is stored as PNG in
// the settings row; the file stays.
[[nodiscard]] bool storeFileLogoPicture(db::Connection& connection, const QString& imageFolder);

// Every group name of `tree.grouped` stands in parentheses afterwards (any
// parentheses inside are dropped first). Unless silent, reports how many
// animals really changed. The count goes to `changed`.
[[nodiscard]] bool AddBracketsToGroupNames(db::Connection& connection, bool silent, int* changed = nullptr);
// One `grouped` text with each of its comma-separated names in parentheses.
QString bracketedGroups(const QString& grouped);

// Every occurrence of `find` in the column becomes `replacement`.
[[nodiscard]] bool replaceCharacterInField(db::Connection& connection, const QString& table, const QString& column,
                             const QString& find, const QString& replacement);

// The column becomes `newValue` in every row whose value, trimmed and in
// lower case, is `oldValue` (compared in lower case as well).
[[nodiscard]] bool replaceFieldData(db::Connection& connection, const QString& table, const QString& column,
                      const QString& oldValue, const QString& newValue);

// The same for several columns of one table in one statement: a row is
// written once, however many of its columns change.
[[nodiscard]] bool replaceFieldData(db::Connection& connection, const QString& table, const QStringList& columns,
                      const QString& oldValue, const QString& newValue);

// The animal's weight field, the custom field the breeder named with the
// user's word for "Weight" (the first such of the fifteen, letter case
// ignored), takes the weight text. The field names are those of `settings`,
// the record of the connection's file. Nothing happens when no field has that
// name. False when the database refused the write; no transaction of its own,
// so it joins the caller's.
[[nodiscard]] bool updateWeightField(db::Connection& connection, const User& settings, const QString& id,
                                     const QString& weight);

// Moving a picture of the animal between the two stores of the herd `store`
// names: its connection and settings record, its picture folder and the
// dictionary of that folder, which follows the files written.
//
// The file slot's picture file, scaled to the setting pictureQuality of the
// store's settings, becomes the stored picture of `storedSlot` (-1: the same
// slot) with its caption, and the connection is compacted; the file stays.
// With `swap` the two slots exchange their pictures instead (see
// pictureSwap::exchangeFileAndStored).
// Whether a picture file of the animal that a stored picture would replace
// may be overwritten; the window asks the user. None given keeps the file.
using OverwriteQuestion = std::function<bool(const Animal& animal)>;

[[nodiscard]] bool MovePicToBlob(const pictureSwap::Store& store, std::shared_ptr<Animal> animal, int fileSlot,
                                 int storedSlot, bool swap, const OverwriteQuestion& mayOverwrite = {});

// The stored picture of `storedSlot` becomes the picture file of `fileSlot`
// (-1: the same slot) in the store's picture folder, replacing an existing
// file only when `mayOverwrite` says so; once the file is in place the stored
// slot is cleared. With `swap` the two exchange.
[[nodiscard]] bool MoveBlobPicToFile(const pictureSwap::Store& store, std::shared_ptr<Animal> animal, int storedSlot,
                                     int fileSlot, bool swap, const OverwriteQuestion& mayOverwrite);

// --- The repair window's operations ------------------------------------
// Each runs on the whole open herd, asks and tells through messages:: and
// shows its passes through progress::, and gives what it did (see
// repairaction.h): every one that writes is one action, all or nothing.
// The long ones come also as a plan (plan...): its questions asked and the
// copy taken on the herd's connection, its writes for any connection to the
// same file (repair::writePlan), its messages and files afterwards
// (repair::finishPlan); the function of the same name runs all of it on the
// connection given.

// What a repair may be given instead of the program's own: the auto-save
// copy (tests count it) and the clock that paces the wait window.
// The questions come from the window, which asks the user: none given
// answers No, and Cancel to a text.
struct Hooks {
    CopyStarter startCopy;
    progress::Pace::Clock clock;
    std::function<bool(const QString& text, const QString& title)> confirm;
    std::function<QString(const QString& prompt)> askText;

    bool confirmed(const QString& text, const QString& title) const { return confirm && confirm(text, title); }
    QString answer(const QString& prompt) const { return askText ? askText(prompt) : QString(); }
};

// Stored text in upper case, or in proper case (the first letter of each
// word in title case, the others in lower case). Escape forms ("-chr47-")
// and backticks pass unchanged, so the text still reads back.
QString caseConverted(const QString& stored, bool upper);

// Name, sire's and dam's name of every animal in upper case when the mode is
// "upper" (any letter case), else in proper case; tells how many animals
// changed. Picture files (where `settings` keeps pictures as files) and
// documents folders of `files` follow the new names.
Plan planChangeCase(db::Connection& herd, const User& settings, const animalRecord::AnimalFiles& files,
                    const QString& mode, const Hooks& hooks = {});
[[nodiscard]] Outcome changeCase(db::Connection& connection, const User& settings,
                                 const animalRecord::AnimalFiles& files, const QString& mode,
                                 const Hooks& hooks = {});

// Every apostrophe in names becomes a backtick; tells the count when `report`.
Plan planRemoveBadCharacters(db::Connection& herd, const User& settings, bool report, const Hooks& hooks = {});
[[nodiscard]] Outcome removeBadCharacters(db::Connection& connection, const User& settings, bool report,
                                          const Hooks& hooks = {});

// A name that starts with the title and a blank loses both; the prefix
// becomes the title as typed. Files follow as after changeCase.
Plan planSeparateTitle(db::Connection& herd, const User& settings, const animalRecord::AnimalFiles& files,
                       const QString& title, const Hooks& hooks = {});
[[nodiscard]] Outcome separateTitle(db::Connection& connection, const User& settings,
                                    const animalRecord::AnimalFiles& files, const QString& title,
                                    const Hooks& hooks = {});

// Status flags written "true" become "True"; "Status checked" when `report`.
Plan planCheckStatus(db::Connection& herd, const User& user, bool report, const Hooks& hooks = {});
[[nodiscard]] Outcome checkStatus(db::Connection& connection, const User& user, bool report, const Hooks& hooks = {});

// Asks for one SQL statement, shows it and runs it on the user's Yes, as
// one action; tells "N rows changed" or the database's words. More than one
// statement, the key pragmas and attaching files are refused.
Plan planSQL(db::Connection& herd, const User& user, const Hooks& hooks = {});
[[nodiscard]] Outcome enterSQL(db::Connection& connection, const User& user, const Hooks& hooks = {});

// Animals with the same name and registration number (letter case counts,
// a NULL number never matches), ordered by name.
struct Duplicate {
    QString id;
    QString name;
};
// A temporary table left by an earlier run is dropped first.
std::optional<std::vector<Duplicate>> findDuplicates(db::Connection& connection);
// Shows the duplicates in the main window's search list.
// (ids and names alike in order).
using DuplicateLister = std::function<void(const QStringList& ids, const QStringList& names)>;
// Empties the list through `show` and fills it; "No duplicate records found"
// when there are none.
[[nodiscard]] Outcome listDuplicates(db::Connection& connection, const DuplicateLister& show);

// Treatments of no animal (an empty or NULL nameId) are deleted; tells the count.
Plan planRemoveOrphan(db::Connection& herd, const User& user, const QString& table, const Hooks& hooks = {});
[[nodiscard]] Outcome removeOrphan(db::Connection& connection, const User& user, const QString& table, const Hooks& hooks = {});

// Fills the parents' ids from their names (exact names first), after the
// question unless `skipQuestion`; a link to an existing animal is kept. A
// parent's sex word is read with `settings`.
Plan planParentIds(db::Connection& herd, const User& settings, bool skipQuestion, const Hooks& hooks = {});
[[nodiscard]] Outcome getParentIds(db::Connection& connection, const User& settings, bool skipQuestion,
                                   const Hooks& hooks = {});

// Registration numbers that are exactly "0" are emptied, after a question.
Plan planClearZeroRegistrations(db::Connection& herd, const User& user, const Hooks& hooks = {});
[[nodiscard]] Outcome clearZeroRegistrations(db::Connection& connection, const User& user, const Hooks& hooks = {});

// A future date of birth whose year begins "20" gets "19" there (2055 ->
// 1955); tells "N DOB fixed" when `id` is empty (all animals).
Plan planFutureDOB(db::Connection& herd, const User& user, const QString& id, const Hooks& hooks = {});
[[nodiscard]] Outcome checkFutureDOB(db::Connection& connection, const User& user, const QString& id, const Hooks& hooks = {});
// The SQL date of a date of birth in another form ("yyyy-mm-dd hh:mm", the
// display form); tells "N DOB formatting checked".
Plan planDOBformat(db::Connection& herd, const User& user, const Hooks& hooks = {});
[[nodiscard]] Outcome checkDOBformat(db::Connection& connection, const User& user, const Hooks& hooks = {});
// The SQL date a stored date of birth reads as, or none; the same text for
// one stored as an SQL date.
std::optional<QString> sqlDob(const QString& stored);
// The date of birth the century repair gives a stored one after `now`, or
// none when it stays.
std::optional<QString> centuryFixed(const QString& stored, const QDateTime& now);

// The settings column ("customName1" to "customName15") whose stored name,
// trimmed, is `name` (letter case ignored); "" for none.
QString findCustomField(db::Connection& connection, const QString& name);
// The tree column of the weight field named in `settings`; "" for none.
QString getWeightField(const User& settings);
// Every animal's weight field takes its latest weighing (in the unit of
// `settings`), after a question.
Plan planUpdateWeightInfo(db::Connection& herd, const User& settings, const Hooks& hooks = {});
[[nodiscard]] Outcome updateWeightInfo(db::Connection& connection, const User& settings, const Hooks& hooks = {});
// The weight field loses its name; its values stay. `settings`, the record of
// the connection's file, is read again afterwards.
[[nodiscard]] Outcome removeWeights(db::Connection& connection, User& settings, const Hooks& hooks = {});
// Empties the custom field the user names (one of the names of `settings`,
// the record of the connection's file), for every animal, after a question.
Plan planClearCustomField(db::Connection& herd, const User& settings, const Hooks& hooks = {});
[[nodiscard]] Outcome clearCustomField(db::Connection& connection, const User& settings, const Hooks& hooks = {});

} // namespace repair
