#pragma once
// Marks chosen rows of a table with one value in one column (a treatment
// done, a waiting-list entry received): one user action, so one transaction
// with one auto-save copy; either every row is marked or none is.

#include "data/db/recordtables.h"

#include <QString>
#include <QStringList>

namespace db { class Connection; }
class User;

namespace recordMarks {

struct [[nodiscard]] Result {
    bool committed = false;
    int changed = 0;  // rows the database really changed (ids without a row do not count)
    QString error;    // the database's message when not committed
};

// Sets `column` of `table` to `value` in each row whose id is listed. The
// table and column are the program's own names; the ids and the value go
// in bound. The auto-save copy is taken as `user`, the herd's settings
// record, asks. A failing statement rolls everything back.
Result markRows(db::Connection& connection, const User& user, const QString& table, const QString& column,
                const QString& value, const QStringList& ids);
Result markRows(db::Connection& connection, const User& user, records::Table table, const QString& column,
                const QString& value, const QStringList& ids);

} // namespace recordMarks
