#pragma once
// Journal entries (table `journal`): a dated and timed note about one animal,
// or a general note with an empty `nameId`. Each write is one user action:
// one transaction that takes the auto-save copy once. The older `name`
// column is never written: an update keeps it, an insert leaves it empty.

#include "data/db/rowwrite.h"

#include <QString>

#include <optional>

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

// An entry as stored, for the window's Edit, with its animal as the window's
// chooser shows it: an entry's animal by its id, with its title name; in
// files that linked entries by name, the name as stored, with the id of the
// first animal of that name (none when no animal has it). A general entry
// has neither an id nor a name.
struct StoredEntry {
    QString id;         // as stored
    Entry entry;        // the date as stored; texts as the user wrote them
    QString animalName; // as the chooser shows it
};

// The stored entry of that id; none when no row has it (a refused read is
// written to the error log and counts as none).
std::optional<StoredEntry> read(db::Connection& connection, const QString& id);

using Outcome = rowWrite::Outcome;
Outcome insertEntry(db::Connection& connection, const User& user, const Entry& entry);
Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const Entry& entry);
Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id);

} // namespace journalEntries
