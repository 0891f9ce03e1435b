// The heat cycles the Heat Cycle page lists, read without the window: which
// cycles each option lists and in which order, the odd dates a file may
// hold, and each cycle's dates, female and her own cycle.
#include "data/lists/heats.h"

#include "breedingfixture.h"

namespace {

using lists::heats::Filter;
using lists::heats::HeatCycle;
using lists::heats::Request;

class HeatsList : public BreedingListFixture {
protected:
    QString cycle(const QString& female, const QVariant& proestrus)
    {
        return row("heat", {{"nameId", female}, {"proestrusDate", proestrus}});
    }
};

TEST_F(HeatsList, EachOptionListsItsCyclesNewestFirstAndLogsAnUnreadableStartItLeavesOut)
{
    const QString bella = row("tree", {{"name", "Bella"}, {"prefix", "Oak"}, {"sex", "female"}});
    const QString cleo = row("tree", {{"name", "Cleo"}, {"sex", "female"}});
    const QString out = cycle(bella, "2023-06-10");
    const QString in = cycle(cleo, "2023-06-11");
    const QString recent = cycle(bella, "2024-05-01 07:30:00");
    cycle(bella, QString()); // never listed
    cycle(cleo, QVariant());
    const QString broken = cycle(cleo, "2024-13-45");
    const QString gone = cycle(QStringLiteral("999"), "2024-02-02");
    const QString shown = cycle(bella, "15/03/2024"); // a date in display form
    const QString shownBefore = cycle(bella, "01/06/2023"); // one before the last twelve months

    struct Case {
        const char* what;
        Filter filter;
        QString animal;
        QStringList ids;
        QStringList females;
        QStringList logged;
    };
    const Case cases[] = {
        {"the last twelve months", Filter::LastTwelveMonths, {}, {recent, gone, in, shown},
         {"Oak Bella", "", "Cleo", "Oak Bella"}, {broken}},
        {"all", Filter::All, {}, {broken, recent, gone, in, out, shown, shownBefore},
         {"Cleo", "Oak Bella", "", "Cleo", "Oak Bella", "Oak Bella", "Oak Bella"}, {}},
        {"one female's", Filter::Animal, bella, {recent, out, shown, shownBefore},
         {"Oak Bella", "Oak Bella", "Oak Bella", "Oak Bella"}, {}},
        {"another's, an unreadable date too", Filter::Animal, cleo, {broken, in}, {"Cleo", "Cleo"}, {}},
        {"a female no animal is", Filter::Animal, "999", {gone}, {""}, {}},
        {"no female", Filter::Animal, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Error::clearLog();
        Request request;
        request.filter = c.filter;
        request.animalId = c.animal;
        request.now = now;
        QStringList ids;
        QStringList females;
        for (const HeatCycle& listed : lists::heats::cycles(connection(), request)) {
            ids << listed.id;
            females << listed.female.titleName();
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(females, c.females);
        EXPECT_EQ(loggedIds(QStringLiteral("frmTree.fillHeatList: Heat record ")), c.logged);
    }
}

TEST_F(HeatsList, ACycleCarriesItsFourDatesItsFemaleAndHerOwnCycle)
{
    const QString dora = row("tree", {{"name", stored("Dora's")}, {"sex", "female"}, {"cycle", "9.9.60.30"}});
    const QString id = row("heat", {{"nameId", dora},
                                    {"proestrusDate", "2024-03-01"},
                                    {"estrusDate", "2024-03-10"},
                                    {"diestrusDate", ""},
                                    {"anestrusDate", "2024-05-22"}});
    Request request;
    request.filter = Filter::All;
    request.now = now;
    const std::vector<HeatCycle> cycles = lists::heats::cycles(connection(), request);
    ASSERT_EQ(cycles.size(), 1u);
    HeatCycle expected;
    expected.id = id;
    expected.dates = {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-10"), QString(),
                      QStringLiteral("2024-05-22")};
    expected.female = {"", "Dora's", "", true};
    expected.cycle = QStringLiteral("9.9.60.30");
    EXPECT_EQ(cycles[0], expected);
}

TEST_F(HeatsList, ARefusedQueryIsLoggedUnderTheFillsName)
{
    ASSERT_TRUE(connection().exec(QStringLiteral("DROP TABLE heat")));
    Request request;
    request.filter = Filter::All;
    EXPECT_TRUE(lists::heats::cycles(connection(), request).empty());
    EXPECT_TRUE(logText().contains(QStringLiteral("frmTree.fillHeatList: "))) << logText().toStdString();
}

} // namespace
