#pragma once
// The address book as its lists read it: the contacts a search finds, one
// contact for editing, and whether a category is in use. Reads only; nothing
// here writes table `contacts`.

#include "data/records/contactsave.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace contactList {

// One contact, its texts unescaped; the id as decimal text.
struct Contact {
    QString id;
    contactRecord::ContactForm fields;
};

// The rows of a search as read, each turned into a contact only when asked
// for: a search of thousands of contacts runs at each keystroke, and a list
// shows few of them at a time.
class SearchResult {
public:
    int size() const { return static_cast<int>(ids_.size()); }
    const QString& id(int row) const { return ids_[static_cast<std::size_t>(row)]; }
    Contact contact(int row) const;

private:
    friend SearchResult searchRows(db::Connection& connection, const QString& text,
                                   const std::optional<QString>& category);
    friend std::optional<Contact> contact(db::Connection& connection, const QString& id);
    std::vector<QString> ids_;
    std::vector<QByteArray> stored_; // per row its columns' stored bytes, each after its length
};

// The contacts with the text in one of their searched columns (name,
// address, city, state, country, e-mail, phone, organisation, notes; the
// postcode is not searched), letter case of ASCII ignored, "_" standing for
// any one character; an empty text finds every contact with any of those
// columns filled. A category narrows them to contacts whose category
// contains it (letter case ignored); none lists every category. Ordered by
// name as stored. One query of `connection`; none when it is closed.
SearchResult searchRows(db::Connection& connection, const QString& text, const std::optional<QString>& category);
// The same, every row a contact.
std::vector<Contact> search(db::Connection& connection, const QString& text, const std::optional<QString>& category);

// The contact with that id; none when no row has it.
std::optional<Contact> contact(db::Connection& connection, const QString& id);

// The address on one line: address (line breaks as blanks), city, state and
// postcode each followed by ", " when given, then the country.
QString addressLine(const contactRecord::ContactForm& fields);

// Whether some contact's stored category is exactly this text (case and
// blanks count; a missing category never matches). False for a closed connection.
bool hasCategory(db::Connection& connection, const QString& category);

} // namespace contactList
