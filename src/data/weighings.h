#pragma once
// The weighings of animals (table `weights`) and the animal's weight field
// that shows its latest weighing. Each write is one user action: one
// transaction that stores the weighing, brings the weight field of every
// animal it touches up to date and takes the auto-save copy once.

#include "data/rowwrite.h"

#include <QString>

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

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

Outcome addWeighing(db::Connection& connection, const Weighing& weighing);
// Rewrites the row, its animal too; the animal it belonged to before gets its
// weight field brought up to date as well.
Outcome updateWeighing(db::Connection& connection, const QString& id, const Weighing& weighing);
// The animal's weight field then shows the weighing before it, or nothing.
Outcome deleteWeighing(db::Connection& connection, const QString& id);

} // namespace weighings
