#pragma once
// Deleting many records of one table by id as one user action: every row goes
// or none does, so a failure never leaves a press half done.

#include "data/db/recordtables.h"

#include <QString>
#include <QStringList>

namespace db { class Connection; }
class User;

namespace rowDeletion {

struct [[nodiscard]] Outcome {
    bool ok = false;
    // The rows that really went: ids that match no row are not counted.
    int deleted = 0;
    // The database's own words for a failure; empty on success.
    QString error;
};

// Deletes the rows of `table` whose `id` is one of `ids`, in one transaction
// that takes the auto-save copy once (as `user`, the herd's settings record,
// asks). On any failure the transaction is rolled back, `deleted` is 0 and
// `error` says why. A table the connection lacks is a failure; an empty list
// is a success that deletes nothing.
Outcome deleteByIds(db::Connection& connection, const User& user, const QString& table, const QStringList& ids);
// The same for one of the program's record tables.
Outcome deleteByIds(db::Connection& connection, const User& user, records::Table table, const QStringList& ids);

} // namespace rowDeletion
