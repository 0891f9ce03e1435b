#pragma once
// One user action's write of a table row: its outcome, and the transaction
// around it that takes the auto-save copy once. The record modules of the
// windows (heat cycles, show results, weighings) write through it.

#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

#include <functional>
#include <optional>

namespace db {
class Connection;
}
class User;

namespace rowWrite {

enum class Result {
    Written,
    NoSuchRow, // an update or delete found no row with the id
    Failed,    // the database refused; `error` gives its words
};

struct [[nodiscard]] Outcome {
    Result result = Result::Failed;
    qint64 id = 0; // the new row's id after an insert
    QString error;
    bool written() const { return result == Result::Written; }
};

// A write that went through; `id` the new row's after an insert.
Outcome written(qint64 id = 0);
// The connection's last error as a failure ("No database is open" when it
// has none).
Outcome failed(db::Connection& connection);

// Whether the table has a row with the id; none when the look-up failed.
// `table` is one of the program's own table names.
std::optional<bool> rowExists(db::Connection& connection, const QString& table, const QString& id);

// Runs `write` in a transaction of its own on the connection that takes the
// auto-save copy once, as the herd's settings record `user` asks. `write`
// gives the outcome, or none when the database refused; only a written
// outcome is committed.
Outcome asOneAction(db::Connection& connection, const User& user,
                    const std::function<std::optional<Outcome>()>& write);

// Many rows stored by one user action (a feeding round, a treatment series).
struct [[nodiscard]] BatchOutcome {
    bool saved = false;
    int rows = 0;  // the rows stored; 0 unless saved
    QString error; // the database's own words for a refusal
};

// A save of many rows as one write's outcome: written, or refused with the
// database's words.
Outcome outcomeOf(const BatchOutcome& batch);

// Stores `rowCount` rows through the one prepared INSERT `sql`, `values(row)`
// giving each row's values, in one transaction that takes the auto-save copy
// once (as `user`, the herd's settings record, asks). The first row the
// database refuses rolls everything back. No rows is a save of nothing.
BatchOutcome insertRows(db::Connection& connection, const User& user, const QString& sql, int rowCount,
                        const std::function<QVariantList(int row)>& values);

// An edit of one stored row through the record set.
struct [[nodiscard]] EditOutcome {
    bool written = false;
    // Why nothing was written: "" when the database refused (it has said
    // why itself), else a description of the failure, such as a row that no
    // longer exists.
    QString failure;
};

// Writes the columns' values into the row `id` of `table` (one of the
// program's own table names) on the connection as one action with the
// auto-save copy `user`, the herd's settings record, asks for.
// `lacksColumn` describes a column the row does not have.
EditOutcome editRow(db::Connection& connection, const User& user, const QString& table, const QString& id,
                    const std::vector<std::pair<QString, QVariant>>& columns, const QString& lacksColumn);

} // namespace rowWrite
