#pragma once
// The waiting list (table `waiting`): a buyer who waits for an offspring of a
// planned litter, with the agreed price, the deposit and the dates. A new
// entry is noted on the buyer's contact in the same transaction; each write
// is one user action that takes the auto-save copy once.

#include "data/rowwrite.h"

#include <QString>
#include <QStringList>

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

} // namespace waitingList
