// The Breeding section's Heat Cycle page, driven through the real window.

#include "breedingfixture.h"

#include "data/db/errorlog.h"
#include "support/scriptedmessages.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QFile>
#include <QSignalSpy>

namespace {

class HeatTab : public BreedingFixture {
protected:
    void SetUp() override
    {
        BreedingFixture::SetUp();
        settings({{"proestrus", "9"}, {"estrus", "9"}, {"diestrus", "60.5"}, {"anestrus", "150.9"}});
    }

    RecordList* list() const { return section().lstHeat; }

    QString cycle(const QString& female, const QString& proestrus, const QString& anestrus = QString())
    {
        return row("heat", {{"nameId", female},
                            {"proestrusDate", proestrus},
                            {"estrusDate", QString()},
                            {"diestrusDate", QString()},
                            {"anestrusDate", anestrus}});
    }
};

TEST_F(HeatTab, WithoutTheFourStageLengthsItShowsTwoNoticeRowsAndAddSaysWhy)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    cycle(bella, QStringLiteral("2024-05-01"));
    settings({{"diestrus", " "}});
    showPage(0);

    ASSERT_EQ(list()->rowCount(), 2);
    QStringList first(11, QString());
    first[5] = QStringLiteral("List requires default Heat intervals");
    QStringList second(11, QString());
    second[5] = QStringLiteral("to be entered in SETTINGS");
    EXPECT_EQ(rowCells(list(), 0), first);
    EXPECT_EQ(rowCells(list(), 1), second);
    clickRow(list(), 0, 5);
    EXPECT_EQ(section().currentHeatId, QString());

    ScriptedMessages messages;
    window->recordBar().btnGenericAdd->click();
    EXPECT_EQ(messages.texts(), QStringList{"Please enter numeric values in SETTINGS for the number of days for the "
                                            "four stages of the heat cycle."});
    EXPECT_EQ(window->editWindows().find(QStringLiteral("frmAddHeat")), nullptr);
}

// The notices stand whole in the name column, not cut at its edge, in the
// window's own text size.
TEST_F(HeatTab, TheNoticeRowsAreNotCutAtTheNameColumnsEdge)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    cycle(bella, QStringLiteral("2024-05-01"));
    settings({{"diestrus", " "}});
    showPage(0);
    ASSERT_EQ(list()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QString notice = list()->cell(row, 5);
        SCOPED_TRACE(notice.toStdString());
        EXPECT_GT(list()->columnWidth(5), list()->fontMetrics().horizontalAdvance(notice));
    }
}

TEST_F(HeatTab, EachOptionListsItsCyclesNewestFirstWithTheYearBackCountedFromMidnight)
{
    const QString bella = animal({{"name", "Bella"}, {"prefix", "Oak"}, {"sex", "female"}});
    const QString cleo = animal({{"name", "Cleo"}, {"sex", "female"}});
    const QString out = cycle(bella, QStringLiteral("2023-06-10"));
    const QString in = cycle(cleo, QStringLiteral("2023-06-11"));
    const QString recent = cycle(bella, QStringLiteral("2024-05-01"));
    cycle(bella, QString());
    const QString broken = cycle(cleo, QStringLiteral("2024-13-45"));
    const QString gone = cycle(QStringLiteral("999"), QStringLiteral("2024-02-02"));
    struct Case {
        const char* what;
        QString current;
        int option;
        QStringList ids;
        QStringList names;
    };
    const Case cases[] = {
        {"no animal: the last twelve months; a date that cannot be read is left out", QString(), 0,
         {recent, gone, in}, {"Oak Bella", "", "Cleo"}},
        {"all records", QString(), 1, {broken, recent, gone, in, out}, {"Cleo", "Oak Bella", "", "Cleo", "Oak Bella"}},
        {"the current animal's", bella, 2, {recent, out}, {"Oak Bella", "Oak Bella"}},
        {"no entry chosen: the current animal's", cleo, -1, {broken, in}, {"Cleo", "Cleo"}},
        {"no animal, no entry: none", QString(), -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showPage(0, c.current);
        section().fillHeatList(c.option);
        EXPECT_EQ(column(list(), 0), c.ids);
        EXPECT_EQ(column(list(), 5), c.names);
    }
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(("Heat record " + broken + " has no readable proestrus date").toUtf8()));
}

TEST_F(HeatTab, TheLoaderChoosesTheCurrentAnimalsCyclesAndFillsOnce)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    cycle(bella, QStringLiteral("2024-05-01"));
    QSignalSpy fills(list()->model(), &QAbstractItemModel::modelReset);

    showPage(0, bella);
    EXPECT_EQ(section().cboHeatOptions->currentIndex(), 2);
    EXPECT_EQ(section().cboHeatOptions->currentText(), QStringLiteral("Heat Record  - Bella"));
    const qsizetype afterLoad = fills.count();
    fills.clear();
    section().LoadBreedsHeat();
    EXPECT_EQ(fills.count(), 1) << "one fill per load";
    EXPECT_GE(afterLoad, 1);

    showPage(0);
    EXPECT_EQ(section().cboHeatOptions->count(), 2);
    EXPECT_EQ(section().cboHeatOptions->currentIndex(), 0);
    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Heat"));
}

TEST_F(HeatTab, TheNextCycleCountsEachFemalesOwnAnestrusElseTheBreeders)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    const QString cleo = animal({{"name", "Cleo"}, {"sex", "female"}, {"cycle", "9.9.60.30"}});
    const QString dora = animal({{"name", "Dora"}, {"sex", "female"}, {"cycle", "9.9.60"}});
    cycle(bella, QStringLiteral("2024-05-01"), QStringLiteral("2024-05-22"));
    cycle(cleo, QStringLiteral("2024-04-01"), QStringLiteral("2024-05-22"));
    cycle(dora, QStringLiteral("2024-03-01"), QStringLiteral("2024-05-22"));
    cycle(dora, QStringLiteral("2024-02-01"), QString());

    // The current animal's own length reaches no other female's row.
    showPage(0, cleo);
    section().fillHeatList(1);
    EXPECT_EQ(column(list(), 9), (QStringList{"22/05/2024", "22/05/2024", "22/05/2024", ""}));
    EXPECT_EQ(column(list(), 10), (QStringList{"19/10/2024", "21/06/2024", "19/10/2024", ""}));
    EXPECT_EQ(column(list(), 1), (QStringList{"2024-05-01", "2024-04-01", "2024-03-01", "2024-02-01"}));
    EXPECT_EQ(column(list(), 6), (QStringList{"01/05/2024", "01/04/2024", "01/03/2024", "01/02/2024"}));
}

TEST_F(HeatTab, HeadingsSortTheDatesByTheirStoredDatesEachColumnKeepingItsDirection)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    const QString cleo = animal({{"name", "Cleo"}, {"sex", "female"}});
    const QString december = cycle(bella, QStringLiteral("2023-12-15"));
    const QString january = cycle(cleo, QStringLiteral("2024-01-02"));
    showPage(0);
    section().fillHeatList(1);
    ASSERT_EQ(column(list(), 0), (QStringList{january, december}));

    struct Press {
        int column;
        QStringList ids;
    };
    const Press presses[] = {
        {6, {december, january}},  // Proestrus: by date, not by "02/01/2024" before "15/12/2023"
        {6, {january, december}},  // again: reversed
        {10, {december, january}}, // Next Cycle sorts the proestrus dates too, reversing them once more
        {5, {december, january}},  // the name column by itself (Bella, Cleo), ascending at its first press
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.column);
        pressHeading(list(), press.column);
        EXPECT_EQ(column(list(), 0), press.ids);
    }
}

TEST_F(HeatTab, ARowClickChoosesTheCycleAndItsButtonsAndADoubleClickEditsIt)
{
    const QString bella = animal({{"name", "Bella"}, {"sex", "female"}});
    cycle(bella, QStringLiteral("2024-05-01"));
    const QString chosen = cycle(bella, QStringLiteral("2024-05-20"));
    showPage(0, bella);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericCalendar", "btnGenericExport", "btnGenericPdf",
                                            "btnGenericPrint", "btnGenericHtmlList"}));

    clickRow(list(), 0, 6);
    EXPECT_EQ(section().currentHeatId, chosen);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericCalendar",
                                            "btnGenericExport", "btnGenericPdf", "btnGenericPrint"}));

    doubleClickRow(list(), 0, 6);
    auto* heat = editwindows::EditWindowRegistry::asEditWindow(window->editWindows().find(QStringLiteral("frmAddHeat")));
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(heat->rowId(), chosen);
    heat->close();
    EXPECT_EQ(section().currentHeatId, chosen) << "the refilled list chose the cycle again";
    EXPECT_EQ(list()->selectedRows(), QList<int>{0});
}

} // namespace
