#pragma once
// Journal entries (table `journal`): a dated and timed note about one animal,
// or a general note with an empty `nameId`. Each write is one user action:
// one transaction that takes the auto-save copy once. The older `name`
// column is never written: an update keeps it, an insert leaves it empty.

#include "data/rowwrite.h"

#include <QString>

class User;

namespace db {
class Connection;
}

namespace journalEntries {

struct Entry {
    QString nameId; // the animal's tree id; empty for a general entry
    QString date;   // "yyyy-mm-dd"
    QString time;   // as typed
    QString note;   // as the user wrote it
};

using Outcome = rowWrite::Outcome;
Outcome insertEntry(db::Connection& connection, const User& user, const Entry& entry);
Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const Entry& entry);
Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id);

} // namespace journalEntries
