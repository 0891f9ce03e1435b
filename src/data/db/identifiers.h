#pragma once
// Table and column names that reach SQL from anywhere but the program's own
// constants pass only when they name a real table or column of the
// connection (matched without regard to letter case, as SQLite matches them),
// and always go into statements quoted.

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace identifiers {

// The name in double quotes, inner quotes doubled.
QString quote(const QString& name);

// The table's name as the file spells it; nothing when the connection has no
// such table.
std::optional<QString> realTable(db::Connection& connection, const QString& table);

// The columns of the table in order, as the file spells them; empty when the
// table does not exist.
QStringList tableColumns(db::Connection& connection, const QString& table);

// The column's name as the file spells it; nothing when the table or column
// does not exist.
std::optional<QString> realColumn(db::Connection& connection, const QString& table, const QString& column);

// The entry of `names` that is `name` in SQLite's sense (ASCII letters
// matched without regard to case); nothing when none is.
std::optional<QString> findName(const QStringList& names, const QString& name);

// The quoted forms of the two checks above.
std::optional<QString> quotedTable(db::Connection& connection, const QString& table);
std::optional<QString> quotedColumn(db::Connection& connection, const QString& table, const QString& column);

}  // namespace identifiers
