#include "data/db/identifiers.h"

#include "data/db/database.h"

namespace identifiers {

namespace {

// SQLite folds only the ASCII letters of names.
bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x == y) continue;
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(x) != lower(y)) return false;
    }
    return true;
}

}  // namespace

QString quote(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::optional<QString> realTable(db::Connection& connection, const QString& table)
{
    if (table.isEmpty() || !connection.isOpen()) return std::nullopt;
    db::Statement statement = connection.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    if (!statement.isValid() || !statement.bind(1, table)) return std::nullopt;
    if (statement.step() != db::Statement::Step::Row) return std::nullopt;
    return statement.text(0);
}

QStringList tableColumns(db::Connection& connection, const QString& table)
{
    const std::optional<QString> real = realTable(connection, table);
    if (!real) return {};
    // The SQLite under SQLCipher here predates the pragma table functions, so
    // the pragma statement names the table: the file's own spelling, quoted.
    db::Statement statement = connection.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quote(*real)));
    if (!statement.isValid()) return {};
    int nameColumn = -1;
    for (int c = 0; c < statement.columnCount(); ++c) {
        if (statement.columnName(c) == QLatin1String("name")) nameColumn = c;
    }
    if (nameColumn < 0) return {};
    QStringList columns;
    while (statement.step() == db::Statement::Step::Row) columns << statement.text(nameColumn);
    return columns;
}

std::optional<QString> findName(const QStringList& names, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    for (const QString& candidate : names) {
        if (sameName(candidate, name)) return candidate;
    }
    return std::nullopt;
}

std::optional<QString> realColumn(db::Connection& connection, const QString& table, const QString& column)
{
    return findName(tableColumns(connection, table), column);
}

std::optional<QString> quotedTable(db::Connection& connection, const QString& table)
{
    const std::optional<QString> real = realTable(connection, table);
    if (!real) return std::nullopt;
    return quote(*real);
}

std::optional<QString> quotedColumn(db::Connection& connection, const QString& table, const QString& column)
{
    const std::optional<QString> real = realColumn(connection, table, column);
    if (!real) return std::nullopt;
    return quote(*real);
}

}  // namespace identifiers
