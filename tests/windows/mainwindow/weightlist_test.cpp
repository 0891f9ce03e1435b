// The Weight page of the real main window: what each option lists, the
// weight in the settings' unit, the order by date and time, the chart's
// comparison, clicks on the list.
#include "healthfixture.h"

#include "base/mysystem_dates.h"
#include "data/db/user.h"
#include "windows/weightchart/weightchart.h"

namespace {

class WeightList : public HealthFixture {
protected:
    void SetUp() override
    {
        HealthFixture::SetUp();
        bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"), QStringLiteral("2024-01-01"));
        rex = animal(QStringLiteral("Rex"));
    }
    QString weighing(const QString& nameId, const QString& date, const QString& time, const QString& weight,
                     const QString& pregnant = QStringLiteral("False"))
    {
        return insert(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight, pregnant, notes) "
                                     "VALUES (?, ?, ?, ?, ?, 'fed`s')"),
                      {nameId, date, time, weight, pregnant});
    }
    RecordList* list() const { return health().lstWeight; }
    QStringList listed() const { return column(list(), 0); }

    QString bella;
    QString rex;
};

TEST_F(WeightList, EachOptionListsItsWeighingsAndSetsTheChartsComparison)
{
    const QString old = weighing(bella, QStringLiteral("2023-05-01"), QString(), QStringLiteral("1"));
    const QString recent = weighing(bella, QStringLiteral("2024-05-01"), QString(), QStringLiteral("2"));
    const QString other = weighing(rex, QStringLiteral("2024-02-01"), QString(), QStringLiteral("3"));
    const QString undated = weighing(rex, QString(), QString(), QStringLiteral("4"));
    showPage(bella, 2);
    weightChart* chart = health().picChart;
    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Weights"));
    EXPECT_EQ(health().cboWeightOptions->currentText(), QStringLiteral("Records containing Oak Bella"));
    EXPECT_EQ(chart->subjectAnimalId(), bella);
    EXPECT_EQ(chart->mode(), QStringLiteral("weight"));
    health().cboYearWeight->setCurrentText(QStringLiteral("2024"));

    const struct {
        int option;
        QStringList ids;
        bool nameShown;
        bool yearShown;
        const char* comparison;
    } cases[] = {
        {0, {recent, old}, false, false, "current"},
        {1, {recent, other, old, undated}, true, false, "compareAll"},
        {2, {recent, other}, true, true, "current"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        health().cboWeightOptions->setCurrentIndex(c.option);
        EXPECT_EQ(listed(), c.ids);
        EXPECT_EQ(!list()->isColumnHidden(1), c.nameShown);
        EXPECT_EQ(health().cboYearWeight->isVisibleTo(window), c.yearShown);
        EXPECT_EQ(chart->searchCriteria(), QLatin1String(c.comparison));
        EXPECT_EQ(chart->optCompare(c.comparison == QLatin1String("current") ? 0 : 3)->isChecked(), true);
    }
    EXPECT_EQ(column(list(), 1), (QStringList{"Oak Bella", "Rex"}));

    // Without an animal the page opens on every weighing.
    showPage(QString(), 2);
    EXPECT_EQ(health().cboWeightOptions->currentIndex(), 1);
    EXPECT_EQ(health().cboWeightOptions->itemText(0), QStringLiteral("Choose a name from the Search list"));
    EXPECT_EQ(listed(), (QStringList{recent, other, old, undated}));
}

TEST_F(WeightList, TheWeightShowsInPoundsAndOuncesOrAsStored)
{
    const struct {
        const char* stored;
        const char* pounds;
    } cases[] = {
        {"2.5", "2 lb 8 oz"}, {"0.99", "15 oz"}, {"0.5", "8 oz"}, {"1", "1 lb 0 oz"},
        {"x", "0 oz"},        {"", "0 oz"},      {"-2.5", "2 lb 8 oz"},
    };
    for (const auto& c : cases) weighing(bella, QStringLiteral("2024-05-01"), QString(), QString::fromLatin1(c.stored));
    for (const bool pounds : {true, false}) {
        SCOPED_TRACE(pounds);
        herdSettings().weightMeasure = pounds ? QStringLiteral("pounds and ounces") : QStringLiteral("kilograms");
        showPage(bella, 2);
        QStringList expected;
        for (const auto& c : cases) expected << QString::fromLatin1(pounds ? c.pounds : c.stored);
        EXPECT_EQ(column(list(), 5), expected);
    }
}

TEST_F(WeightList, RowsRunNewestFirstByDateAndTimeAndShowTheirCells)
{
    const QString untimed = weighing(bella, QStringLiteral("2024-05-01"), QString(), QStringLiteral("1"));
    const QString timed = weighing(bella, QStringLiteral("2024-05-01"), QStringLiteral("14:30"), QStringLiteral("1"),
                                   QStringLiteral("true"));
    const QString morning = weighing(bella, QStringLiteral("2024-05-01"), QStringLiteral("9:05"), QStringLiteral("1"));
    const QString birth = weighing(bella, QStringLiteral("2024-01-01"), QString(), QStringLiteral("1"));
    const QString later = weighing(bella, QStringLiteral("2024-06-01"), QString(), QStringLiteral("1"));
    const QString gone = weighing(QStringLiteral("77"), QStringLiteral("2023-06-01"), QString(), QStringLiteral("1"));
    showPage(bella, 2);
    health().cboWeightOptions->setCurrentIndex(1);
    EXPECT_EQ(listed(), (QStringList{later, timed, morning, untimed, birth, gone}));

    const QString day = mysystem::convSqlToShortDate(QStringLiteral("2024-05-01"));
    EXPECT_EQ(list()->cell(1, 2), QStringLiteral("2024-05-01 14:30:00"));
    EXPECT_EQ(list()->cell(1, 3), day + QStringLiteral("  (14:30)"));
    EXPECT_EQ(list()->cell(3, 3), day);
    EXPECT_EQ(list()->cell(3, 2), QStringLiteral("2024-05-01 "));
    EXPECT_EQ(column(list(), 6), (QStringList{"", "yes", "", "", "", ""}));
    EXPECT_EQ(list()->cell(1, 7), QStringLiteral("fed's"));
    EXPECT_EQ(list()->cell(4, 4), QStringLiteral("Birth"));
    EXPECT_EQ(list()->cell(5, 4), QStringLiteral("No DOB"));

    // The Date heading shows the oldest first, then the newest again.
    clickHeading(list(), 3);
    EXPECT_EQ(listed(), (QStringList{gone, birth, untimed, morning, timed, later}));
    clickHeading(list(), 3);
    EXPECT_EQ(listed(), (QStringList{later, timed, morning, untimed, birth, gone}));
}

TEST_F(WeightList, ARowClickChoosesTheWeighingAndShowsItsButtons)
{
    weighing(bella, QStringLiteral("2024-05-01"), QString(), QStringLiteral("1"));
    const QString older = weighing(bella, QStringLiteral("2024-04-01"), QString(), QStringLiteral("1"));
    showPage(bella, 2);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericPdf", "btnGenericExport", "btnGenericPrint",
                                            "btnGenericPdfChart", "btnGenericHtmlList"}));
    clickRow(list(), 1, 4);
    EXPECT_EQ(health().currentWeightId, older);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericPdf",
                                            "btnGenericPrint"}));
}

} // namespace
