#pragma once
// Conversions of older database files.

#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Connection; }

namespace conversions {

// Progress of a long conversion: the number of rows, the row reached and the
// text to show beside it.
using Progress = std::function<void(int maximum, int value, const QString& message)>;

// Writes into `nameColumn` of every row of `table` the stored name of the
// `tree` animal whose id stands in the row's `idColumn`, on the connection
// given. The names are the program's own constants. Rows whose id is empty or
// names no animal keep their name. A failure ends the run quietly; the rows
// written before it stay written.
void convertIdRecord(db::Connection& connection, const QString& table, const QString& idColumn,
                     const QString& nameColumn, const Progress& progress = {});

// What the name linking tells the user after it has run: for each row of
// `table` above `aboveId` whose `nameColumn` names an animal but whose
// `idColumn` stayed empty, the line "<name> appears in table - <TABLE> but
// there is no individual record created." ("unknown" and "* all animals"
// name no one). The names are the program's own constants. False, with no
// lines, when the rows cannot be read.
bool unlinkedNameLines(db::Connection& connection, const QString& table, const QString& nameColumn,
                       const QString& idColumn, qint64 aboveId, QStringList& lines);

} // namespace conversions
