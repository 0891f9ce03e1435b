// Treatments: the dates of a schedule, the texts read as dates and days, and
// a series stored whole or not at all.
#include "data/health/treatments.h"

#include "data/db/database.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

QDate day(const char* sql)
{
    return QDate::fromString(QString::fromLatin1(sql), Qt::ISODate);
}

QStringList sqlDates(const std::vector<QDate>& dates)
{
    QStringList texts;
    for (const QDate& date : dates) texts << date.toString(Qt::ISODate);
    return texts;
}

TEST(Treatments, ScheduleDatesRunFromTheFirstDayByTheIntervalUpToTheLastDayIncluded)
{
    const struct {
        const char* name;
        const char* first;
        const char* last;
        qint64 interval;
        QStringList dates;
    } cases[] = {
        {"three weeks", "2024-03-01", "2024-03-15", 7, {"2024-03-01", "2024-03-08", "2024-03-15"}},
        {"the last day missed by one", "2024-03-01", "2024-03-14", 7, {"2024-03-01", "2024-03-08"}},
        {"the first day is the last", "2024-03-01", "2024-03-01", 7, {"2024-03-01"}},
        {"the last day before the first", "2024-03-01", "2024-02-29", 1, {}},
        {"across a leap day", "2024-02-28", "2024-03-01", 1, {"2024-02-28", "2024-02-29", "2024-03-01"}},
        {"no whole day", "2024-03-01", "2024-03-15", 0, {}},
        {"backwards", "2024-03-01", "2024-03-15", -3, {}},
        {"a step past every calendar", "2024-03-01", "2024-03-15", 1000000000000, {"2024-03-01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sqlDates(treatments::scheduleDates(day(c.first), day(c.last), c.interval)), c.dates);
    }
}

TEST(Treatments, IntervalsAreNumbersCutTowardZeroAndDatesReadInBothForms)
{
    const LocaleGuard dayFirst(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct {
        const char* text;
        std::optional<qint64> days;
    } intervals[] = {{"7", 7}, {"7.9", 7}, {" 14 ", 14}, {"0.5", 0}, {"-3", -3}, {"abc", std::nullopt},
                     {"", std::nullopt}, {"7 days", std::nullopt}, {"1e3", 1000}, {"inf", std::nullopt}};
    for (const auto& c : intervals) EXPECT_EQ(treatments::intervalDays(QString::fromLatin1(c.text)), c.days) << c.text;

    const struct {
        const char* text;
        const char* date; // "" none
    } dates[] = {{"01/03/2024", "2024-03-01"}, {"2024-03-01", "2024-03-01"}, {"1/3/2024", "2024-03-01"},
                 {"2024-13-45", ""},           {"31/02/2024", ""},           {"", ""},
                 {"soon", ""}};
    for (const auto& c : dates) {
        const std::optional<QDate> read = treatments::readDate(QString::fromLatin1(c.text));
        EXPECT_EQ(read ? read->toString(Qt::ISODate) : QString(), QString::fromLatin1(c.date)) << c.text;
    }
}

class TreatmentSeries : public ::testing::Test {
protected:
    QStringList stored()
    {
        QStringList rows;
        db::Statement query = db.connection().prepare(QStringLiteral(
            "SELECT nameId, dueDate, vaccination, category, done, notes, name IS NULL FROM vaccinations ORDER BY id"));
        while (query.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int column = 0; column < 7; ++column) cells << query.text(column);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    BaseVarGuard guard;
    TestDatabase db;
    const treatments::TreatmentForm form{QStringLiteral("Rex's jab"), QStringLiteral("Vaccine"), true, QString()};
};

TEST_F(TreatmentSeries, RowsGoInDateByDateInListOrderWithTheSharedTexts)
{
    std::vector<int> heard;
    const treatments::SaveOutcome outcome =
        treatments::insertSeries(db.connection(), User(), form, {QStringLiteral("9"), QStringLiteral("5")},
                                 {day("2024-03-01"), day("2024-03-08")}, [&heard](int animal) { heard.push_back(animal); });

    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.rows, 4);
    EXPECT_EQ(stored(), (QStringList{"9|2024-03-01|Rex`s jab|Vaccine|yes||1", "5|2024-03-01|Rex`s jab|Vaccine|yes||1",
                                     "9|2024-03-08|Rex`s jab|Vaccine|yes||1", "5|2024-03-08|Rex`s jab|Vaccine|yes||1"}));
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(TreatmentSeries, ARefusedRowTakesTheWholeSeriesBackWithTheDatabasesWords)
{
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON vaccinations WHEN NEW.dueDate = "
                                       "'2024-03-08' BEGIN SELECT RAISE(ABORT, 'no room'); END")));
    const treatments::SaveOutcome outcome = treatments::insertSeries(
        db.connection(), User(), form, {QStringLiteral("5"), QStringLiteral("9")}, {day("2024-03-01"), day("2024-03-08")});

    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.rows, 0);
    EXPECT_EQ(outcome.error, QStringLiteral("no room"));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(db.connection().inTransaction());
}

TEST(TreatmentProblems, OnlyATreatmentTextOfNoCharactersAtAllIsRefused)
{
    const QString missing = QStringLiteral("Please enter a short description of the treatment");
    const struct {
        const char* vaccination;
        QStringList problems;
    } cases[] = {{"", {missing}}, {" ", {}}, {"Rabies", {}}};
    for (const auto& c : cases) {
        const treatments::TreatmentForm form{QString::fromLatin1(c.vaccination), QString(), false, QString()};
        EXPECT_EQ(treatments::problems(form), c.problems) << '"' << c.vaccination << '"';
    }
}

TEST_F(TreatmentSeries, AStoredTreatmentReadsBackAsTheFormShowsIt)
{
    const struct {
        const char* done;
        bool ticked;
    } cases[] = {{"yes", true}, {"Yes", true}, {"y", true}, {"no", false}, {"", false}};
    for (const auto& c : cases) {
        const std::vector<std::pair<const char*, QString>> columns{
            {"nameId", QStringLiteral("7")},        {"dueDate", QStringLiteral("2024-05-01")},
            {"vaccination", QStringLiteral("Myxo`s jab")}, {"category", QStringLiteral("Owner`s pick")},
            {"done", QString::fromLatin1(c.done)},   {"notes", QStringLiteral("Left leg -chr38- right")}};
        const QString id = insertRow(db.connection(), QStringLiteral("vaccinations"), columns);
        const std::optional<treatments::StoredTreatment> read = treatments::readTreatment(db.connection(), id);
        ASSERT_TRUE(read) << c.done;
        EXPECT_EQ(read->id, id);
        EXPECT_EQ(read->animalId, QStringLiteral("7"));
        EXPECT_EQ(read->dueDate, QStringLiteral("2024-05-01"));
        EXPECT_EQ(read->form.vaccination, QStringLiteral("Myxo's jab"));
        EXPECT_EQ(read->form.category, QStringLiteral("Owner's pick"));
        EXPECT_EQ(read->form.done, c.ticked) << c.done;
        EXPECT_EQ(read->form.notes, QStringLiteral("Left leg & right"));
    }
    EXPECT_FALSE(treatments::readTreatment(db.connection(), QStringLiteral("999")));
}

} // namespace
