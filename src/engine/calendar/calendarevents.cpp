#include "engine/calendar/calendarevents.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/lists/choicelists.h"
#include "data/db/database.h"
#include "data/records/doneflag.h"
#include "data/lists/rowreader.h"
#include "data/animals/stockindex.h"
#include "data/db/user.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

namespace calendarEvents {

namespace {

using language::gl;

QString sqlText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// A number cut toward zero, kept within the range of a day count.
qint64 wholeDays(double number)
{
    const double cut = std::trunc(number);
    if (!std::isfinite(cut)) return 0;
    constexpr double limit = 1e7; // far beyond any calendar
    return static_cast<qint64>(std::clamp(cut, -limit, limit));
}

// "yyyy-mm-dd" read digit by digit (a date parser with a format is many
// times slower on a herd's dates of birth); none for any other text.
std::optional<QDate> storedDay(const QString& text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')) return std::nullopt;
    const auto number = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 0 || month < 0 || day < 0) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// A stored date text as the calendar reads it: only a real calendar day.
std::optional<QDate> dateOf(const QString& stored)
{
    // The stored form first: the general reading tries the locale's forms too.
    if (const std::optional<QDate> day = storedDay(stored)) return day;
    if (!mysystem::IsDate(stored)) return std::nullopt;
    const mysystem::Date date = mysystem::convSqlToDate(stored);
    if (!date) return std::nullopt;
    return date->date();
}

QString titleName(const lists::Row& row, int prefix, int name, int suffix)
{
    return (row.text(prefix) + QLatin1Char(' ') + row.text(name) + QLatin1Char(' ') + row.text(suffix)).trimmed();
}

// The texts of one collection: each phrase translated once and each day's
// display form made once, however many rows show them.
class Texts {
public:
    explicit Texts(const Window& window) : start_(sqlText(window.start)), end_(sqlText(window.end)) {}

    // The window test on a stored text, as the texts compare (SQL dates
    // order as their days do).
    bool inside(const QString& stored) const
    {
        return stored.compare(start_, Qt::CaseInsensitive) >= 0 && stored.compare(end_, Qt::CaseInsensitive) <= 0;
    }
    const QString& phrase(const char* text)
    {
        auto found = phrases_.find(text);
        if (found == phrases_.end()) found = phrases_.insert(text, gl(text));
        return *found;
    }
    const QString& date(const QDate& day) { return forms(day).shown; }
    const QString& sqlDate(const QDate& day) { return forms(day).sql; }
    // The display form of a stored date text.
    const QString& storedDate(const QString& stored)
    {
        auto found = storedDates_.find(stored);
        if (found == storedDates_.end()) found = storedDates_.insert(stored, mysystem::convSqlToShortDate(stored));
        return *found;
    }
    QString cage(const QString& cage)
    {
        if (cage.isEmpty()) return {};
        return QStringLiteral(" (") + phrase("Cage") + QStringLiteral(" - ") + cage + QLatin1Char(')');
    }

private:
    struct DayForms {
        QString shown;
        QString sql;
    };
    const DayForms& forms(const QDate& day)
    {
        auto found = dates_.find(day);
        if (found == dates_.end())
            found = dates_.insert(day, {mysystem::cShortDate(QDateTime(day, QTime(0, 0))), sqlText(day)});
        return *found;
    }

    QString start_;
    QString end_;
    QHash<const char*, QString> phrases_;
    QHash<QDate, DayForms> dates_;
    QHash<QString, QString> storedDates_;
};

// Runs one source query with its values bound; a query that cannot run, or
// a step that fails, ends the source quietly with the rows handed over.
void eachRow(db::Connection& connection, const QString& sql, const QVariantList& values,
             const std::function<void(const lists::Row&)>& each)
{
    if (!connection.isOpen()) return;
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) return;
    const lists::Row row(statement);
    while (statement.step() == db::Statement::Step::Row) each(row);
}

// A text that is an SQL date in shape: only such texts can be bounded in the
// query by comparing them; any other date text is tested after the read.
const QString sqlShape = QStringLiteral("'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'");

// The rows of a source that keep the status test of the tree row joined as
// "t": alive and not sold; a flag without a value (NULL) is not set.
const QString aliveNotSold = QStringLiteral(" t.deceased IS NOT 'True' AND t.sold IS NOT 'True' ");

Event dayEvent(Texts& texts, const QDate& day, QString name, QString description, QString category)
{
    return {texts.date(day), std::move(name), std::move(description), QString(),
            std::move(category), texts.sqlDate(day)};
}

// ---- matings

class BreedingSource {
public:
    BreedingSource(const Settings& settings, const Window& window, Texts& texts, std::vector<Event>& events)
        : settings_(settings), window_(window), texts_(texts), events_(events)
    {
    }

    void read(db::Connection& connection)
    {
        // A mating or birth after the window's end (allowing for day counts
        // below zero) gives no event inside it.
        const QString bound = sqlText(window_.end.addDays(lateness()));
        const QString sql =
            QStringLiteral("SELECT b.motherId, b.born, b.mated, b.unsuccessful, t.prefix, t.name, t.suffix, t.cage "
                           "FROM breeding b JOIN tree t ON t.id = b.motherId "
                           "WHERE b.mated >= ?1 AND b.mated <> '' AND")
            + aliveNotSold
            + QStringLiteral("AND (b.mated <= ?2 OR b.mated NOT GLOB %1 OR b.born <= ?2 OR b.born NOT GLOB %1) "
                             "ORDER BY b.mated, b.id")
                  .arg(sqlShape);
        eachRow(connection, sql, {sqlText(window_.start), bound}, [this](const lists::Row& row) { mating(row); });
    }

private:
    enum Column { MotherId, Born, Mated, Unsuccessful, Prefix, Name, Suffix, Cage };

    qint64 lateness() const
    {
        qint64 lowest = 0;
        for (const QString* setting : {&settings_.gestation, &settings_.checkPregnant, &settings_.nestbox,
                                       &settings_.wean, &settings_.rebreed, &settings_.customEventInterval})
            lowest = std::min(lowest, dayCount(*setting));
        return -lowest;
    }

    void mating(const lists::Row& row)
    {
        name_ = titleName(row, Prefix, Name, Suffix);
        cage_ = texts_.cage(row.text(Cage));
        const QString born = row.stored(Born);
        const QString mated = row.stored(Mated);
        if (row.stored(Unsuccessful).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            unsuccessful(mated);
        } else if (const std::optional<QDate> birth = dateOf(born)) {
            births(born, *birth);
        } else if (const std::optional<QDate> day = dateOf(mated)) {
            beforeBirth(*day);
        }
    }

    void add(const QDate& day, const QString& description, const QString& category = QStringLiteral("breeding"))
    {
        if (window_.holds(day)) events_.push_back(dayEvent(texts_, day, name_, description + cage_, category));
    }

    void births(const QString& born, const QDate& birth)
    {
        if (texts_.inside(born)) {
            events_.push_back({texts_.storedDate(born), name_, QLatin1Char(' ') + texts_.phrase("Gave Birth") + cage_,
                               QString(), QStringLiteral("breeding"), born});
        }
        if (switchedOn(settings_.customEventInterval))
            add(birth.addDays(dayCount(settings_.customEventInterval)), QLatin1Char(' ') + settings_.customEventName);
        if (switchedOn(settings_.wean))
            add(birth.addDays(dayCount(settings_.wean)), QLatin1Char(' ') + texts_.phrase("Wean litter"), QStringLiteral("feeding"));
        add(birth.addDays(dayCount(settings_.rebreed)), QStringLiteral("  ") + texts_.phrase("Can be rebred"));
    }

    void beforeBirth(const QDate& mated)
    {
        add(mated.addDays(dayCount(settings_.gestation)), texts_.phrase("Birth Due"));
        if (switchedOn(settings_.checkPregnant))
            add(mated.addDays(dayCount(settings_.checkPregnant)), QLatin1Char(' ') + texts_.phrase("Check For Pregnancy"));
        if (switchedOn(settings_.nestbox))
            add(mated.addDays(dayCount(settings_.nestbox)), QLatin1Char(' ') + texts_.phrase("Prepare nestbox"));
    }

    void unsuccessful(const QString& mated)
    {
        const std::optional<QDate> day = dateOf(mated);
        if (!day) return;
        // The day after the pregnancy check; the day after the mating without one.
        const qint64 days = wholeDays(textnumbers::plainReading(settings_.checkPregnant) + 1);
        add(day->addDays(days), QLatin1Char(' ') + texts_.phrase("Unsuccessful mating - can be rebred"));
    }

    const Settings& settings_;
    const Window& window_;
    Texts& texts_;
    std::vector<Event>& events_;
    QString name_;
    QString cage_;
};

// ---- treatments and reminders

// Due texts inside the window, before the one-year limit: the limit is
// tested on the day the text reads as, the window on the text.
struct DueTest {
    const Window& window;
    QDate limit;

    std::optional<QDate> keeps(const QString& due, const Texts& texts) const
    {
        const std::optional<QDate> day = dateOf(due);
        if (!day || *day >= limit || !texts.inside(due)) return std::nullopt;
        return day;
    }
    QVariantList values() const { return {sqlText(window.start), sqlText(window.end), sqlText(limit)}; }
};

QString doneCell(const QString& stored)
{
    return doneFlag::isDone(stored) ? QStringLiteral("done") : QString();
}

void readTreatments(db::Connection& connection, const DueTest& test, Texts& texts, std::vector<Event>& events)
{
    enum Column { Due, Vaccination, Done, Prefix, Name, Suffix, Cage };
    const QString sql = QStringLiteral("SELECT v.duedate, v.vaccination, v.done, t.prefix, t.name, t.suffix, t.cage "
                                       "FROM vaccinations v JOIN tree t ON t.id = v.nameId "
                                       "WHERE v.duedate >= ?1 AND v.duedate <> '' AND v.duedate <= ?2 "
                                       "AND v.duedate < ?3 AND")
                        + aliveNotSold + QStringLiteral("ORDER BY v.duedate, v.id");
    eachRow(connection, sql, test.values(), [&](const lists::Row& row) {
        const QString due = row.stored(Due);
        const std::optional<QDate> day = test.keeps(due, texts);
        if (!day) return;
        events.push_back({texts.date(*day), titleName(row, Prefix, Name, Suffix),
                          QLatin1Char(' ') + row.text(Vaccination) + texts.cage(row.text(Cage)),
                          doneCell(row.stored(Done)), QStringLiteral("health"), due});
    });
}

void readReminders(db::Connection& connection, const DueTest& test, Texts& texts, std::vector<Event>& events)
{
    enum Column { Due, Reminder, Done };
    const QString sql = QStringLiteral("SELECT duedate, reminder, done FROM reminders "
                                       "WHERE duedate >= ?1 AND duedate <> '' AND duedate <= ?2 AND duedate < ?3 "
                                       "ORDER BY duedate, id");
    const QString name = texts.phrase("Reminder");
    eachRow(connection, sql, test.values(), [&](const lists::Row& row) {
        const QString due = row.stored(Due);
        if (!test.keeps(due, texts)) return;
        events.push_back({texts.storedDate(due), name, row.text(Reminder), doneCell(row.stored(Done)),
                          QStringLiteral("reminders"), due});
    });
}

// ---- birthdays

// The day a birth date comes round in a year; 29 February falls on 1 March
// in a common year.
QDate anniversary(const QDate& birth, int year)
{
    const QDate day(year, birth.month(), birth.day());
    return day.isValid() ? day : QDate(year, birth.month() + 1, 1);
}

QString birthdayText(Texts& texts, qint64 age)
{
    if (age == 0) return texts.phrase("Birthday");
    return texts.phrase("Happy birthday") + QStringLiteral(" (") + QString::number(age) + QLatin1Char(' ')
           + texts.phrase(age == 1 ? "year" : "years") + QLatin1Char(')');
}

void readBirthdays(db::Connection& connection, const Settings& settings, const Window& window, Texts& texts,
                   std::vector<Event>& events)
{
    enum Column { Prefix, Name, Suffix, Cage, Dob };
    // Nobody born after the window's end, nor before the first year in which
    // an anniversary inside the window could be within the life expectancy.
    const QDate earliest(window.start.year() - static_cast<int>(std::clamp<qint64>(settings.lifeYears, -1, 9000)), 1, 1);
    // The stock is read from the index that holds all these columns.
    const QString columns = QStringLiteral("prefix, name, suffix, cage, dob");
    const QString inWindow = QStringLiteral("dob NOT GLOB %1 OR (dob <= ?1 AND dob >= ?2)").arg(sqlShape);
    const QVariantList values{sqlText(window.end), earliest.isValid() ? sqlText(earliest) : QString()};
    const stockIndex::Query query =
        stockIndex::unordered(connection, columns, inWindow, values)
            .value_or(stockIndex::Query{QStringLiteral("SELECT %1 FROM tree WHERE %2 AND (%3)")
                                            .arg(columns, QLatin1String(lists::myStockCondition), inWindow),
                                        values});
    eachRow(connection, query.sql, query.values, [&](const lists::Row& row) {
        const std::optional<QDate> birth = dateOf(row.stored(Dob));
        if (!birth) return;
        QString name;
        QString cage;
        for (int year = window.start.year(); year <= window.end.year(); ++year) {
            const QDate day = anniversary(*birth, year);
            const qint64 age = year - birth->year();
            if (age < 0 || age > settings.lifeYears || !window.holds(day)) continue;
            if (name.isNull()) {
                // Read only for an animal that has a birthday in the window.
                name = titleName(row, Prefix, Name, Suffix);
                cage = texts.cage(row.text(Cage));
            }
            events.push_back(dayEvent(texts, day, name, birthdayText(texts, age) + cage, QStringLiteral("birthday")));
        }
    });
}

// ---- heat

void readHeat(db::Connection& connection, const Window& window, Texts& texts, std::vector<Event>& events)
{
    enum Column { Estrus, Diestrus, Prefix, Name, Suffix };
    const QString sql = QStringLiteral("SELECT h.estrusDate, h.diestrusDate, t.prefix, t.name, t.suffix "
                                       "FROM heat h JOIN tree t ON t.id = h.nameId "
                                       "WHERE h.proestrusDate >= ?1 AND h.proestrusDate <> '' AND h.estrusDate <> '' "
                                       "AND ((h.estrusDate >= ?1 AND h.estrusDate <= ?2) "
                                       "OR (h.diestrusDate >= ?1 AND h.diestrusDate <= ?2)) AND")
                        + aliveNotSold + QStringLiteral("ORDER BY h.proestrusDate, h.id");
    eachRow(connection, sql, {sqlText(window.start), sqlText(window.end)}, [&](const lists::Row& row) {
        const QString name = titleName(row, Prefix, Name, Suffix);
        const std::pair<int, const char*> phases[] = {{Estrus, "Begin estrus phase"}, {Diestrus, "End estrus phase"}};
        for (const auto& [column, phrase] : phases) {
            const QString day = row.stored(column);
            if (!texts.inside(day)) continue;
            events.push_back({texts.storedDate(day), name, texts.phrase(phrase), QString(), QStringLiteral("heat"), day});
        }
    });
}

} // namespace

Settings settingsOf(const User& user)
{
    return {user.gestation, user.checkPregnant,       user.Nestbox,         user.Wean,
            user.Rebreed,   user.customEventInterval, user.customEventName, user.lifeYears};
}

qint64 dayCount(const QString& setting)
{
    return wholeDays(textnumbers::plainReading(setting));
}

bool switchedOn(const QString& setting)
{
    return dayCount(setting) != 0;
}

std::vector<Event> collect(db::Connection& connection, Source source, const Settings& settings,
                           const QDate& today, const Window& window)
{
    std::vector<Event> events;
    const DueTest due{window, today.addDays(365)};
    Texts texts(window);
    switch (source) {
    case Source::Breeding: BreedingSource(settings, window, texts, events).read(connection); break;
    case Source::Health: readTreatments(connection, due, texts, events); break;
    case Source::Reminders: readReminders(connection, due, texts, events); break;
    case Source::Birthdays: readBirthdays(connection, settings, window, texts, events); break;
    case Source::Heat: readHeat(connection, window, texts, events); break;
    }
    return events;
}

} // namespace calendarEvents
