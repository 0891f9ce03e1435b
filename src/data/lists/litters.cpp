#include "data/lists/litters.h"

#include "base/mysystem_dates.h"
#include "data/lists/rowreader.h"

#include <optional>

namespace lists::litters {

namespace {

const QString logSource = QStringLiteral("frmTree.fillLitterList");

constexpr breeding::DatedColumn dobColumn{OSTREVANE_DATED_DAY("t.DOB"), "substr(t.DOB, 1, 10) >= ?",
                                          "substr(t.DOB, 1, 4) = ?"};

// The query's columns, in its order.
enum QueryColumn {
    Id, Prefix, Name, Suffix, Found, StoredSex, StoredDob, Deceased, DateDeceased, DeceasedReason, BirthEstimate,
    MotherPrefix, MotherName, MotherSuffix, MotherFound,
    FatherPrefix, FatherName, FatherSuffix, FatherFound,
    DobJudged
};

Offspring readOffspring(const Row& row)
{
    const QString dob = row.stored(StoredDob);
    return {row.stored(Id),
            breeding::storedName(row, Prefix),
            row.stored(StoredSex),
            dob,
            breeding::storedName(row, MotherPrefix),
            breeding::storedName(row, FatherPrefix),
            {row.text(Deceased), mysystem::convSqlToDate(row.stored(DateDeceased)), row.text(DeceasedReason),
             mysystem::convSqlToDate(dob), row.text(BirthEstimate)}};
}

sql::Condition pairOf(const QString& father, const QString& mother)
{
    return sql::Condition::equals("t.fatherId", father).and_(sql::Condition::equals("t.motherId", mother));
}

std::optional<sql::Condition> choiceCondition(const Request& request)
{
    const sql::Condition hasBirth = sql::Condition::expression("ifnull(t.DOB, '') <> ''");
    switch (request.choice) {
    case Choice::Parent:
        if (request.animalId.isEmpty()) return std::nullopt;
        return sql::Condition::equals("t.fatherId", request.animalId)
            .or_(sql::Condition::equals("t.motherId", request.animalId));
    case Choice::LastTwelveMonths: return hasBirth.and_(breeding::fromLastYear(dobColumn, request.now));
    case Choice::Year: return hasBirth.and_(breeding::ofYear(dobColumn, request.yearText));
    case Choice::Mate:
        if (request.animalId.isEmpty()) return std::nullopt;
        return pairOf(request.animalId, request.mateId).or_(pairOf(request.mateId, request.animalId));
    }
    return std::nullopt;
}

std::optional<sql::Condition> condition(const Request& request)
{
    const std::optional<sql::Condition> chosen = choiceCondition(request);
    if (!chosen || !request.breederOnly) return chosen;
    return chosen->and_(sql::Condition::expression("t.breeder = 'True' COLLATE NOCASE"));
}

// The program's reading of a birth date the query could not judge.
bool keepsOddDate(const QString& dob, const Request& request)
{
    const mysystem::Date born = mysystem::convSqlToDate(dob);
    if (request.choice == Choice::LastTwelveMonths) return born && breeding::withinLastYear(*born, request.now);
    if (request.choice == Choice::Year) return breeding::inYear(born, request.yearText);
    return true;
}

} // namespace

std::vector<Offspring> offspring(db::Connection& connection, const Request& request)
{
    const std::optional<sql::Condition> where = condition(request);
    if (!where) return {};
    // The parents' names come with each animal; the id keeps one birth date's
    // animals in the order they were entered.
    const QString sql =
        QStringLiteral("SELECT t.id, %1, t.sex, t.DOB, t.deceased, t.dateDeceased, t.deceasedReason, "
                       "t.birthEstimate, %2, %3, %4 FROM tree t LEFT JOIN tree m ON m.id = t.motherId "
                       "LEFT JOIN tree f ON f.id = t.fatherId%5 ORDER BY t.DOB DESC, t.id")
            .arg(breeding::nameColumns(QStringLiteral("t")), breeding::nameColumns(QStringLiteral("m")),
                 breeding::nameColumns(QStringLiteral("f")), dobColumn.dated.text(), where->where());
    const bool dated = request.choice == Choice::LastTwelveMonths || request.choice == Choice::Year;
    return readRows<Offspring>(connection, sql, where->values(), logSource,
                               [&](const Row& row) -> std::optional<Offspring> {
                                   if (dated && row.integer(DobJudged) == 0
                                       && !keepsOddDate(row.stored(StoredDob), request))
                                       return std::nullopt;
                                   return readOffspring(row);
                               });
}

} // namespace lists::litters
