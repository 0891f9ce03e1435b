#include "data/lists/cages.h"

#include "base/validate.h"
#include "data/groups.h"
#include "data/lists/rowreader.h"
#include "data/sqlcondition.h"

namespace lists::cages {

namespace {

// The padded number as SQL writes it, so the database puts the rows in the
// order the list shows them.
QString paddedOrder(const char* column)
{
    return QStringLiteral("CASE WHEN length(%1) = 1 AND %1 GLOB '[0-9]' THEN '0' || %1 ELSE %1 END COLLATE NOCASE, id")
        .arg(QLatin1String(column));
}

struct Query {
    std::optional<sql::Condition> where;
    QString orderBy;
};

Query queryOf(const Request& request)
{
    switch (request.order) {
    case Order::Cage:
        return {sql::Condition::notEquals("cage", QString(), sql::Nulls::Excluded), paddedOrder("cage")};
    case Order::Tag:
        return {sql::Condition::notEquals("tag", QString(), sql::Nulls::Excluded), paddedOrder("tag")};
    case Order::Group: {
        std::optional<sql::Condition> group = groupCondition(request.groupText);
        return {group.value_or(sql::Condition::expression("0 = 1")), QStringLiteral("tag, id")};
    }
    case Order::Name:
        break;
    }
    return {std::nullopt, QStringLiteral("name COLLATE NOCASE, id")};
}

} // namespace

QString addZero(const QString& text)
{
    if (text.size() == 1 && text.at(0).isDigit()) return QLatin1Char('0') + text;
    return text;
}

QString shownCage(const Animal& animal) { return addZero(validate::rpa(animal.cage)); }
QString shownName(const Animal& animal) { return validate::rpa(animal.name); }
QString shownTag(const Animal& animal) { return addZero(validate::rpa(animal.tag)); }

QString totalSuffix(const Request& request)
{
    QString suffix;
    switch (request.order) {
    case Order::Cage: suffix = QStringLiteral(" with a cage number"); break;
    case Order::Name: break;
    case Order::Tag: suffix = QStringLiteral(" with a tag number"); break;
    case Order::Group: suffix = QStringLiteral(" in group ") + request.groupText; break;
    }
    if (request.myStockOnly) suffix += QStringLiteral(" that are my stock");
    return suffix;
}

std::vector<Animal> animals(db::Connection& connection, const Request& request)
{
    if (!connection.isOpen()) return {};
    Query query = queryOf(request);
    if (request.myStockOnly) {
        const sql::Condition mine = sql::Condition::expression(
            "ifnull(deceased, '') <> 'True' AND ifnull(sold, '') <> 'True' AND owner = 'True'");
        query.where = query.where ? query.where->and_(mine) : mine;
    }
    QString sql = QStringLiteral("SELECT id, cage, name, tag FROM tree");
    QVariantList values;
    if (query.where) {
        sql += query.where->where();
        values = query.where->values();
    }
    sql += QStringLiteral(" ORDER BY ") + query.orderBy;
    return readRows<Animal>(connection, sql, values, QStringLiteral("frmCage.FillCageList"),
                            [](const Row& row) -> std::optional<Animal> {
                                return Animal{row.stored(0), row.stored(1), row.stored(2), row.stored(3)};
                            });
}

} // namespace lists::cages
