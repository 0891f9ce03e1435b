// The chart's records are read once per state and read again after a write
// to the chart's tables: a slider step or a repaint reads nothing.

#include "chartfixture.h"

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

} // namespace
