// The chart's records are read once per state and read again after a write
// to the chart's tables: a slider step or a repaint reads nothing.

#include "chartfixture.h"

#include "base/textnumbers.h"

#include "engine/charts/chartpoints.h"
#include "support/locale_guard.h"

#include <functional>

namespace {

using charts::Mode;

class ChartPoints : public ChartFixture {
protected:
    size_t marks(const charts::ChartState& shown)
    {
        return record(shown).itemsOf(RecordingGraphics::Kind::Mark).size();
    }
    // A weighing written by another connection: the program's connection
    // does not see the write, so only a new read shows it.
    void weighBehindTheChart(const QString& id)
    {
        db::Connection other;
        ASSERT_TRUE(other.open(database.path(), TestDatabase::key));
        ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weight) VALUES (?, ?, '7')"),
                               {id, QStringLiteral("2024-03-01")}));
    }
};

TEST_F(ChartPoints, KeptUntilTheStateOrTheChartsTablesChange)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("2"));
    charts::ChartState shown = state(Mode::Weight, bella, QStringLiteral("current"));
    ASSERT_EQ(marks(shown), 1u);

    struct Step {
        const char* what;
        std::function<void()> act;
        size_t marks;
    };
    const Step steps[] = {
        // Not read again: what is drawn stays as it was read.
        {"a write the program did not make", [&] { weighBehindTheChart(bella); }, 1},
        {"a slider step", [&] { shown.span = 300; }, 1},
        {"a write to another table", [&] { database.exec(QStringLiteral("INSERT INTO recent (nameId) VALUES ('9')")); },
         1},
        {"the foreground colour", [&] { shown.foreColor = Qt::white; }, 1},
        // Read again.
        {"a write to the tree", [&] { database.exec(QStringLiteral("UPDATE tree SET name = name")); }, 2},
        {"another weighing", [&] { weigh(bella, QStringLiteral("2024-04-01"), QStringLiteral("3")); }, 3},
        {"pregnant weighings shown", [&] { shown.pregnantShown = true; }, 3},
        {"every weighing deleted at once", [&] { database.exec(QStringLiteral("DELETE FROM weights")); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(marks(shown), step.marks);
    }
}

TEST_F(ChartPoints, AllRecordsAreKeptAcrossSubjects)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    const QString daisy = animal(QStringLiteral("Daisy"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("2"));
    weigh(daisy, QStringLiteral("2024-01-01"), QStringLiteral("3"));
    ASSERT_EQ(marks(state(Mode::Weight, bella, QStringLiteral("compareAll"))), 2u);
    weighBehindTheChart(daisy);
    // Another subject over the same records: picked out of the kept rows.
    const RecordingGraphics g = record(state(Mode::Weight, daisy, QStringLiteral("compareAll")));
    size_t reds = 0;
    for (const auto& mark : g.itemsOf(RecordingGraphics::Kind::Mark)) reds += mark.colour == QColor(255, 0, 0);
    EXPECT_EQ(g.itemsOf(RecordingGraphics::Kind::Mark).size(), 2u);
    EXPECT_EQ(reds, 1u);
    // Its own set is read afresh.
    EXPECT_EQ(marks(state(Mode::Weight, daisy, QStringLiteral("current"))), 2u);
}

// Weighings are stored with a point (decimal pounds) or as typed in a single
// box: each charts at its own value on a desktop that writes a decimal comma
// as on one that writes a point.
TEST_F(ChartPoints, AStoredWeightChartsAtItsValueOnEveryDesktop)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    struct Case {
        QLocale::Language language;
        QLocale::Country country;
        const char* stored;
        double value;
    };
    const Case cases[] = {
        {QLocale::German, QLocale::Germany, "2.59375", 2.59375},
        {QLocale::German, QLocale::Germany, "2,4", 2.4},
        {QLocale::German, QLocale::Germany, "1.234,5", 1234.5},
        {QLocale::German, QLocale::Germany, "12", 12},
        {QLocale::English, QLocale::UnitedKingdom, "2.59375", 2.59375},
        {QLocale::English, QLocale::UnitedKingdom, "1,234.5", 1234.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const LocaleGuard desktop{QLocale(c.language, c.country)};
        database.exec(QStringLiteral("DELETE FROM weights"));
        weigh(bella, QStringLiteral("2024-01-01"), QString::fromLatin1(c.stored));
        const charts::ChartPoints read =
            charts::readPoints(database.connection(), state(Mode::Weight, bella, QStringLiteral("current")));
        ASSERT_EQ(read.points.size(), 1);
        EXPECT_DOUBLE_EQ(read.points.front().y(), c.value);
        EXPECT_DOUBLE_EQ(read.firstValue, c.value);
    }
}

// Amounts with a decimal point, read directly, come out to the last bit as the
// program reads a stored number; other forms still go its way.
TEST_F(ChartPoints, DecimalAmountsReadExactlyAsStoredNumbersAre)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    const char* const stored[] = {"2.5",  "0.1", "9.75", "007.50", "0.30000000000000004", "123456789.123456789",
                                  "1.",   ".5",  "1.2.3", " 4.5", "4.5 ", "-2.25", "1e3", "40"};
    const LocaleGuard desktop{QLocale(QLocale::German, QLocale::Germany)};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        database.exec(QStringLiteral("DELETE FROM weights"));
        weigh(bella, QStringLiteral("2024-01-01"), QString::fromLatin1(text));
        const charts::ChartPoints read =
            charts::readPoints(database.connection(), state(Mode::Weight, bella, QStringLiteral("current")));
        ASSERT_EQ(read.points.size(), 1);
        EXPECT_EQ(read.points.front().y(), textnumbers::storedReading(QString::fromLatin1(text)));
    }
}

} // namespace
