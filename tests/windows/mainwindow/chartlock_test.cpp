// The Weight and Produce tabs while another program holds the file: the
// chart's records are read as what it shows changes, where a wait turns the
// event loop safely, and never inside the chart's paint (a wait there painted the
// window again over the painter in use, and the paint went on with a painter
// Qt had ended: a crash). Here the read comes with a comparison clicked on
// the shown tab. One Stop leaves the chart saying the file is in
// use, never "No weights recorded"; a hold that simply ends lets the read go
// on, and the chart draws the records.
#include "mainwindowfixture.h"

#include "base/recordinggraphics.h"
#include "data/db/lockwait.h"
#include "support/casenames.h"
#include "widgets/frmwait.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/weightchart/weightchart.h"

#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

struct ChartTab {
    const char* name;
    int section;
    TabPanel* (*tabs)(frmTree&);
    int page;
    weightChart* (*chart)(frmTree&);
    const char* emptyText;
};

void PrintTo(const ChartTab& tab, std::ostream* os) { *os << tab.name; }

class ChartUnderLock : public MainWindowFixture, public ::testing::WithParamInterface<ChartTab> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        openDatabase();
        bella = QString::number(addAnimal(QStringLiteral("Bella")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET dob = '2024-01-01' WHERE id = ?"), {bella}));
        for (const char* sql : {"INSERT INTO weights (nameId, weightDate, weight) VALUES (?, '2024-02-01', '2')",
                                "INSERT INTO weights (nameId, weightDate, weight) VALUES (?, '2024-03-01', '3')",
                                "INSERT INTO produce (nameId, produceDate, amount) VALUES (?, '2024-02-01', '2')",
                                "INSERT INTO produce (nameId, produceDate, amount) VALUES (?, '2024-03-01', '3')"})
            ASSERT_TRUE(herdConnection().exec(QString::fromLatin1(sql), {bella}));
        window->SetCurrentAnimal(bella);
        ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
        // Each turn of the event loop looks whether the wait stands, and
        // whether the chart's canvas is being painted as it does.
        QObject::connect(&look, &QTimer::timeout, [this] {
            if (!frmWait::isOpen() || !frmWait::instance()->isVisible()) return;
            ++waits;
            if (chart()->picChart->paintingActive()) ++waitsInsidePaint;
            if (stopEveryWait) return QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
            letGo();
        });
        look.start(1);
    }
    void TearDown() override
    {
        look.stop();
        letGo();
        other.close();
        MainWindowFixture::TearDown();
    }

    weightChart* chart() const { return GetParam().chart(*window); }

    // Another program takes the file and writes to it, not committed yet.
    void holdFile()
    {
        ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other.handle(), "UPDATE tree SET callname = 'Bee'", nullptr, nullptr, nullptr), SQLITE_OK);
        held = true;
    }
    void letGo()
    {
        if (!std::exchange(held, false)) return;
        EXPECT_EQ(sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // The tab clicked, then its chart painted on the screen at once.
    void showTab()
    {
        window->chooseTabHeading(GetParam().section);
        TabPanel* tabs = GetParam().tabs(*window);
        if (tabs->value() == GetParam().page) tabs->setValue(0);
        tabs->setValue(GetParam().page);
        chart()->picChart->repaint();
    }
    // A comparison button of the shown chart clicked, then the chart painted
    // at once: the first read of the file since the tab loaded.
    void compare(int button)
    {
        QRadioButton* choice = chart()->optCompare(button);
        // On its round mark: a short caption leaves the middle of the box blank.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
        ASSERT_TRUE(choice->isChecked());
        chart()->picChart->repaint();
    }
    // What the chart draws now, recorded.
    QStringList textsDrawn(int* marks = nullptr) const
    {
        RecordingGraphics g(chart()->picChart->width(), chart()->picChart->height());
        if (GetParam().section == 1) chart()->chartWeights(g);
        else chart()->chartProduce(g);
        if (marks) {
            *marks = 0;
            for (const RecordingGraphics::Item& item : g.items())
                if (item.kind == RecordingGraphics::Kind::Mark) ++*marks;
        }
        return g.texts();
    }

    QString bella;
    db::Connection other;
    bool held = false;
    QTimer look;
    int waits = 0;
    int waitsInsidePaint = 0;
    bool stopEveryWait = false;
};

TEST_P(ChartUnderLock, OneStopLeavesTheChartSayingTheFileIsInUseAndTheNextReadDrawsTheRecords)
{
    showTab();
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    stopEveryWait = true;
    compare(3);
    EXPECT_EQ(waitsInsidePaint, 0) << "a wait stood inside the chart's paint";
    EXPECT_EQ(waits, 1) << "no wait, or a Stop for each read";
    const QStringList stopped = textsDrawn();
    EXPECT_TRUE(stopped.contains(db::lockWait::stoppedWords())) << stopped.join('|').toStdString();
    EXPECT_FALSE(stopped.contains(QLatin1String(GetParam().emptyText))) << "the chart said there were no records";

    // Painted again while the file is still held: what was read is drawn, no wait.
    chart()->picChart->repaint();
    EXPECT_EQ(waits, 1) << "a paint waited for the file";

    letGo();
    QCoreApplication::processEvents(); // the stopped action is over
    stopEveryWait = false;
    compare(0);
    int marks = 0;
    const QStringList drawn = textsDrawn(&marks);
    EXPECT_FALSE(drawn.contains(db::lockWait::stoppedWords())) << drawn.join('|').toStdString();
    EXPECT_FALSE(drawn.contains(QLatin1String(GetParam().emptyText))) << drawn.join('|').toStdString();
    EXPECT_EQ(marks, 2) << "the two records are not drawn";
}

TEST_P(ChartUnderLock, AHoldThatEndsWithoutAStopLetsTheReadGoOnAndTheChartDrawsTheRecords)
{
    showTab();
    holdFile();
    ASSERT_FALSE(HasFatalFailure());
    compare(3);
    EXPECT_GE(waits, 1) << "no wait stood while the file was held";
    EXPECT_EQ(waitsInsidePaint, 0) << "a wait stood inside the chart's paint";
    EXPECT_FALSE(held);
    chart()->picChart->repaint();
    int marks = 0;
    const QStringList drawn = textsDrawn(&marks);
    EXPECT_FALSE(drawn.contains(db::lockWait::stoppedWords())) << drawn.join('|').toStdString();
    EXPECT_EQ(marks, 2) << drawn.join('|').toStdString();
}

const ChartTab chartTabs[] = {
    {"weight chart", 1, [](frmTree& w) -> TabPanel* { return w.healthSection().TabStripHealth; }, 2,
     [](frmTree& w) { return w.healthSection().picChart; }, "No weights recorded"},
    {"produce chart", 3, [](frmTree& w) -> TabPanel* { return w.financeSection().TabStripFinance; }, 3,
     [](frmTree& w) { return w.financeSection().produceChart; }, "No produce recorded"},
};

INSTANTIATE_TEST_SUITE_P(Tabs, ChartUnderLock, ::testing::ValuesIn(chartTabs), caseNames::Printed{});

} // namespace
