#include "data/lists/heats.h"

#include "base/mysystem_dates.h"
#include "data/db/errorlog.h"
#include "data/lists/rowreader.h"

#include <optional>

namespace lists::heats {

namespace {

const QString logSource = QStringLiteral("frmTree.fillHeatList");

constexpr breeding::DatedColumn proestrusColumn{OSTREVANE_DATED_DAY("h.proestrusDate"),
                                                "substr(h.proestrusDate, 1, 10) >= ?",
                                                "substr(h.proestrusDate, 1, 4) = ?"};

// The query's columns, in its order.
enum QueryColumn { Id, StoredProestrus, StoredEstrus, StoredDiestrus, StoredAnestrus, Prefix, Name, Suffix, Found, Cycle,
                   Judged };

HeatCycle readCycle(const Row& row)
{
    return {row.stored(Id),
            {row.text(StoredProestrus), row.text(StoredEstrus), row.text(StoredDiestrus), row.text(StoredAnestrus)},
            breeding::storedName(row, Prefix),
            row.stored(Cycle)};
}

// The program's reading of a proestrus date the query could not judge.
bool keepsOddDate(const HeatCycle& cycle, const Request& request)
{
    const mysystem::Date start = mysystem::convSqlToDate(cycle.dates[0]);
    if (!start) {
        Error::writeErrorLog(logSource, QStringLiteral("Heat record ") + cycle.id
                                            + QStringLiteral(" has no readable proestrus date: ") + cycle.dates[0]);
        return false;
    }
    return breeding::withinLastYear(*start, request.now);
}

sql::Condition condition(const Request& request)
{
    const sql::Condition started = sql::Condition::expression("ifnull(h.proestrusDate, '') <> ''");
    switch (request.filter) {
    case Filter::LastTwelveMonths: return started.and_(breeding::fromLastYear(proestrusColumn, request.now));
    case Filter::Animal: return started.and_(sql::Condition::equals("h.nameId", request.animalId));
    case Filter::All: break;
    }
    return started;
}

} // namespace

std::vector<HeatCycle> cycles(db::Connection& connection, const Request& request)
{
    // Without a female there are no cycles of hers to list.
    if (request.filter == Filter::Animal && request.animalId.isEmpty()) return {};
    const sql::Condition where = condition(request);
    // Each female's name and her own cycle come with her cycles.
    const QString sql =
        QStringLiteral("SELECT h.id, h.proestrusDate, h.estrusDate, h.diestrusDate, h.anestrusDate, %1, t.cycle, %2 "
                       "FROM heat h LEFT JOIN tree t ON t.id = h.nameId%3 ORDER BY h.proestrusDate DESC")
            .arg(breeding::nameColumns(QStringLiteral("t")), proestrusColumn.dated.text(), where.where());
    const bool lastYear = request.filter == Filter::LastTwelveMonths;
    return readRows<HeatCycle>(connection, sql, where.values(), logSource,
                               [&](const Row& row) -> std::optional<HeatCycle> {
                                   HeatCycle cycle = readCycle(row);
                                   if (lastYear && row.integer(Judged) == 0 && !keepsOddDate(cycle, request))
                                       return std::nullopt;
                                   return cycle;
                               });
}

} // namespace lists::heats
