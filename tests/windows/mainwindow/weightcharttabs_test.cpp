// The Weight and Produce tabs give their charts mode, subject and comparison
// when they load; the two charts keep their own.

#include "mainwindowfixture.h"

#include "data/animals/animal.h"
#include "windows/weightchart/weightchart.h"

namespace {

class WeightChartTabs : public MainWindowFixture {};

TEST_F(WeightChartTabs, EachTabLoadsItsOwnChartAndTheTwoStayApart)
{
    openDatabase();
    const QString bella = QString::number(addAnimal(QStringLiteral("Bella")));
    window->SetCurrentAnimal(bella);
    ASSERT_TRUE(publicVar.A && publicVar.A->id == bella);
    weightChart* weights = window->healthSection().picChart;
    weightChart* produce = window->financeSection().produceChart;

    struct Case {
        int section;
        TabPanel* (*tabs)(frmTree&);
        int page;
        weightChart* chart;
        const char* mode;
    };
    const Case cases[] = {
        {1, [](frmTree& w) { return w.healthSection().TabStripHealth; }, 2, weights, "weight"},
        {3, [](frmTree& w) { return w.financeSection().TabStripFinance; }, 3, produce, "produce"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        c.chart->optCompare(3)->setChecked(true);
        window->chooseTabHeading(c.section);
        c.tabs(*window)->setValue(c.page);
        EXPECT_EQ(c.chart->mode(), QLatin1String(c.mode));
        EXPECT_EQ(c.chart->subjectAnimalId(), bella);
        EXPECT_EQ(c.chart->searchCriteria(), QStringLiteral("current"));
        EXPECT_TRUE(c.chart->optCompare(0)->isChecked());
        EXPECT_EQ(c.chart->optCompare(0)->text(), QStringLiteral("Bella"));
    }

    weights->optCompare(3)->setChecked(true);
    EXPECT_EQ(weights->searchCriteria(), QStringLiteral("compareAll"));
    EXPECT_EQ(produce->searchCriteria(), QStringLiteral("current"));
    produce->optCompare(2)->setChecked(true);
    EXPECT_EQ(weights->searchCriteria(), QStringLiteral("compareAll"));
    EXPECT_TRUE(weights->optCompare(3)->isChecked());
    EXPECT_TRUE(produce->optCompare(2)->isChecked());
    EXPECT_EQ(weights->mode(), QStringLiteral("weight"));

    // The product chosen on the Produce tab is the produce chart's.
    window->financeSection().cboProduce->setEditText(QStringLiteral("Wool"));
    EXPECT_EQ(produce->product(), QStringLiteral("Wool"));
    EXPECT_TRUE(weights->product().isEmpty());
}

} // namespace
