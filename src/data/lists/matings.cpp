#include "data/lists/matings.h"

#include "base/mysystem_dates.h"
#include "data/records/breedingrecords.h"
#include "data/db/errorlog.h"
#include "data/lists/rowreader.h"

#include <optional>

namespace lists::matings {

namespace {

using breeding::DatedColumn;

constexpr DatedColumn matedColumn{OSTREVANE_DATED_DAY("b.mated"), "substr(b.mated, 1, 10) >= ?",
                                  "substr(b.mated, 1, 4) = ?"};
constexpr DatedColumn bornColumn{OSTREVANE_DATED_DAY("b.born"), "substr(b.born, 1, 10) >= ?",
                                 "substr(b.born, 1, 4) = ?"};

// The query's columns, in its order.
enum QueryColumn {
    Id, FatherId, MotherId, Boar, Sow, StoredMated, Born, Unsuccessful, NumBoars, NumSows, Undefined, StillBorn,
    NumInfertile, StoredNotes,
    FatherPrefix, FatherName, FatherSuffix, FatherFound,
    MotherPrefix, MotherName, MotherSuffix, MotherFound,
    MotherSold, MotherDeceased, MatedJudged, BornJudged
};

bool isTrue(const QString& flag)
{
    return flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

Mating readMating(const Row& row)
{
    return {row.stored(Id),
            row.stored(FatherId),
            row.stored(MotherId),
            row.text(Boar),
            row.text(Sow),
            breedingRecords::storedDay(row.stored(StoredMated)),
            breedingRecords::storedDay(row.text(Born)),
            row.text(Unsuccessful),
            row.stored(NumBoars),
            row.stored(NumSows),
            row.text(Undefined),
            row.text(StillBorn),
            row.text(NumInfertile),
            row.text(StoredNotes),
            breeding::storedName(row, FatherPrefix),
            breeding::storedName(row, MotherPrefix),
            isTrue(row.stored(MotherSold)),
            isTrue(row.stored(MotherDeceased))};
}

// Which date a filter judges.
bool judgesMated(Filter filter)
{
    return filter == Filter::LastTwelveMonths || filter == Filter::YearMated;
}

// The program's reading of the tested date when the query could not judge it.
bool keepsOddDate(const Mating& mating, const Request& request)
{
    switch (request.filter) {
    case Filter::LastTwelveMonths: {
        const mysystem::Date mated = mysystem::convSqlToDate(mating.mated);
        return mated && breeding::withinLastYear(*mated, request.now);
    }
    case Filter::YearMated: return breeding::inYear(mysystem::convSqlToDate(mating.mated), request.yearText);
    case Filter::YearBorn: return breeding::inYear(mysystem::convSqlToDate(mating.born), request.yearText);
    default: return true;
    }
}

void logRecordError(const Mating& mating, bool clutches)
{
    const QString text = QString::fromLatin1(clutches ? "Clutch record error" : "Mating record error")
                         + QStringLiteral(" - Record Id: ") + mating.id + QStringLiteral(" - Father: ")
                         + mating.father.titleName() + QStringLiteral(" Mated: ") + mating.mated;
    Error::writeErrorLog(QString::fromLatin1(clutches ? "Clutches" : "Matings"), text);
}

sql::Condition eitherParentIs(const QString& id)
{
    return sql::Condition::equals("b.fatherId", id).or_(sql::Condition::equals("b.motherId", id));
}

sql::Condition pairOf(const QString& father, const QString& mother)
{
    return sql::Condition::equals("b.fatherId", father).and_(sql::Condition::equals("b.motherId", mother));
}

// The litter an animal was born of: by the day of its date born (a date born
// stored with a time of day matches too), and by those of its parents that
// are known.
std::optional<sql::Condition> litterOf(const Request& request)
{
    std::optional<sql::Condition> parents;
    const auto either = [&parents](const sql::Condition& parent) { parents = parents ? parents->or_(parent) : parent; };
    if (!request.fatherId.isEmpty()) either(sql::Condition::equals("b.fatherId", request.fatherId));
    if (!request.motherId.isEmpty()) either(sql::Condition::equals("b.motherId", request.motherId));
    if (request.birthDate.isEmpty() || !parents) return std::nullopt;
    return sql::Condition::expression("substr(b.born, 1, 10) = ?", {request.birthDate}).and_(*parents);
}

// The condition of a filter; none when it lists nothing.
std::optional<sql::Condition> filterCondition(const Request& request)
{
    // Only a record with a date mated is ever listed.
    const sql::Condition hasMated = sql::Condition::expression("ifnull(b.mated, '') <> ''");
    switch (request.filter) {
    case Filter::LastTwelveMonths: return hasMated.and_(breeding::fromLastYear(matedColumn, request.now));
    case Filter::YearMated: return hasMated.and_(breeding::ofYear(matedColumn, request.yearText));
    case Filter::YearBorn:
        return hasMated.and_(sql::Condition::expression("ifnull(b.born, '') <> ''"))
            .and_(breeding::ofYear(bornColumn, request.yearText));
    case Filter::Parent:
        if (request.animalId.isEmpty()) return std::nullopt;
        return hasMated.and_(eitherParentIs(request.animalId));
    case Filter::Offspring:
        if (const std::optional<sql::Condition> litter = litterOf(request)) return hasMated.and_(*litter);
        return std::nullopt;
    case Filter::All: return hasMated;
    case Filter::Mate:
        if (request.animalId.isEmpty()) return std::nullopt;
        return hasMated.and_(pairOf(request.animalId, request.mateId).or_(pairOf(request.mateId, request.animalId)));
    case Filter::None: break;
    }
    return std::nullopt;
}

QString selectSql(const sql::Condition& where, Filter filter)
{
    // The parents' names and the mother's sale and death come with the row.
    return QStringLiteral("SELECT b.id, b.fatherId, b.motherId, b.Boar, b.Sow, b.mated, b.born, b.unsuccessful, "
                          "b.numBoars, b.numSows, b.undefined, b.stillBorn, b.numInfertile, b.notes, %1, %2, m.sold, "
                          "m.deceased, %3, %4 FROM breeding b LEFT JOIN tree f ON f.id = b.fatherId "
                          "LEFT JOIN tree m ON m.id = b.motherId%5 ORDER BY %6 DESC")
        .arg(breeding::nameColumns(QStringLiteral("f")), breeding::nameColumns(QStringLiteral("m")),
             matedColumn.dated.text(), bornColumn.dated.text(), where.where(),
             filter == Filter::YearBorn ? QStringLiteral("b.born") : QStringLiteral("b.mated"));
}

} // namespace

std::vector<Mating> matings(db::Connection& connection, const Request& request)
{
    const std::optional<sql::Condition> where = filterCondition(request);
    if (!where) return {};
    const QString source =
        request.clutches ? QStringLiteral("frmTree.fillHatchList") : QStringLiteral("frmTree.fillMatingList");
    const bool matedTested = judgesMated(request.filter);
    const bool bornTested = request.filter == Filter::YearBorn;
    return readRows<Mating>(
        connection, selectSql(*where, request.filter), where->values(), source,
        [&](const Row& row) -> std::optional<Mating> {
            Mating mating = readMating(row);
            const bool matedJudged = row.integer(MatedJudged) != 0;
            const bool bornJudged = row.integer(BornJudged) != 0;
            const bool judged = (!matedTested || matedJudged) && (!bornTested || bornJudged);
            // Every date shown counts from the date mated: a record without
            // one that reads cannot be listed. The year view passes over it
            // as a record of no year; anywhere else it is logged.
            if (!matedJudged && !mysystem::convSqlToDate(mating.mated)) {
                const bool bornInYear = !bornTested || judged || keepsOddDate(mating, request);
                if (request.filter != Filter::YearMated && bornInYear) logRecordError(mating, request.clutches);
                return std::nullopt;
            }
            if (!judged && !keepsOddDate(mating, request)) return std::nullopt;
            if (!request.clutches && !mating.born.isEmpty() && !bornJudged && !mysystem::convSqlToDate(mating.born))
                logRecordError(mating, false);
            return mating;
        });
}

} // namespace lists::matings
