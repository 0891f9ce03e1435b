#pragma once
// Income and expense records (table `expenditure`): an amount on a date with
// a category and details, for one animal or for the herd. An update of a
// record of category "Sales" or "Initial Purchase" that names an animal
// carries its date and amount over to that animal's sale or purchase record
// in the same transaction; each write is one user action that takes the
// auto-save copy once.

#include "data/rowwrite.h"

#include <QString>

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

} // namespace financeRecords
