#pragma once
// One user action's write of a table row: its outcome, and the transaction
// around it that takes the auto-save copy once. The record modules of the
// windows (heat cycles, show results, weighings) write through it.

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace rowWrite {

enum class Result {
    Written,
    NoSuchRow, // an update or delete found no row with the id
    Failed,    // the database refused; `error` gives its words
};

struct Outcome {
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

// Runs `write` in a transaction of its own that takes the auto-save copy
// once. `write` gives the outcome, or none when the database refused; only a
// written outcome is committed.
Outcome asOneAction(db::Connection& connection, const std::function<std::optional<Outcome>()>& write);

} // namespace rowWrite
