#pragma once
// The query and record helpers on the connection each is given (the open
// herd's, mostly): run a query, read a column of the current row,
// insert a row, write an edited row back, delete rows, empty a column and
// test for existing rows.
//
// A query that gives no rows gives no record set at all; every reader accepts
// a missing record set and gives its empty value. Stored text is read back
// unescaped (validate::rpa) unless the caller asks for the raw text. Values
// always travel as bound parameters; table and column names given by callers
// must name a real table or column and are quoted.

#include "base/mysystem_dates.h"
#include "data/db/recordset.h"
#include "data/db/rowrecord.h"
#include "data/db/sqlcondition.h"

#include <QImage>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

class User;
namespace db {
class Connection;
}

namespace dataConnect {

// The condition the search built for its last list: SQL text with "?"
// placeholders, made by the search itself, and the values bound to them in
// order. Callers who ask for rows pass an sql::Condition (data/db/sqlcondition.h).
struct Condition {
    QString text;
    QVariantList values;
};

// Runs a query with its bound values on the connection. No open connection, a query the database rejects and a query
// without rows all give no record set; a rejected query writes the
// database's message to the error log.
std::unique_ptr<RecordSet> GetRecordset(db::Connection& connection, const QString& sql,
                                        const QVariantList& values = {});

// The named column of the current row. No record set, no such column and
// NULL give the reader's empty value; none of them moves the cursor.
// As text: unescaped unless raw.
QString GetFieldString(const RecordSet* rs, const QString& column, bool raw = false);
// Its SQL date read as a date; no date when it is none.
mysystem::Date GetFieldDate(const RecordSet* rs, const QString& column);
// Its text read as a number the way the database reads text as a number:
// the number at its start, 0 when it does not start with one.
double GetFieldVal(const RecordSet* rs, const QString& column);
// Its bytes decoded as a picture; nothing when empty or no picture.
std::optional<QImage> GetFieldPicture(const RecordSet* rs, const QString& column);

// The date in the column of the first row (or of the last when `last`); the
// cursor stays there. The second argument is kept for the callers and has no
// effect.
mysystem::Date getRSdate(RecordSet* rs, const QString& unused, bool last, const QString& column);

// The top value of a chart over the rows from the cursor to the end: each
// value (read with the user's locale separators) above the result so far
// makes the result that value times 1.1. 0 for no rows; the cursor ends past
// the last row.
double getMaximum(RecordSet* rs, const QString& column);

// Readies the auto-save copy of the connection's file before a write of the
// user's records, unless `noAutoSave` or auto-save is off in the herd's
// settings record `user` (see undoData::start). Returns whether it was asked
// for. saveToFile and UpdateEdits with the settings then have the copy for
// the next action prepared once their write is in the file.
bool startAutoSave(const db::Connection& connection, const User& user, bool noAutoSave);

// Inserts the row into the named table of the connection (no commit of its
// own: outside a transaction the row is in the file at once, inside one the
// caller commits). On success the new row's id goes to `newId` when given.
// A failure gives false; a read-only database and a failure that mentions
// "recent" are reported to the user as the save error message. No auto-save
// copy is taken.
[[nodiscard]] bool saveToFile(db::Connection& connection, const RowRecord& record, const QString& table,
                              qint64* newId = nullptr);
// The same, with the auto-save copy readied first unless `noAutoSave`, as the
// herd's settings record `user` asks (startAutoSave).
[[nodiscard]] bool saveToFile(db::Connection& connection, const User& user, const RowRecord& record,
                              const QString& table, bool noAutoSave, qint64* newId = nullptr);
// Whether saveToFile shows the save error message for an insert the database
// refused with `error`, so that a caller does not tell the user twice.
bool showsSaveError(const QString& error);
// The same insert, telling nothing: false with the database's reason in
// `error`, for a worker's write whose failure is told on the GUI thread
// (reportSaveError).
[[nodiscard]] bool insertQuietly(db::Connection& connection, const RowRecord& record, const QString& table,
                                 QString& error);
// The save error message saveToFile shows for `error`, if any.
void reportSaveError(const QString& table, const QString& error);

// Writes the edited current row of the record set back to its table on the
// connection it was read from. No commit of its own, as for saveToFile: a
// caller's transaction decides. A failure (a missing record set or a closed
// connection included) shows "Error Updating record - " and the reason, and
// gives false. No auto-save copy is taken.
[[nodiscard]] bool UpdateEdits(db::Connection& connection, RecordSet* rs);
[[nodiscard]] bool UpdateEdits(db::Connection& connection, RecordSet& rs);
// The same, with the auto-save copy readied first unless `noAutoSave`, as the
// herd's settings record `user` asks (startAutoSave).
[[nodiscard]] bool UpdateEdits(db::Connection& connection, const User& user, RecordSet* rs, bool noAutoSave);

// Deletes the rows of the connection's named table that meet the condition,
// or sets the named column of those rows to the empty text. False, with
// nothing shown, when the connection is closed, the statement fails or the
// condition is empty; a condition that meets no row is no failure.
[[nodiscard]] bool DeleteRecord(db::Connection& connection, const QString& table, const sql::Condition& condition);
[[nodiscard]] bool DeleteField(db::Connection& connection, const QString& table, const sql::Condition& condition,
                               const QString& column);

// Whether the connection's named table has a row whose nameId is the id;
// false for an empty id, without a query.
bool checkForIdRecord(db::Connection& connection, const QString& table, const QString& id);
// Whether the named table has a row whose named column equals the value as
// passed and that meets the further condition, when given
// (sql::Condition::notEquals("id", id, sql::Nulls::Included)).
bool checkForDuplicateItem(db::Connection& connection, const QString& column, const QString& table,
                           const QString& value, const std::optional<sql::Condition>& further = std::nullopt);
// Whether the connection's file holds the settings row (id 1, the row every
// reader takes) and the stored column widths.
bool settingRecordExists(db::Connection& connection);
bool preferenceRecordExists(db::Connection& connection);

}  // namespace dataConnect
