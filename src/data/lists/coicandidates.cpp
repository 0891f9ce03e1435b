#include "data/lists/coicandidates.h"

#include "base/validate.h"
#include "data/lists/rowreader.h"
#include "data/db/schema.h"
#include "data/db/sqlcondition.h"

namespace lists {
namespace {

sql::Condition conditionOf(const CoiCandidateFilter& filter)
{
    sql::Condition condition = sql::Condition::notEquals("sex", filter.sexDiffersFrom, sql::Nulls::Excluded);
    if (filter.myStockOnly) {
        // A NULL flag is not set.
        const sql::Condition myStock = sql::Condition::notEquals("deceased", QStringLiteral("True"), sql::Nulls::Included)
                                           .and_(sql::Condition::notEquals("sold", QStringLiteral("True"),
                                                                           sql::Nulls::Included))
                                           .and_(sql::Condition::equals("owner", QStringLiteral("True")));
        condition = myStock.and_(condition);
    }
    if (!filter.group.isEmpty())
        condition = condition.and_(sql::Condition::contains("grouped", validate::rma(filter.group)));
    return condition;
}

} // namespace

QStringList coiCandidates(db::Connection& connection, const CoiCandidateFilter& filter)
{
    const sql::Condition condition = conditionOf(filter);
    const std::vector<QString> ids = readRows<QString>(
        connection, QStringLiteral("SELECT id FROM tree") + condition.where() + QStringLiteral(" ORDER BY %1, id").arg(QLatin1String(schema::nameFromTable)),
        condition.values(), QStringLiteral("lists.coiCandidates"),
        [](const Row& row) -> std::optional<QString> { return row.stored(0); });
    return QStringList(ids.cbegin(), ids.cend());
}

} // namespace lists
