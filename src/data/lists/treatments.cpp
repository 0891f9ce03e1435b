#include "data/lists/treatments.h"

#include "base/mysystem_dates.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <optional>

namespace lists::treatments {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, NameId, Due, StoredName, Vaccination, Category, Done, Notes, AnimalColumns };

// A done text without a "y" is not done, whatever else it holds: NULL,
// empty, "no", "No", or anything the file brought.
sql::Condition notDone()
{
    return sql::Condition::isNull("v.done").or_(sql::Condition::expression("instr(lower(v.done), 'y') = 0"));
}

std::optional<sql::Condition> condition(const Request& request)
{
    switch (request.filter) {
    case Filter::Animal: return sql::Condition::equals("v.nameId", request.animalId);
    case Filter::AnimalNotDone: return sql::Condition::equals("v.nameId", request.animalId).and_(notDone());
    case Filter::NotDone: return notDone();
    default: return std::nullopt;
    }
}

// The row test of the filters that read the due date.
class DueTest {
public:
    explicit DueTest(const Request& request) : filter_(request.filter)
    {
        if (filter_ == Filter::LastTwelveMonths) yearAgo_ = request.now.addYears(-1);
        if (filter_ == Filter::Year) year_ = request.yearText;
    }

    bool keeps(const QString& due) const
    {
        if (filter_ != Filter::LastTwelveMonths && filter_ != Filter::Year) return true;
        const mysystem::Date date = mysystem::convSqlToDate(due);
        if (!date) return false;
        if (filter_ == Filter::LastTwelveMonths) return *date >= yearAgo_;
        return QString::number(mysystem::Year(date)) == year_;
    }

private:
    Filter filter_;
    QDateTime yearAgo_;
    QString year_;
};

} // namespace

bool isDone(const QString& text)
{
    return text.contains(QLatin1Char('y'), Qt::CaseInsensitive);
}

std::vector<Treatment> treatments(db::Connection& connection, const Request& request)
{
    QString sql = QStringLiteral("SELECT v.id, v.nameId, v.dueDate, v.name, v.vaccination, v.category, v.done, v.notes, ")
                  + joined::animalColumns() + QStringLiteral(" FROM vaccinations v") + joined::animalJoin("v");
    const std::optional<sql::Condition> where = condition(request);
    if (where) sql += where->where();
    sql += QStringLiteral(" ORDER BY v.dueDate, v.id");
    const DueTest test(request);
    joined::Animals animals;
    return readRows<Treatment>(connection, sql, where ? where->values() : QVariantList(),
                               QStringLiteral("frmTree.FillVaccinationList"),
                               [&](const Row& row) -> std::optional<Treatment> {
                                   QString due = row.stored(Due);
                                   if (!test.keeps(due)) return std::nullopt;
                                   return Treatment{row.integer(Id),        std::move(due),
                                                    row.text(StoredName),   row.text(Vaccination),
                                                    row.text(Category),     isDone(row.text(Done)),
                                                    row.text(Notes),        animals.of(row, AnimalColumns)};
                               });
}

} // namespace lists::treatments
