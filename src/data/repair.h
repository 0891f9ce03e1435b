#pragma once
// Repairs that bring files written by older program versions up to date. The
// opening of a database runs the ones its stored version calls for, once.
//
// Each repair works on the connection given, in one transaction: it either
// completes or leaves the file as it was. A repair returns false only when the
// database refused a statement; the failures it reports itself (a judge that
// could not become a contact, a logo that could not be stored) do not count.

#include "data/pictureswap.h"

#include <QString>

#include <functional>
#include <memory>

class Animal;

namespace db {
class Connection;
}

namespace repair {

// Names of `tree` holding the old placeholder "-chr42-" get "*" back.
[[nodiscard]] bool updateStarEntries(db::Connection& connection);

// Each animal's document folder named by its id takes the animal's file-name
// base (prefix, "_" and name, as picture files are named), unless a folder of
// that name exists. Told "n of total" per animal while it works.
using Progress = std::function<void(int number, int total)>;
[[nodiscard]] bool renameDocumentFolders(db::Connection& connection, const QString& documentFolder,
                           const Progress& progress = {});

// Every judge named in `shows` becomes a contact of category "Judge" (once).
[[nodiscard]] bool copyJudgesToContacts(db::Connection& connection);

// The label templates gen0 to gen5 of every stored certificate layout go back
// to the default lines.
[[nodiscard]] bool updateOldFieldChoices(db::Connection& connection);
// The default template, one field per line.
QString defaultFieldChoices();

// "logo.jpg" of the picture folder is stored in the settings row.
[[nodiscard]] bool storeFileLogoPicture(db::Connection& connection, const QString& imageFolder);

// Every group name of `tree.grouped` stands in parentheses afterwards. Unless
// silent, reports how many animals changed. The count goes to `changed`.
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

// The animal's weight field, the custom field the breeder named with the
// user's word for "Weight" (the first such of the fifteen, letter case
// ignored), takes the weight text. Nothing happens when no field has that
// name. False when the database refused the write; no transaction of its own,
// so it joins the caller's.
[[nodiscard]] bool updateWeightField(db::Connection& connection, const QString& id, const QString& weight);

// Moving a picture of the animal between the two stores. The picture code
// these build on works on the current animal: the animal is the current one
// for the span of the move, and the one before comes back afterwards.
//
// The file slot's picture file, scaled to the setting pictureQuality, becomes
// the stored picture of `storedSlot` (-1: the same slot) with its caption; the
// file stays. With `swap` the two slots exchange their pictures instead
// (see pictureSwap::exchangeFileAndStored).
// Whether a picture file of the animal that a stored picture would replace
// may be overwritten; the window asks the user. None given keeps the file.
using OverwriteQuestion = std::function<bool(const Animal& animal)>;

[[nodiscard]] bool MovePicToBlob(std::shared_ptr<Animal> animal, int fileSlot, int storedSlot, bool swap,
                   const OverwriteQuestion& mayOverwrite = {});

// The stored picture of `storedSlot` becomes the picture file of `fileSlot`
// (-1: the same slot), replacing an existing file only when `mayOverwrite`
// says so; once the file is in place the stored slot is cleared. With `swap`
// the two exchange.
[[nodiscard]] bool MoveBlobPicToFile(std::shared_ptr<Animal> animal, int storedSlot, int fileSlot, bool swap,
                       const OverwriteQuestion& mayOverwrite);

} // namespace repair
