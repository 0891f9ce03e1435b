// The language editor, the "Move Picture" window and the subject-and-partners
// window as they look: each control's place, how it takes focus, whether the
// pointer passes through it, and the Tab order; with screenshots of the
// three to look at (see support/screenshots.h).
#include "windows/frmlanguage.h"
#include "windows/frmmulticoi.h"
#include "windows/frmswappics.h"

#include "data/db/user.h"
#include "engine/pedigree/coiresultslist.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/pedigree/pedigreefixture.h"
#include "widgets/publicvar.h"
#include "widgets/translation.h"
#include "support/datesettingsguard.h"
#include "support/publicvarguard.h"
#include "support/screenshots.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One row of the expected look. The geometry is relative to the widget that holds the controls,
// not to the screen. A row that leaves out passesPointer asserts that the control takes mouse
// events itself, because the default is compared like the other fields.
struct Place {
    const char* name;
    int index; // the set member, -1 when not in a set
    QRect geometry;
    Qt::FocusPolicy focus;
    bool passesPointer = false;
};

// One window's expectations. The window comes from a function, so the whole table can be built
// without opening anything, and each window appears only when the loop reaches its row.
struct Look {
    const char* window;
    std::function<QWidget*()> open; // the window, shown
    QSize content;                  // below the menu bar, if any
    std::vector<Place> places;
    QStringList tabOrder;           // the controls Tab reaches, from the window's first
};

// Gives the widget whose coordinates the table uses. For a main window that is the central widget,
// so the height of a menu bar does not shift the expected places; for other windows it is the
// window itself.
QWidget* contentOf(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    return main ? main->centralWidget() : window;
}

// Object names are not unique here: both combo boxes of frmSwapPics are called cboPicChoice, and
// only the index, 1 or 2, tells them apart. The search covers descendants at every depth, which is
// why the test checks the parent separately.
QWidget* controlOf(QWidget* content, const Place& place)
{
    for (QWidget* control : content->findChildren<QWidget*>(QString::fromLatin1(place.name)))
        if (language::controlIndex(control) == place.index) return control;
    // The test asserts on this null before it reads any property of the control.
    return nullptr;
}

// Follows Qt's focus chain, a ring that also links widgets Tab does not stop at, until it is back
// at the window. StrongFocus and WheelFocus include the TabFocus bit and ClickFocus does not, so
// frmLanguage yields cmdSave and lstLanguage but not cmdClear or cmdAdd. Set members appear by
// name alone, so cboPicChoice is listed twice.
QStringList tabOrderOf(QWidget* window)
{
    QStringList names;
    for (QWidget* at = window->nextInFocusChain(); at && at != window; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(window) && !at->objectName().isEmpty())
            names << at->objectName();
    return names;
}

class SmallWindowLooks : public ::testing::Test {
protected:
    // Builds a herd of two parents and their offspring. The first UPDATE touches every row, so the
    // one that makes Bella female has to come after it.
    void SetUp() override
    {
        ASSERT_TRUE(appData.isValid());
        publicVar.appDataFolder = appData.path();
        herd.add({{"Bruno"}, {"Bella"}, {"Max", "Bruno", "Bella"}});
        herd.database.exec(
            QStringLiteral("UPDATE tree SET sex = 'male', owner = 'True', deceased = 'False', sold = 'False'"));
        herd.database.exec(QStringLiteral("UPDATE tree SET sex = 'female' WHERE id = ?"), {herd.id("Bella")});
        settings->animalType = QStringLiteral("Dogs");
        publicVar.A.reset();
        calculator.engine = &engine;
        calculator.results = &results;
    }
    // Matters most when an assertion ends the test early and leaves a window open. Deferred
    // deletions are delivered here because the fixture's members still exist at this point; later,
    // a window could outlive the herd and calculator it was given.
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->close();
        frmMultiCOI::closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A member function because the frmMultiCOI row captures the fixture for its herd, settings
    // and calculator. Rectangles read left, top, width, height. In that window lblTip starts at
    // 133 while cmdClear reaches to 7 + 137 = 144, so the label has to let the pointer through for
    // the button to be clickable over its full width.
    std::vector<Look> looks()
    {
        return {
            {"frmLanguage", [] { return frmLanguage::showEditor(); }, {834, 515},
             {{"Canvas1", -1, {10, 8, 33, 35}, Qt::NoFocus, true},
              {"lblLanguageDirections", -1, {48, 9, 687, 100}, Qt::NoFocus},
              {"cmdSave", -1, {743, 8, 78, 22}, Qt::StrongFocus},
              {"cmdClear", -1, {743, 36, 78, 22}, Qt::ClickFocus},
              {"cmdAdd", -1, {743, 65, 78, 22}, Qt::ClickFocus},
              {"lstLanguage", -1, {10, 112, 811, 385}, Qt::StrongFocus}},
             {"cmdSave", "lstLanguage"}},
            {"frmSwapPics", [] { return frmSwapPics::showWindow(nullptr); }, {325, 182},
             {{"lblSwapDirections", -1, {19, 10, 286, 19}, Qt::NoFocus},
              {"cboPicChoice", 1, {19, 45, 117, 26}, Qt::WheelFocus},
              {"cboPicChoice", 2, {188, 45, 117, 26}, Qt::WheelFocus},
              {"thumb", 1, {19, 77, 64, 48}, Qt::NoFocus},
              {"thumb", 2, {179, 77, 64, 48}, Qt::NoFocus},
              {"lblProgress", -1, {20, 142, 169, 47}, Qt::NoFocus},
              {"cmdSwap", -1, {225, 142, 80, 20}, Qt::StrongFocus}},
             {"cboPicChoice", "cboPicChoice", "cmdSwap"}},
            {"frmMultiCOI", [this] { return frmMultiCOI::showWindow(std::make_shared<Herd>(herd.database.shared(), settings, HerdFolders{}), calculator); }, {804, 569},
             {{"optCStock", 0, {0, 10, 36, 21}, Qt::ClickFocus},
              {"imgHeart", -1, {36, 10, 19, 19}, Qt::NoFocus, true},
              {"lblFilter", 0, {79, 10, 129, 21}, Qt::NoFocus, true},
              {"cmdClear", -1, {7, 536, 137, 23}, Qt::StrongFocus},
              {"SearchListIndividual", -1, {7, 43, 386, 479}, Qt::StrongFocus},
              {"SearchListMulti", -1, {398, 44, 386, 479}, Qt::StrongFocus},
              {"cmdDone", -1, {678, 534, 106, 22}, Qt::ClickFocus},
              {"lblTip", -1, {133, 536, 450, 20}, Qt::NoFocus, true},
              {"optCStock", 1, {385, 12, 33, 21}, Qt::ClickFocus},
              {"imgHeart1", -1, {422, 12, 23, 19}, Qt::NoFocus, true},
              {"lblFilter", 1, {466, 10, 72, 21}, Qt::NoFocus, true},
              {"Label1", -1, {503, 10, 80, 20}, Qt::NoFocus, true},
              {"cboGroup", -1, {595, 8, 189, 20}, Qt::WheelFocus}},
             {"SearchListIndividual", "SearchListMulti", "cmdClear", "cboGroup"}},
        };
    }

    // Members are destroyed in reverse order, so this guard goes last. The order matters further
    // down too: dates is built from settings, and calculator points at engine and results, so each
    // must stay below what it uses.
    PublicVarGuard guard;
    QTemporaryDir appData;
    PedigreeFixture herd;
    // The settings record of the herd the windows are handed.
    std::shared_ptr<User> settings = std::make_shared<User>();
    // Dates are shown by that record, as the program shows them by the open herd's.
    DateSettingsGuard dates{settings};
    inbreedingold engine;
    CoiResultsModel results;
    MultiCoiCalculator calculator;
};

// Takes the windows one at a time. A failed EXPECT lets the remaining checks run, but a missing
// window or control ends the whole test, so the windows after it go unchecked.
TEST_F(SmallWindowLooks, EveryControlAtItsPlaceAndTabInItsOrder)
{
    for (const Look& look : looks()) {
        SCOPED_TRACE(look.window);
        QWidget* window = look.open();
        ASSERT_NE(window, nullptr);
        // Lets pending show and layout events run, so the sizes and places read below are the
        // settled ones.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->objectName(), QString::fromLatin1(look.window));
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
        QWidget* content = contentOf(window);
        EXPECT_EQ(content->size(), look.content);
        for (const Place& place : look.places) {
            SCOPED_TRACE(place.name);
            // The name alone would not tell which member of a set failed.
            SCOPED_TRACE(place.index);
            QWidget* control = controlOf(content, place);
            ASSERT_NE(control, nullptr);
            // Geometry is relative to the parent, so the comparison below means something only for
            // a direct child of the content.
            EXPECT_EQ(control->parentWidget(), content);
            EXPECT_EQ(control->geometry(), place.geometry);
            EXPECT_EQ(control->focusPolicy(), place.focus);
            EXPECT_EQ(control->testAttribute(Qt::WA_TransparentForMouseEvents), place.passesPointer);
            // True only if the control and all its ancestors are shown, so this also needs the
            // window to be open.
            EXPECT_TRUE(control->isVisible());
        }
        EXPECT_EQ(tabOrderOf(window), look.tabOrder);
        screenshots::saveScreen(QString::fromLatin1(look.window));
        window->close();
        // Processing events by hand does not carry out deferred deletions, so they are sent
        // explicitly; a window closed with one pending is gone before the next opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
