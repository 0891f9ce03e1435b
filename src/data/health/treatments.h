#pragma once
// Treatments and vaccinations: rows of `vaccinations`, each due on a date for
// one animal. Here are the dates of a repeat schedule, the check of the
// treatment window's form, its read of a stored treatment and its writes: a
// whole series stored as one action, one row written back, one row deleted.

#include "data/db/rowwrite.h"
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class User;

namespace db { class Connection; }

namespace treatments {

// What every row of one save shares, in the form the user typed it.
struct TreatmentForm {
    QString vaccination;
    QString category;
    bool done = false;
    QString notes;
};

// What keeps the form from being stored, one line each in the words the user
// reads: no treatment text (a text of spaces is one). Empty when it may be.
QStringList problems(const TreatmentForm& form);

// A stored treatment read back for editing: its id and animal as stored, its
// due date as stored ("yyyy-mm-dd"), and its texts as the form shows them.
struct StoredTreatment {
    QString id;
    QString animalId;
    QString dueDate;
    TreatmentForm form;
};
// None when no row has the id or the read was refused (which is logged).
std::optional<StoredTreatment> readTreatment(db::Connection& connection, const QString& id);

// The stored `done`: "yes" or "no".
QString doneText(bool done);

// The date a due or until text stands for, whether it is written as an SQL
// date ("2024-03-01") or as a display date of the user's locale; none when it
// cannot be read as a real calendar day.
std::optional<QDate> readDate(const QString& text);

// The interval text of a schedule read as a number (the user's locale first,
// then the point as decimal mark), cut toward zero to whole days: "7.9" gives
// 7. None for a text that is no number.
std::optional<qint64> intervalDays(const QString& text);

// The days of a schedule: `first`, then every `interval` days up to and
// including `last`. None when `last` lies before `first`. The interval must
// be at least 1; a smaller one gives no days rather than an endless series.
std::vector<QDate> scheduleDates(const QDate& first, const QDate& last, qint64 interval);

using SaveOutcome = rowWrite::BatchOutcome;

// Stores one row for every date and animal: date by date, and within a date
// in the order of `animalIds`, through one prepared statement in one
// transaction that takes the auto-save copy once. `beforeRow` hears the index
// in `animalIds` of each row's animal just before the row goes in. The first
// row the database refuses rolls everything back: nothing of the series stays.
SaveOutcome insertSeries(db::Connection& connection, const User& user, const TreatmentForm& form, const QStringList& animalIds,
                         const std::vector<QDate>& dates, const std::function<void(int animal)>& beforeRow = {});

using UpdateOutcome = rowWrite::EditOutcome;

// Writes the date and the four texts of the form into the stored row `id`
// (its animal and name stay), as one action with the auto-save copy.
UpdateOutcome updateTreatment(db::Connection& connection, const User& user, const QString& id, const QDate& due, const TreatmentForm& form);

// Deletes the stored row `id` from `connection`; false when the statement failed.
[[nodiscard]] bool deleteTreatment(db::Connection& connection, const QString& id);

} // namespace treatments
