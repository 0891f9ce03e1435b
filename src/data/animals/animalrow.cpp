#include "data/animals/animalrow.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <QStringList>

namespace animalRow {

const char* const fullQuery =
    "SELECT t.*, "
    "f.prefix AS sire_prefix, f.name AS sire_name, f.suffix AS sire_suffix, "
    "m.prefix AS dam_prefix, m.name AS dam_name, m.suffix AS dam_suffix, "
    "b.name AS breeder_contact, o.name AS owner_contact "
    "FROM tree t "
    "LEFT JOIN tree f ON f.id = t.fatherId "
    "LEFT JOIN tree m ON m.id = t.motherId "
    "LEFT JOIN contacts b ON b.id = t.breederId "
    "LEFT JOIN contacts o ON o.id = t.ownerId "
    "WHERE t.id = ?";

const char* const tradeQuery =
    "SELECT * FROM (SELECT 1 AS kind, DateSold AS day, Price AS price, SoldTo AS party "
    "FROM soldstock WHERE nameId = ? ORDER BY id LIMIT 1) "
    "UNION ALL "
    "SELECT * FROM (SELECT 2 AS kind, DatePurchased AS day, Price AS price, purchasedFrom AS party "
    "FROM purchases WHERE nameId = ? ORDER BY id LIMIT 1)";

const char* const fullRowsOfIds =
    "SELECT ids.k AS asked_key, t.*, "
    "f.prefix AS sire_prefix, f.name AS sire_name, f.suffix AS sire_suffix, "
    "m.prefix AS dam_prefix, m.name AS dam_name, m.suffix AS dam_suffix, "
    "b.name AS breeder_contact, o.name AS owner_contact "
    "FROM ids JOIN tree t ON t.id = ids.k "
    "LEFT JOIN tree f ON f.id = t.fatherId "
    "LEFT JOIN tree m ON m.id = t.motherId "
    "LEFT JOIN contacts b ON b.id = t.breederId "
    "LEFT JOIN contacts o ON o.id = t.ownerId";

const char* const tradeRowsOfIds =
    "SELECT s.nameId, 1, DateSold, Price, SoldTo, s.id FROM soldstock s WHERE s.nameId IN (SELECT k FROM ids) "
    "UNION ALL "
    "SELECT p.nameId, 2, DatePurchased, Price, purchasedFrom, p.id FROM purchases p "
    "WHERE p.nameId IN (SELECT k FROM ids) "
    "ORDER BY 2, 6";

const char* const weightRowsOfIds =
    "SELECT w.nameId, weightDate, weightTime, weight FROM weights w WHERE w.nameId IN (SELECT k FROM ids) "
    "ORDER BY w.id";

QString withIds(qsizetype count)
{
    QStringList rows(count, QStringLiteral("(?)"));
    return QLatin1String("WITH ids(k) AS (VALUES ") + rows.join(QLatin1Char(',')) + QLatin1String(") ");
}

bool QueryRow::read(db::Connection& connection, const QString& sql, const QVariantList& values, const QString& source)
{
    db::Statement statement = connection.prepare(sql);
    const bool ready = statement.isValid() && statement.bindAll(values);
    const db::Statement::Step step = ready ? statement.step() : db::Statement::Step::Error;
    if (step == db::Statement::Step::Error) {
        // The query text carries placeholders, never the values.
        Error::writeErrorLog(source, connection.lastError() + QStringLiteral(" - ") + sql);
    }
    if (step != db::Statement::Step::Row) return false;
    take(statement);
    return true;
}

void QueryRow::take(const db::Statement& statement)
{
    const int count = statement.columnCount();
    values_.clear();
    values_.reserve(count);
    for (int c = 0; c < count; ++c)
        values_.insert(statement.columnName(c).toLower(), statement.isNull(c) ? QString() : statement.text(c));
}

QString QueryRow::display(const QString& column) const
{
    return validate::rpa(stored(column), false);
}

bool QueryRow::flag(const char* column) const
{
    return stored(column).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString parentTitleName(const QueryRow& row, const char* prefix, const char* name, const char* suffix)
{
    return (row.display(prefix) + QLatin1Char(' ') + row.display(name) + QLatin1Char(' ') + row.display(suffix))
        .trimmed();
}

} // namespace animalRow
