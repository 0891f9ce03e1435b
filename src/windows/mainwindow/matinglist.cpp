/*
 * Turns the mating records of a herd into the text rows of a breeding list, worded either as
 * matings or as clutches. rows() loads the records, copies the needed settings into Periods and
 * hands both to BreedingRows, which composes a row's cells each time they are asked for. Dates
 * mostly leave in two forms, a text to show and a text in the Sql columns to sort by. Without a
 * herd the list is empty.
 */
#include "windows/mainwindow/matinglist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/textnumbers.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/breedinglists.h"

#include <optional>
#include <vector>

namespace matinglist {

namespace {

using lists::breeding::StoredName;
using lists::matings::Mating;
using mysystem::Date;

// What the cells are counted and worded by, taken from the settings once per fill.
struct Periods {
    qint64 removeMale = 0;
    qint64 checkPregnant = 0;
    qint64 nestbox = 0;
    qint64 gestation = 0;
    qint64 wean = 0;
    qint64 rebreed = 0;
    // Kept apart from a zero interval, because a mating row leaves its event cell blank when there
    // is none.
    std::optional<qint64> event; // none while the breeder names no interval
    QString male;
    QString female;

    static Periods ofSettings(const Herd* herd)
    {
        Periods periods;
        const User* settings = herd ? &herd->user() : nullptr;
        // Without a herd each period stays zero and both words stay empty.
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
    // The id alone decides: a typed name is ignored as soon as an id is stored, and an id whose
    // animal was not found gives an empty cell, not the typed name.
    if (id.isEmpty()) return QStringLiteral("(Not in Database) ") + typedName;
    return stored.found ? stored.bracketTitleName() : QString();
}

// "count word" for each count that reads as a number, joined by ", ".
QString summary(const std::vector<std::pair<QString, QString>>& counts)
{
    QStringList parts;
    // A count that is no number is dropped together with its word, but a zero is kept: "4", "two"
    // and "0" with Male, Female and Undefined give "4 Male, 0 Undefined".
    for (const auto& [count, word] : counts)
        if (textnumbers::isNumeric(count)) parts << count + QLatin1Char(' ') + word;
    return parts.join(QStringLiteral(", "));
}

using language::gl;

class BreedingRows : public RecordRowSource {
public:
    BreedingRows(bool clutches, Periods periods, std::vector<Mating> matings)
        : records(std::move(matings)), clutches_(clutches), periods_(std::move(periods))
    {
    }

    std::vector<Mating> records;

    int rowCount() const override { return static_cast<int>(records.size()); }

    // The row must lie between 0 and rowCount() - 1, as it is not checked here. Nothing is cached,
    // so each call formats the dates again.
    QStringList cells(int row) const override
    {
        const Mating& record = records[static_cast<size_t>(row)];
        return clutches_ ? clutchCells(record) : matingCells(record);
    }

private:
    // Fills what both kinds of row share. Each column starts as an empty text, so whatever the
    // caller does not set shows blank. The caller passes the parsed date because it counts its own
    // dates from it as well.
    QStringList commonCells(const Mating& record, const Date& mated) const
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

    QStringList matingCells(const Mating& record) const
    {
        const Date mated = dates_.read(record.mated);
        QStringList cells = commonCells(record, mated);
        const Periods& p = periods_;
        // The keys count from the date mated...
        const std::pair<Column, qint64> keys[] = {{SqlRemoveMale, p.removeMale}, {SqlCheck, p.checkPregnant},
                                                  {SqlNestbox, p.nestbox},       {SqlDue, p.gestation},
                                                  {SqlWean, p.wean},             {SqlRebreed, p.rebreed}};
        // Set for each mating, an unsuccessful one included, so such a row still has its sort keys
        // while its planned dates show blank.
        for (const auto& [column, days] : keys) cells[column] = breedinglists::sqlDate(dates_.plusDays(mated, days));
        const auto planFromMating = [&] {
            cells[RemoveMale] = shortDate(dates_.plusDays(mated, p.removeMale));
            cells[CheckPregnant] = shortDate(dates_.plusDays(mated, p.checkPregnant));
            cells[Nestbox] = shortDate(dates_.plusDays(mated, p.nestbox));
        };
        if (record.born.isEmpty()) {
            // Looked at only while no birth is stored; a birth text outranks the unsuccessful
            // mark.
            if (mysystem::CBool(record.unsuccessful)) {
                cells[Due] = QStringLiteral("Unsuccessful");
            } else {
                cells[Due] = QStringLiteral("Due ") + shortDate(dates_.plusDays(mated, p.gestation));
                planFromMating();
            }
        } else {
            cells[Due] = QStringLiteral("Born ") + dates_.shownStored(record.born);
            planFromMating();
            // ...but a litter born sorts by the dates it shows.
            if (const Date born = dates_.read(record.born)) {
                // Weaning and rebreeding now count from the birth. With 56 days to weaning, a
                // mating on 1 March first gets a wean key of 26 April; a birth on 3 May moves both
                // the key and the shown date to 28 June. A birth text that gives no date skips
                // this block, and the keys stay counted from the mating.
                cells[Wean] = shortDate(dates_.plusDays(born, p.wean));
                cells[BreedAgain] = shortDate(dates_.plusDays(born, p.rebreed));
                if (p.event) cells[EventColumn] = shortDate(dates_.plusDays(born, *p.event));
                cells[SqlDue] = breedinglists::sqlDate(born);
                cells[SqlWean] = breedinglists::sqlDate(dates_.plusDays(born, p.wean));
                cells[SqlRebreed] = breedinglists::sqlDate(dates_.plusDays(born, p.rebreed));
            }
        }
        if (record.motherSold) cells[BreedAgain] = soldWord_;
        // Comes after the sold check so that Deceased wins when both are set. Both words replace
        // only the shown date, with or without a birth; the SqlRebreed key keeps its date.
        if (record.motherDeceased) cells[BreedAgain] = deceasedWord_;
        cells[Details] = summary({{record.numBoars, p.male},
                                  {record.numSows, p.female},
                                  {record.undefined, undefinedWord_},
                                  {record.stillBorn, stillbornWord_}});
        return cells;
    }

    // For a clutch the mated field is read as the day of laying. Only the due and event cells are
    // planned from the periods; the other planned dates and their sort keys stay blank.
    QStringList clutchCells(const Mating& record) const
    {
        const Date laid = dates_.read(record.mated);
        QStringList cells = commonCells(record, laid);
        const Periods& p = periods_;
        if (record.born.isEmpty()) {
            cells[Due] = QStringLiteral("Due ") + shortDate(dates_.plusDays(laid, p.gestation));
        } else {
            cells[Due] = dates_.shownStored(record.born);
            // With no interval named, zero days are added and the cell shows the birth date
            // itself, unlike a mating row, which leaves it blank.
            cells[EventColumn] = shortDate(dates_.plusDays(dates_.read(record.born), p.event.value_or(0)));
        }
        // Infertile is counted for clutches only, and the stillBorn count that a mating row words
        // as Stillborn reads Dead here.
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
    // These words are looked up once per row source, not per cell, so a change of language shows
    // only in rows made afterwards.
    const QString soldWord_ = gl("Sold");
    const QString deceasedWord_ = gl("Deceased");
    const QString undefinedWord_ = gl("Undefined");
    const QString stillbornWord_ = gl("Stillborn");
    const QString infertileWord_ = gl("Infertile");
    const QString deadWord_ = gl("Dead");
};

} // namespace

Filter filterFor(int option)
{
    // The position in this table is the option number, so the order must match the options: 0
    // gives LastTwelveMonths, 3 gives Parent and 6 gives Mate.
    static constexpr Filter filters[] = {Filter::LastTwelveMonths, Filter::YearMated, Filter::YearBorn, Filter::Parent,
                                         Filter::Offspring,        Filter::All,       Filter::Mate};
    // Keeps the table from being read outside its bounds; -1 or 7 gives None.
    if (option < 0 || option >= static_cast<int>(std::size(filters))) return Filter::None;
    return filters[option];
}

std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request)
{
    std::vector<Mating> matings;
    if (herd) matings = lists::matings::matings(herd->connection(), request);
    // The settings are copied here, so a later change to them reaches the list only through a new
    // call.
    return std::make_shared<BreedingRows>(request.clutches, Periods::ofSettings(herd), std::move(matings));
}

} // namespace matinglist
