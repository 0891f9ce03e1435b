// Actions of the main window whose wait for another program's hold of the
// file the user stopped: one Stop ends the action (nothing stored, no window
// opened, the page as it was or a line saying the file is in use, the words
// once), and once the file is let go of the same action works.
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/programsettings.h"
#include "engine/charts/chartmodel.h"
#include "support/casenames.h"
#include "support/otherprogram.h"
#include "support/scriptedmessages.h"
#include "widgets/ccpedigree.h"
#include "widgets/descendantstable.h"
#include "widgets/descendantstreeview.h"
#include "widgets/lineageviews.h"

#include <QApplication>

#include <functional>
#include <optional>

namespace {

enum AnimalTab { IndividualTab = 0, JournalTab = 1, TreeTab = 2, DescendantsTab = 3 };

class StoppedActions : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        openDatabase();
        other.emplace(herdConnection().path(), programSettings::databaseKey());
    }
    void TearDown() override
    {
        other.reset();
        QCoreApplication::processEvents();
        MainWindowFixture::TearDown();
    }

    // Runs `action` behind the hold, Stop pressed at each wait for the file;
    // how many waits stood.
    int stopped(const std::function<void()>& action)
    {
        (void)other->takeWaitsSeen();
        {
            const StopPressed pressing(*other);
            action();
        }
        return other->takeWaitsSeen();
    }
    void letGo()
    {
        other->letGo();
        QCoreApplication::processEvents();  // the stopped action is over
    }

    std::optional<OtherProgram> other;
};

// The record bar's Add on a tab whose window reads its lists as it opens.
struct AddRoad {
    const char* name;
    int tab;                 // of the Animal section
    const char* windowName;  // the window Add opens
};

void PrintTo(const AddRoad& road, std::ostream* os) { *os << road.name; }

class StoppedAdd : public StoppedActions, public ::testing::WithParamInterface<AddRoad> {
protected:
    // Whether a window of that name stands on screen.
    static bool windowShown(const char* name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QWidget* shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QLatin1String(name) && shown->isVisible()) return true;
        return false;
    }
    void add() { QTest::mouseClick(window->recordBar().btnGenericAdd, Qt::LeftButton); }
};

TEST_P(StoppedAdd, OneStopOpensNoWindowSaysTheFileIsInUseOnceAndAddWorksOnceItIsLetGo)
{
    const QString id = QString::number(addAnimal(QStringLiteral("Bella")));
    window->SetCurrentAnimal(id);
    window->animalSection().tabstripIndividual->setValue(GetParam().tab);
    window->refreshTab();
    other->hold();
    ASSERT_FALSE(HasFatalFailure());
    ScriptedMessages msgs;
    EXPECT_EQ(stopped([this] { add(); }), 1) << "a Stop for each statement of the opening";
    EXPECT_EQ(msgs.texts(), QStringList{db::lockWait::stoppedWords()});
    EXPECT_FALSE(windowShown(GetParam().windowName)) << "a window opened after the Stop";

    letGo();
    add();
    EXPECT_TRUE(windowShown(GetParam().windowName));
    EXPECT_EQ(msgs.texts(), QStringList{db::lockWait::stoppedWords()});
}

const AddRoad addRoads[] = {
    {"an animal", IndividualTab, "frmAddRecord"},
    {"a journal entry", JournalTab, "frmJournal"},
};

INSTANTIATE_TEST_SUITE_P(Roads, StoppedAdd, ::testing::ValuesIn(addRoads), caseNames::Printed{});

} // namespace

namespace {

// ---- The lineage pages ----

enum class Page { Chart, DescendantsTable, DescendantsTree, Ancestors };

class StoppedLineage : public StoppedActions {
protected:
    void SetUp() override
    {
        StoppedActions::SetUp();
        if (HasFatalFailure()) return;
        const QString sire = add(QStringLiteral("Duke"));
        const QString dam = add(QStringLiteral("Daisy"));
        bella = add(QStringLiteral("Bella"), sire, dam);
        add(QStringLiteral("Kip"), QString(), bella);
        add(QStringLiteral("Kit"), QString(), bella);
        oak = add(QStringLiteral("Oak"));
    }
    QString add(const QString& name, const QString& father = {}, const QString& mother = {})
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, fatherId, motherId) VALUES (?, ?, ?)"),
                                          {name, father, mother}));
        return QString::number(herdConnection().lastInsertId());
    }
    AnimalSection& section() { return window->animalSection(); }
    void show(const QString& id, Page page)
    {
        window->SetCurrentAnimal(id);
        turnTo(page);
        if (page == Page::Chart) return;
        const size_t view = page == Page::DescendantsTable ? 0 : page == Page::DescendantsTree ? 1 : 2;
        if (!section().optDescendantView.at(view)->isChecked())
            QTest::mouseClick(section().optDescendantView.at(view), Qt::LeftButton);
    }
    // The user turns to the page's tab, which shows it.
    void turnTo(Page page) { section().tabstripIndividual->setValue(page == Page::Chart ? TreeTab : DescendantsTab); }
    // To a page that reads nothing of the pedigree.
    void turnAway() { section().tabstripIndividual->setValue(IndividualTab); }
    // What the page shows, in a line: the chart's subject and sire, the
    // table's count, the tree's heading, rows and the subject's children,
    // the ancestors' heading and rows.
    QString shown(Page page)
    {
        switch (page) {
        case Page::Chart: {
            const charts::ChartModel& chart = section().familyTree_Five->model();
            const charts::ChartItem* subject = chart.item(charts::Family::Box, 0);
            const charts::ChartItem* father = chart.item(charts::Family::Box, 1);
            return (subject ? subject->text : QString()) + QLatin1Char('|') + (father ? father->text : QString());
        }
        case Page::DescendantsTable: return section().DescendantsTable1->lblDescendantHelp()->text().section('\n', 0, 0);
        case Page::DescendantsTree: {
            const RecordList* list = section().DescendantsTreeview1->lstDescendantsTree;
            const QAbstractItemModel* rows = list->model();
            return list->headings().value(0) + QLatin1Char('|') + QString::number(rows->rowCount()) + QLatin1Char('|')
                   + QString::number(rows->rowCount(rows->index(0, 0)));
        }
        case Page::Ancestors: {
            RecordList* list = section().familyTreeview1->lstFamilyTree();
            return list->headings().value(0) + QLatin1Char('|') + QString::number(list->model()->rowCount());
        }
        }
        return {};
    }

    QString bella, oak;
};

struct LineageRoad {
    const char* name;
    Page page;
    bool keepsWhatItShowed;  // else it says the file is in use
    const char* hers;        // in what it shows of Bella
};

void PrintTo(const LineageRoad& road, std::ostream* os) { *os << road.name; }

class StoppedLineagePage : public StoppedLineage, public ::testing::WithParamInterface<LineageRoad> {};

// The animal is current; the user turns to the page behind the hold, once
// after it showed her, once for the first time: one Stop, and the page
// shows what it showed or says that the file is in use, never a page that
// reads as hers; once the file is let go of the page reads her again.
TEST_P(StoppedLineagePage, OneStopShowsWhatThePageShowedOrSaysTheFileIsInUseAndTheNextTurnReadsItAgain)
{
    const LineageRoad& road = GetParam();
    show(bella, road.page);
    const QString hers = shown(road.page);
    ASSERT_TRUE(hers.contains(road.hers)) << hers.toStdString();
    for (const bool shownBefore : {true, false}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "not shown before");
        if (!shownBefore) show(oak, road.page);
        window->SetCurrentAnimal(bella);
        turnAway();
        other->hold();
        ASSERT_FALSE(HasFatalFailure());
        ScriptedMessages msgs;
        EXPECT_EQ(stopped([&] { turnTo(road.page); }), 1) << "a Stop for each statement of the page";
        const QString after = shown(road.page);
        if (road.keepsWhatItShowed && shownBefore)
            EXPECT_EQ(after, hers);
        else
            EXPECT_TRUE(after.contains(db::lockWait::stoppedWords())) << after.toStdString();
        EXPECT_EQ(msgs.texts(), QStringList{});

        letGo();
        turnAway();
        turnTo(road.page);
        EXPECT_TRUE(shown(road.page).contains(road.hers)) << shown(road.page).toStdString();
    }
}

const LineageRoad lineageRoads[] = {
    {"the pedigree chart", Page::Chart, true, "Bella|Duke"},
    {"the descendants table", Page::DescendantsTable, false, "2 unique descendants found"},
    {"the descendants tree", Page::DescendantsTree, false, "Descendants of Bella|1|2"},
    {"the ancestors", Page::Ancestors, false, "] Name|3"},
};

INSTANTIATE_TEST_SUITE_P(Pages, StoppedLineagePage, ::testing::ValuesIn(lineageRoads), caseNames::Printed{});

} // namespace
