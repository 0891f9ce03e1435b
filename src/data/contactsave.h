#pragma once
// Adding a contact to the address book (table `contacts`). The texts are
// given as typed; they are stored escaped (validate::rma) except the phone
// number and the e-mail address, which are stored as typed.

#include <QString>
#include <QStringList>

#include <optional>

namespace contactRecord {

struct ContactForm {
    QString name;
    QString organisation;
    QString address;
    QString city;
    QString state;
    QString country;
    QString postcode;
    QString phone;
    QString email;
    QString notes;
    QString category;
};

// What keeps the contact from being stored, whatever the book holds: an
// empty name "Please enter the person's name.". Empty when it may be.
QStringList problems(const ContactForm& form);

// Inserts the contact as a new row; its id, or nothing when it was refused or
// failed, each reported with its own message: a name that a contact already
// has (letter case counts) "There is already a contact record with this
// name", checked first; then the problems of the form, in one message; a
// failed insert "Error saving record - " and the database's reason.
[[nodiscard]] std::optional<QString> insertContact(const ContactForm& form);

} // namespace contactRecord
