#include "data/lists/diet.h"

#include "data/health/diet.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <optional>

namespace lists::diet {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, Day, Time, Feed, AnimalColumns };

std::optional<sql::Condition> condition(Filter filter, const QString& animalId, const QDate& today)
{
    const QString day = QString::number(::diet::weekdayNumber(today));
    switch (filter) {
    case Filter::AnimalToday:
        return sql::Condition::equals("d.nameId", animalId).and_(sql::Condition::equals("d.day", day));
    case Filter::AnimalWeek: return sql::Condition::equals("d.nameId", animalId);
    case Filter::EveryAnimalToday: return sql::Condition::equals("d.day", day);
    case Filter::All: break;
    }
    return std::nullopt;
}

} // namespace

std::vector<Feeding> feedings(db::Connection& connection, Filter filter, const QString& animalId, const QDate& today)
{
    QString sql = QStringLiteral("SELECT d.id, d.day, d.time, d.feed, ") + joined::animalColumns()
                  + QStringLiteral(" FROM diet d") + joined::animalJoin("d");
    const std::optional<sql::Condition> where = condition(filter, animalId, today);
    if (where) sql += where->where();
    sql += QStringLiteral(" ORDER BY d.day, d.time DESC, d.id");
    joined::Animals animals;
    return readRows<Feeding>(connection, sql, where ? where->values() : QVariantList(),
                             QStringLiteral("frmTree.fillDietList"), [&](const Row& row) -> std::optional<Feeding> {
                                 return Feeding{row.integer(Id), row.text(Day), row.text(Time), row.text(Feed),
                                                animals.of(row, AnimalColumns)};
                             });
}

} // namespace lists::diet
