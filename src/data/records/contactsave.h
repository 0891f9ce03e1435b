#pragma once
// Adding, changing and deleting a contact of the address book (table
// `contacts`). The texts are given as typed; they are stored escaped
// (validate::rma) except the phone number and the e-mail address, which are
// stored as typed. Each write is one action with one auto-save copy.

#include "data/db/database.h"

#include <QString>
#include <QStringList>

#include <optional>

class User;

class RowRecord;

namespace contactRecord {

struct ContactForm {
    QString name{};
    QString organisation{};
    QString address{};
    QString city{};
    QString state{};
    QString country{};
    QString postcode{};
    QString phone{};
    QString email{};
    QString notes{};
    QString category{};
};

// What keeps the contact from being stored, whatever the book holds: an
// empty name (or one of blanks alone) "Please enter the person's name.". Empty
// when it may be.
QStringList problems(const ContactForm& form);

// The ids new contacts take, one after the other, each asked for after the
// previous one is stored: the first above the largest contact id that no
// animal (as breeder or owner) and no waiting-list entry names. Older files
// still hold the ids of contacts deleted before deletion cleared them, so
// reusing one would hand those records to a stranger. For a run of inserts;
// the look-ups are prepared once.
class FreeContactIds {
public:
    explicit FreeContactIds(db::Connection& connection);
    // None when the look-up failed.
    std::optional<qint64> next();

private:
    db::Statement largest_;
    db::Statement named_;
};

// The id one new contact takes (FreeContactIds' next). None when the
// look-up failed.
std::optional<qint64> freeContactId(db::Connection& connection);

// The one insert of a contact row (stored values, columns of `contacts`),
// under the id freeContactId chooses; the program's every new contact comes
// through here, or through an import's run of inserts under FreeContactIds.
// No transaction of its own. The new id, or none when the database refused.
std::optional<qint64> insertRow(db::Connection& connection, const RowRecord& stored);

// Each of the three below writes through `connection`, the open herd's; a
// closed one changes nothing (the insert says "Error saving record - No
// database is open").

// What refuses the contact as a new row, in the words insertContact says
// it: a name a contact already has, else the form's problems; empty when
// it may be stored. A window says it alone, before it tries a write.
QString insertRefusal(db::Connection& connection, const ContactForm& form);

// Inserts the contact as a new row; its id, or nothing when it was refused or
// failed, each reported with its own message: a name that a contact already
// has (letter case counts) "There is already a contact record with this
// name", checked first; then the problems of the form, in one message; a
// failed insert "Error saving record - " and the database's reason.
[[nodiscard]] std::optional<QString> insertContact(db::Connection& connection, const User& user, const ContactForm& form);

// Writes the form over the contact `id`. An empty name says "Please enter
// the person's name."; a refused write "Error Updating record - " and the
// database's reason; a missing row says nothing. No check of the name
// against other contacts.
[[nodiscard]] bool updateContact(db::Connection& connection, const User& user, const QString& id, const ContactForm& form);

// Deletes the contact row `id` and empties every breeder, owner and
// waiting-list buyer that names it, in one action: all of it or, when the
// database refused, none (false). An id that names no contact is no failure.
[[nodiscard]] bool deleteContact(db::Connection& connection, const User& user, const QString& id);

} // namespace contactRecord
