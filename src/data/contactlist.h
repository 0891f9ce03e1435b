#pragma once
// The address book as the contact picker lists it: every contact's id, name
// and category, and whether a category is in use. Reads only; nothing here
// writes table `contacts`.

#include <QString>

#include <vector>

namespace contactList {

// One contact, its texts unescaped; the id as decimal text.
struct Contact {
    QString id;
    QString name;
    QString category;
};

// Every contact, ordered by name; none without an open database.
std::vector<Contact> contacts();

// Whether some contact's stored category is exactly this text (case and
// blanks count; a missing category never matches). False without a database.
bool hasCategory(const QString& category);

} // namespace contactList
