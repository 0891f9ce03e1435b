#pragma once
// Income and expense records (table `expenditure`): an amount on a date with
// a category and details, for one animal or for the herd. An update of a
// record of category "Sales" or "Initial Purchase" that names an animal
// carries its date and amount over to that animal's sale or purchase record
// in the same transaction; each write is one user action that takes the
// auto-save copy once.

#include "data/db/rowwrite.h"

#include <QString>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace financeRecords {

// The record as the finance window holds it, the amount as typed.
struct TypedRecord {
    bool namesAnimal = true; // false for a general record
    QString animalName{};      // as the chooser shows it
    QString animalId{};        // tree id
    QString date{};            // as typed
    QString details{};
    QString category{};
    QString amount{};
    bool income = false;     // else an expense
};

// A record as stored, for the window's Edit: texts as the user wrote them,
// the date as stored, and the animal's name as the window shows it beside its
// id, "name (prefix)" (none for a general record or an id no animal has).
struct StoredRecord {
    QString animalId{}; // empty for a general record
    QString animalName{};
    QString date{};
    QString details{};
    QString category{};
    QString expense{}; // empty unless the record is an expense
    QString income{};
};

// The stored record of that id with its animal's name, in one query; none
// when no row has it (a refused read is written to the error log and counts
// as none).
std::optional<StoredRecord> read(db::Connection& connection, const QString& id);

// The amount without its first "$", as the window writes it back.
QString withoutDollar(const QString& amount);

// What keeps the record from being stored, the messages run together in the
// window's order; empty when it may be stored. The amount is checked as
// given (its "$" already gone): the one money reader must read all of it.
QString problems(const TypedRecord& record);

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

// Inserts the record: its animal's id (none for a general record), the SQL
// date, details and category in the stored form, the amount as typed in
// `income` or `expense` (the other left NULL).
Outcome addRecord(db::Connection& connection, const User& user, const TypedRecord& record);
// Rewrites the record (the other amount column emptied) and carries a sale
// or an initial purchase of an animal over to its record; a carry-over that
// fails leaves everything as it was.
Outcome updateRecord(db::Connection& connection, const User& user, const QString& id, const TypedRecord& record);
Outcome deleteRecord(db::Connection& connection, const User& user, const QString& id);

} // namespace financeRecords
