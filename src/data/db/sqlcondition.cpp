#include "data/db/sqlcondition.h"

#include "data/db/database.h"
#include "data/db/identifiers.h"

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace sql {
namespace {

// Checked names live as long as the program, so that a Column stays a small
// value; a database has few columns, so the store stays small.
std::string_view keptForever(const QByteArray& text)
{
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::lock_guard lock(mutex);
    return *names.insert(text.toStdString()).first;
}

// The text within a LIKE pattern, its own "%", "_" and "\" matching
// only themselves (with ESCAPE '\').
QString likeLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) literal += QLatin1Char('\\');
        literal += c;
    }
    return literal;
}

// A LIKE pattern matching the text anywhere.
QString containsPattern(const QString& text)
{
    return QStringLiteral("%") + likeLiteral(text) + QStringLiteral("%");
}

bool isNullValue(const QVariant& value) { return !value.isValid() || value.isNull(); }

QString placeholders(qsizetype count)
{
    QString text;
    for (qsizetype i = 0; i < count; ++i) text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

} // namespace

std::optional<Column> Column::checked(db::Connection& connection, const QString& table, const QString& column)
{
    const std::optional<QString> quoted = identifiers::quotedColumn(connection, table, column);
    if (!quoted) return std::nullopt;
    return Column(keptForever(quoted->toUtf8()));
}

QString Column::sql() const { return QString::fromUtf8(name_.data(), static_cast<qsizetype>(name_.size())); }

Condition Condition::equals(Column column, const QVariant& value)
{
    if (isNullValue(value)) return isNull(column);
    return {column.sql() + QStringLiteral(" = ?"), {value}};
}

Condition Condition::notEquals(Column column, const QVariant& value, Nulls nulls)
{
    if (isNullValue(value)) return isNotNull(column);
    const QLatin1String operation(nulls == Nulls::Included ? " IS NOT ?" : " <> ?");
    return {column.sql() + operation, {value}};
}

Condition Condition::contains(Column column, const QString& text)
{
    // lower() is the connection's own, which folds every alphabet.
    return {QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(column.sql()), {containsPattern(text)}};
}

Condition Condition::holdsItem(Column column, const QString& item)
{
    if (item.isEmpty() || item.contains(QLatin1Char(','))) return {QStringLiteral("0 = 1"), {}};
    // Commas around the whole text give every item a comma on either side.
    return {QStringLiteral("lower(',' || ifnull(%1, '') || ',') LIKE lower(?) ESCAPE '\\'").arg(column.sql()),
            {QStringLiteral("%,") + likeLiteral(item) + QStringLiteral(",%")}};
}

Condition Condition::isNull(Column column) { return {column.sql() + QStringLiteral(" IS NULL"), {}}; }

Condition Condition::isNotNull(Column column) { return {column.sql() + QStringLiteral(" IS NOT NULL"), {}}; }

Condition Condition::in(Column column, const QVariantList& values)
{
    QVariantList present;
    bool withNull = false;
    for (const QVariant& value : values) {
        if (isNullValue(value)) withNull = true;
        else present << value;
    }
    // "IN (NULL)" matches nothing, so NULL rows are asked for on their own.
    if (present.isEmpty()) return withNull ? isNull(column) : Condition(QStringLiteral("0 = 1"), {});
    Condition listed(column.sql() + QStringLiteral(" IN (") + placeholders(present.size()) + QLatin1Char(')'),
                     present);
    return withNull ? listed.or_(isNull(column)) : listed;
}

Condition Condition::inSubquery(Column column, ProgramSql subquery, const QVariantList& values)
{
    if (values.size() != subquery.placeholders()) {
        throw std::invalid_argument("the subquery takes another number of values");
    }
    return {column.sql() + QStringLiteral(" IN (") + subquery.text() + QLatin1Char(')'), values};
}

Condition Condition::expression(ProgramSql test, const QVariantList& values)
{
    if (values.size() != test.placeholders()) throw std::invalid_argument("the expression takes another number of values");
    return {QLatin1Char('(') + test.text() + QLatin1Char(')'), values};
}

Condition Condition::joined(const char* joiner, const Condition& other) const
{
    return {QLatin1Char('(') + text_ + QLatin1String(joiner) + other.text_ + QLatin1Char(')'), values_ + other.values_};
}

Condition Condition::and_(const Condition& other) const { return joined(" AND ", other); }

Condition Condition::or_(const Condition& other) const { return joined(" OR ", other); }

Condition Condition::not_() const { return {QStringLiteral("NOT (") + text_ + QLatin1Char(')'), values_}; }

bool Condition::bindTo(db::Statement& statement, int firstIndex) const
{
    for (qsizetype i = 0; i < values_.size(); ++i) {
        if (!statement.bind(firstIndex + static_cast<int>(i), values_.at(i))) return false;
    }
    return true;
}

} // namespace sql
