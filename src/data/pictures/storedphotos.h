#pragma once
// The photos kept inside the database, in table `pictures` (one row per
// animal, columns pic0 to pic8 and their captions), and removing an
// animal's picture files. Each change is one transaction with one auto-save
// copy; failures are reported to the user and leave the slot as it was.

#include "data/pictures/displaygraphics.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class Animal;
class User;

namespace db {
class Connection;
}

namespace displayGraphics {

// "pic0" to "pic8"; empty for any other slot, so no other column is named.
QString storedPictureColumn(int slot);

// The writes below are each one action on `connection` that takes the
// auto-save copy once, as the settings record `user` asks.

// Stores the picture (JPEG at the encoder's default quality) and its caption
// in the slot of the animal's row of `connection`, inserting the row first
// when the animal has none. Refused with the message "Please choose a record
// to add a picture to." for an animal without an id (none chosen): a caller
// that asks for the caption asks only for an animal with an id. False without
// a word when the connection is closed.
[[nodiscard]] bool storePhoto(db::Connection& connection, const User& user, const QString& animalId, const QImage& picture,
                              int slot, const QString& caption);

// Sets the caption of the animal's stored slot, as typed; false (nothing
// stored, no row added) when the animal has no `pictures` row.
[[nodiscard]] bool updateStoredCaption(db::Connection& connection, const User& user, const QString& animalId, int slot,
                                       const QString& caption);

// Deletes the animal's picture file of the slot (the caller has asked) and
// its entry of `dictionary`; the animal's picture paths are refreshed from
// `connection` and the dictionary. False when the slot has no file or the
// file could not be deleted (reported).
[[nodiscard]] bool removePicture(db::Connection& connection, DictionaryHolder& dictionary, Animal& animal, int slot);

// Whether deleteStoredPhoto can act on the panel number for the animal at
// all (a stored slot, the connection open, an animal with a name): only then
// is the user asked first.
bool storedPhotoDeletable(const db::Connection& connection, const Animal& animal, int panelNumber);

// Clears the stored slot `panelNumber` - 10 of the animal (picture NULL,
// caption empty; the caller has asked); the file is compacted once the change
// is committed, here or, with `Compaction::ByCaller`, by the caller (on a
// worker's connection).
enum class Compaction { Here, ByCaller };
[[nodiscard]] bool deleteStoredPhoto(db::Connection& connection, const User& user, const Animal& animal, int panelNumber,
                                     Compaction compaction = Compaction::Here);

// The id of the animal's `pictures` row (its first); nothing without one.
std::optional<qint64> pictureRowId(db::Connection& connection, const QString& animalId);

// Runs one user action as one transaction that takes the auto-save copy
// once (as `user` asks). The action returns the error text that stops it (empty: go on); the
// result is that text, or the commit's error.
QString inOneTransaction(db::Connection& connection, const User& user, const std::function<QString()>& action);

// Compacts the file after a stored picture went; inside a transaction it
// leaves that to the caller, since the file compacts only with all committed.
void compact(db::Connection& connection);
// The same compaction on a worker's own writing connection to the herd's
// file, while the herd's connection has committed and waits; false with the
// database's message in `error` when refused. Shows nothing. A refused
// compaction leaves the file as it was (it is one transaction).
// `written` hears, from a thread of its own about five times a second, how
// much of the compacted file has been written against the size it will have
// (both in bytes; the count never passes the size). The compaction is one
// statement: it cannot be stopped once begun.
using CompactionProgress = std::function<void(qint64 written, qint64 size)>;
[[nodiscard]] bool compactOn(db::Connection& worker, QString& error, const CompactionProgress& written = {});
// What a refused compaction tells the user.
QString compactFailure(const QString& error);

// Writes the setting storePhotos to the settings row of `connection` and,
// once written, to `settings` (the herd's record in memory).
[[nodiscard]] bool updateStorePicSetting(db::Connection& connection, User& settings, const QString& value);

// The stored pedigree picture (slot 0) of the animal, or nothing (also when
// the connection is closed).
std::optional<QImage> getdbPicture(db::Connection& connection, const QString& id);

} // namespace displayGraphics
