#pragma once
// The weighings of animals (table `weights`) and the animal's weight field
// that shows its latest weighing. Each write is one user action: one
// transaction that stores the weighing, brings the weight field of every
// animal it touches up to date and takes the auto-save copy once.

#include "data/db/rowwrite.h"

#include <QString>
#include <QStringList>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace weighings {

struct Weighing {
    QString animalId;  // the animal's tree id
    QString date;      // "yyyy-mm-dd"
    QString time;      // as typed
    QString weight;    // a number in the settings' unit, decimal pounds in pounds and ounces
    bool pregnant = false;
    QString notes;     // as typed; stored in the stored text form
};

// The stored weighing of that id, as the window shows it: the notes and the
// time in the user's own words, the rest as stored; none when no row has it
// (a refused read is written to the error log and counts as none).
std::optional<Weighing> read(db::Connection& connection, const QString& id);

// What keeps the weighing from being stored, one line each in the words the
// user reads and in this order: no animal, the weight, a date that is none,
// the time (hours of 24, or no time of day). Empty when it may be stored.
// The weight is checked here as one box holds it (none typed, or no number)
// unless `typedWeight` gives what the window found wrong in a weight typed
// in pounds and ounces; those lines then stand in its place. With
// `timeStoredEmpty` (the stored row being updated has no time, as a generated
// or imported weighing may not) an empty time stays empty.
QStringList problems(const Weighing& weighing, const std::optional<QStringList>& typedWeight = std::nullopt,
                     bool timeStoredEmpty = false);

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

// The writes below work on `connection`; `user` gives the weight unit the
// animals' weight fields are written in.
Outcome addWeighing(db::Connection& connection, const User& user, const Weighing& weighing);
// Rewrites the row, its animal too; the animal it belonged to before gets its
// weight field brought up to date as well.
Outcome updateWeighing(db::Connection& connection, const User& user, const QString& id, const Weighing& weighing);
// The animal's weight field then shows the weighing before it, or nothing.
Outcome deleteWeighing(db::Connection& connection, const User& user, const QString& id);

} // namespace weighings
