#pragma once
// The breeder's general reminders (table `reminders`): a due date, a text
// and a done flag. Each write is one user action: one transaction that takes
// the auto-save copy once. Whether a reminder is done is read by doneFlag
// only; the writers keep their own words ("yes"; "n" on insert, "no" on
// update and on the list's Mark - not done).

#include "data/db/recordmarks.h"
#include "data/db/rowdeletion.h"
#include "data/db/rowwrite.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class User;

namespace db {
class Connection;
}

namespace reminders {

struct Reminder {
    QString id;
    QString dueDate; // "yyyy-mm-dd" as stored
    QString text;    // as the user wrote it (the stored form undone)
    QString done;    // as stored; read it with doneFlag::isDone
};

enum class View { All, NotDone };

// The reminders of the view, by due date then id; a refused read is logged
// and ends the list where it happened.
std::vector<Reminder> list(db::Connection& connection, View view);
std::optional<Reminder> read(db::Connection& connection, const QString& id);

// What the reminder window stores.
struct Form {
    QString dueDate; // "yyyy-mm-dd"
    QString text;
    bool done = false;
};

// The stored word for the flag, the same for an Add and an Update of it.
QString storedDone(bool done); // "yes" or "no"

using Outcome = rowWrite::Outcome;
Outcome insertReminder(db::Connection& connection, const User& user, const Form& form);
Outcome updateReminder(db::Connection& connection, const User& user, const QString& id, const Form& form);
Outcome deleteReminder(db::Connection& connection, const User& user, const QString& id);

// One press of Done or Not done on the chosen rows: all or nothing.
recordMarks::Result markReminders(db::Connection& connection, const User& user, const QStringList& ids, const QString& doneWord);
// One press of Delete on the chosen rows: all or nothing.
rowDeletion::Outcome deleteReminders(db::Connection& connection, const User& user, const QStringList& ids);

struct [[nodiscard]] CleanUp {
    bool ok = false;
    int removed = 0;
    QString error; // the database's words when not ok
};
// Removes every reminder that reads as done, in one transaction.
CleanUp removeDone(db::Connection& connection, const User& user);

} // namespace reminders
