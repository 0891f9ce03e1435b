/*
 * Drives the main window by calling its methods and setting its controls, then checks what the
 * widgets show, what publicVar holds and what reaches the herd file and the configuration. The
 * window comes from the fixture and starts on the open page; tests that need a herd call
 * openDatabase() first and add their own animals. The current animal and the active tab are shared
 * through publicVar, so a test that needs a given tab or no animal sets that before the call it
 * checks. Two tests close the window themselves: one reads the saved values back through a
 * connection of its own, the other creates a second window. The help texts are tested as plain
 * function calls, with no window.
 */
#include "data/db/afterreaders.h"
#include "mainwindowfixture.h"
#include "support/openfile.h"

#include "data/settings/configfile.h"
#include "widgets/windowplacement.h"
#include "windows/frmcalendar.h"
#include "data/animals/animal.h"
#include "data/herd/recent.h"
#include "data/db/recordset.h"
#include "data/db/dataconnect.h"
#include "data/db/user.h"
#include "windows/mainwindow/helptexts.h"
#include "widgets/textfit.h"
#include "widgets/ccpedigree.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using FrameTest = MainWindowFixture;

// Returns the column named n of the query's result as text, so the SQL must alias its count AS n.
// A query that gives no recordset yields an empty string, which no expected number equals, so a
// failed query fails the comparison too.
QString count(db::Connection& connection, const QString& sql)
{
    const auto rs = dataConnect::GetRecordset(connection, sql);
    return rs ? dataConnect::GetFieldString(rs.get(), QStringLiteral("n")) : QString();
}

TEST_F(FrameTest, OpensOnTheOpenPageWithTheUpdateCheckOff)
{
    EXPECT_TRUE(window->isOpenPageShown());
    EXPECT_TRUE(window->openPage().grpOpenDatabase->isVisible());
    EXPECT_EQ(window->openPage().grpOpenDatabase->x(), 0);
    // The casts give the list one element type; without them the differing widget classes would
    // leave the loop nothing to deduce.
    for (QWidget* hidden : {static_cast<QWidget*>(window->grpOptions), static_cast<QWidget*>(window->imSplitSearch),
                            static_cast<QWidget*>(window->lblSubjectAnimal), static_cast<QWidget*>(window->searchPane().fmeSearch),
                            static_cast<QWidget*>(window->recordBar().buttonContainer), static_cast<QWidget*>(window->animalSection().tabstripIndividual)}) {
        // Adds the widget's object name to a failure, which would otherwise not tell which pass of
        // the loop failed.
        SCOPED_TRACE(hidden->objectName().toStdString());
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_FALSE(window->tmrUpdate->isActive());
    EXPECT_FALSE(window->openPage().chkUpdates->isChecked());
    EXPECT_EQ(window->openPage().lblUpdate->text(),
              QStringLiteral("Check for updates is turned off.\n"
                             "You are not receiving notifications of updates or hotfixes for recent bugs."));
    // The laid-out widths: 158 values, captured with no database open.
    EXPECT_EQ(window->defaultColumnWidths.count(QLatin1Char(',')), 158);
    EXPECT_EQ(window->lblSubjectAnimal->font().pointSize(), 14);
}

TEST_F(FrameTest, TheDatabaseViewShowsTheAnimalSectionOnItsFirstTab)
{
    openDatabase();
    EXPECT_FALSE(window->isOpenPageShown());
    EXPECT_FALSE(window->openPage().grpOpenDatabase->isVisible());
    // The open page's group is moved aside as well as hidden: x is 0 while the page is shown and
    // 1370 in the database view.
    EXPECT_EQ(window->openPage().grpOpenDatabase->x(), 1370);
    for (QWidget* shown : {static_cast<QWidget*>(window->grpOptions), static_cast<QWidget*>(window->imSplitSearch),
                           static_cast<QWidget*>(window->lblSubjectAnimal), static_cast<QWidget*>(window->rectColor),
                           static_cast<QWidget*>(window->recordBar().buttonContainer), static_cast<QWidget*>(window->animalSection().tabstripIndividual)}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_TRUE(shown->isVisible());
    }
    EXPECT_EQ(window->toolbarSet, QStringLiteral("Animal"));
    EXPECT_EQ(window->animalSection().tabstripIndividual->value(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Herd.qbx"));

    // Back to the open page: the section panels go, the current animal stays.
    const auto animal = publicVar.A;
    window->DisplayOpenPageInfo(true);
    EXPECT_TRUE(window->isOpenPageShown());
    EXPECT_FALSE(window->animalSection().tabstripIndividual->isVisible());
    EXPECT_FALSE(window->lblSubjectAnimal->isVisible());
    // Compares pointers, so the very same record object must still be current, not a reloaded one
    // with equal fields.
    EXPECT_EQ(publicVar.A, animal);
}

TEST_F(FrameTest, ChoosingASectionColoursTheBarPlacesItsPanelAndLoadsItsFirstTab)
{
    openDatabase();
    struct Case {
        int section;
        TabPanel* panel;
        const char* key;
        QColor colour;
        QString firstTab;
    };
    // Filled after openDatabase(), because the first tab of the Animal section is named by the
    // herd's own animalType. Animal comes last: the window already opens on it, so each pass
    // changes the section, and the check after the loop starts from Animal and green.
    const Case cases[] = {
        {1, window->healthSection().TabStripHealth, "Health", QColor(255, 0, 0), QStringLiteral("Treatments")},
        {2, window->breedingSection().TabStripBreeding, "Breed", QColor(0, 0, 255), QStringLiteral("Heat")},
        {3, window->financeSection().TabStripFinance, "Finance", QColor(255, 128, 0), QStringLiteral("Purchases")},
        {0, window->animalSection().tabstripIndividual, "Animal", QColor(0, 255, 0), herdSettings().animalType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Leaves the panel on its last page first, so that finding page 0 afterwards shows that
        // choosing the section put it back.
        c.panel->setValue(c.panel->pageCount() - 1);
        window->chooseTabHeading(c.section);
        EXPECT_EQ(window->toolbarSet, QLatin1String(c.key));
        EXPECT_EQ(window->rectColor->fillColor(), c.colour);
        // The panel's place follows the splitter: 12 pixels to its right and 10 from the top. With
        // the splitter at x 300 the panel sits at (312, 10).
        EXPECT_EQ(c.panel->pos(), QPoint(window->imSplitSearch->x() + 12, 10));
        EXPECT_TRUE(c.panel->isVisible());
        EXPECT_EQ(c.panel->value(), 0);
        EXPECT_EQ(publicVar.activeTab, c.firstTab);
        // The panels share one place, so the three others must be hidden or they would overlap the
        // chosen one.
        for (TabPanel* other : {window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth, window->breedingSection().TabStripBreeding,
                                window->financeSection().TabStripFinance}) {
            if (other != c.panel) {
                EXPECT_FALSE(other->isVisible());
            }
        }
    }
    // A number outside the four changes nothing but the panels.
    window->chooseTabHeading(4);
    EXPECT_EQ(window->toolbarSet, QStringLiteral("Animal"));
    EXPECT_EQ(window->rectColor->fillColor(), QColor(0, 255, 0));
}

TEST_F(FrameTest, SetCurrentAnimalWritesTheSubjectLineAndReplacesTheRecord)
{
    openDatabase();
    const qint64 id = addAnimal(QStringLiteral("Rex"), QStringLiteral("2021-05-03"));
    const qint64 undated = addAnimal(QStringLiteral("Bo"));

    window->SetCurrentAnimal(QString::number(id));
    // This copy keeps the first record alive. A new record therefore can't get the same address,
    // and the pointer comparison below is reliable.
    const auto first = publicVar.A;
    EXPECT_EQ(window->lblSubjectAnimal->text(),
              QStringLiteral("Rex - Record #%1 - Added  %2").arg(id).arg(mysystem::cShortDate(QDateTime(QDate(2021, 5, 3), QTime()))));
    // setTitle puts the current animal's name before the given title; with no animal, as at the
    // end of this test, the title comes back alone.
    EXPECT_EQ(window->setTitle(QStringLiteral("Pedigree")), QStringLiteral("Rex - Pedigree"));

    window->SetCurrentAnimal(QString::number(id));
    EXPECT_NE(publicVar.A, first) << "a new record every time";

    window->SetCurrentAnimal(QString::number(undated));
    // An animal without a date loses the whole "Added" part, not just the date.
    EXPECT_EQ(window->lblSubjectAnimal->text(), QStringLiteral("Bo - Record #%1").arg(undated));

    // No animal, no subject line: no dash and no bare record number.
    for (const QString& none : {QString(), QStringLiteral("99999")}) {
        // Both an empty id and an id with no row leave a record object in place whose own id is
        // empty. Code that asks whether there is an animal must look at the id, as the pointer is
        // not null here.
        window->SetCurrentAnimal(none);
        EXPECT_EQ(window->lblSubjectAnimal->text(), QString());
        EXPECT_TRUE(publicVar.A->id.isEmpty());
        EXPECT_EQ(window->setTitle(QStringLiteral("Pedigree")), QStringLiteral("Pedigree"));
    }
}

TEST_F(FrameTest, RunTabProcessClosesOtherWindowsKeepsTheBackButtonOnlyForTheTreeAndRecordsTheAnimal)
{
    openDatabase();
    const qint64 id = addAnimal(QStringLiteral("Rex"));
    window->SetCurrentAnimal(QString::number(id));

    // Lives on the stack and does not delete itself on close, so its visibility can still be asked
    // after RunTabProcess has closed it.
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.show();
    // Shown by hand first, so that the tree tab has a button to keep and the Journal tab has one
    // to hide.
    window->animalSection().cvsBack->show();
    // The caption is passed in capitals, so the tree tab must be recognised whatever the case of
    // its key.
    window->RunTabProcess(window->animalSection().tabstripIndividual->caption(2).toUpper());
    EXPECT_FALSE(other.isVisible());
    // isVisibleTo the parent asks for the button's own state. Plain isVisible would also be false
    // when a page or panel around it is hidden.
    EXPECT_TRUE(window->animalSection().cvsBack->isVisibleTo(window->animalSection().cvsBack->parentWidget()));
    // Holds if the tree is hidden or if page 2 is the chosen one; it fails when the tree shows
    // while another page is chosen.
    EXPECT_FALSE(window->animalSection().familyTree_Five->isVisibleTo(window->animalSection().familyTree_Five->parentWidget()) &&
                 window->animalSection().tabstripIndividual->value() != 2);
    // Must come before the count, which could otherwise run while the entry is still held and find
    // 0.
    db::afterReaders::writeHeld(herdConnection());  // the view is written aside
    EXPECT_EQ(count(herdConnection(), QStringLiteral("SELECT COUNT(*) AS n FROM recent WHERE nameId = '%1'").arg(id)), QStringLiteral("1"));

    window->RunTabProcess(QStringLiteral("Journal"));
    EXPECT_FALSE(window->animalSection().cvsBack->isVisibleTo(window->animalSection().cvsBack->parentWidget()));
}

TEST_F(FrameTest, RunTabProcessLoadsNothingBeforeADatabaseWasOpened)
{
    // Sets up the state with no animal and puts known values in the help text and the active tab,
    // so that any loading by RunTabProcess would show as a change.
    publicVar.A.reset();
    window->animalSection().lblHelp->setText(QStringLiteral("kept"));
    window->toolbarSet = QStringLiteral("health");
    publicVar.activeTab.clear();
    window->RunTabProcess(QStringLiteral("Individual"));
    EXPECT_EQ(window->animalSection().lblHelp->text(), QStringLiteral("kept"));
    EXPECT_TRUE(publicVar.activeTab.isEmpty());
}

TEST_F(FrameTest, ResetWindowCentresTheStandardSizeOnTheMainScreen)
{
    window->resetWindow();
    EXPECT_EQ(window->size(), QSize(1024, 640));
    const QSize desk = QGuiApplication::primaryScreen()->geometry().size();
    // Where the frame goes (title bar and borders as the placement reckons them).
    const QPoint frame = mysystem::frameRect(window).topLeft();
    // Half the standard width is 512 and half the height 320; the 23 moves the frame down. On a
    // 1920 x 1080 screen this gives x = 960 - 512 = 448 and y = 540 - 320 + 23 = 243. Only y is
    // held at 0 or more: a screen 500 high gives -47, hence 0, while a screen 800 wide gives x =
    // -112.
    EXPECT_EQ(frame.x(), static_cast<int>(desk.width() / 2.0 - 512));
    EXPECT_EQ(frame.y(), std::max(0, static_cast<int>(desk.height() / 2.0 - 320 + 23)));
}

TEST_F(FrameTest, TheFontSliderResizesTheWindowsTextsWithinTheirBoxes)
{
    window->sldFontSize->setValue(14);
    EXPECT_EQ(publicVar.gIntFontSize, 14);
    EXPECT_EQ(window->openPage().lblUpdate->font().pointSize(), 14) << "a text with room takes the size";
    // A text that has outgrown its box takes the largest size that fits it.
    QCheckBox* box = window->openPage().chkUpdates;
    // The check box ends between 11 and 13 points. That it fits at this size and no longer fits
    // one point larger shows together that the largest fitting size was taken.
    const int kept = box->font().pointSize();
    EXPECT_LT(kept, 14);
    EXPECT_GE(kept, 11);
    EXPECT_TRUE(textFit::textFits(box));
    QFont larger = box->font();
    larger.setPointSize(kept + 1);
    // Sets the font on the box directly, past the slider, so nothing shrinks it again before the
    // fit is measured.
    box->setFont(larger);
    EXPECT_FALSE(textFit::textFits(box));
    // The tab rows of the sections stay clear of the record bar.
    window->sldFontSize->setValue(16);
    // At the slider's 16 the tab rows must still end at least 10 pixels above the record bar's
    // top.
    EXPECT_LE(window->healthSection().TabStripHealth->barHeight(), window->recordBar().buttonContainer->y() - 10);
    window->sldFontSize_MouseMove(0, 0);
    EXPECT_EQ(window->sldFontSize->toolTip(), QStringLiteral("16"));
}

TEST_F(FrameTest, TheHelpBubbleShowsTheTextOfTheTabLoadedLast)
{
    openDatabase();
    // The page chosen in the panel and publicVar.activeTab are made to differ here, because the
    // bubble takes its text from activeTab.
    window->animalSection().tabstripIndividual->setValue(1);
    publicVar.activeTab = QStringLiteral("Waiting");
    window->animalSection().Canvas2_MouseEnter();
    EXPECT_TRUE(window->animalSection().popupHelp->isVisible());
    // A tab without a help text still opens the bubble, with an empty label rather than the text
    // of an earlier tab.
    EXPECT_TRUE(window->animalSection().lblHelp->text().isEmpty()) << window->animalSection().lblHelp->text().toStdString();
    publicVar.activeTab = QStringLiteral("PAIRS");
    window->animalSection().Canvas2_MouseEnter();
    EXPECT_TRUE(window->animalSection().lblHelp->text().startsWith(QStringLiteral("Pairs is a display page")));
    window->animalSection().Canvas2_MouseExit();
    EXPECT_FALSE(window->animalSection().popupHelp->isVisible());
    EXPECT_FALSE(window->animalSection().lblHelp->text().isEmpty()) << "leaving keeps the text";
}

TEST_F(FrameTest, DarkAndLightLooksFollowThePaletteAndKeepTheHelpReadable)
{
    openDatabase();
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    // Qt delivers the palette change within setPalette, so the colours can be checked at once
    // without running the event loop.
    window->setPalette(dark);
    EXPECT_EQ(window->openPage().link[0]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(window->openPage().lblVelmoranFolder->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The bubble's colours are checked after the pointer enters, here and again for the light
    // look: black with white text on dark, yellow on light.
    window->animalSection().Canvas2_MouseEnter();
    EXPECT_EQ(window->animalSection().popupHelp->fillColor(), QColor(0, 0, 0));
    // Qt keeps a separate colour group for disabled widgets, so the help label's text colour is
    // checked in that group.
    EXPECT_EQ(window->animalSection().lblHelp->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));

    // Starts from the dark palette and replaces the same two roles, so the switch back changes
    // nothing else.
    QPalette light = window->palette();
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(light);
    EXPECT_EQ(window->openPage().link[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(window->openPage().lblVelmoranFolder->palette().color(QPalette::WindowText), QColor(Qt::white))
        << "the light look leaves the folder line as it was";
    window->animalSection().Canvas2_MouseEnter();
    EXPECT_EQ(window->animalSection().popupHelp->fillColor(), QColor(255, 255, 0));
}

// Calls helpTexts::forTab directly with a context built by hand. The key chooses the text; the
// species is worked into it, and egg laying or existing health notes choose another text for the
// same key.
TEST(HelpTexts, ChosenByTabKeyWithoutRegardToCase)
{
    helpTexts::Context dog;
    dog.species = QStringLiteral("Dog");
    struct Case {
        QString key;
        helpTexts::Context context;
        QString start;
        QString contains;
    };
    helpTexts::Context layer = dog;
    layer.eggLayer = true;
    helpTexts::Context notes = dog;
    // Any note text will do: with notes present the Health Notes help speaks of EDIT, without them
    // of ADD.
    notes.healthNotes = QStringLiteral("abc");
    const Case cases[] = {
        {QStringLiteral("DOG"), dog, QStringLiteral("The Dog tab displays"), QString()},
        {QStringLiteral("Journal"), dog, QStringLiteral("Add daily events"), QStringLiteral("rows (Ctrl+Click) and")},
        {QStringLiteral("descendants"), dog, QStringLiteral("Displays the Descendants of the current Dog."),
         QStringLiteral("subject Dog.")},
        {QStringLiteral("Weights"), dog, QStringLiteral("Click ADD to anter"), QStringLiteral("rows \n(Ctrl+Click)")},
        {QStringLiteral("Health Notes"), dog, QStringLiteral("Click ADD to enter Health Notes."), QString()},
        {QStringLiteral("Health Notes"), notes, QStringLiteral("Click EDIT to change"), QString()},
        {QStringLiteral("Mating"), layer, QStringLiteral("Track laying and hatching"), QString()},
        {QStringLiteral("Mating"), dog, QStringLiteral("Track mating events"), QString()},
        {QStringLiteral("For Sale"), dog, QStringLiteral("Add sale of Dog."), QString()},
        {QStringLiteral("Waiting"), dog, QString(), QString()},
        {QString(), dog, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const QString text = helpTexts::forTab(c.key, c.context);
        // An empty start stands for a tab with no help. It needs its own branch, since every text
        // starts with an empty string and the check below would pass for anything.
        if (c.start.isEmpty()) {
            EXPECT_TRUE(text.isEmpty());
            continue;
        }
        EXPECT_TRUE(text.startsWith(c.start)) << text.toStdString();
        // An empty expectation passes here, as a QString contains the empty string; such cases
        // rest on their start alone.
        EXPECT_TRUE(text.contains(c.contains)) << text.toStdString();
    }
    EXPECT_EQ(helpTexts::forTab(QStringLiteral("Sold"), dog), helpTexts::forTab(QStringLiteral("For Sale"), dog));
}

TEST_F(FrameTest, ClosingSavesWidthsTrimsRecentAndWritesTheConfiguration)
{
    // The path is kept because closing the window empties openFilePath(), and the file is opened
    // again below.
    const QString path = openDatabase();
    // Writes 45 views with ids 0 to 44, each a second apart; the padding makes i = 7 into
    // 10:00:07, so the times also sort as text. Five more than the 40 that closing keeps, so the
    // trimming has something to remove.
    for (int i = 0; i < 45; ++i) {
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES (?, ?)"),
                                          {QString::number(i), QStringLiteral("2024-01-01 10:00:%1").arg(i, 2, 10, QLatin1Char('0'))}));
    }
    window->searchPane().lstSearch->setColumnWidthsText(QStringLiteral("123"));
    window->sldFontSize->setValue(12);
    window->close();
    // Deferred deletes wait for an event loop, which is not running here; this carries out those
    // that closing left, before the results are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(openFilePath().isEmpty());
    db::Connection check;
    ASSERT_TRUE(check.open(path, programSettings::databaseKey()));
    const auto widths = dataConnect::GetRecordset(check, QStringLiteral("SELECT columnWidths FROM preferences"));
    ASSERT_TRUE(widths);
    // value() gives an empty string when the list is too short, so a missing width fails the
    // comparison instead of stopping the program. Index 21 counts from 0 and is thus the 22nd
    // value.
    const QStringList values = dataConnect::GetFieldString(widths.get(), QStringLiteral("columnWidths")).split(QLatin1Char(','));
    EXPECT_EQ(values.value(21), QStringLiteral("123")) << "lstSearch's one column is value 22";
    const auto recentRows = dataConnect::GetRecordset(check, QStringLiteral("SELECT COUNT(*) AS n FROM recent"));
    EXPECT_EQ(dataConnect::GetFieldString(recentRows.get(), QStringLiteral("n")), QStringLiteral("40"));

    const auto config = configFile::read(configFile::path(publicVar.appDataFolder));
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->fontSize, 12);
    EXPECT_EQ(config->dataFolder, publicVar.VelmoranFolder);
    EXPECT_EQ(testfiles::readFile(configFile::path(publicVar.appDataFolder)).count('\n'), 10);
}

TEST_F(FrameTest, TheCombinedCalendarAtStartWaitsUntilTheWindowIsShown)
{
    // The fixture's window was created with its own start settings, so it has to go first. The
    // flag is then set before instance() builds the next window, and the pointer is replaced
    // because the old window is gone.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    publicVar.showCalendarOnStartup = true;
    window = frmTree::instance();
    EXPECT_EQ(frmCalendar::existing(), nullptr) << "nothing is built while the window is created";
    window->show();
    // The calendar may be built some time after show() returns, so the test waits for it instead
    // of checking at once.
    ASSERT_TRUE(testwait::until([] { return frmCalendar::existing() != nullptr; }, "the calendar to be built"));
    EXPECT_TRUE(frmCalendar::existing()->combinedDb);
    EXPECT_FALSE(frmCalendar::existing()->btnCombined->isVisible());
    // The calendar is a window of its own, so the test closes it rather than leave it open.
    frmCalendar::existing()->close();
}

} // namespace
