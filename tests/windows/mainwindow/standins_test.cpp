// The main window's search pane frame, toolbar, record button bar and
// section loaders, driven through the real window.
#include "windows/mainwindow/frmtree.h"
#include "support/openfile.h"
#include "data/lineage/herdcaches.h"
#include "windows/mainwindow/searchpane.h"

#include "base/pictures.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "widgets/ccpedigree.h"
#include "widgets/lineageviews.h"
#include "windows/weightchart/weightchart.h"
#include "windows/frmcalendar.h"
#include "support/scriptedmessages.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QAction>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using mainwindowtest::item;
using mainwindowtest::names;

// Drives the main window's search pane, toolbar, record buttons and section pages with real clicks
// and events, then checks positions, icons and captions. The helpers turn item names into clicks,
// compare icons by their pixels and give positions in the content area's coordinates. publicVar
// and the herd's settings feed captions and pages, so tests set them before the call that reads
// them. An ASSERT failing in press() leaves just press(): the test is marked failed, but its
// caller goes on.
void press(frmTree* window, const QString& name)
{
    QAction* action = item(window, name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    // The click goes to the button the toolbar made for the action, so it also covers the way from
    // the button to the action, which trigger() would skip.
    QWidget* button = window->mainToolbar().Toolbar11->widgetForAction(action);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Compares what the icon draws at the picture's own size. Both sides are brought to one pixel
// format, since images of different formats do not compare as equal. A null picture counts as not
// shown, so a missing resource cannot match an icon that draws nothing.
bool shows(const QIcon& icon, const QPixmap& picture)
{
    const QImage drawn = icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    return !picture.isNull() && drawn == picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Delivers a hover without moving the real pointer. The third position is the global one, hence
// the mapping.
void enter(QWidget* control)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(control, &event);
}

// The order is that of the section headings, 0 Animal, 1 Health, 2 Breeding and 3 Finance; the
// page table further down uses a section number as an index into this list.
std::vector<TabPanel*> sectionPanels(frmTree* window)
{
    return {window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth, window->breedingSection().TabStripBreeding, window->financeSection().TabStripFinance};
}

std::vector<QPushButton*> recordButtons(frmTree* window)
{
    // The type name works here because this helper stands above the fixture called RecordBar.
    // Moved below it, the same name would mean the fixture.
    const RecordBar* w = &window->recordBar();
    return {w->btnGenericHtmlList, w->btnGenericAdd,        w->btnGenericEdit,           w->btnGenericDelete,
            w->btnGenericExport,   w->btnGenericPdf,        w->btnGenericPdfChart,       w->btnGenericPrint,
            w->btnGenericSwapPics, w->btnGenericOpenFolder, w->btnGenericAddBulk,        w->btnGenericDone,
            w->btnGenericNotDone,  w->btnGenericCalendar,   w->btnGenericDesignPedigree, w->btnGenericView,
            w->btnGenericHtml,     w->btnGenericWebsite,    w->btnGenericImport};
}

// Maps a control's corner to the content area, so controls with different parents can be compared
// in one coordinate system.
QRect inWindow(frmTree* window, const QWidget* control)
{
    return QRect(control->mapTo(window->contentArea(), QPoint(0, 0)), control->size());
}

// The four fixtures add nothing to the base; their names sort the tests into groups.
class SearchPaneFrame : public MainWindowFixture {};
class MainToolbar : public MainWindowFixture {};
// From here on this name hides the window's own bar type inside the namespace, so the tests reach
// the bar through window->recordBar() without naming its type.
class RecordBar : public MainWindowFixture {};
class SectionLoaders : public MainWindowFixture {};

// ---- Search pane ----

TEST_F(SearchPaneFrame, APinnedPaneStaysAndAnUnpinnedOneCollapsesToItsStripAndComesBack)
{
    openDatabase();
    // Measured before anything moves. The later positions are checked against these values.
    const int contentWidth = window->contentArea()->width();
    const QRect designPane = window->searchPane().fmeSearch->geometry();
    const int designSplitter = window->imSplitSearch->x();

    // While the pane is pinned, hovering over the strip must leave everything in place.
    enter(window->searchPane().cvsShowSearch);
    EXPECT_EQ(window->searchPane().fmeSearch->geometry(), designPane) << "pinned as designed";
    EXPECT_EQ(window->imSplitSearch->x(), designSplitter);

    // Unpinning collapses the pane at once, without waiting for the pointer.
    QTest::mouseClick(window->searchPane().imgPin, Qt::LeftButton);
    // Equal cache keys mean the label holds the same pixmap data, so no pixels need comparing.
    EXPECT_EQ(window->searchPane().imgPin->picture().cacheKey(), pictures::unlock_16().cacheKey());
    EXPECT_EQ(window->searchPane().imgPin->toolTip(), QStringLiteral("Click to lock Search pane"));
    const auto expectCollapsed = [&] {
        // The pane slides out to the left instead of being hidden: -262 plus its width of 277
        // leaves 15 pixels in view, which is where the splitter then stands.
        EXPECT_EQ(window->searchPane().fmeSearch->x(), -262);
        EXPECT_EQ(window->searchPane().fmeSearch->width(), 277);
        EXPECT_EQ(window->imSplitSearch->x(), 15);
        // The panels of all four sections are placed, not just the one in front, so a later
        // section switch finds them in position.
        for (TabPanel* panel : sectionPanels(window)) {
            EXPECT_EQ(panel->x(), 30) << panel->objectName().toStdString();
            EXPECT_EQ(panel->width(), contentWidth - 30) << panel->objectName().toStdString();
        }
        EXPECT_EQ(window->searchPane().cvsShowSearch->text(), QStringLiteral(">"));
        EXPECT_EQ(window->searchPane().cvsShowSearch->toolTip(), QStringLiteral("Show Search"));
    };
    expectCollapsed();

    // Hovering over the strip of an unpinned pane toggles it: this one brings it back and the next
    // one collapses it again.
    enter(window->searchPane().cvsShowSearch);
    EXPECT_EQ(window->searchPane().fmeSearch->x(), 0);
    EXPECT_EQ(window->imSplitSearch->x(), 277);
    for (TabPanel* panel : sectionPanels(window)) {
        EXPECT_EQ(panel->x(), 277 + window->imSplitSearch->width()) << panel->objectName().toStdString();
        EXPECT_EQ(panel->width(), contentWidth - 277) << panel->objectName().toStdString();
    }
    EXPECT_EQ(window->searchPane().cvsShowSearch->text(), QStringLiteral("<"));

    enter(window->searchPane().cvsShowSearch);
    expectCollapsed();

    // Pinning leaves the pane where it is, and keeps it there.
    QTest::mouseClick(window->searchPane().imgPin, Qt::LeftButton);
    EXPECT_EQ(window->searchPane().imgPin->picture().cacheKey(), pictures::lock_16().cacheKey());
    EXPECT_EQ(window->searchPane().imgPin->toolTip(), QStringLiteral("Click to unlock Search pane"));
    // With the pin set again the same hover no longer opens the pane, which stays collapsed as it
    // was when pinned.
    enter(window->searchPane().cvsShowSearch);
    expectCollapsed();
}

TEST_F(SearchPaneFrame, ASectionSwitchTogglesAnUnpinnedPaneAndPlacesThePanelBesideTheSplitter)
{
    openDatabase();
    QTest::mouseClick(window->searchPane().imgPin, Qt::LeftButton); // unpin: collapsed
    window->chooseTabHeading(1);                       // shows it again
    EXPECT_EQ(window->searchPane().fmeSearch->x(), 0);
    // The panel starts where the splitter ends: 277 for the pane plus 12 for the splitter, 289 in
    // all.
    EXPECT_EQ(window->healthSection().TabStripHealth->x(), 277 + 12);
    window->chooseTabHeading(2); // collapses it
    EXPECT_EQ(window->imSplitSearch->x(), 15);
    // A section switch sets the panel directly beside the splitter here as well, 15 + 12 = 27,
    // whereas unpinning places the panels at 30.
    EXPECT_EQ(window->breedingSection().TabStripBreeding->x(), 27);
}

TEST_F(SearchPaneFrame, PressingTheStripUnpinsAndCollapsesThePane)
{
    openDatabase();
    // The pane starts out pinned, so this one click has to do two things: take the pin off and
    // collapse the pane.
    QTest::mouseClick(window->searchPane().cvsShowSearch, Qt::LeftButton);
    EXPECT_EQ(window->searchPane().imgPin->picture().cacheKey(), pictures::unlock_16().cacheKey());
    EXPECT_EQ(window->searchPane().fmeSearch->x(), -262);
    EXPECT_EQ(window->imSplitSearch->x(), 15);
}

TEST_F(SearchPaneFrame, TheSplitterWidensThePaneAndMovesTheSectionsTheHelpAndTheRecordBar)
{
    openDatabase();
    struct Watched {
        QWidget* control;
        // True for what lies left of the splitter and grows with it, false for what lies right of
        // it and has to give way.
        bool before;
        QRect was;
    };
    std::vector<Watched> watched = {{window->searchPane().fmeSearch, true, {}}, {window->searchPane().tabSearch, true, {}}};
    // The list type is spelled out because the controls have different pointer types, from which a
    // common one cannot be deduced.
    for (QWidget* after : std::initializer_list<QWidget*>{window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth,
                                                          window->breedingSection().TabStripBreeding, window->financeSection().TabStripFinance,
                                                          window->animalSection().lblHelp, window->recordBar().buttonContainer})
        watched.push_back({after, false, {}});
    // The starting places are taken in one pass, just ahead of the move.
    for (Watched& w : watched) w.was = w.control->geometry();
    const int from = window->imSplitSearch->x();

    // moveTo() answers the position reached. A move stopped short would upset the sums below, so
    // the test ends here in that case.
    ASSERT_EQ(window->imSplitSearch->moveTo(from + 40), from + 40);
    for (const Watched& w : watched) {
        const QRect now = w.control->geometry();
        const std::string name = w.control->objectName().toStdString();
        if (w.before) {
            // Left of the splitter just the right edge moves, by 40. On the other side the left
            // edge moves by 40 and the width shrinks by 40, so the right edge stays where it was.
            EXPECT_EQ(now, w.was.adjusted(0, 0, 40, 0)) << name;
        } else {
            EXPECT_EQ(now, QRect(w.was.x() + 40, w.was.y(), w.was.width() - 40, w.was.height())) << name;
        }
    }
}

TEST_F(SearchPaneFrame, ShowSearchOptionsShowsOrHidesThePaneAndItsFilterControls)
{
    const std::vector<QWidget*> controls = {window->searchPane().fmeSearch, window->searchPane().cboSearch, window->searchPane().cboSearch2,
                                            window->searchPane().cboBreed,  window->searchPane().cboBreed2, window->searchPane().lblFind,
                                            window->searchPane().lblIs,     window->searchPane().lblAnd,    window->searchPane().optContains.at(0),
                                            window->searchPane().optContains.at(1)};
    // Starts and ends with showing, so the way back from hidden is covered too. isHidden() reads
    // the control's own state, whatever its parents do.
    for (const bool show : {true, false, true}) {
        window->searchPane().ShowSearchOptions(show);
        for (QWidget* control : controls) EXPECT_EQ(control->isHidden(), !show) << control->objectName().toStdString();
    }
    // The third comparison is not in the list above and is checked once, after the final call that
    // shows the options.
    EXPECT_TRUE(window->searchPane().optContains.at(2)->isVisibleTo(window->searchPane().optContains.at(2)->parentWidget()));
}

TEST_F(SearchPaneFrame, TheResultLineCountsTheRowsAndTheFiltersPageSumsUpTheFilter)
{
    openDatabase();
    herdSettings().animalType = QStringLiteral("Dog");
    struct Case {
        int rows;
        const char* breed;
        bool filtersPage;
        const char* field2;
        int option; // -1: no comparison chosen
        bool myStock;
        const char* resultLine;
        const char* subjectLine;
    };
    // One row reads "1 result", other counts use the plural. With no rows, "my dog" under the
    // species Dog earns the hint to try All Records, whatever the case of its letters, while
    // "Brown" does not. Off the filters page the subject line is emptied. On it an empty second
    // field leaves "Pug" out, and without a chosen comparison the sentence says "is".
    const Case cases[] = {
        {1, "Brown", false, "", -1, false, "1 result. Click to view.\nDouble click to edit.", ""},
        {12, "Brown", false, "", -1, false, "12 results. Click to view.\nDouble click to edit.", ""},
        {0, "my dog", false, "", -1, false, "No result found\nTry searching All Records.", ""},
        {0, "Brown", false, "", -1, false, "No result found.", ""},
        {1, "Brown", true, "", -1, true, "1 result. Click to view.\nDouble click to edit.",
         "Search Result: 1 of my stock records found where Colour is \"Brown\""},
        {0, "Brown", true, "Breed", -1, false, "No result found.",
         "Search Result: 0 records found where Colour is \"Brown\" and Breed is \"Pug\""},
        {2, "Brown", true, "Breed", 1, false, "2 results. Click to view.\nDouble click to edit.",
         "Search Result: 2 records found where Colour is \"Brown\" and Breed contains \"Pug\""},
        {2, "Brown", true, "Breed", 2, false, "2 results. Click to view.\nDouble click to edit.",
         "Search Result: 2 records found where Colour is \"Brown\" and Breed is not \"Pug\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resultLine) + " / " + c.subjectLine);
        // The page first: laying it out runs its own search.
        window->searchPane().tabSearch->setValue(c.filtersPage ? 1 : 0);
        // The filter's handlers would refill the list; only the texts and the count matter here.
        const QSignalBlocker b1(window->searchPane().cboSearch), b2(window->searchPane().cboBreed), b3(window->searchPane().cboSearch2),
            b4(window->searchPane().cboBreed2), b5(window->searchPane().optContainsGroup()), b6(window->searchPane().optCStock);
        // The result line needs nothing but the number of rows, so blank rows will do.
        searchlist::SearchListParts::of(window->searchPane().lstSearch)
            .model()
            .setRows(std::vector<lists::SearchRow>(static_cast<size_t>(c.rows), lists::SearchRow{}));
        // An old text in the subject line, so that an expected empty line proves it was cleared.
        window->lblSubjectAnimal->setText(QStringLiteral("Rex - 2024"));
        window->searchPane().cboSearch->setEditText(QStringLiteral("Colour"));
        window->searchPane().cboBreed->setEditText(QString::fromLatin1(c.breed));
        window->searchPane().cboSearch2->setEditText(QString::fromLatin1(c.field2));
        window->searchPane().cboBreed2->setEditText(QStringLiteral("Pug"));
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while the buttons are cleared and restored before one is chosen.
        window->searchPane().optContainsGroup()->setExclusive(false);
        for (QRadioButton* member : window->searchPane().optContains) member->setChecked(false);
        window->searchPane().optContainsGroup()->setExclusive(true);
        if (c.option >= 0) window->searchPane().optContains.at(static_cast<size_t>(c.option))->setChecked(true);
        window->searchPane().optCStock->setChecked(c.myStock);

        window->searchPane().ShowResultsCount();
        EXPECT_EQ(window->searchPane().lblResultsFound->text(), QString::fromLatin1(c.resultLine));
        EXPECT_EQ(window->lblSubjectAnimal->text(), QString::fromLatin1(c.subjectLine));
    }
}

// ---- Toolbar ----

TEST_F(MainToolbar, TheOpenPageHasItsSixItemsAndItsTitle)
{
    window->setWindowTitle(QStringLiteral("Herd.qbx"));
    // Built twice, because a second build has to replace the items: appending them would give
    // twelve instead of six.
    for (int build = 0; build < 2; ++build) window->mainToolbar().showopenToolbar();
    const QList<QAction*> actions = window->mainToolbar().Toolbar11->actions();
    EXPECT_EQ(names(actions), (QStringList{"btnNew", "btnOpen", "btnRestore", "btnCalendar", "btnNews", "btnHelp"}));
    QStringList captions;
    for (const QAction* action : actions) captions << action->text();
    EXPECT_EQ(captions, (QStringList{"New", "Open", "Restore", "Calendar", "News", "Help"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("My Databases"));
    EXPECT_EQ(item(window, "btnCalendar")->toolTip(), QStringLiteral("View combined calendar of all databases"));
    EXPECT_TRUE(shows(item(window, "btnOpen")->icon(), pictures::database_open()));
    QMenu* help = item(window, "btnHelp")->menu();
    // Ends the test here if the item has no menu, since its entries are read next.
    ASSERT_NE(help, nullptr);
    QStringList entries;
    for (const QAction* entry : help->actions()) entries << entry->text();
    EXPECT_EQ(entries, (QStringList{"Help file", "Request Help", "Repair"}));
}

TEST_F(MainToolbar, TheDatabaseToolbarHighlightsTheSectionShown)
{
    // Preconditions for the icon checks: if the blue picture were missing or equal to the plain
    // one, comparing icons could not tell a highlighted section from the others.
    ASSERT_FALSE(pictures::individual_blue().isNull());
    ASSERT_NE(pictures::individual().toImage(), pictures::individual_blue().toImage());
    openDatabase();
    EXPECT_EQ(names(window->mainToolbar().Toolbar11->actions()),
              (QStringList{"btnOpen", "btnSettings", "btnAdd", "|", "btnIndividual", "btnHealth", "btnBreeding",
                           "btnFinance", "|", "btnPedigree", "btnCalculator", "btnCalendar", "btnErrors"}));
    EXPECT_EQ(item(window, "btnOpen")->toolTip(), QStringLiteral("Return to the Open page"));

    struct Case {
        const char* item;
        const char* section;
        const char* key;
    };
    // The section shown first comes last in the table, so pressing btnIndividual is a real return
    // from Finance and has to take Finance's highlight off again.
    const Case cases[] = {{"btnHealth", "Health", "btnHealth"},
                          {"btnBreeding", "Breed", "btnBreeding"},
                          {"btnFinance", "Finance", "btnFinance"},
                          {"btnIndividual", "Animal", "btnIndividual"}};
    const std::pair<const char*, const QPixmap*> plain[] = {{"btnIndividual", &pictures::individual()},
                                                            {"btnHealth", &pictures::health()},
                                                            {"btnBreeding", &pictures::pedigree()},
                                                            {"btnFinance", &pictures::money()}};
    // In the same order as the plain pictures, because one index k picks from both lists.
    const QPixmap* blue[] = {&pictures::individual_blue(), &pictures::health_blue(), &pictures::pedigree_blue(),
                             &pictures::money_blue()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        press(window, QString::fromLatin1(c.item));
        EXPECT_EQ(window->toolbarSet, QString::fromLatin1(c.section));
        // Eleven buttons and two separators. A higher count would mean that the press added to the
        // toolbar instead of rebuilding it.
        EXPECT_EQ(window->mainToolbar().Toolbar11->actions().size(), 13);
        for (size_t k = 0; k < std::size(plain); ++k) {
            // In each round one section must carry the blue picture and the other three their
            // plain ones.
            const bool highlighted = qstrcmp(plain[k].first, c.key) == 0;
            EXPECT_TRUE(shows(item(window, plain[k].first)->icon(), highlighted ? *blue[k] : *plain[k].second))
                << plain[k].first;
        }
    }
}

TEST_F(MainToolbar, CaptionsShowOnlyInAWindowWiderThan1500)
{
    openDatabase();
    herdSettings().animalType = QStringLiteral("Dog");
    // The limit itself: at 1500 the captions are still left out, and one pixel more brings them
    // in. The toolbar is built again after each resize, so that it takes the new width into
    // account.
    window->resize(1500, 700);
    window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
    EXPECT_TRUE(item(window, "btnOpen")->text().isEmpty());
    window->resize(1501, 700);
    // The section name is given in capitals this time, and the Individual item is still
    // highlighted, so letter case does not matter.
    window->mainToolbar().showFullToolbar(QStringLiteral("PROFILE"));
    EXPECT_EQ(item(window, "btnOpen")->text(), QStringLiteral("Home"));
    EXPECT_EQ(item(window, "btnIndividual")->text(), QStringLiteral("Dog"));
    EXPECT_EQ(item(window, "btnAdd")->text(), QStringLiteral("New Dog"));
    EXPECT_EQ(item(window, "btnAdd")->toolTip(), QStringLiteral("Add a new Dog"));
    EXPECT_TRUE(shows(item(window, "btnIndividual")->icon(), pictures::individual_blue()));
}

TEST_F(MainToolbar, HomeClosesTheDatabaseBeforeTheOpenPageShows)
{
    const QString path = openDatabase();
    // The Finance page leaves record buttons on the bar, so their disappearance can be seen once
    // Home is pressed.
    window->chooseTabHeading(3);
    ASSERT_FALSE(placedButtons().isEmpty());
    // Holding the connection keeps the object alive after the window lets go of the database, so
    // it can still be asked whether it was closed.
    const std::shared_ptr<db::Connection> connection = window->openHerd()->sharedConnection();

    press(window, QStringLiteral("btnOpen"));
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_FALSE(connection->isOpen());
    EXPECT_TRUE(window->isOpenPageShown());
    EXPECT_EQ(window->openPage().grpOpenDatabase->x(), 0);
    EXPECT_EQ(names(window->mainToolbar().Toolbar11->actions()).size(), 6);
    EXPECT_TRUE(placedButtons().isEmpty());
    // Guards the index on the next line: with fewer than two links the test stops instead of
    // reading past the end.
    ASSERT_GT(window->openPage().link.size(), 1U);
    EXPECT_EQ(window->openPage().link[1]->text(), QStringLiteral("Herd.qbx"));

    // The closing went through the database's own close: the widths are in
    // the file, and the file is free to be renamed.
    {
        // The reader and its statement live in a block of their own, so that the test's handle on
        // the file is released before the rename. The statement is declared second and is
        // therefore destroyed first.
        db::Connection reader;
        ASSERT_TRUE(reader.open(path, programSettings::databaseKey(), false));
        db::Statement widths = reader.prepare(QStringLiteral("SELECT columnWidths FROM preferences WHERE id = 1"));
        ASSERT_EQ(widths.step(), db::Statement::Step::Row);
        EXPECT_FALSE(widths.text(0).isEmpty());
    }
    EXPECT_TRUE(QFile::rename(path, path + QStringLiteral(".renamed")));
}

TEST_F(MainToolbar, AddStartsANewAnimalOnlyWhileADatabaseIsOpen)
{
    // Puts up the database toolbar with no database open, which is the one way btnAdd can be
    // pressed in that state here.
    window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
    const std::shared_ptr<Animal> before = publicVar.A;
    {
        ScriptedMessages messages;
        press(window, QStringLiteral("btnAdd"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please open a database first")});
    }
    // The same object as before, not merely an equal one: the refused press must not have replaced
    // the current animal.
    EXPECT_EQ(publicVar.A, before);

    openDatabase();
    const qint64 id = addAnimal(QStringLiteral("Rex"));
    window->SetCurrentAnimal(QString::number(id));
    // Set to true beforehand so that the press is seen to reset it.
    publicVar.editmode = true;
    // This reference keeps Rex alive, so a new animal cannot be given the same address and the
    // comparison below is conclusive.
    const std::shared_ptr<Animal> rex = publicVar.A;
    press(window, QStringLiteral("btnAdd"));
    EXPECT_FALSE(publicVar.editmode);
    ASSERT_TRUE(publicVar.A);
    EXPECT_NE(publicVar.A, rex);
    EXPECT_TRUE(publicVar.A->id.isEmpty());
    EXPECT_TRUE(publicVar.A->name.isEmpty());
}

// ---- Record button bar ----

TEST_F(RecordBar, PlacesTheGivenButtonsFromTheStripsLeftEdgeThreePixelsApart)
{
    openDatabase();
    // The captions of the Add and Calendar buttons are made from this key, so it is set before the
    // buttons are placed.
    publicVar.activeTab = QStringLiteral("Journal");
    // The null entry must be skipped without leaving a gap: Export follows Add at the ordinary
    // distance.
    window->recordBar().sortToolbar({window->recordBar().btnGenericAdd, nullptr, window->recordBar().btnGenericExport, window->recordBar().btnGenericPdf});
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericExport", "btnGenericPdf"}));
    const QRect strip = inWindow(window, window->recordBar().buttonContainer);
    const struct {
        QPushButton* button;
        int left;
        int width;
    } expected[] = {{window->recordBar().btnGenericAdd, strip.x() + 8, 129},
                    {window->recordBar().btnGenericExport, strip.x() + 8 + 129 + 3, 70},
                    {window->recordBar().btnGenericPdf, strip.x() + 8 + 129 + 3 + 70 + 3, 61}};
    for (const auto& e : expected) {
        const QRect place = inWindow(window, e.button);
        EXPECT_EQ(place.x(), e.left) << e.button->objectName().toStdString();
        EXPECT_EQ(place.y(), strip.y() + 2) << e.button->objectName().toStdString();
        EXPECT_EQ(place.width(), e.width) << e.button->objectName().toStdString();
        EXPECT_TRUE(e.button->isVisible());
    }
    EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QStringLiteral("Add Journal"));
    // The Calendar button is not in the set, yet its caption follows the tab as well.
    EXPECT_EQ(window->recordBar().btnGenericCalendar->text(), QStringLiteral("Journal Calendar"));

    // Dragging the splitter carries the placed buttons along.
    window->imSplitSearch->moveTo(window->imSplitSearch->x() + 50);
    // The strip's place was taken before the drag, hence the extra 50.
    EXPECT_EQ(inWindow(window, window->recordBar().btnGenericAdd).x(), strip.x() + 8 + 50);
}

TEST_F(RecordBar, ResetParksEveryButtonAndPutsBackTheDeleteCaption)
{
    openDatabase();
    window->recordBar().sortToolbar({window->recordBar().btnGenericAdd, window->recordBar().btnGenericEdit, window->recordBar().btnGenericDelete,
                         window->recordBar().btnGenericExport, window->recordBar().btnGenericPdf, window->recordBar().btnGenericPrint,
                         window->recordBar().btnGenericHtmlList, window->recordBar().btnGenericImport});
    ASSERT_EQ(placedButtons().size(), 8);
    // A caption that differs from the usual one, so that the reset has something to put back.
    window->recordBar().btnGenericDelete->setText(QStringLiteral("Delete 3 rows"));
    window->recordBar().resetToolbar();
    // Goes through the full list of buttons and not just the eight placed, so one that was left
    // showing from elsewhere would be noticed.
    for (QPushButton* button : recordButtons(window))
        EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
    EXPECT_EQ(window->recordBar().btnGenericDelete->text(), QStringLiteral("Delete"));
    // Switching to a tab without Import leaves no Import behind.
    publicVar.activeTab = QStringLiteral("Journal");
    window->recordBar().sortToolbar({window->recordBar().btnGenericAdd, window->recordBar().btnGenericExport});
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericExport"}));
}

TEST_F(RecordBar, TheAddButtonReadsAddClutchOnlyOnTheMatingTabOfAnEggLayer)
{
    // The flag is a text: "true" in either spelling marks an egg layer, while empty and "False" do
    // not. The second row shows that an egg layer's other tabs keep the ordinary caption.
    const struct {
        const char* egglayer;
        const char* tab;
        const char* caption;
    } cases[] = {{"true", "Mating", "Add Clutch"},
                 {"True", "Heat", "Add Heat"},
                 {"", "Mating", "Add Mating"},
                 {"False", "Treatments", "Add Treatments"}};
    openDatabase();
    ASSERT_TRUE(window->openHerd());
    for (const auto& c : cases) {
        // Set on the open herd before sortToolbar(), which makes the caption anew at each call.
        window->openHerd()->user().egglayer = QString::fromLatin1(c.egglayer);
        publicVar.activeTab = QString::fromLatin1(c.tab);
        window->recordBar().sortToolbar({window->recordBar().btnGenericAdd});
        EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QString::fromLatin1(c.caption)) << c.egglayer << " " << c.tab;
    }
}

TEST_F(RecordBar, EveryPlacedButtonStaysReachableWhenTheSetIsWiderThanTheStrip)
{
    openDatabase();
    // What the reached buttons then do is not this test's concern: their
    // messages are taken down, the calendar they open is closed.
    ScriptedMessages messages;
    // Closes the calendar from a destructor, so that it also happens when a failed ASSERT leaves
    // the test early. Being declared after the message collector, it runs while messages are still
    // being caught.
    struct CalendarCloser {
        ~CalendarCloser()
        {
            if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        }
    } closeCalendar;
    publicVar.activeTab = QStringLiteral("Treatments");
    const std::vector<QPushButton*> treatments = {window->recordBar().btnGenericAdd,  window->recordBar().btnGenericEdit,
                                                  window->recordBar().btnGenericDelete, window->recordBar().btnGenericCalendar,
                                                  window->recordBar().btnGenericDone, window->recordBar().btnGenericNotDone,
                                                  window->recordBar().btnGenericPdf,  window->recordBar().btnGenericHtml};
    // Three narrowing widths and then a wide one, so the last round checks that squeezed buttons
    // grow again and that the overflow menu goes away.
    for (const int width : {1024, 800, 640, 1300}) {
        SCOPED_TRACE(width);
        window->resize(width, 700);
        // The fit depends on the content area's width, so the test first makes sure that the
        // resize reached it.
        ASSERT_EQ(window->contentArea()->width(), width);
        window->recordBar().sortToolbar(treatments);
        const QRect strip = window->recordBar().buttonContainer->rect();
        // Found by its object name, and asserted even when everything fits: the button exists in
        // either case and is merely hidden.
        auto* more = window->recordBar().buttonContainer->findChild<QToolButton*>(QStringLiteral("recordBarMore"));
        ASSERT_NE(more, nullptr);
        int right = 0;
        for (QPushButton* button : treatments) {
            const std::string name = button->objectName().toStdString();
            if (button->isVisibleTo(window->recordBar().buttonContainer)) {
                const QRect place = button->geometry();
                EXPECT_TRUE(strip.contains(place)) << name;
                // QRect::right() is the last pixel inside, so a left edge greater than it means no
                // overlap. Walking through the set in its given order checks the order at the same
                // time.
                EXPECT_GT(place.x(), right) << name << ": in order, not overlapping";
                // A button may be narrower than designed, but not so narrow that its caption is
                // cut off.
                EXPECT_GE(place.width(), button->fontMetrics().horizontalAdvance(button->text())) << name;
                right = place.right();
                continue;
            }
            // A button that is not on the strip must be offered by the overflow menu, so that menu
            // has to be visible.
            ASSERT_TRUE(more->isVisibleTo(window->recordBar().buttonContainer)) << name;
            QAction* entry = nullptr;
            for (QAction* a : more->menu()->actions())
                if (a->text() == button->text()) entry = a;
            ASSERT_NE(entry, nullptr) << name;
            // The entry is matched by its caption and then triggered; one click signal shows that
            // it stands for this very button and fires once.
            QSignalSpy clicked(button, &QPushButton::clicked);
            entry->trigger();
            EXPECT_EQ(clicked.count(), 1) << name;
        }
        if (more->isVisibleTo(window->recordBar().buttonContainer)) {
            EXPECT_TRUE(strip.contains(more->geometry()));
            // The overflow button comes after the last placed button and may not cover it.
            EXPECT_GT(more->x(), right);
        }
        if (width == 1300) {
            EXPECT_FALSE(more->isVisibleTo(window->recordBar().buttonContainer));
            // The designed widths add up to 753. With seven gaps of 3 and the left edge of 8 the
            // set ends at 782, well inside a window of 1300, so nothing may be squeezed or moved
            // to the menu.
            const int designed[] = {129, 63, 77, 128, 68, 88, 61, 139};
            for (size_t k = 0; k < treatments.size(); ++k)
                EXPECT_GE(treatments[k]->width(), designed[k]) << "room enough: no button narrower than designed";
        }
    }
}

TEST_F(RecordBar, ASetThatFitsKeepsItsDesignedWidthsAndNarrowingTheWindowRefitsIt)
{
    openDatabase();
    window->resize(1024, 700);
    publicVar.activeTab = QStringLiteral("Waiting");
    const std::vector<QPushButton*> waiting = {window->recordBar().btnGenericAdd,  window->recordBar().btnGenericEdit,
                                               window->recordBar().btnGenericDelete, window->recordBar().btnGenericDone,
                                               window->recordBar().btnGenericNotDone, window->recordBar().btnGenericPdf,
                                               window->recordBar().btnGenericPrint, window->recordBar().btnGenericHtmlList};
    window->recordBar().sortToolbar(waiting);
    const int designed[] = {129, 63, 77, 68, 88, 61, 68, 98};
    int x = 8;
    // Adds up the places from the designed widths: the first button stands at 8, the second at 8 +
    // 129 + 3 = 140, and so on, each 2 pixels from the top and 22 high.
    for (size_t k = 0; k < waiting.size(); ++k) {
        EXPECT_EQ(waiting[k]->geometry(), QRect(x, 2, designed[k], 22)) << waiting[k]->objectName().toStdString();
        x += designed[k] + 3;
    }
    // The loop adds a gap after the last button too, so 3 is taken off again: 8 + 652 for the
    // widths + 21 for seven gaps = 681.
    EXPECT_EQ(x - 3, 681);

    // sortToolbar() is not called again: the resize alone has to refit the buttons.
    window->resize(900, 700);
    const QRect strip = window->recordBar().buttonContainer->rect();
    for (QPushButton* button : waiting)
        EXPECT_TRUE(strip.contains(button->geometry())) << button->objectName().toStdString();
}

// ---- Section loaders ----

TEST_F(SectionLoaders, EachPageSetsItsKeyAndPlacesItsButtons)
{
    openDatabase();
    // The Individual page uses the species word as its key, hence "Dog" in the first row of the
    // table.
    herdSettings().animalType = QStringLiteral("Dog");
    // On an egg layer's Mating tab the Add button would read "Add Clutch", which the caption check
    // at the end of the loop does not expect.
    herdSettings().egglayer.clear();
    struct Case {
        int section;
        int page;
        const char* key;
        QStringList buttons;
    };
    const QString add = "btnGenericAdd", edit = "btnGenericEdit", del = "btnGenericDelete", exp = "btnGenericExport",
                  pdf = "btnGenericPdf", print = "btnGenericPrint", html = "btnGenericHtmlList",
                  cal = "btnGenericCalendar", chart = "btnGenericPdfChart", done = "btnGenericDone",
                  notDone = "btnGenericNotDone";
    // The buttons are given from left to right and compared in that order, so a page that places
    // the right set in another order fails too.
    const Case cases[] = {
        {0, 0, "Dog", {add, edit, del, exp, "btnGenericSwapPics", pdf, print}},
        {0, 1, "Journal", {add, exp, pdf, print, html}},
        {0, 2, "Tree", {"btnGenericDesignPedigree", "btnGenericHtml", "btnGenericWebsite"}},
        {0, 3, "Descendants", {pdf}},
        {0, 4, "Shows", {add, exp, pdf, print, html, "btnGenericImport"}},
        {0, 5, "Documents", {add, html}},
        {1, 0, "Treatments", {add, cal, pdf, exp, html}},
        {1, 1, "Diet", {add, pdf, exp, print, html}},
        {1, 2, "Weights", {add, pdf, exp, print, chart, html}},
        {1, 3, "Health Notes", {add, edit, pdf, print}},
        {2, 0, "Heat", {add, cal, exp, pdf, print, html}},
        {2, 1, "Mating", {add, "btnGenericAddBulk", cal, exp, pdf, print, html}},
        {2, 2, "Pairs", {pdf, print, html}},
        {3, 0, "Purchases", {add, edit, del, exp, pdf, print}},
        {3, 1, "For Sale", {add, edit, del, exp, pdf, print}},
        {3, 2, "Sold", {add, edit, del, exp, pdf, print}},
        {3, 3, "Produce", {add, edit, del, pdf, exp, chart, print}},
        {3, 4, "Expenditure", {add, edit, del, exp, pdf, print}},
        {3, 5, "Waiting", {add, edit, del, done, notDone, pdf, print}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // Emptied first, so a page that does not set its key cannot pass on the one left by the
        // previous case.
        publicVar.activeTab.clear();
        window->chooseTabHeading(c.section); // loads the first page
        // Another page loads through the panel's change event.
        if (c.page != 0) sectionPanels(window)[static_cast<size_t>(c.section)]->setValue(c.page);
        EXPECT_EQ(publicVar.activeTab, QString::fromLatin1(c.key));
        EXPECT_EQ(placedButtons(), c.buttons);
        // Tree, Descendants and Pairs have no Add button, so its caption is not checked for them.
        if (c.buttons.contains(add)) {
            EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QStringLiteral("Add ") + QString::fromLatin1(c.key));
        }
    }
}

TEST_F(SectionLoaders, TheHealthLoaderLeavesTheListsFillingWritesTheNotesHeadingAndShowsTheCurrentAnimalsWeights)
{
    openDatabase();
    window->chooseTabHeading(1);
    // The heading and the chart option are put out of their usual state so that the loader can be
    // seen to set them: the text must come back as "Notes" and the choice must return to option 0.
    window->healthSection().lblNotes->clear();
    window->healthSection().picChart->optCompare(3)->setChecked(true);
    window->healthSection().TabStripHealth->setValue(2);
    // The loader may hold the lists back while it works, but must leave them free to fill
    // afterwards.
    EXPECT_FALSE(window->dontFillList());
    EXPECT_EQ(window->healthSection().lblNotes->text(), QStringLiteral("Notes"));
    EXPECT_TRUE(window->healthSection().picChart->optCompare(0)->isChecked());
    EXPECT_EQ(window->recordBar().btnGenericAdd->text(), QStringLiteral("Add Weights"));
}

TEST_F(SectionLoaders, TheIndividualPageHintsWithoutAnAnimalAndHeadsItsNotesWithIt)
{
    openDatabase();
    // With a database open and nobody picked, the current animal is an object with an empty id and
    // not a null pointer. The hint below depends on that state.
    ASSERT_TRUE(publicVar.A && publicVar.A->id.isEmpty());
    // Leaves the page and returns to it, so that page 0 is loaded anew through the change of tab.
    window->animalSection().tabstripIndividual->setValue(1);
    window->animalSection().tabstripIndividual->setValue(0);
    EXPECT_EQ(window->animalSection().lblHelp->text(),
              QStringLiteral("Choose a name from the SEARCH list to display information in the tabs. Click in the "
                             "SEARCH box to display all animals or use the SEARCH Filters tab to refine your results."));

    const struct {
        const char* callName;
        // The name is followed by a blank, and a call name adds another blank and the brackets.
        // That gives two blanks in "Rex  (Rexy)" and one trailing blank in "Rex ".
        const char* title;
    } cases[] = {{"Rexy", "Rex  (Rexy)"}, {"", "Rex "}};
    for (const auto& c : cases) {
        const qint64 id = addAnimal(QStringLiteral("Rex"));
        // Written before the animal is made current, so that the call name is in the table when
        // the animal is read.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET callname = ? WHERE id = ?"),
                                          {QString::fromLatin1(c.callName), id}));
        window->SetCurrentAnimal(QString::number(id));
        // A marker text, so that the empty label checked below proves that the refresh cleared it.
        window->animalSection().lblHelp->setText(QStringLiteral("#"));
        window->refreshTab();
        EXPECT_EQ(window->animalSection().grpIndividual->title(), QString::fromLatin1(c.title));
        EXPECT_TRUE(window->animalSection().lblHelp->text().isEmpty());
    }
}

TEST_F(SectionLoaders, TheTreePageShowsTheChartOfTheChosenGenerations)
{
    openDatabase();
    window->animalSection().tabstripIndividual->setValue(2);
    // Asks whether the chart would show within its background, whatever the state of the window
    // around it.
    const auto visible = [this](QWidget* chart) { return chart->isVisibleTo(window->animalSection().canvasTreeBackground); };
    EXPECT_TRUE(visible(window->animalSection().familyTree_Five));
    EXPECT_FALSE(visible(window->animalSection().familyTree_Six));

    // Scrolled to the end first, so that the jump back to the start on changing charts can be
    // seen.
    window->animalSection().ScrollBar1->setValue(window->animalSection().ScrollBar1->maximum());
    // The option's index is the number of generations: 6 shows the six-generation chart and 5 the
    // five-generation one.
    QTest::mouseClick(window->animalSection().optTreeGen.at(6), Qt::LeftButton);
    EXPECT_TRUE(visible(window->animalSection().familyTree_Six));
    EXPECT_FALSE(visible(window->animalSection().familyTree_Five));
    EXPECT_EQ(window->animalSection().ScrollBar1->value(), window->animalSection().ScrollBar1->minimum());
    // The casts give both charts one pointer type, which the loop's braced list needs.
    for (QWidget* chart : {static_cast<QWidget*>(window->animalSection().familyTree_Five), static_cast<QWidget*>(window->animalSection().familyTree_Six)}) {
        // The size is checked for the hidden chart too, the position just for the visible one.
        EXPECT_EQ(chart->size(), QSize(1221, 1116));
        if (chart->isVisibleTo(window->animalSection().canvasTreeBackground)) {
            EXPECT_EQ(chart->pos(), QPoint(0, 0)) << "the top left of the chart under its background";
        }
    }
    QTest::mouseClick(window->animalSection().optTreeGen.at(5), Qt::LeftButton);
    EXPECT_TRUE(visible(window->animalSection().familyTree_Five));
    EXPECT_FALSE(visible(window->animalSection().familyTree_Six));
}

TEST_F(SectionLoaders, TheDescendantsPageRebuildsTheDictionaryOnceAfterASaveAndShowsTheChosenView)
{
    openDatabase();
    window->resize(1024, 768);
    HerdCaches::of(herdConnection()).animals().cancel(); // the open's own load installs nothing more
    // Attached after the cancel, so that a reload from opening the file is not counted with the
    // one this page causes.
    QSignalSpy replaced(&HerdCaches::of(herdConnection()).animals().loader(), &loadAnimalsDictionary::replaced);
    // Marks the family tree as changed, as after a save. The page rebuilds the dictionary when it
    // finds the mark and then clears it, so the second visit does not rebuild.
    window->animalSection().treeChanged = true;
    window->animalSection().tabstripIndividual->setValue(3);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_FALSE(window->animalSection().treeChanged);
    window->animalSection().tabstripIndividual->setValue(0);
    window->animalSection().tabstripIndividual->setValue(3);
    EXPECT_EQ(replaced.count(), 1) << "no save since: no rebuild";
    EXPECT_TRUE(window->animalSection().DescendantsTable1->isVisibleTo(window->animalSection().tabstripIndividual));

    // The table is showing at the start and comes last here, so each click changes the view.
    const struct {
        size_t member;
        QWidget* view;
    } cases[] = {{1, window->animalSection().DescendantsTreeview1}, {2, window->animalSection().familyTreeview1}, {0, window->animalSection().DescendantsTable1}};
    for (const auto& c : cases) {
        QTest::mouseClick(window->animalSection().optDescendantView.at(c.member), Qt::LeftButton);
        // Exactly the chosen view may be visible; the other two have to be hidden in the same
        // step.
        for (QWidget* view : std::initializer_list<QWidget*>{window->animalSection().DescendantsTreeview1, window->animalSection().familyTreeview1,
                                                            window->animalSection().DescendantsTable1})
            EXPECT_EQ(view->isVisibleTo(window->animalSection().tabstripIndividual), view == c.view) << c.member;
        // The three views share one place: from 300 across and 107 down, to 22 pixels short of the
        // right edge and to the very bottom.
        EXPECT_EQ(inWindow(window, c.view), QRect(300, 107, window->contentArea()->width() - 300 - 22,
                                                  window->contentArea()->height() - 107))
            << c.member;
        // The PDF button belongs to the table alone, so it goes with the tree views and comes back
        // with the table.
        EXPECT_EQ(placedButtons(), c.member == 0 ? QStringList{"btnGenericPdf"} : QStringList{}) << c.member;
    }
}

} // namespace
