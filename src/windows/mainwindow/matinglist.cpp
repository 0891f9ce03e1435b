#include "windows/mainwindow/matinglist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/breedingrecords.h"
#include "data/database.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/controls/recordrowsource.h"

#include <optional>
#include <vector>

namespace matinglist {

namespace {

using breedinglists::Query;
using breedinglists::StoredName;
using mysystem::Date;

const QString matedColumn = QStringLiteral("b.mated");
const QString bornColumn = QStringLiteral("b.born");

// The query's columns, in its order.
enum QueryColumn {
    Id, FatherId, MotherId, Boar, Sow, StoredMated, Born, Unsuccessful, NumBoars, NumSows, Undefined, StillBorn,
    NumInfertile, StoredNotes,
    FatherPrefix, FatherName, FatherSuffix, FatherFound,
    MotherPrefix, MotherName, MotherSuffix, MotherFound,
    MotherSold, MotherDeceased, MatedJudged, BornJudged
};

// One `breeding` row as read, in display form where the list shows it so.
struct Record {
    QString id;
    QString fatherId;
    QString motherId;
    QString boar;
    QString sow;
    QString mated; // the day part of what is stored
    QString born;
    QString unsuccessful;
    QString numBoars; // as stored
    QString numSows;  // as stored
    QString undefined;
    QString stillBorn;
    QString numInfertile;
    QString notes;
    StoredName father;
    StoredName mother;
    bool motherSold = false;
    bool motherDeceased = false;
};

Record readRecord(const db::Statement& statement)
{
    const auto shown = [&statement](int column) { return validate::rpa(statement.text(column)); };
    const auto flag = [&statement](int column) {
        return statement.text(column).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    };
    return {statement.text(Id),
            statement.text(FatherId),
            statement.text(MotherId),
            shown(Boar),
            shown(Sow),
            breedingRecords::storedDay(statement.text(StoredMated)),
            breedingRecords::storedDay(shown(Born)),
            shown(Unsuccessful),
            statement.text(NumBoars),
            statement.text(NumSows),
            shown(Undefined),
            shown(StillBorn),
            shown(NumInfertile),
            shown(StoredNotes),
            breedinglists::storedName(statement, FatherPrefix),
            breedinglists::storedName(statement, MotherPrefix),
            flag(MotherSold),
            flag(MotherDeceased)};
}

// What the cells are counted and worded by, taken from the settings once per fill.
struct Periods {
    qint64 removeMale = 0;
    qint64 checkPregnant = 0;
    qint64 nestbox = 0;
    qint64 gestation = 0;
    qint64 wean = 0;
    qint64 rebreed = 0;
    std::optional<qint64> event; // none while the breeder names no interval
    QString male;
    QString female;

    static Periods ofSettings()
    {
        Periods periods;
        const User* settings = publicVar.U.get();
        if (!settings) return periods;
        using breedinglists::periodDays;
        periods.removeMale = periodDays(settings->removeMale);
        periods.checkPregnant = periodDays(settings->checkPregnant);
        periods.nestbox = periodDays(settings->Nestbox);
        periods.gestation = periodDays(settings->gestation);
        periods.wean = periodDays(settings->Wean);
        periods.rebreed = periodDays(settings->Rebreed);
        if (!settings->customEventInterval.isEmpty()) periods.event = periodDays(settings->customEventInterval);
        periods.male = settings->male;
        periods.female = settings->female;
        return periods;
    }
};

// A parent by id, or "(Not in Database) " and the name typed for one outside it.
QString parentText(const QString& id, const StoredName& stored, const QString& typedName)
{
    if (id.isEmpty()) return QStringLiteral("(Not in Database) ") + typedName;
    return stored.found ? stored.bracketTitleName() : QString();
}

Date plusDays(const Date& date, qint64 days)
{
    if (!date) return {};
    return date->addDays(days);
}

// "count word" for each count that reads as a number, joined by ", ".
QString summary(const std::vector<std::pair<QString, QString>>& counts)
{
    QStringList parts;
    for (const auto& [count, word] : counts)
        if (textnumbers::isNumeric(count)) parts << count + QLatin1Char(' ') + word;
    return parts.join(QStringLiteral(", "));
}

QString gl(const char* text)
{
    return language::gl(QString::fromLatin1(text));
}

class BreedingRows : public RecordRowSource {
public:
    BreedingRows(bool clutches, Periods periods) : clutches_(clutches), periods_(std::move(periods)) {}

    std::vector<Record> records;

    int rowCount() const override { return static_cast<int>(records.size()); }

    QStringList cells(int row) const override
    {
        const Record& record = records[static_cast<size_t>(row)];
        return clutches_ ? clutchCells(record) : matingCells(record);
    }

private:
    QStringList commonCells(const Record& record, const Date& mated) const
    {
        QStringList cells(ColumnCount, QString());
        cells[IdColumn] = record.id;
        cells[SqlMated] = breedinglists::sqlDate(mated);
        cells[FatherColumn] = parentText(record.fatherId, record.father, record.boar);
        cells[MotherColumn] = parentText(record.motherId, record.mother, record.sow);
        cells[Mated] = dates_.shownStored(record.mated);
        cells[Notes] = record.notes;
        return cells;
    }

    QStringList matingCells(const Record& record) const
    {
        const Date mated = dates_.read(record.mated);
        QStringList cells = commonCells(record, mated);
        const Periods& p = periods_;
        // The keys count from the date mated...
        const std::pair<Column, qint64> keys[] = {{SqlRemoveMale, p.removeMale}, {SqlCheck, p.checkPregnant},
                                                  {SqlNestbox, p.nestbox},       {SqlDue, p.gestation},
                                                  {SqlWean, p.wean},             {SqlRebreed, p.rebreed}};
        for (const auto& [column, days] : keys) cells[column] = breedinglists::sqlDate(plusDays(mated, days));
        const auto planFromMating = [&] {
            cells[RemoveMale] = shortDate(plusDays(mated, p.removeMale));
            cells[CheckPregnant] = shortDate(plusDays(mated, p.checkPregnant));
            cells[Nestbox] = shortDate(plusDays(mated, p.nestbox));
        };
        if (record.born.isEmpty()) {
            if (mysystem::CBool(record.unsuccessful)) {
                cells[Due] = QStringLiteral("Unsuccessful");
            } else {
                cells[Due] = QStringLiteral("Due ") + shortDate(plusDays(mated, p.gestation));
                planFromMating();
            }
        } else {
            cells[Due] = QStringLiteral("Born ") + dates_.shownStored(record.born);
            planFromMating();
            // ...but a litter born sorts by the dates it shows.
            if (const Date born = dates_.read(record.born)) {
                cells[Wean] = shortDate(plusDays(born, p.wean));
                cells[BreedAgain] = shortDate(plusDays(born, p.rebreed));
                if (p.event) cells[EventColumn] = shortDate(plusDays(born, *p.event));
                cells[SqlDue] = breedinglists::sqlDate(born);
                cells[SqlWean] = breedinglists::sqlDate(plusDays(born, p.wean));
                cells[SqlRebreed] = breedinglists::sqlDate(plusDays(born, p.rebreed));
            }
        }
        if (record.motherSold) cells[BreedAgain] = soldWord_;
        if (record.motherDeceased) cells[BreedAgain] = deceasedWord_;
        cells[Details] = summary({{record.numBoars, p.male},
                                  {record.numSows, p.female},
                                  {record.undefined, undefinedWord_},
                                  {record.stillBorn, stillbornWord_}});
        return cells;
    }

    QStringList clutchCells(const Record& record) const
    {
        const Date laid = dates_.read(record.mated);
        QStringList cells = commonCells(record, laid);
        const Periods& p = periods_;
        if (record.born.isEmpty()) {
            cells[Due] = QStringLiteral("Due ") + shortDate(plusDays(laid, p.gestation));
        } else {
            cells[Due] = dates_.shownStored(record.born);
            cells[EventColumn] = shortDate(plusDays(dates_.read(record.born), p.event.value_or(0)));
        }
        cells[Details] = summary({{record.numBoars, p.male},
                                  {record.numSows, p.female},
                                  {record.undefined, undefinedWord_},
                                  {record.numInfertile, infertileWord_},
                                  {record.stillBorn, deadWord_}});
        return cells;
    }

    QString shortDate(const Date& date) const { return dates_.shown(date); }

    bool clutches_;
    Periods periods_;
    breedinglists::DateTexts dates_;
    const QString soldWord_ = gl("Sold");
    const QString deceasedWord_ = gl("Deceased");
    const QString undefinedWord_ = gl("Undefined");
    const QString stillbornWord_ = gl("Stillborn");
    const QString infertileWord_ = gl("Infertile");
    const QString deadWord_ = gl("Dead");
};

// Which dates a filter judges, and by which column.
bool judgesMated(Filter filter)
{
    return filter == Filter::LastTwelveMonths || filter == Filter::YearMated;
}

// The program's reading of the tested date when the query could not judge it.
bool keepsOddDate(const Record& record, const Request& request)
{
    switch (request.filter) {
    case Filter::LastTwelveMonths: {
        const Date mated = mysystem::convSqlToDate(record.mated);
        return mated && breedinglists::withinLastYear(*mated, request.now);
    }
    case Filter::YearMated: return breedinglists::inYear(mysystem::convSqlToDate(record.mated), request.yearText);
    case Filter::YearBorn: return breedinglists::inYear(mysystem::convSqlToDate(record.born), request.yearText);
    default: return true;
    }
}

void logRecordError(const Record& record, bool clutches)
{
    const QString text = QString::fromLatin1(clutches ? "Clutch record error" : "Mating record error")
                         + QStringLiteral(" - Record Id: ") + record.id + QStringLiteral(" - Father: ")
                         + record.father.titleName() + QStringLiteral(" Mated: ") + record.mated;
    Error::writeErrorLog(QString::fromLatin1(clutches ? "Clutches" : "Matings"), text);
}

// The condition of a filter and its values; none when it lists nothing.
std::optional<Query> condition(const Request& request)
{
    const QString matedDated = breedinglists::datedSql(matedColumn);
    const QString bornDated = breedinglists::datedSql(bornColumn);
    switch (request.filter) {
    case Filter::LastTwelveMonths:
        return Query{QStringLiteral("((%1 AND substr(b.mated, 1, 10) >= ?) OR NOT %1)").arg(matedDated),
                     {breedinglists::firstDayOfLastYear(request.now)}};
    case Filter::YearMated:
        return Query{QStringLiteral("((%1 AND substr(b.mated, 1, 4) = ?) OR NOT %1)").arg(matedDated),
                     {breedinglists::yearDigits(request.yearText)}};
    case Filter::YearBorn:
        return Query{QStringLiteral("ifnull(b.born, '') <> '' AND ((%1 AND substr(b.born, 1, 4) = ?) OR NOT %1)")
                         .arg(bornDated),
                     {breedinglists::yearDigits(request.yearText)}};
    case Filter::Parent:
        if (request.animalId.isEmpty()) return std::nullopt;
        return Query{QStringLiteral("(b.fatherId = ? OR b.motherId = ?)"), {request.animalId, request.animalId}};
    case Filter::Offspring: {
        // Only a parent that is known can name the litter.
        QStringList parents;
        QVariantList values{request.birthDate};
        if (!request.fatherId.isEmpty()) {
            parents << QStringLiteral("b.fatherId = ?");
            values << request.fatherId;
        }
        if (!request.motherId.isEmpty()) {
            parents << QStringLiteral("b.motherId = ?");
            values << request.motherId;
        }
        if (request.birthDate.isEmpty() || parents.isEmpty()) return std::nullopt;
        // A date born stored with a time of day matches by its day.
        return Query{QStringLiteral("substr(b.born, 1, 10) = ? AND (%1)").arg(parents.join(QStringLiteral(" OR "))),
                     values};
    }
    case Filter::All: return Query{QStringLiteral("1"), {}};
    case Filter::Mate:
        if (request.animalId.isEmpty()) return std::nullopt;
        return Query{QStringLiteral("((b.fatherId = ? AND b.motherId = ?) OR (b.fatherId = ? AND b.motherId = ?))"),
                     {request.animalId, request.mateId, request.mateId, request.animalId}};
    case Filter::None: break;
    }
    return std::nullopt;
}

} // namespace

Filter filterFor(int option)
{
    static constexpr Filter filters[] = {Filter::LastTwelveMonths, Filter::YearMated, Filter::YearBorn, Filter::Parent,
                                         Filter::Offspring,        Filter::All,       Filter::Mate};
    if (option < 0 || option >= static_cast<int>(std::size(filters))) return Filter::None;
    return filters[option];
}

Query query(const Request& request)
{
    const std::optional<Query> where = condition(request);
    if (!where) return {};
    // The parents' names and the mother's sale and death come with the row.
    const QString sql =
        QStringLiteral("SELECT b.id, b.fatherId, b.motherId, b.Boar, b.Sow, b.mated, b.born, b.unsuccessful, "
                       "b.numBoars, b.numSows, b.undefined, b.stillBorn, b.numInfertile, b.notes, %1, %2, m.sold, "
                       "m.deceased, %3, %4 FROM breeding b LEFT JOIN tree f ON f.id = b.fatherId "
                       "LEFT JOIN tree m ON m.id = b.motherId WHERE ifnull(b.mated, '') <> '' AND %5 ORDER BY %6 DESC")
            .arg(breedinglists::nameColumns(QStringLiteral("f")), breedinglists::nameColumns(QStringLiteral("m")),
                 breedinglists::datedSql(matedColumn), breedinglists::datedSql(bornColumn), where->sql,
                 request.filter == Filter::YearBorn ? bornColumn : matedColumn);
    return {sql, where->values};
}

std::shared_ptr<RecordRowSource> rows(const Request& request)
{
    auto result = std::make_shared<BreedingRows>(request.clutches, Periods::ofSettings());
    if (!publicVar.db || !publicVar.db->isOpen()) return result;
    const Query asked = query(request);
    if (asked.sql.isEmpty()) return result;
    db::Statement statement = publicVar.db->prepare(asked.sql);
    const QString source = request.clutches ? QStringLiteral("frmTree.fillHatchList") : QStringLiteral("frmTree.fillMatingList");
    if (!statement.isValid() || !statement.bindAll(asked.values)) {
        Error::writeErrorLog(source, publicVar.db->lastError());
        return result;
    }
    const bool matedTested = judgesMated(request.filter);
    const bool bornTested = request.filter == Filter::YearBorn;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        Record record = readRecord(statement);
        const bool matedJudged = statement.integer(MatedJudged) != 0;
        const bool bornJudged = statement.integer(BornJudged) != 0;
        const bool judged = (!matedTested || matedJudged) && (!bornTested || bornJudged);
        // Every date shown counts from the date mated: a record without one
        // that reads cannot be listed. The year view passes over it as a
        // record of no year; anywhere else it is logged.
        if (!matedJudged && !mysystem::convSqlToDate(record.mated)) {
            const bool bornInYear = !bornTested || judged || keepsOddDate(record, request);
            if (request.filter != Filter::YearMated && bornInYear) logRecordError(record, request.clutches);
            continue;
        }
        if (!judged && !keepsOddDate(record, request)) continue;
        if (!request.clutches && !record.born.isEmpty() && !bornJudged && !mysystem::convSqlToDate(record.born))
            logRecordError(record, false);
        result->records.push_back(std::move(record));
    }
    if (step == db::Statement::Step::Error) Error::writeErrorLog(source, publicVar.db->lastError());
    return result;
}

} // namespace matinglist
