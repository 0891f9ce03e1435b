// Feedings: weekday numbers, stored times read back and written, the days an
// entry of the day list stands for, the form's checks, and the rows the
// diet window reads and writes.
#include "data/health/diet.h"

#include "data/db/database.h"
#include "support/insertrow.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Diet, WeekdaysAreNumberedFromSundayAsOneToSaturdayAsSeven)
{
    // 2024-03-03 was a Sunday.
    for (int offset = 0; offset < 7; ++offset)
        EXPECT_EQ(diet::weekdayNumber(QDate(2024, 3, 3).addDays(offset)), offset + 1) << offset;
}

TEST(Diet, EveryDayIsTheSevenDaysInOrderAndAWeekdayItsOwnNumber)
{
    EXPECT_EQ(diet::storedDays(0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(diet::storedDays(3), QStringList{"3"});
    EXPECT_EQ(diet::storedDays(7), QStringList{"7"});
    for (const int nothing : {-1, 8}) EXPECT_TRUE(diet::storedDays(nothing).isEmpty()) << nothing;
}

TEST(Diet, AStoredTimeSplitsAtItsColonWithATwoDigitHour)
{
    const struct {
        const char* stored;
        const char* hour;
        const char* minutes;
    } cases[] = {
        {"07:30", "07", "30"}, {"7:30", "07", "30"}, {"18:45", "18", "45"}, {"0:00", "00", "00"},
        {"noon:15", "noon", "15"}, {"0730", "07", "30"}, {"", "", ""}, {"12:", "12", ""},
    };
    for (const auto& c : cases) {
        const diet::TimeOfDay time = diet::splitTime(QString::fromLatin1(c.stored));
        EXPECT_EQ(time.hour, QString::fromLatin1(c.hour)) << c.stored;
        EXPECT_EQ(time.minutes, QString::fromLatin1(c.minutes)) << c.stored;
    }
}

TEST(Diet, ATimeIsStoredWithTwoDigitNumbersAndOtherTextAsTyped)
{
    const struct {
        const char* hour;
        const char* minutes;
        const char* stored;
    } cases[] = {
        {"07", "30", "07:30"}, {"7", "5", "07:05"}, {"23", "45", "23:45"}, {"noon", "15", "noon:15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diet::storedTime(QString::fromLatin1(c.hour), QString::fromLatin1(c.minutes)),
                  QString::fromLatin1(c.stored))
            << c.hour << ":" << c.minutes;
}

TEST(DietProblems, EachMissingEntryIsOneLineInTheFormsOrder)
{
    using diet::Write;
    const diet::FeedingForm full{3, QStringLiteral("07"), QStringLiteral("30"), QStringLiteral("Hay")};
    const auto with = [&full](auto change) {
        diet::FeedingForm form = full;
        change(form);
        return form;
    };
    const QString day = QStringLiteral("Please choose a day");
    const QString feed = QStringLiteral("Please enter a short description of the diet");
    const QString hour = QStringLiteral("Please choose the hour of the feeding");
    const QString minutes = QStringLiteral("Please choose the minutes of the feeding");
    const struct {
        const char* name;
        diet::FeedingForm form;
        Write write;
        QStringList problems;
    } cases[] = {
        {"a weekday, added", full, Write::NewFeedings, {}},
        {"a weekday, updated", full, Write::OneFeeding, {}},
        {"every day, added", with([](diet::FeedingForm& f) { f.day = 0; }), Write::NewFeedings, {}},
        {"every day, updated", with([](diet::FeedingForm& f) { f.day = 0; }), Write::OneFeeding, {day}},
        {"Saturday", with([](diet::FeedingForm& f) { f.day = 7; }), Write::OneFeeding, {}},
        {"no entry", with([](diet::FeedingForm& f) { f.day = -1; }), Write::NewFeedings, {day}},
        {"past the list", with([](diet::FeedingForm& f) { f.day = 8; }), Write::NewFeedings, {day}},
        {"no feed", with([](diet::FeedingForm& f) { f.feed.clear(); }), Write::NewFeedings, {feed}},
        {"a feed of spaces", with([](diet::FeedingForm& f) { f.feed = QStringLiteral("  "); }), Write::NewFeedings, {}},
        {"no hour", with([](diet::FeedingForm& f) { f.hour.clear(); }), Write::OneFeeding, {hour}},
        {"no minutes", with([](diet::FeedingForm& f) { f.minutes.clear(); }), Write::NewFeedings, {minutes}},
        {"nothing", diet::FeedingForm{}, Write::OneFeeding, {day, feed, hour, minutes}},
    };
    for (const auto& c : cases) EXPECT_EQ(diet::problems(c.form, c.write), c.problems) << c.name;
}

class DietRows : public ::testing::Test {
protected:
    // The stored feedings in the order they went in: nameId|day|time|feed.
    QStringList stored()
    {
        QStringList rows;
        db::Statement query = db.connection().prepare(QStringLiteral("SELECT nameId, day, time, feed FROM diet ORDER BY id"));
        while (query.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column) cells << query.text(column);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QString feeding(const char* day, const char* time, const char* feed)
    {
        const std::vector<std::pair<const char*, QString>> columns{{"nameId", QStringLiteral("4")},
                                                                   {"day", QString::fromLatin1(day)},
                                                                   {"time", QString::fromLatin1(time)},
                                                                   {"feed", QString::fromLatin1(feed)}};
        return insertRow(db.connection(), QStringLiteral("diet"), columns);
    }

    BaseVarGuard guard;
    TestDatabase db;
};

TEST_F(DietRows, EveryDayIsSevenRowsAnAnimalAndAWeekdayOneInTheStoredForms)
{
    const diet::SaveOutcome everyDay = diet::insertFeedings(
        db.connection(), User(), {QStringLiteral("9"), QStringLiteral("5")},
        {0, QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("Rex's oats")});
    EXPECT_TRUE(everyDay.saved);
    EXPECT_EQ(everyDay.rows, 14);
    const diet::SaveOutcome tuesday = diet::insertFeedings(
        db.connection(), User(), {QStringLiteral("2")}, {3, QStringLiteral("18"), QStringLiteral("45"), QStringLiteral("Hay")});
    EXPECT_EQ(tuesday.rows, 1);

    QStringList expected;
    for (const char* animal : {"9", "5"})
        for (int day = 1; day <= 7; ++day)
            expected << QStringLiteral("%1|%2|07:05|Rex`s oats").arg(QLatin1String(animal)).arg(day);
    expected << QStringLiteral("2|3|18:45|Hay");
    EXPECT_EQ(stored(), expected);
}

TEST_F(DietRows, AStoredFeedingReadsBackAsTheFormShowsIt)
{
    const struct {
        const char* day;
        const char* time;
        int position;
        const char* hour;
        const char* minutes;
    } cases[] = {
        {"3", "07:30", 3, "07", "30"}, {"7", "7:30", 7, "07", "30"}, {"1", "18:45", 1, "18", "45"},
        {"0", "07:30", -1, "07", "30"}, {"-1", "07:30", -1, "07", "30"}, {"9", "", -1, "", ""},
    };
    for (const auto& c : cases) {
        const QString id = feeding(c.day, c.time, "Hay & Bella`s oats");
        const std::optional<diet::StoredFeeding> read = diet::readFeeding(db.connection(), id);
        ASSERT_TRUE(read) << c.day;
        EXPECT_EQ(read->id, id);
        EXPECT_EQ(read->form.day, c.position) << c.day;
        EXPECT_EQ(read->form.hour, QString::fromLatin1(c.hour)) << c.time;
        EXPECT_EQ(read->form.minutes, QString::fromLatin1(c.minutes)) << c.time;
        EXPECT_EQ(read->form.feed, QStringLiteral("Hay & Bella's oats"));
    }
    EXPECT_FALSE(diet::readFeeding(db.connection(), QStringLiteral("999")));
}

TEST_F(DietRows, AnUpdateRewritesTheDayTimeAndFeedOfItsRowAlone)
{
    const QString edited = feeding("3", "07:30", "Oats");
    const QString other = feeding("5", "12:00", "Water");
    const diet::UpdateOutcome outcome =
        diet::updateFeeding(db.connection(), User(), edited, {6, QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("Owner's hay")});
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(stored(), (QStringList{"4|6|07:00|Owner`s hay", "4|5|12:00|Water"}));
    EXPECT_EQ(diet::readFeeding(db.connection(), other)->form.feed, QStringLiteral("Water"));

    const diet::UpdateOutcome gone = diet::updateFeeding(db.connection(), User(), QStringLiteral("999"), {6, QStringLiteral("07"), QStringLiteral("00"), QStringLiteral("Hay")});
    EXPECT_FALSE(gone.written);
    EXPECT_EQ(gone.failure, QStringLiteral("the record no longer exists"));
}

} // namespace
