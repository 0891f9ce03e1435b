// The search pane's layout, collapse, pin and splitter; the search list's
// context menu and bulk delete; the print and export buttons of the Filters
// page. Driven through the real main window.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/bulkmating/frmaddbulkmating.h"

#include "base/pictures.h"
#include "widgets/publicvar.h"
#include "data/animals/groups.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "widgets/windowplacement.h"
#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"
#include "data/herd/recent.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/mainwindow/searchlistmenu.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "widgets/namechooser.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/scriptedchooser.h"
#include "support/urlcatcher.h"
#include "base/csv.h"
#include "widgets/controls/recordlist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// ---- Helpers ----

void enter(QWidget* control)
{
    // sendEvent delivers at once, so the control's handlers have run when this helper returns. The
    // three points are the local, the window and the global position.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(control, &event);
}

// The panels of the four sections, for checks that the pane moves or resizes all of them and not
// just the one in view.
std::vector<TabPanel*> sectionPanels(frmTree* window)
{
    return {window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth, window->breedingSection().TabStripBreeding, window->financeSection().TabStripFinance};
}

QRect inWindow(frmTree* window, const QWidget* control)
{
    // The controls have different parents, so their own x and y cannot be compared. Mapped to the
    // content area, the list and the result line share one origin.
    return QRect(control->mapTo(window->contentArea(), QPoint(0, 0)), control->size());
}

// One animal's row of `tree`, added directly.
qint64 insertAnimal(const QString& name, const QString& sex, const QString& prefix = {}, const QString& suffix = {},
                    const QString& fatherId = {}, const QString& motherId = {}, const QString& dob = {},
                    const QString& tag = {})
{
    // The father's id comes before the mother's here. A failed insert is recorded and the function
    // goes on, because an ASSERT cannot stand in a function with a result. The colour is always
    // Brown, which the duplicate test compares.
    EXPECT_TRUE(MainWindowFixture::herdConnection().exec(
        QStringLiteral("INSERT INTO tree (name, sex, prefix, suffix, fatherId, motherId, dob, tag, colour) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Brown')"),
        {name, sex, prefix, suffix, fatherId, motherId, dob, tag}));
    return MainWindowFixture::herdConnection().lastInsertId();
}

QString id(qint64 number)
{
    // Numbers from the database become text, the form in which the list, the choosers and the
    // queries below take ids.
    return QString::number(number);
}

// A column of an animal's row as stored; nothing when the row is gone.
std::optional<QString> stored(const QString& animal, const QString& column)
{
    // No record set means that the row is gone and gives nullopt. A row whose column is empty
    // gives an empty text instead, so the two can be told apart.
    const std::unique_ptr<RecordSet> rs =
        dataConnect::GetRecordset(MainWindowFixture::herdConnection(), QStringLiteral("SELECT * FROM tree WHERE id = ?"), {animal});
    if (!rs) return std::nullopt;
    return dataConnect::GetFieldString(rs.get(), column, true);
}

bool exists(const QString& animal)
{
    // Rests on stored() giving a value for any row that is there, even if the column asked for is
    // empty.
    return stored(animal, QStringLiteral("id")).has_value();
}

int count(const QString& sql, const QVariantList& values = {})
{
    // The query must name its result n, as that is the field read here. Without a record set the
    // count is 0.
    const std::unique_ptr<RecordSet> rs = dataConnect::GetRecordset(MainWindowFixture::herdConnection(), sql, values);
    return rs ? static_cast<int>(dataConnect::GetFieldVal(rs.get(), QStringLiteral("n"))) : 0;
}

// Shows these animals in the search list, in this order.
void listAnimals(frmTree* window, const QStringList& ids)
{
    // The rows go directly into the list's model, without a search or a filter, and replace what
    // was listed. Each name is read from the database; an id without a row gets an empty name.
    std::vector<lists::SearchRow> rows;
    for (const QString& animal : ids)
        rows.push_back({animal, stored(animal, QStringLiteral("name")).value_or(QString()), {}, {}});
    searchlist::SearchListParts::of(window->searchPane().lstSearch).model().setRows(rows);
}

QStringList listedIds(frmTree* window)
{
    // The id of a row is kept under the user role of its cell, apart from the name that is
    // displayed.
    QStringList ids;
    const QAbstractItemModel* model = window->searchPane().lstSearch->model();
    for (int row = 0; row < model->rowCount(); ++row) ids << model->index(row, 0).data(Qt::UserRole).toString();
    return ids;
}

// Ctrl-clicks the rows in the given order, as a user picks several animals.
void pickRows(frmTree* window, const std::vector<int>& rows)
{
    // With Ctrl held, a click adds a row to those already selected, and a click on a selected row
    // takes it out again. A second call therefore builds on the first unless the list was filled
    // afresh in between.
    RecordList* list = window->searchPane().lstSearch;
    for (const int row : rows) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // A click outside the viewport would not reach the row, and the test would go on with
        // fewer rows than it names. A failure ends this helper only, not the calling test.
        ASSERT_TRUE(list->viewport()->rect().contains(cell.center())) << "row " << row << " on show";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    }
}

QList<int> selectedRows(frmTree* window)
{
    return window->searchPane().lstSearch->selectedRows();
}

using searchlistmenu::contextMenu;

// A window of the program by its name, when it is open.
QWidget* openWindow(const QString& name)
{
    // Hidden windows are passed over, so one that was closed but not yet destroyed does not count
    // as open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
}

// Presses a picture button and lets go of the mouse away from it.
void pressAndReleaseOutside(QWidget* button)
{
    // The release lands 150 to the right and 90 below the button, where an ordinary push button
    // would not report a click. The tests that use this still expect the action, so the press
    // alone must start it.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 150, button->height() + 90));
}

// The fixtures add nothing of their own; they sort the tests into groups by name. Each test still
// gets a fixture object of its own.
class SearchPaneLayout : public MainWindowFixture {};
class SearchContextMenu : public MainWindowFixture {};
class BulkDelete : public MainWindowFixture {};
class SearchExport : public MainWindowFixture {};

// ---- Layout, collapse, pin and splitter ----

TEST_F(SearchPaneLayout, EachPagePlacesTheTabPanelAndTheListAndTheSimplePageShowsTheHint)
{
    openDatabase();
    // Whatever width the splitter gave the pane, the Simple page fits the list to it.
    window->imSplitSearch->moveTo(320);
    struct Case {
        int page;
        int tabHeight;
        int listTop;
    };
    // Filters, Simple and Filters again, so that the page is changed in both directions and the
    // last round shows that the Simple page left no measure behind.
    for (const Case c : {Case{1, 200, 310}, Case{0, 125, 200}, Case{1, 200, 310}}) {
        SCOPED_TRACE(c.page);
        // The text is put in before the page is turned; the empty search box expected on the
        // Simple page is then the work of the turn.
        window->searchPane().txtFind->setText(QStringLiteral("rex"));
        window->searchPane().tabSearch->setValue(c.page);

        EXPECT_EQ(window->searchPane().tabSearch->height(), c.tabHeight);
        const QRect list = inWindow(window, window->searchPane().lstSearch);
        EXPECT_EQ(list.top(), c.listTop);
        // The list reaches down to ten pixels above the result line. With that line at 600, say,
        // the list would be 290 high on Filters (600 - 310 - 10) and 390 on Simple (600 - 200 -
        // 10).
        EXPECT_EQ(list.height(), inWindow(window, window->searchPane().lblResultsFound).top() - c.listTop - 10);
        if (c.page == 0) {
            EXPECT_EQ(window->searchPane().fmeSearch->width(), 320);
            // The strip at the pane's side and a margin of ten are left free, and the tabs take
            // the same width as the list.
            EXPECT_EQ(window->searchPane().lstSearch->width(), 320 - window->searchPane().cvsShowSearch->width() - 10);
            EXPECT_EQ(window->searchPane().tabSearch->width(), window->searchPane().lstSearch->width());
            // The section's panel begins where the splitter ends: the pane's left edge, plus its
            // width, plus the splitter's.
            EXPECT_EQ(window->animalSection().tabstripIndividual->x(),
                      window->searchPane().fmeSearch->x() + window->searchPane().fmeSearch->width() + window->imSplitSearch->width());
            EXPECT_TRUE(window->searchPane().lstSearch->isVisible());
            EXPECT_TRUE(window->searchPane().txtFind->text().isEmpty());
            EXPECT_EQ(window->searchPane().txtFind->placeholderText(), QStringLiteral("Enter search text"));
        }
    }
}

// The list's one column is as wide as the list, whatever width the pane has:
// names are not cut at a default column width.
TEST_F(SearchPaneLayout, TheNameColumnTakesTheWholeWidthOfTheList)
{
    openDatabase();
    RecordList* list = window->searchPane().lstSearch;
    // The widths go up and then down, since a column that only ever grew would pass the first two.
    for (const int paneWidth : {240, 320, 200}) {
        SCOPED_TRACE(paneWidth);
        window->imSplitSearch->moveTo(paneWidth);
        // Resizes and layouts that are still posted are carried out here, before the column is
        // measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(list->columnWidth(0), list->viewport()->width());
    }
}

TEST_F(SearchPaneLayout, ACaptionNamingNeitherPageOnlyFitsTheListAboveTheResultLine)
{
    openDatabase();
    // The list is first made too short at 40, so that the fitting can be seen; at its proper
    // height the call could do nothing and still pass.
    window->searchPane().lstSearch->resize(window->searchPane().lstSearch->width(), 40);
    window->searchPane().txtFind->setText(QStringLiteral("rex"));
    const QRect pane = window->searchPane().fmeSearch->geometry();
    const QRect tabs = window->searchPane().tabSearch->geometry();
    const QRect panel = window->animalSection().tabstripIndividual->geometry();
    const QRect list = inWindow(window, window->searchPane().lstSearch);

    // With a caption of neither page, only the list's height may change. Pane, tabs, panel, search
    // text and the list's place and width are compared with the values taken above.
    window->searchPane().ShowSimpleAdvancedSearch(QStringLiteral("Pedigree"));

    EXPECT_EQ(window->searchPane().fmeSearch->geometry(), pane);
    EXPECT_EQ(window->searchPane().tabSearch->geometry(), tabs);
    EXPECT_EQ(window->animalSection().tabstripIndividual->geometry(), panel);
    EXPECT_EQ(window->searchPane().txtFind->text(), QStringLiteral("rex"));
    const QRect now = inWindow(window, window->searchPane().lstSearch);
    EXPECT_EQ(now.topLeft(), list.topLeft());
    EXPECT_EQ(now.width(), list.width());
    EXPECT_EQ(now.height(), inWindow(window, window->searchPane().lblResultsFound).top() - list.top() - 10);

    // Captions compare without regard to case.
    window->searchPane().ShowSimpleAdvancedSearch(QStringLiteral("fILTERS"));
    // 200 and 310 are the measures of the Filters page in the first test, so the oddly written
    // caption was recognised.
    EXPECT_EQ(window->searchPane().tabSearch->height(), 200);
    EXPECT_EQ(inWindow(window, window->searchPane().lstSearch).top(), 310);
}

TEST_F(SearchPaneLayout, WithRecentTickedTheSimplePageListsTheRecentAnimalsAndStillShowsTheHint)
{
    openDatabase();
    const QString older = id(addAnimal(QStringLiteral("Older")));
    const QString newer = id(addAnimal(QStringLiteral("Newer")));
    addAnimal(QStringLiteral("Never viewed"));
    // The times are a minute apart, so the newest-first order does not hang on two calls within
    // the same instant.
    recent::AddRecent(herdConnection(), older, QDateTime::currentDateTime().addSecs(-60));
    recent::AddRecent(herdConnection(), newer, QDateTime::currentDateTime());
    window->searchPane().chkRecent->setChecked(true);
    // Ticking the box may already have filled the list. It is emptied so that the rows found below
    // come from the call under test.
    listAnimals(window, {});

    // The caption is read from the tab itself, so the test follows the page's name.
    window->searchPane().ShowSimpleAdvancedSearch(window->searchPane().tabSearch->caption(0));

    EXPECT_EQ(listedIds(window), (QStringList{newer, older}));
    EXPECT_TRUE(window->searchPane().txtFind->text().isEmpty());
    EXPECT_EQ(window->searchPane().txtFind->placeholderText(), QStringLiteral("Enter search text"));
}

// While the pane is pinned, entering the strip or choosing a section leaves it alone. Unpinned,
// each of the two turns it from shown to collapsed or back. A click on the strip, or on the pin of
// a pinned pane, unpins and collapses it; pinning a shown pane keeps it in place.
TEST_F(SearchPaneLayout, PinStripAndSectionsMoveThePaneBetweenShownAndCollapsed)
{
    openDatabase();
    const QRect designPane = window->searchPane().fmeSearch->geometry();
    const int contentWidth = window->contentArea()->width();
    enum class Trigger { EnterStrip, ChooseSection, ClickPin, ClickStrip };
    struct Step {
        Trigger trigger;
        bool pinned;
        bool collapsed;
    };
    // Starting pinned and shown, as the window is built.
    const Step steps[] = {
        {Trigger::EnterStrip, true, false},    {Trigger::ChooseSection, true, false},
        {Trigger::ClickStrip, false, true},    {Trigger::EnterStrip, false, false},
        {Trigger::ChooseSection, false, true}, {Trigger::ChooseSection, false, false},
        {Trigger::ClickPin, true, false},      {Trigger::EnterStrip, true, false},
        {Trigger::ClickPin, false, true},
    };
    // The section moves on at each choice, to 1, 2 and 3 over the three such steps, so a section
    // is not chosen twice in a row.
    int section = 0;
    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++number);
        const QRect before = window->searchPane().fmeSearch->geometry();
        switch (step.trigger) {
        case Trigger::EnterStrip: enter(window->searchPane().cvsShowSearch); break;
        case Trigger::ChooseSection: window->chooseTabHeading(section = (section + 1) % 4); break;
        case Trigger::ClickPin: QTest::mouseClick(window->searchPane().imgPin, Qt::LeftButton); break;
        case Trigger::ClickStrip: QTest::mouseClick(window->searchPane().cvsShowSearch, Qt::LeftButton); break;
        }
        EXPECT_EQ(window->searchPane().searchPanePinned, step.pinned);
        // Cache keys tell whether two pictures are the same shared one without comparing pixels.
        EXPECT_EQ(window->searchPane().imgPin->picture().cacheKey(),
                  (step.pinned ? pictures::lock_16() : pictures::unlock_16()).cacheKey());
        // The hint on the pin is compared only after a click on the pin or the strip, the steps
        // that can change whether the pane is pinned.
        if (step.trigger == Trigger::ClickPin || step.trigger == Trigger::ClickStrip) {
            EXPECT_EQ(window->searchPane().imgPin->toolTip(), step.pinned ? QStringLiteral("Click to unlock Search pane")
                                                             : QStringLiteral("Click to lock Search pane"));
        }
        if (step.collapsed) {
            // The pane is not hidden but pushed left: 15 - 277 = -262, which leaves its last 15
            // pixels in view, with the splitter right beside them.
            EXPECT_EQ(window->searchPane().fmeSearch->geometry(), QRect(-262, designPane.y(), 277, designPane.height()));
            EXPECT_EQ(window->imSplitSearch->x(), 15);
            EXPECT_EQ(window->searchPane().cvsShowSearch->text(), QStringLiteral(">"));
            for (TabPanel* panel : sectionPanels(window)) EXPECT_EQ(panel->width(), contentWidth - 30);
        } else if (step.pinned) {
            // Compared with the place before this step and not with a fixed one, because a pinned
            // pane is not moved to any particular spot.
            EXPECT_EQ(window->searchPane().fmeSearch->geometry(), before) << "a pinned pane stays where it is";
        } else {
            EXPECT_EQ(window->searchPane().fmeSearch->geometry(), QRect(0, designPane.y(), 277, designPane.height()));
            EXPECT_EQ(window->imSplitSearch->x(), 277);
            EXPECT_EQ(window->searchPane().cvsShowSearch->text(), QStringLiteral("<"));
            for (TabPanel* panel : sectionPanels(window)) EXPECT_EQ(panel->width(), contentWidth - 277);
        }
        // Once collapsed, the strip offers to show the pane again, also while it is shown.
        if (number >= 3) {
            EXPECT_EQ(window->searchPane().cvsShowSearch->toolTip(), QStringLiteral("Show Search"));
        }
    }
}

TEST_F(SearchPaneLayout, ACollapseForgetsTheSplitterWidthAndTheNextShowOpensAtTheDesignedWidth)
{
    openDatabase();
    // These two are recorded before any collapse, as the drag below must move them by exactly its
    // own distance.
    const QRect recordBar = window->recordBar().buttonContainer->geometry();
    const QRect help = window->animalSection().lblHelp->geometry();
    QTest::mouseClick(window->searchPane().imgPin, Qt::LeftButton); // unpinned: collapsed
    enter(window->searchPane().cvsShowSearch);                      // shown again
    ASSERT_EQ(window->searchPane().fmeSearch->x(), 0);
    // The drag adds 60 to the splitter's place and to the pane's width: 277 + 60 = 337.
    window->imSplitSearch->moveTo(window->imSplitSearch->x() + 60);
    ASSERT_EQ(window->searchPane().fmeSearch->width(), 337);
    const QRect draggedBar = window->recordBar().buttonContainer->geometry();
    const QRect draggedHelp = window->animalSection().lblHelp->geometry();
    EXPECT_EQ(draggedBar.x(), recordBar.x() + 60) << "drags move the record bar";
    EXPECT_EQ(draggedHelp.x(), help.x() + 60) << "and the help";

    enter(window->searchPane().cvsShowSearch);
    // -262 is 15 - 277. Had the dragged width been kept, the pane would stand at 15 - 337 = -322.
    EXPECT_EQ(window->searchPane().fmeSearch->x(), -262);
    EXPECT_EQ(window->searchPane().fmeSearch->width(), 277);
    enter(window->searchPane().cvsShowSearch);
    EXPECT_EQ(window->searchPane().fmeSearch->x(), 0);
    EXPECT_EQ(window->searchPane().fmeSearch->width(), 277);
    EXPECT_EQ(window->imSplitSearch->x(), 277);
    // 282 is the designed width of 277 plus the 5 pixels of the splitter.
    for (TabPanel* panel : sectionPanels(window)) EXPECT_EQ(panel->x(), 282) << panel->objectName().toStdString();
    // Shows and collapses leave the record bar and the help where the drag put them.
    EXPECT_EQ(window->recordBar().buttonContainer->geometry(), draggedBar);
    EXPECT_EQ(window->animalSection().lblHelp->geometry(), draggedHelp);
}

TEST_F(SearchPaneLayout, ReleasingTheSplitterOfACollapsedPaneDocksItAtForty)
{
    openDatabase();
    // A click on the strip of a pinned pane unpins and collapses it, which puts the splitter at
    // 15.
    QTest::mouseClick(window->searchPane().cvsShowSearch, Qt::LeftButton);
    ASSERT_EQ(window->imSplitSearch->x(), 15);
    // Press and release are at the same point, so nothing is dragged; the release by itself has to
    // dock the splitter.
    QTest::mousePress(window->imSplitSearch, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseRelease(window->imSplitSearch, Qt::LeftButton, {}, QPoint(2, 100));
    EXPECT_EQ(window->imSplitSearch->x(), 40);
    EXPECT_EQ(window->searchPane().fmeSearch->x(), -262);
    // The splitter went from 15 to 40 and the pane grew by those 25 while its left edge stayed.
    // Its right edge is again at the splitter: -262 + 302 = 40.
    EXPECT_EQ(window->searchPane().fmeSearch->width(), 277 + 25);
}

TEST_F(SearchPaneLayout, ShowFullSearchBringsOnlyAPaneAtOrLeftOfTheEdgeToLeftOne)
{
    openDatabase();
    struct Case {
        const char* name;
        bool collapse;
        int left; // when not collapsed
        int expectedLeft;
    };
    const Case cases[] = {
        {"collapsed", true, 0, 1},
        {"at the edge", false, 0, 1},
        {"at one", false, 1, 1},
        {"further right", false, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases run on one window, so each first brings the pane to unpinned and shown. Entering
        // the strip turns the state over: if the first entry collapsed the pane, a second one
        // shows it.
        window->searchPane().setSearchPanePinned(false);
        enter(window->searchPane().cvsShowSearch);
        if (window->searchPane().fmeSearch->x() < 0) enter(window->searchPane().cvsShowSearch);
        if (c.collapse)
            window->searchPane().HideSearch();
        else
            window->searchPane().fmeSearch->move(c.left, window->searchPane().fmeSearch->y());
        // The splitter and the other sections' panels are recorded because only the Animal
        // section's panel is expected to move along.
        const int splitter = window->imSplitSearch->x();
        std::vector<int> otherPanels;
        for (TabPanel* panel : {window->healthSection().TabStripHealth, window->breedingSection().TabStripBreeding, window->financeSection().TabStripFinance})
            otherPanels.push_back(panel->x());
        const int panelLeft = window->animalSection().tabstripIndividual->x();
        // The strip is set to the collapsed sign by hand. A change to the other sign then proves
        // that the call acted, and an unchanged one that it left the pane alone.
        window->searchPane().cvsShowSearch->setText(QStringLiteral(">"));

        window->searchPane().showfullSearch();

        EXPECT_EQ(window->searchPane().fmeSearch->x(), c.expectedLeft);
        EXPECT_EQ(window->imSplitSearch->x(), splitter);
        EXPECT_EQ(window->healthSection().TabStripHealth->x(), otherPanels[0]);
        EXPECT_EQ(window->breedingSection().TabStripBreeding->x(), otherPanels[1]);
        EXPECT_EQ(window->financeSection().TabStripFinance->x(), otherPanels[2]);
        // A left edge of 1 is also the result where nothing was done, so the starting place is
        // asked as well. The first two cases start at or left of 0 and are moved; those at 1 and 5
        // are not.
        if (c.expectedLeft == 1 && c.left != 1) {
            EXPECT_EQ(window->searchPane().cvsShowSearch->text(), QStringLiteral("<"));
            EXPECT_EQ(window->animalSection().tabstripIndividual->x(), 1 + window->searchPane().fmeSearch->width() + window->imSplitSearch->width());
        } else {
            EXPECT_EQ(window->searchPane().cvsShowSearch->text(), QStringLiteral(">")) << "nothing done";
            EXPECT_EQ(window->animalSection().tabstripIndividual->x(), panelLeft);
        }
    }
}

// ---- Context menu ----

TEST_F(SearchContextMenu, TheMenuOffersItsSixItemsWhateverIsListedOrSelected)
{
    // The order counts too, as the whole list of texts is compared.
    const QStringList items = {"Edit",         "Delete",           "Duplicate",
                               "Create Group", "Add Bulk Matings", "Add To Waiting List"};
    // No database, no rows.
    EXPECT_EQ(contextMenu(window), items);

    openDatabase();
    const QString male = id(insertAnimal("Rex", "male"));
    const QString female1 = id(insertAnimal("Bella", "female"));
    const QString female2 = id(insertAnimal("Cleo", "female"));
    struct Case {
        const char* name;
        QStringList listed;
        std::vector<int> picked;
    };
    const Case cases[] = {
        {"an empty list", {}, {}},
        {"a single male", {male}, {0}},
        {"several females", {female1, female2, male}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listAnimals(window, c.listed);
        pickRows(window, c.picked);
        EXPECT_EQ(contextMenu(window), items);
    }
}

TEST_F(SearchContextMenu, DeleteDuplicateAndAddBulkMatingsAskForAnOpenDatabaseAndItemsMatchWhateverTheirCase)
{
    // The database is deliberately not opened in this test; the script collects the messages that
    // the items show instead of acting.
    ScriptedMessages msgs;
    for (const char* item : {"Delete", "Duplicate", "Add Bulk Matings"}) contextMenu(window, QString::fromLatin1(item));
    QAction shouted(QStringLiteral("DELETE"));
    // The handler is called directly, because the menu itself offers only the usual spelling. With
    // the three items above this makes the fourth message.
    EXPECT_TRUE(window->searchPane().lstSearch_ContextualMenuAction(&shouted));
    EXPECT_EQ(msgs.texts(), QStringList(4, QStringLiteral("Please open a database first")));
    EXPECT_EQ(openWindow(QStringLiteral("frmAddBulkMating")), nullptr) << "no bulk mating without a database";

    QAction other(QStringLiteral("Print"));
    // The handler returns true for an unknown item too, so its result does not tell whether
    // anything was done; the unchanged number of messages does.
    EXPECT_TRUE(window->searchPane().lstSearch_ContextualMenuAction(&other)) << "another item does nothing";
    EXPECT_EQ(msgs.texts().size(), 4);
}

TEST_F(SearchContextMenu, DuplicateCopiesTheCurrentAnimalOnlyUnderTheFirstFreeNameAndListsIt)
{
    ScriptedMessages msgs;
    openDatabase();
    const QString rex = id(insertAnimal("Rex", "male", "Ch.", "", "", "", "2020-04-01", "R-1"));
    // This name takes Rex(1) in other letters. As names are compared without regard to case, the
    // first free one is Rex(2).
    insertAnimal("REX(1)", "male");
    const QString bella = id(insertAnimal("Bella", "female"));
    listAnimals(window, {bella, rex});
    pickRows(window, {1, 0});
    // Rex is made current after the clicks, so that they cannot settle who is. Both rows stay
    // selected, yet only the current animal may be copied.
    window->SetCurrentAnimal(rex);
    const int before = count(QStringLiteral("SELECT count(*) AS n FROM tree"));

    contextMenu(window, QStringLiteral("Duplicate"));

    EXPECT_EQ(count(QStringLiteral("SELECT count(*) AS n FROM tree")), before + 1) << "one copy, of Rex only";
    const std::unique_ptr<RecordSet> copy =
        dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT * FROM tree WHERE name = 'Rex(2)'"));
    ASSERT_TRUE(copy);
    // The tag is the field that must not go along: the copy's is empty and Rex keeps R-1. The
    // columns in the loop below are carried over as they are.
    EXPECT_EQ(dataConnect::GetFieldString(copy.get(), QStringLiteral("tag"), true), QString());
    for (const char* column : {"sex", "prefix", "dob", "colour"})
        EXPECT_EQ(dataConnect::GetFieldString(copy.get(), QString::fromLatin1(column), true),
                  stored(rex, QString::fromLatin1(column)).value())
            << column;
    EXPECT_EQ(stored(rex, QStringLiteral("tag")), QStringLiteral("R-1"));
    EXPECT_TRUE(listedIds(window).contains(dataConnect::GetFieldString(copy.get(), QStringLiteral("id"), true)))
        << "the search list shows the copy";
    EXPECT_EQ(msgs.texts(), QStringList{});
}

TEST_F(SearchContextMenu, CreateGroupPutsTheSelectedAnimalsIntoTheNamedGroup)
{
    openDatabase();
    const QString a = id(insertAnimal("Alba", "female"));
    const QString b = id(insertAnimal("Bruno", "male"));
    const QString c = id(insertAnimal("Cleo", "female"));
    listAnimals(window, {a, b, c});
    // Rows 2 and 0 are Cleo and Alba; Bruno between them stays unselected and must stay out of the
    // group.
    pickRows(window, {2, 0});
    // The scripted answer has to be in place before the menu item is chosen, as the item asks for
    // the name while it runs.
    ScriptedInput input(QStringLiteral("Show team"));

    contextMenu(window, QStringLiteral("Create Group"));

    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter a new group name")});
    // A group is stored as its name in parentheses followed by a comma, so the expected text has
    // both.
    EXPECT_EQ(stored(a, QStringLiteral("grouped")), QStringLiteral("(Show team),"));
    EXPECT_EQ(stored(c, QStringLiteral("grouped")), QStringLiteral("(Show team),"));
    EXPECT_EQ(stored(b, QStringLiteral("grouped")), QString());
}

TEST_F(SearchContextMenu, AddBulkMatingsListsTheSelectedFemalesOnly)
{
    openDatabase();
    const QString alba = id(insertAnimal("Alba", "female", "Ch."));
    const QString bruno = id(insertAnimal("Bruno", "male"));
    // The sex is written in capitals on purpose: Cleo must still be taken for a female, while
    // Bruno, also picked, is left out.
    const QString cleo = id(insertAnimal("Cleo", "FEMALE"));
    const QString dora = id(insertAnimal("Dora", "female"));
    listAnimals(window, {alba, bruno, cleo, dora});
    pickRows(window, {0, 1, 2});

    contextMenu(window, QStringLiteral("Add Bulk Matings"));
    // Ctrl adds Dora to the three rows already selected, so the second choice brings Alba and Cleo
    // along again and must not list them twice.
    pickRows(window, {3});
    contextMenu(window, QStringLiteral("Add Bulk Matings")); // Alba and Cleo are listed already

    auto* mating = qobject_cast<frmAddBulkMating*>(openWindow(QStringLiteral("frmAddBulkMating")));
    ASSERT_NE(mating, nullptr);
    const RecordList* females = mating->lstFemales;
    QStringList shown;
    QStringList tags;
    for (int row = 0; row < females->rowCount(); ++row) {
        shown << females->cell(row, 0);
        tags << females->rowTag(row).toString();
    }
    // The cell shows the prefix with the name, and the row's tag holds the id. Both are compared,
    // so a right name over a wrong animal would fail.
    EXPECT_EQ(shown, (QStringList{"Ch. Alba", "Cleo", "Dora"}));
    EXPECT_EQ(tags, (QStringList{alba, cleo, dora}));
    mating->close();
}

TEST_F(SearchContextMenu, AddToWaitingListPresetsTheEntryFromTheTopmostSelectedAnimal)
{
    openDatabase();
    const QString sire = id(insertAnimal("Duke", "male", "Ch.", "of Rome"));
    const QString dam = id(insertAnimal("Daisy", "female"));
    const QString model = id(insertAnimal("Max", "male", "", "", sire, dam, "2023-05-17"));
    const QString orphan = id(insertAnimal("Nobody", "female"));
    // Zed has Duke and Daisy the other way round, and another birth date. Values taken from his
    // row instead of Max's would show in each of the parent fields and in the due date.
    const QString other = id(insertAnimal("Zed", "male", "", "", dam, sire, "2021-01-02"));
    struct Case {
        const char* name;
        QStringList listed;
        std::vector<int> picked; // in the order clicked
        QString offspring;
        QString father;
        QString fatherName;
        QString mother;
        QString motherName;
        QString due;
    };
    // In the first case Nobody (row 2) is clicked before Max (row 1), with Zed unselected above
    // them. Max is the topmost selected row and must be used, neither the first one clicked nor
    // the first one listed.
    const Case cases[] = {
        {"parents and a birth date, clicked last", {other, model, orphan}, {2, 1}, "Max", sire, "Ch. Duke of Rome", dam,
         "Daisy", mysystem::cShortDate(dataConnect::GetDob(herdConnection(), model))},
        {"no parents, no birth date", {orphan, other}, {1, 0}, "Nobody", "", "", "", "", ""},
    };
    // Were this date empty, the expected due date would be empty as well, and a window that left
    // the field blank would pass.
    ASSERT_FALSE(mysystem::cShortDate(dataConnect::GetDob(herdConnection(), model)).isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listAnimals(window, c.listed);
        pickRows(window, c.picked);

        contextMenu(window, QStringLiteral("Add To Waiting List"));

        QWidget* entry = openWindow(QStringLiteral("frmAddWaiting"));
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isModal());
        EXPECT_EQ(entry->findChild<QLineEdit*>(QStringLiteral("txtOffpringName"))->text(), c.offspring);
        auto* father = entry->findChild<nameChooser*>(QStringLiteral("picFather"));
        auto* mother = entry->findChild<nameChooser*>(QStringLiteral("picMother"));
        EXPECT_EQ(father->txtId->text(), c.father);
        EXPECT_EQ(father->txtName->text(), c.fatherName);
        EXPECT_EQ(mother->txtId->text(), c.mother);
        EXPECT_EQ(mother->txtName->text(), c.motherName);
        EXPECT_EQ(entry->findChild<QLineEdit*>(QStringLiteral("txtDateDue"))->text(), c.due);
        entry->close();
        // The closed window is destroyed before the next case, which then cannot find the values
        // of this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // With no row selected nothing opens.
    listAnimals(window, {model});
    contextMenu(window, QStringLiteral("Add To Waiting List"));
    EXPECT_EQ(openWindow(QStringLiteral("frmAddWaiting")), nullptr);
}

// The edit flag is the whole program's: another window editing must not turn
// the entry into an update of nothing, nor an open entry's edit survive.
TEST_F(SearchContextMenu, AddToWaitingListOpensInAddModeWhileAnotherWindowEdits)
{
    // Two starts lead to the same end: no entry window at all, and one that is open in Edit mode
    // with a row id. Both must come out in Add mode without an id.
    openDatabase();
    const QString model = id(insertAnimal("Max", "male"));
    struct Case {
        const char* name;
        bool entryOpenForEdit;
    };
    for (const Case& c : {Case{"a fresh window", false}, Case{"an entry open for editing", true}}) {
        SCOPED_TRACE(c.name);
        if (c.entryOpenForEdit) {
            publicVar.editmode = true;
            auto* editing = editwindows::EditWindowRegistry::asEditWindow(
                window->editWindows().reused(QStringLiteral("frmAddWaiting")));
            ASSERT_NE(editing, nullptr);
            // The id only has to be there, so that the empty one expected below proves it was
            // taken away. No waiting entry is stored in this test.
            editing->setRowId(QStringLiteral("12"));
            ASSERT_EQ(editing->mode(), editwindows::Mode::Edit);
        }
        // Set again right before the menu, so that both cases begin with the flag on, whatever
        // opening the window did to it.
        publicVar.editmode = true; // another window edits its record
        listAnimals(window, {model});
        pickRows(window, {0});
        contextMenu(window, QStringLiteral("Add To Waiting List"));
        auto* entry = editwindows::EditWindowRegistry::asEditWindow(openWindow(QStringLiteral("frmAddWaiting")));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->mode(), editwindows::Mode::Add);
        EXPECT_TRUE(entry->rowId().isEmpty());
        EXPECT_EQ(entry->windowTitle(), QStringLiteral("Add Waiting Information"));
        EXPECT_EQ(entry->findChild<QPushButton*>(QStringLiteral("cmdSave"))->text(), QStringLiteral("Save"));
        entry->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- Bulk delete ----

TEST_F(BulkDelete, WithNoRowSelectedItAsksForASelection)
{
    openDatabase();
    const QString rex = id(insertAnimal("Rex", "male"));
    listAnimals(window, {rex});
    ScriptedMessages msgs;
    contextMenu(window, QStringLiteral("Delete"));
    // No answer is scripted, and this message is the only one expected: without a selection there
    // is no question to delete.
    EXPECT_EQ(msgs.texts(), QStringList{"Please select one or more records from the Search list to delete"});
    EXPECT_TRUE(exists(rex));
}

TEST_F(BulkDelete, OneSelectedAnimalIsAskedAboutByName)
{
    openDatabase();
    const QString rex = id(insertAnimal("Rex", "male", "Ch.", "Jr"));
    const QString bella = id(insertAnimal("Bella", "female"));
    // No comes first, because Rex has to be still there for the round with Yes.
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        SCOPED_TRACE(answer == messages::Answer::Yes ? "Yes" : "No");
        // The list is filled and the row picked anew in each round, as a deletion leaves nothing
        // selected even when it was refused.
        listAnimals(window, {bella, rex});
        pickRows(window, {1});
        ScriptedMessages msgs;
        msgs.answer(answer);

        contextMenu(window, QStringLiteral("Delete"));

        // An ASSERT, since the lines below read the first message and would reach past the end of
        // an empty list.
        ASSERT_EQ(msgs.shown().size(), 1u) << "no further question or report";
        EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Are you sure you want to delete  Ch. Rex Jr"));
        EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Delete Record?"));
        EXPECT_EQ(msgs.shown()[0].icon, messages::Icon::Question);
        EXPECT_TRUE(msgs.shown()[0].question);
        EXPECT_EQ(exists(rex), answer == messages::Answer::No);
        EXPECT_TRUE(exists(bella));
        // The list is filled afresh either way: nothing stays selected.
        EXPECT_TRUE(selectedRows(window).isEmpty());
    }
}

TEST_F(BulkDelete, SeveralSelectedAnimalsAreAskedAboutOnceAndGoTogether)
{
    openDatabase();
    QStringList five;
    for (const char* name : {"Ace", "Bo", "Cy", "Di", "Ed"}) five << id(insertAnimal(name, "male"));
    const QString kept = id(insertAnimal("Fay", "female"));
    const QString question =
        QStringLiteral("Are you sure you want to permanently delete 5 records from your database?");

    listAnimals(window, QStringList(five) << kept);
    // The rows are clicked out of order. After No they are expected in ascending order, so the
    // comparison is about which rows are selected and not about the clicking.
    pickRows(window, {4, 0, 2, 1, 3});
    {
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::No);
        contextMenu(window, QStringLiteral("Delete"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.shown()[0].text, question);
        EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Delete Bulk Record?"));
        EXPECT_EQ(msgs.shown()[0].icon, messages::Icon::Question);
        for (const QString& animal : five) EXPECT_TRUE(exists(animal));
        EXPECT_EQ(listedIds(window), QStringList(five) << kept) << "the list keeps its rows";
        EXPECT_EQ(selectedRows(window), (QList<int>{0, 1, 2, 3, 4})) << "and its selection";
    }
    {
        // A script of its own for this round, so the texts compared are just the question and the
        // report that follows it.
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        contextMenu(window, QStringLiteral("Delete"));
        EXPECT_EQ(msgs.texts(), (QStringList{question, "5 records deleted"}));
        for (const QString& animal : five) EXPECT_FALSE(exists(animal));
        EXPECT_TRUE(exists(kept));
        // The deleted animals must also be gone from the list; the test leaves open which other
        // animals it then shows.
        for (const QString& animal : five) EXPECT_FALSE(listedIds(window).contains(animal));
        EXPECT_TRUE(selectedRows(window).isEmpty());
    }
}

TEST_F(BulkDelete, AnAnimalGoesWithItsParentLinksAndPicturesOrNotAtAll)
{
    openDatabase();
    const QString sire = id(insertAnimal("Sire", "male"));
    const QString dam = id(insertAnimal("Dam", "female"));
    const QString pup1 = id(insertAnimal("Pup1", "male", "", "", sire, dam));
    const QString pup2 = id(insertAnimal("Pup2", "female", "", "", sire, ""));
    const QString stranger = id(insertAnimal("Stranger", "male"));
    // Besides the three owners, one picture has an empty owner. It shows that removing an animal's
    // pictures does not sweep up those that belong to nobody.
    for (const QString& owner : {sire, dam, stranger, QString()})
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES (?)"), {owner}));
    // Clearing the dam's links fails: her deletion must leave her whole.
    ASSERT_TRUE(herdConnection().exec(
        QStringLiteral("CREATE TRIGGER keepDam BEFORE UPDATE OF motherId ON tree WHEN OLD.motherId = '%1' "
                       "BEGIN SELECT RAISE(ABORT, 'dam links locked'); END")
            .arg(dam)));

    listAnimals(window, {dam, pup1, pup2, sire, stranger});
    // The dam stands above the sire in the list; her failure is followed by a deletion that must
    // still go through.
    pickRows(window, {0, 3});
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    contextMenu(window, QStringLiteral("Delete"));

    // The question, then the dam's failure; one animal deleted is not reported.
    ASSERT_EQ(msgs.shown().size(), 2u) << msgs.texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(msgs.shown()[1].text.contains(QStringLiteral("dam links locked")));

    EXPECT_TRUE(exists(dam)) << "her row came back with her links";
    EXPECT_EQ(stored(pup1, QStringLiteral("motherId")), dam);
    // Her picture must still be there whether it was to be removed before or after the links: what
    // was already done for her has to be taken back as a whole.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) AS n FROM pictures WHERE nameId = ?"), {dam}), 1);

    EXPECT_FALSE(exists(sire)) << "the next animal still went";
    // Both pups lose their father, while Pup1 keeps the dam as mother. The links of one deleted
    // parent do not touch those of the other.
    EXPECT_EQ(stored(pup1, QStringLiteral("fatherId")), QString());
    EXPECT_EQ(stored(pup2, QStringLiteral("fatherId")), QString());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) AS n FROM pictures WHERE nameId = ?"), {sire}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) AS n FROM pictures WHERE nameId = ?"), {stranger}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) AS n FROM pictures WHERE nameId = ''")), 1);
}

TEST_F(BulkDelete, ADeletedCurrentAnimalIsClearedAndTheSectionShowsNoAnimal)
{
    openDatabase();
    // Each round inserts three new animals, as the one before deleted its Rex and Bella.
    for (const bool currentDeleted : {false, true}) {
        SCOPED_TRACE(currentDeleted ? "the current animal is deleted" : "the current animal is kept");
        const QString rex = id(insertAnimal("Rex", "male"));
        const QString bella = id(insertAnimal("Bella", "female"));
        const QString cleo = id(insertAnimal("Cleo", "female"));
        listAnimals(window, {bella, rex, cleo});
        pickRows(window, {0, 1});
        // Made current after the clicks on the rows, so that these cannot decide it. Rex is among
        // the picked animals and Cleo is not.
        window->SetCurrentAnimal(currentDeleted ? rex : cleo);
        window->refreshTab();
        // Holding the old object keeps it alive, so a new one cannot be given its address, and a
        // different pointer really means a different animal.
        const std::shared_ptr<Animal> before = publicVar.A;
        const QString subject = window->lblSubjectAnimal->text();
        ASSERT_FALSE(subject.isEmpty());
        // A marker: loading the section again overwrites this text. It must be gone when the
        // current animal was deleted and untouched when it was kept.
        window->animalSection().lblHelp->setText(QStringLiteral("shown before"));
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);

        contextMenu(window, QStringLiteral("Delete"));

        ASSERT_FALSE(exists(rex));
        ASSERT_FALSE(exists(bella));
        // The current animal does not become null; an empty one, without id or name, takes its
        // place.
        ASSERT_TRUE(publicVar.A);
        if (currentDeleted) {
            EXPECT_NE(publicVar.A, before);
            EXPECT_TRUE(publicVar.A->id.isEmpty());
            EXPECT_TRUE(publicVar.A->name.isEmpty());
            EXPECT_TRUE(window->lblSubjectAnimal->text().isEmpty());
            // The Animal section was loaded again, for no animal.
            EXPECT_TRUE(window->animalSection().lblHelp->text().startsWith(QStringLiteral("Choose a name from the SEARCH list")))
                << window->animalSection().lblHelp->text().toStdString();
        } else {
            EXPECT_EQ(publicVar.A, before);
            EXPECT_EQ(publicVar.A->id, cleo);
            EXPECT_EQ(window->animalSection().lblHelp->text(), QStringLiteral("shown before"));
        }
    }
}

TEST_F(BulkDelete, WithRecentTickedTheListEndsWithTheRecentAnimalsLessTheDeleted)
{
    openDatabase();
    const QString rex = id(insertAnimal("Rex", "male"));
    const QString bella = id(insertAnimal("Bella", "female"));
    const QString cleo = id(insertAnimal("Cleo", "female"));
    // The animals are entered oldest view first, a minute apart, so the expected order, Bella,
    // Rex, Cleo, is by time of viewing and is not the order of entry.
    recent::AddRecent(herdConnection(), cleo, QDateTime::currentDateTime().addSecs(-120));
    recent::AddRecent(herdConnection(), rex, QDateTime::currentDateTime().addSecs(-60));
    recent::AddRecent(herdConnection(), bella, QDateTime::currentDateTime());
    window->searchPane().chkRecent->setChecked(true);
    ASSERT_EQ(listedIds(window), (QStringList{bella, rex, cleo}));

    // Row 1 is Rex, in the middle, so the list must close up around the gap and keep the order of
    // the others.
    pickRows(window, {1});
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    contextMenu(window, QStringLiteral("Delete"));

    EXPECT_FALSE(exists(rex));
    EXPECT_EQ(listedIds(window), (QStringList{bella, cleo}));
    EXPECT_EQ(window->searchPane().lblResultsFound->text(), QStringLiteral("List of records accessed recently."));
}

// ---- Print and export ----

TEST_F(SearchExport, ThePrintTitleRestatesTheFilterTheListWasFilledWith)
{
    openDatabase();
    const QString rex = id(insertAnimal("Rex", "male"));
    listAnimals(window, {rex});
    struct Printed {
        RecordList* list = nullptr;
        int firstColumn = -1;
        QString title;
        int width = -1;
        int calls = 0;
    };
    // The record is shared with the printer below, which holds its own reference and so never
    // writes to something already destroyed.
    auto printed = std::make_shared<Printed>();
    // The printer belongs to the class and not to one window. The former one is kept and put back
    // at the end, so that later tests do not print into this record.
    const SearchPane::ListPrinter previous =
        SearchPane::setListPrinter([printed](RecordList* list, int firstColumn, const QString& title, int width) {
            *printed = {list, firstColumn, title, width, printed->calls + 1};
        });
    struct Case {
        const char* field;
        const char* value;
        const char* field2;
        int option; // -1: no comparison chosen
        const char* value2;
        const char* title;
    };
    // The options stand for is (0), contains (1) and is not (2); with none chosen, -1, the title
    // reads as for is. Without a second field the second half is dropped, even though a value and
    // an option are set, as in the first case.
    const Case cases[] = {
        {"Colour", "Brown", "", 1, "Pug", "List of names where Colour is Brown"},
        {"Colour", "Brown", "Breed", 2, "Pug", "List of names where Colour is Brown and Breed is not Pug"},
        {"Colour", "Brown", "Breed", 1, "Pug", "List of names where Colour is Brown and Breed contains Pug"},
        {"Colour", "Brown", "Breed", 0, "Pug", "List of names where Colour is Brown and Breed is Pug"},
        {"Colour", "Brown", "Breed", -1, "Pug", "List of names where Colour is Brown and Breed is Pug"},
        {"Status", "", "", -1, "", "List of names where Status is "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The filter's own handlers would refill the lists; only the texts matter here.
        const QSignalBlocker b1(window->searchPane().cboSearch), b2(window->searchPane().cboBreed), b3(window->searchPane().cboSearch2),
            b4(window->searchPane().cboBreed2), b5(window->searchPane().optContainsGroup());
        // An exclusive group does not let its checked button be unchecked. It is opened for a
        // moment, since the case without a comparison needs all of them off.
        window->searchPane().optContainsGroup()->setExclusive(false);
        for (QRadioButton* member : window->searchPane().optContains) member->setChecked(false);
        window->searchPane().optContainsGroup()->setExclusive(true);
        if (c.option >= 0) window->searchPane().optContains.at(static_cast<size_t>(c.option))->setChecked(true);
        window->searchPane().cboSearch->setEditText(QString::fromLatin1(c.field));
        window->searchPane().cboBreed->setEditText(QString::fromLatin1(c.value));
        window->searchPane().cboSearch2->setEditText(QString::fromLatin1(c.field2));
        window->searchPane().cboBreed2->setEditText(QString::fromLatin1(c.value2));
        // The signals are blocked, so this confirms that the text itself did arrive in the box
        // before the title is built from it.
        ASSERT_EQ(window->searchPane().cboBreed2->currentText(), QString::fromLatin1(c.value2));
        const int calls = printed->calls;

        pressAndReleaseOutside(window->searchPane().cmdPrintList);

        // Counting the calls shows that this press printed exactly once; the other fields alone
        // could still hold the values of an earlier case.
        EXPECT_EQ(printed->calls, calls + 1);
        EXPECT_EQ(printed->list, window->searchPane().lstSearch);
        EXPECT_EQ(printed->firstColumn, 0);
        EXPECT_EQ(printed->title, QString::fromLatin1(c.title));
        EXPECT_EQ(printed->width, 0);
    }
    SearchPane::setListPrinter(previous);
}

TEST_F(SearchExport, TheExportButtonOpensTheExportWindowOnTheListedAnimals)
{
    openDatabase();
    const QString a = id(insertAnimal("Alba", "female", "Ch."));
    const QString b = id(insertAnimal("Bruno", "male"));
    const QString c = id(insertAnimal("Cleo", "female"));
    // Bruno is current but not listed, so the preview shows whether the window took the listed
    // animals or the current one.
    window->SetCurrentAnimal(b);
    listAnimals(window, {c, a});

    pressAndReleaseOutside(window->searchPane().cmdExportSearch);

    QWidget* exporter = openWindow(QStringLiteral("frmExport"));
    ASSERT_NE(exporter, nullptr);
    EXPECT_FALSE(exporter->isModal());
    const auto members = exporter->findChildren<QRadioButton*>(QStringLiteral("optExport"));
    ASSERT_EQ(members.size(), 4);
    // The four buttons share one object name and are told apart by their index property, so the
    // order in which findChildren returns them does not matter.
    const auto member = [&members](int index) {
        for (QRadioButton* m : members)
            if (m->property("index").toInt() == index) return m;
        // The cast gives both returns the same type, which the lambda needs for its result. It is
        // null when no button has the index.
        return static_cast<QRadioButton*>(nullptr);
    };
    EXPECT_EQ(member(2)->text(), QStringLiteral("Search List Contents"));
    EXPECT_TRUE(member(2)->isChecked());
    auto* preview = exporter->findChild<RecordList*>(QStringLiteral("lstExport"));
    ASSERT_NE(preview, nullptr);
    const auto previewIds = [preview] {
        QStringList ids;
        for (int row = 0; row < preview->rowCount(); ++row) ids << preview->rowTag(row).toString();
        return ids;
    };
    EXPECT_EQ(previewIds(), (QStringList{c, a}));
    // The columns are looked up by heading, so the check does not depend on where the export
    // places them.
    const int nameColumn = static_cast<int>(preview->headings().indexOf(QStringLiteral("Name")));
    const int prefixColumn = static_cast<int>(preview->headings().indexOf(QStringLiteral("Prefix")));
    EXPECT_EQ(preview->cell(1, prefixColumn) + QLatin1Char(' ') + preview->cell(1, nameColumn),
              QStringLiteral("Ch. Alba"));

    // Open already with another choice and elsewhere: centred again, on the list as it is now.
    QTest::mouseClick(member(0), Qt::LeftButton, {}, QPoint(6, member(0)->height() / 2)); // on its mark
    ASSERT_TRUE(member(0)->isChecked());
    // The first choice previews the current animal alone, which proves that the preview really
    // left the list before the button is pressed again.
    EXPECT_EQ(previewIds(), QStringList{b});
    // Moved away from its place, so that the position checked at the end can only come from the
    // second press.
    exporter->move(exporter->pos() + QPoint(40, 30));
    listAnimals(window, {a, b, c});

    pressAndReleaseOutside(window->searchPane().cmdExportSearch);

    EXPECT_EQ(openWindow(QStringLiteral("frmExport")), exporter) << "the one export window";
    EXPECT_TRUE(member(2)->isChecked());
    EXPECT_FALSE(member(0)->isChecked());
    EXPECT_EQ(previewIds(), (QStringList{a, b, c}));
    EXPECT_EQ(exporter->geometry().topLeft(), mysystem::placementOver(window->geometry(), exporter->size(), false));
    exporter->close();
}

TEST_F(SearchExport, TheExportWritesTheListToACsvFileThatStaysInTheExportFolder)
{
    openDatabase();
    // The export folder is set to a place under the fixture's own folder and created, so the
    // listing at the end sees only what this test wrote.
    publicVar.exportFolder = folder.filePath(QStringLiteral("data/Export"));
    QDir().mkpath(publicVar.exportFolder);
    const QString a = id(insertAnimal("Alba \"Star\"", "female", "Ch."));
    const QString b = id(insertAnimal("Bruno", "male"));
    listAnimals(window, {b, a});
    pressAndReleaseOutside(window->searchPane().cmdExportSearch);
    QWidget* exporter = openWindow(QStringLiteral("frmExport"));
    ASSERT_NE(exporter, nullptr);
    // The chosen name has no extension; the file expected below is list.csv, so the ending is
    // added by the export.
    const QString target = QDir(publicVar.exportFolder).filePath(QStringLiteral("list"));
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return target; });
    ScriptedMessages messages;
    messages.answer(messages::Answer::Yes); // none selected: the whole list
    UrlCatcher desktop;

    QTest::mouseClick(exporter->findChild<QPushButton*>(QStringLiteral("cmdExport")), Qt::LeftButton);

    const QString expectedName = QStringLiteral("list.csv");
    QFile written(QDir(publicVar.exportFolder).filePath(expectedName));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << written.fileName().toStdString();
    const std::vector<QStringList> rows = csv::parse(QString::fromUtf8(written.readAll()));
    // One line of headings and two animals.
    ASSERT_EQ(rows.size(), 3u);
    const qsizetype idColumn = rows.front().indexOf(QStringLiteral("Id"));
    const qsizetype nameColumn = rows.front().indexOf(QStringLiteral("Name"));
    ASSERT_GE(idColumn, 0);
    ASSERT_GE(nameColumn, 0);
    // Bruno is first, as listed, although Alba has the lower id: the file follows the list's order
    // and not the database's.
    EXPECT_EQ(rows.at(1).at(idColumn), b);
    EXPECT_EQ(rows.at(2).at(idColumn), a);
    EXPECT_EQ(rows.at(2).at(nameColumn), QStringLiteral("Alba \"Star\"")) << "quotes in a name are kept, never deleted";
    // Hidden files are included in the listing, so a leftover whose name begins with a dot would
    // be found as well.
    EXPECT_EQ(QDir(publicVar.exportFolder).entryList(QDir::Files | QDir::Hidden), QStringList{expectedName})
        << "no temporary file left beside it";
    exporter->close();
}

} // namespace
