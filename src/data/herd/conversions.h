#pragma once
// Conversions of older database files.

#include "data/repair/namerelink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class User;

namespace db { class Connection; }

namespace conversions {

// Progress of a long conversion: the number of rows, the row reached and the
// text to show beside it.
using Progress = std::function<void(int maximum, int value, const QString& message)>;

// Writes into `nameColumn` of every row of `table` the stored name of the
// `tree` animal whose id stands in the row's `idColumn`, on the connection
// given. The names are the program's own constants. Rows whose id is empty or
// names no animal keep their name. The writes join the caller's transaction
// (nested here), so a failure leaves nothing written. The number of rows
// changed, or none when the database refused (logged; its message stays in
// the connection's lastError).
std::optional<int> convertIdRecord(db::Connection& connection, const QString& table, const QString& idColumn,
                                   const QString& nameColumn, const Progress& progress = {});

// What filling ids from names did.
struct NameLinking {
    bool ok = true;
    QString error;      // the database's words when !ok
    int linked = 0;     // rows whose id changed
    QStringList lines;  // the names that found no animal, as unlinkedNameLines words them
    std::vector<convert::RefusedParent> refused; // the parents found but not linked
};

// Fills `idColumn` of the rows of `table` above `aboveId` from `nameColumn`:
// the animal whose stored name equals the trimmed name exactly (the parents'
// sex words read with `settings`). An id that
// names an existing animal is kept; only empty ids and ids of no animal are
// filled, and a name that finds no animal leaves the id as it was. The
// unmatched names come back as lines, a name told once while it repeats in
// consecutive unmatched rows. Joins the caller's transaction.
NameLinking convertNameRecord(db::Connection& connection, const User& settings, const QString& table,
                              const QString& nameColumn, const QString& idColumn, qint64 aboveId = 0);

// What the name linking tells the user after it has run: for each row of
// `table` above `aboveId` whose `nameColumn` names an animal but whose
// `idColumn` stayed empty, the line "<name> appears in table - <TABLE> but
// there is no individual record created." ("unknown" and "* all animals"
// name no one). The names are the program's own constants. False, with no
// lines, when the rows cannot be read.
bool unlinkedNameLines(db::Connection& connection, const QString& table, const QString& nameColumn,
                       const QString& idColumn, qint64 aboveId, QStringList& lines);

} // namespace conversions
