// The Diet page's feedings on the data layer alone: which feedings each
// filter lists, in the order of the day, the time descending and the id, and
// the texts and animal each brings.
#include "data/lists/diet.h"

#include "listfixture.h"

namespace {

using lists::diet::Feeding;
using lists::diet::Filter;

class ListsDiet : public ListFixture {
protected:
    QString feeding(const QString& nameId, const char* day, const char* time, const QString& feed = "Hay")
    {
        return insert("diet", {{"nameId", nameId}, {"day", day}, {"time", time}, {"feed", validate::rma(feed)}});
    }
    QStringList ids(Filter filter, const QString& animalId)
    {
        QStringList listed;
        for (const Feeding& row : lists::diet::feedings(connection(), filter, animalId, monday))
            listed << QString::number(row.id);
        return listed;
    }

    const QDate monday{2024, 6, 17}; // stored as day "2"
};

TEST_F(ListsDiet, EachFilterListsItsFeedingsByDayThenLatestTimeThenId)
{
    const QString bella = animal("Bella", "Oak");
    const QString rex = animal("Rex");
    const QString bellaToday = feeding(bella, "2", "08:00");
    const QString bellaSunday = feeding(bella, "1", "08:00");
    const QString rexToday = feeding(rex, "2", "09:00");
    const QString rexTodayAgain = feeding(rex, "2", "09:00");
    const QString rexSaturday = feeding(rex, "7", "18:30");
    const struct {
        const char* what;
        Filter filter;
        QString animal;
        QStringList ids;
    } cases[] = {
        {"the animal today", Filter::AnimalToday, bella, {bellaToday}},
        {"the animal's week", Filter::AnimalWeek, bella, {bellaSunday, bellaToday}},
        {"another animal's week", Filter::AnimalWeek, rex, {rexToday, rexTodayAgain, rexSaturday}},
        {"every animal today", Filter::EveryAnimalToday, QString(), {rexToday, rexTodayAgain, bellaToday}},
        {"every feeding", Filter::All, QString(),
         {bellaSunday, rexToday, rexTodayAgain, bellaToday, rexSaturday}},
        {"an animal without feedings", Filter::AnimalWeek, QStringLiteral("99"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ids(c.filter, c.animal), c.ids);
    }
}

TEST_F(ListsDiet, AFeedingBringsItsTextsAsWrittenAndItsAnimal)
{
    const QString rex = animal("Rex", "O'Hara", "2020-01-01", "B'2");
    feeding(rex, "4", "07:15", "Pellets & greens");
    feeding(QStringLiteral("77"), "4", "07:00", "For an animal gone");

    const std::vector<Feeding> rows = lists::diet::feedings(connection(), Filter::All, QString(), monday);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].day, QStringLiteral("4"));
    EXPECT_EQ(rows[0].time, QStringLiteral("07:15"));
    EXPECT_EQ(rows[0].feed, QStringLiteral("Pellets & greens"));
    ASSERT_NE(rows[0].animal, nullptr);
    EXPECT_EQ(rows[0].animal->name(), QStringLiteral("Rex"));
    EXPECT_EQ(rows[0].animal->prefix(), QStringLiteral("O'Hara"));
    EXPECT_EQ(rows[0].animal->cage(), QStringLiteral("B'2"));
    EXPECT_EQ(rows[0].animal->dob(), QStringLiteral("2020-01-01"));
    EXPECT_EQ(rows[1].animal, nullptr) << "no tree row has the stored id";
    EXPECT_EQ(rows[1].feed, QStringLiteral("For an animal gone"));
}

} // namespace
