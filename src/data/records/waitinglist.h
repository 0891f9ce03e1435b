#pragma once
// The waiting list (table `waiting`): a buyer who waits for an offspring of a
// planned litter, with the agreed price, the deposit and the dates. A new
// entry is noted on the buyer's contact in the same transaction; each write
// is one user action that takes the auto-save copy once.

#include "base/mysystem_dates.h"
#include "data/db/rowwrite.h"

#include <QString>
#include <QStringList>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace waitingList {

// The entry as the waiting-list window holds it: texts as typed, dates as
// typed in the window.
struct TypedEntry {
    QString buyerName{};
    QString contactId{}; // empty when no contact was chosen from the list
    QString applied{};
    QString price{};
    QString status{};
    QString deposit{};
    QString due{};
    QString received{};
    QString father{};     // tree id
    QString fatherName{}; // as the chooser shows it
    QString mother{};
    QString motherName{};
    QString offspringName{};
    QString notes{};
};

// An entry as stored, for the window's Edit: texts as the user wrote them,
// dates as stored, and beside the ids the names the window shows: the
// buyer's contact name (none without a contact id) and each parent's title
// name (none for an id no animal has).
struct StoredEntry {
    QString contactId{};
    QString buyerName{};
    QString applied{};
    QString price{};
    QString father{};
    QString fatherName{};
    QString mother{};
    QString motherName{};
    QString offspringName{};
    QString status{};
    QString deposit{};
    QString due{};
    QString received{};
    QString notes{};
};

// The stored entry of that id, with its names, in one query; none when no
// row has it (a refused read is written to the error log and counts as none).
std::optional<StoredEntry> read(db::Connection& connection, const QString& id);

// The animal a new entry is modelled on: its title name for the offspring,
// its parents' ids (as recorded, trimmed) and title names, its birth date for
// the due date. Every field empty for an id no animal has.
struct ModelAnimal {
    QString titleName{};
    QString father{};
    QString fatherName{};
    QString mother{};
    QString motherName{};
    mysystem::Date born{};
};
ModelAnimal readModel(db::Connection& connection, const QString& animalId);

// What keeps the entry from being stored, in the window's order and joined
// as the user reads them (price, status and deposit lines run on). Empty when
// it may be stored. `fatherWord` and `motherWord` are the settings' words.
QString problems(const TypedEntry& entry, const QString& fatherWord, const QString& motherWord);

// An amount as stored: the plain number of the amount typed, "0" for none.
QString storedAmount(const QString& typed);

// The line a new entry appends to its buyer's notes (after a line end).
QString contactNoteLine(const TypedEntry& entry);

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

// Inserts the entry and appends its line to the buyer's contact notes: the
// contact of `contactId` when one was chosen, else the first contact of that
// name; no such contact, no note. Both or neither.
Outcome addEntry(db::Connection& connection, const User& user, const TypedEntry& entry);
// Rewrites the entry; the contact is not noted again.
Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const TypedEntry& entry);
Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id);

} // namespace waitingList
