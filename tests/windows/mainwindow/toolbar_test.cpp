// The main window's toolbar: the open page's items, the items of an open
// database, and what pressing them (or choosing a Help menu entry) does,
// driven through the real toolbar buttons.
#include "support/buttonmenus.h"
#include "support/openfile.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/pictures.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "windows/closeallforms.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/frmcalendar.h"
#include "widgets/frmwait.h"
#include "base/language.h"
#include "widgets/toolitems.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "windows/settings/frmsettings.h"
#include "support/realinputbox.h"
#include "support/scriptedinput.h"
#include "support/urlcatcher.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "support/scriptedchooser.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Answers the open dialog for one test: the file "chosen", empty for Cancel.
class ChosenFile {
public:
    // The lambda writes to this object's folder list through the captured pointer. That is why
    // copying is deleted, and why the list is declared before the chooser: it exists before the
    // chooser does and outlives it.
    explicit ChosenFile(const QString& path)
        : chooser_([this, path](const QString&, const QString&, const QString& folder) {
              folders << folder;
              return path;
          })
    {
    }
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    // The start folder of each dialog shown.
    QStringList folders;

private:
    ScriptedChooser chooser_;
};

using mainwindowtest::item;
using mainwindowtest::names;

// Gives null both for a name the toolbar lacks and for an item whose widget is no QToolButton, so
// callers check the result before using it.
QToolButton* buttonOf(frmTree* window, const QString& name)
{
    QAction* action = item(window, name);
    return action ? qobject_cast<QToolButton*>(window->mainToolbar().Toolbar11->widgetForAction(action)) : nullptr;
}

// A click on the item's button, as the user presses it.
void press(frmTree* window, const QString& name)
{
    QToolButton* button = buttonOf(window, name);
    // A failed ASSERT leaves only this helper, not the test that called it. The test goes on and
    // its later checks fail as well, so the first message is the one to read.
    ASSERT_NE(button, nullptr) << name.toStdString();
    // Left of centre: a drop-down button's arrow sits at its right edge.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 3, button->height() / 2));
}

// Opens the drop-down menu of the item's button and chooses the entry with
// that text by keyboard, as the user does.
void chooseMenuEntry(frmTree* window, const QString& name, const QString& entryText)
{
    QToolButton* button = buttonOf(window, name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    EXPECT_TRUE(chooseFromButtonMenu(button, entryText)) << entryText.toStdString();
}

// Draws the icon at the picture's own size and brings both images to one pixel format, so the
// comparison is about pixels and not about how they are stored. A null picture never matches;
// otherwise a picture that failed to load would equal an empty icon.
bool shows(const QIcon& icon, const QPixmap& picture)
{
    const QImage drawn = icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    return !picture.isNull() && drawn == picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Keeps the order and keeps empty captions as empty strings, so comparing with a list also checks
// the number and the sequence of the entries.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions) result << action->text();
    return result;
}

// Lets the windows closed so far be deleted.
void settle()
{
    // deleteLater() normally takes effect only once control is back in the event loop, which a
    // test body does not reach by itself. The null receiver means the pending deletions of all
    // objects. Tests call this before asking a QPointer whether a window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ToolbarFixture : public MainWindowFixture {
protected:
    void TearDown() override
    {
        frmWait::closeIfOpen();
        // The secondary windows are closed and then really deleted before the base fixture removes
        // the main window, so none of them is left over for the next test.
        startup::closeAllForms();
        settle();
        MainWindowFixture::TearDown();
    }

    // The open database's animal word.
    void settingsWord(const QString& word)
    {
        // Changes the word in memory only and redraws nothing, so callers build the toolbar again
        // afterwards to see it. A database must be open; without one the assertion leaves this
        // helper before the word is set.
        ASSERT_NE(window->openHerd(), nullptr);
        herdSettings().animalType = word;
    }
};

class OpenPageToolbar : public ToolbarFixture {};
class DatabaseToolbar : public ToolbarFixture {};
class ToolbarCommands : public ToolbarFixture {};

// ---- The open page's toolbar ----

TEST_F(OpenPageToolbar, HasItsSixItemsWithCaptionsIconsHelpTagsAndTheHelpMenu)
{
    // Captions whatever the width; a second build replaces the first.
    window->resize(900, 700);
    // A wrong title is planted first, so the check below proves that building the toolbar sets the
    // title itself.
    window->setWindowTitle(QStringLiteral("Herd.qbx"));
    window->mainToolbar().showopenToolbar();
    window->mainToolbar().showopenToolbar();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("My Databases"));

    struct Case {
        const char* name;
        const char* caption;
        const QPixmap& icon;
        const char* help;  // null: none
    };
    const Case cases[] = {
        {"btnNew", "New", pictures::database_new(), nullptr},
        {"btnOpen", "Open", pictures::database_open(), nullptr},
        {"btnRestore", "Restore", pictures::restore(), nullptr},
        {"btnCalendar", "Calendar", pictures::calendar(), "View combined calendar of all databases"},
        {"btnNews", "News", pictures::facebook(), "Go to Facebook page"},
        {"btnHelp", "Help", pictures::help(), "Get help"},
    };
    const QList<QAction*> actions = window->mainToolbar().Toolbar11->actions();
    // Six after two builds. If the second build added to the first instead of replacing it, there
    // would be twelve.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QAction* action = actions.at(static_cast<qsizetype>(i));
        EXPECT_EQ(action->objectName(), QLatin1String(c.name));
        EXPECT_EQ(action->text(), QLatin1String(c.caption));
        EXPECT_TRUE(shows(action->icon(), c.icon));
        // Items without a help tag are not compared, because QAction::toolTip() falls back to the
        // caption when no tip was set and so would not be empty.
        if (c.help) {
            EXPECT_EQ(action->toolTip(), QLatin1String(c.help));
        }
        const bool dropDown = qstrcmp(c.name, "btnHelp") == 0;
        EXPECT_EQ(action->menu() != nullptr, dropDown);
        if (dropDown) {
            // With this mode the button face and its arrow are separate targets: a click on the
            // face runs the button's own command, and only the arrow opens the menu. press() and
            // chooseMenuEntry() rely on that difference.
            EXPECT_EQ(buttonOf(window, QLatin1String(c.name))->popupMode(), QToolButton::MenuButtonPopup);
        }
    }

    QMenu* help = item(window, QStringLiteral("btnHelp"))->menu();
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(texts(help->actions()), (QStringList{"Help file", "Request Help", "Repair"}));
    EXPECT_TRUE(shows(help->actions().at(0)->icon(), pictures::help_file()));
    EXPECT_TRUE(shows(help->actions().at(1)->icon(), pictures::request_help()));
    EXPECT_TRUE(shows(help->actions().at(2)->icon(), pictures::toolbox()));
}

TEST_F(OpenPageToolbar, ReplacesTheDatabaseToolbarAndEmptyingTwiceIsHarmless)
{
    openDatabase();
    // Eleven buttons and two separators. Other tests use the same number as a quick sign that the
    // database toolbar is the one showing.
    ASSERT_EQ(window->mainToolbar().Toolbar11->actions().size(), 13);
    window->mainToolbar().showopenToolbar();
    EXPECT_EQ(names(window->mainToolbar().Toolbar11->actions()),
              (QStringList{"btnNew", "btnOpen", "btnRestore", "btnCalendar", "btnNews", "btnHelp"}));

    window->mainToolbar().clearToolbar();
    EXPECT_TRUE(window->mainToolbar().Toolbar11->actions().isEmpty());
    // The second call meets an empty toolbar and has to leave it empty without failing.
    window->mainToolbar().clearToolbar();
    EXPECT_TRUE(window->mainToolbar().Toolbar11->actions().isEmpty());
}

TEST_F(OpenPageToolbar, ShowsEveryTextTranslatedWhileTheNamesStay)
{
    // Each line pairs the English phrase with its translation. The file is loaded before the
    // toolbar is built, because the texts are looked up while the items are made.
    useLanguageFile("My Databases,Meine Datenbanken\n"
                    "New,Neu\n"
                    "Open,Öffnen\n"
                    "Restore,Wiederherstellen\n"
                    "Calendar,Kalender\n"
                    "News,Neuigkeiten\n"
                    "Help,Hilfe\n"
                    "View combined calendar of all databases,Kalender aller Datenbanken\n"
                    "Go to Facebook page,Zur Facebook-Seite\n"
                    "Get help,Hilfe holen\n"
                    "Help file,Hilfedatei\n"
                    "Request Help,Hilfe anfordern\n"
                    "Repair,Reparieren\n");
    window->mainToolbar().showopenToolbar();
    const QList<QAction*> actions = window->mainToolbar().Toolbar11->actions();
    // The object names are what the commands go by, so they must stay English while every caption
    // changes.
    EXPECT_EQ(names(actions), (QStringList{"btnNew", "btnOpen", "btnRestore", "btnCalendar", "btnNews", "btnHelp"}));
    EXPECT_EQ(texts(actions), (QStringList{"Neu", "Öffnen", "Wiederherstellen", "Kalender", "Neuigkeiten", "Hilfe"}));
    EXPECT_EQ(item(window, "btnCalendar")->toolTip(), QStringLiteral("Kalender aller Datenbanken"));
    EXPECT_EQ(item(window, "btnNews")->toolTip(), QStringLiteral("Zur Facebook-Seite"));
    EXPECT_EQ(item(window, "btnHelp")->toolTip(), QStringLiteral("Hilfe holen"));
    EXPECT_EQ(texts(item(window, "btnHelp")->menu()->actions()),
              (QStringList{"Hilfedatei", "Hilfe anfordern", "Reparieren"}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Meine Datenbanken"));
}

TEST_F(OpenPageToolbar, ADropDownMenuKeepsOnlyItsFilledRowsWithoutGaps)
{
    struct Case {
        QList<mysystem::ToolMenuRow> rows;
        QStringList entries;
    };
    const Case cases[] = {
        {{{"", {}}, {"", {}}, {"", {}}}, {}},
        {{{"One", {}}, {"", {}}, {"Three", {}}}, {"One", "Three"}},
    };
    for (const Case& c : cases) {
        // Emptied in each round, so that item() finds the button just added and not the one of the
        // round before, which has the same name.
        window->mainToolbar().clearToolbar();
        mysystem::AddToolItem(window->mainToolbar().Toolbar11, true, QStringLiteral("btnMenu"), QStringLiteral("Menu"), QIcon(),
                              QString(), c.rows);
        QAction* added = item(window, "btnMenu");
        ASSERT_NE(added, nullptr);
        ASSERT_NE(added->menu(), nullptr);
        EXPECT_EQ(texts(added->menu()->actions()), c.entries);
    }
}

// ---- The toolbar of an open database ----

TEST_F(DatabaseToolbar, HasItsThirteenItemsWithCaptionsIconsAndHelpTagsInAWideWindow)
{
    openDatabase();
    settingsWord(QStringLiteral("Dog"));
    // 1501 is the smallest width at which captions appear; at 1500 every text compared below would
    // be empty.
    window->resize(1501, 700);
    // The section passed here is why Health alone has the blue icon in the table, while the other
    // three sections have their plain ones.
    window->mainToolbar().showFullToolbar(QStringLiteral("health"));

    struct Case {
        const char* name;
        const char* caption;
        const QPixmap& icon;
        const char* help;
    };
    const Case cases[] = {
        {"btnOpen", "Home", pictures::home_32(), "Return to the Open page"},
        {"btnSettings", "Settings", pictures::settings_png(), "Preferences for most functions in the program"},
        {"btnAdd", "New Dog", pictures::dog(), "Add a new Dog"},
        {"|", "", pictures::none(), ""},
        {"btnIndividual", "Dog", pictures::individual(),
         "View Notes, Pictures, Journal, Tree, Descendants, Shows and Documents"},
        {"btnHealth", "Health", pictures::health_blue(), "View Treatments, Reminders, Diet, Weights and notes"},
        {"btnBreeding", "Breeding", pictures::pedigree(), "View Heat cycle, Matings and Pairs"},
        {"btnFinance", "Finance", pictures::money(), "View Purchases, For Sale, Sold, Produce and Expenditure"},
        {"|", "", pictures::none(), ""},
        {"btnPedigree", "Pedigree", pictures::layout(), "Create a pedigree certificate for the current Dog"},
        {"btnCalculator", "Inbreeding", pictures::calculator(), "View inbreeding details or test a mating"},
        {"btnCalendar", "Calendar", pictures::calendar(), "View reminders sorted by date"},
        {"btnErrors", "Errors", pictures::bug(), "Check database for errors"},
    };
    const QList<QAction*> actions = window->mainToolbar().Toolbar11->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const QAction* action = actions.at(static_cast<qsizetype>(i));
        SCOPED_TRACE(std::to_string(i) + " " + c.name);
        // A row named "|" stands for a separator. Its other columns are fillers and are not
        // compared.
        if (qstrcmp(c.name, "|") == 0) {
            EXPECT_TRUE(action->isSeparator());
            continue;
        }
        EXPECT_EQ(action->objectName(), QLatin1String(c.name));
        EXPECT_EQ(action->text(), QLatin1String(c.caption));
        EXPECT_TRUE(shows(action->icon(), c.icon));
        EXPECT_EQ(action->toolTip(), QLatin1String(c.help));
        EXPECT_EQ(action->menu(), nullptr);
    }
}

TEST_F(DatabaseToolbar, CaptionsNeedAWindowWiderThan1500AndFollowTheWidthOnlyAtARebuild)
{
    openDatabase();
    settingsWord(QStringLiteral("Dog"));
    struct Case {
        int width;
        bool captions;
    };
    // The first two widths sit on either side of the limit. The third goes back below it after
    // captions were shown, which proves that a rebuild also takes them away again.
    for (const Case c : {Case{1500, false}, Case{1501, true}, Case{1200, false}}) {
        SCOPED_TRACE(c.width);
        window->resize(c.width, 700);
        // A minimum size or the screen could keep the window from taking the width asked for, and
        // the case would then test another width than it names.
        ASSERT_EQ(window->width(), c.width);
        window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
        for (QAction* action : window->mainToolbar().Toolbar11->actions()) {
            if (action->isSeparator()) continue;
            SCOPED_TRACE(action->objectName().toStdString());
            EXPECT_EQ(action->text().isEmpty(), !c.captions);
            // Checked at every width: without a caption, the icon and the help tag are all that
            // tells the user what a button does.
            EXPECT_FALSE(action->toolTip().isEmpty());
            EXPECT_FALSE(action->icon().isNull());
        }
    }
    // Widening alone leaves the icon-only buttons as they are.
    window->resize(1600, 700);
    EXPECT_TRUE(item(window, "btnOpen")->text().isEmpty());
    window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
    EXPECT_EQ(item(window, "btnOpen")->text(), QStringLiteral("Home"));
}

TEST_F(DatabaseToolbar, HighlightsTheSectionGivenInAnyCaseAndNoneForOtherKeys)
{
    openDatabase();
    const char* const sectionNames[] = {"btnIndividual", "btnHealth", "btnBreeding", "btnFinance"};
    // The addresses are kept, not copies; this works because the picture functions return
    // references. The order in both arrays is that of sectionNames, and the highlighted number in
    // a case indexes all three.
    const QPixmap* const plain[] = {&pictures::individual(), &pictures::health(), &pictures::pedigree(),
                                    &pictures::money()};
    const QPixmap* const blue[] = {&pictures::individual_blue(), &pictures::health_blue(), &pictures::pedigree_blue(),
                                   &pictures::money_blue()};
    // shows() is false for a null picture, so a missing blue icon would look like a wrong
    // highlight. Stopping here names the real cause.
    for (const QPixmap* picture : blue) ASSERT_FALSE(picture->isNull());
    struct Case {
        const char* section;
        int highlighted;  // -1: none
    };
    // "Animal" and "Breed" are values of the window's toolbarSet, not section keys, and must mark
    // nothing. "finances" shows that the whole word has to match and not just its beginning.
    const Case cases[] = {{"profile", 0}, {"PROFILE", 0}, {"Health", 1}, {"breeding", 2}, {"FINANCE", 3},
                          {"", -1},       {"Animal", -1}, {"Breed", -1}, {"finances", -1}};
    // Each call after the other: only the last one's section is marked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        window->mainToolbar().showFullToolbar(QString::fromLatin1(c.section));
        const QList<QAction*> actions = window->mainToolbar().Toolbar11->actions();
        EXPECT_EQ(actions.size(), 13);
        EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](QAction* a) { return a->isSeparator(); }), 2);
        for (int k = 0; k < 4; ++k) {
            const QAction* button = item(window, QLatin1String(sectionNames[k]));
            ASSERT_NE(button, nullptr);
            // With "Health" the highlighted number is 1, so k = 1 must show the blue icon and 0, 2
            // and 3 their plain ones. With -1 no k matches and all four must be plain.
            EXPECT_TRUE(shows(button->icon(), k == c.highlighted ? *blue[k] : *plain[k])) << sectionNames[k];
        }
    }
}

TEST_F(DatabaseToolbar, WithoutSettingsTheWordIsAnimalAndTheAddIconIsAdd)
{
    window->resize(1501, 700);
    // No database is opened in this test, so there is no species word and the fallback "Animal"
    // has to appear in every caption and help tag built from it.
    window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
    EXPECT_EQ(item(window, "btnIndividual")->text(), QStringLiteral("Animal"));
    EXPECT_EQ(item(window, "btnAdd")->text(), QStringLiteral("New Animal"));
    EXPECT_EQ(item(window, "btnAdd")->toolTip(), QStringLiteral("Add a new Animal"));
    EXPECT_EQ(item(window, "btnPedigree")->toolTip(),
              QStringLiteral("Create a pedigree certificate for the current Animal"));
    EXPECT_TRUE(shows(item(window, "btnAdd")->icon(), pictures::add()));
}

TEST_F(DatabaseToolbar, TheAddButtonShowsTheSpeciesIconOrAddForAnUnknownWord)
{
    openDatabase();
    window->resize(1501, 700);
    struct Case {
        const char* word;
        const QPixmap& icon;
    };
    // The lower-case "guinea pig" still finds its icon, while the caption keeps the word just as
    // it was given. The unknown "Axolotl" gets the general icon but still appears in the texts.
    const Case cases[] = {{"Rabbit", pictures::rabbit()}, {"guinea pig", pictures::cavy()}, {"Axolotl", pictures::add()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        settingsWord(QString::fromLatin1(c.word));
        window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
        const QAction* add = item(window, "btnAdd");
        EXPECT_TRUE(shows(add->icon(), c.icon));
        EXPECT_EQ(add->text(), QStringLiteral("New ") + QLatin1String(c.word));
        EXPECT_EQ(add->toolTip(), QStringLiteral("Add a new ") + QLatin1String(c.word));
        EXPECT_EQ(item(window, "btnIndividual")->text(), QLatin1String(c.word));
    }
}

TEST_F(DatabaseToolbar, TranslatesEachPhraseButNeverTheAnimalWord)
{
    openDatabase();
    // "Dog,Hund" is in the file on purpose: although a translation exists, the animal word must
    // stay as the user set it. "New" is translated by itself and then joined to the word, which
    // gives "Neu Dog".
    useLanguageFile("New,Neu\n"
                    "Add a new,Neues Tier:\n"
                    "Home,Start\n"
                    "Health,Gesundheit\n"
                    "Check database for errors,Datenbank prüfen\n"
                    "Dog,Hund\n");
    settingsWord(QStringLiteral("Dog"));
    window->resize(1501, 700);
    window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
    EXPECT_EQ(item(window, "btnAdd")->text(), QStringLiteral("Neu Dog"));
    EXPECT_EQ(item(window, "btnAdd")->toolTip(), QStringLiteral("Neues Tier: Dog"));
    EXPECT_EQ(item(window, "btnIndividual")->text(), QStringLiteral("Dog"));
    EXPECT_EQ(item(window, "btnOpen")->text(), QStringLiteral("Start"));
    EXPECT_EQ(item(window, "btnHealth")->text(), QStringLiteral("Gesundheit"));
    EXPECT_EQ(item(window, "btnErrors")->toolTip(), QStringLiteral("Datenbank prüfen"));
}

// ---- Toolbar commands ----

TEST_F(ToolbarCommands, SectionButtonsSwitchTheSectionAndRebuildTheToolbarWithItHighlighted)
{
    openDatabase();
    struct Case {
        const char* item;
        const char* toolbarSet;
        size_t strip; // in section order
        const QPixmap& highlighted;
    };
    // The Animal section comes last because a newly opened database already starts in it. Pressed
    // first, its button would switch nothing and the case would prove little.
    const Case cases[] = {
        {"btnHealth", "Health", 1, pictures::health_blue()},
        {"btnBreeding", "Breed", 2, pictures::pedigree_blue()},
        {"btnFinance", "Finance", 3, pictures::money_blue()},
        {"btnIndividual", "Animal", 0, pictures::individual_blue()},
    };
    const TabPanel* const strips[] = {window->animalSection().tabstripIndividual, window->healthSection().TabStripHealth,
                                      window->breedingSection().TabStripBreeding, window->financeSection().TabStripFinance};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The press rebuilds the toolbar and may delete this very action, so it is watched through
        // a QPointer. The check below holds whether the action was deleted or only removed, as a
        // null pointer is not in the list either.
        const QPointer<QAction> pressed = item(window, QLatin1String(c.item));
        press(window, QLatin1String(c.item));
        EXPECT_EQ(window->toolbarSet, QLatin1String(c.toolbarSet));
        for (size_t strip = 0; strip < std::size(strips); ++strip)
            EXPECT_EQ(strips[strip]->isVisible(), strip == c.strip);
        EXPECT_EQ(strips[c.strip]->value(), 0);
        // The pressed item was replaced by the rebuilt toolbar's own.
        EXPECT_FALSE(window->mainToolbar().Toolbar11->actions().contains(pressed.data()));
        EXPECT_EQ(window->mainToolbar().Toolbar11->actions().size(), 13);
        EXPECT_TRUE(shows(item(window, QLatin1String(c.item))->icon(), c.highlighted));
    }
}

TEST_F(ToolbarCommands, HomeShowsTheOpenPageWhoseCalendarCoversAllDatabases)
{
    openDatabase();
    press(window, QStringLiteral("btnOpen"));
    EXPECT_TRUE(openFilePath().isEmpty());
    // Home has to close the file and change the page, the title and the toolbar together; each is
    // checked separately because one could change without the others.
    EXPECT_TRUE(window->isOpenPageShown());
    EXPECT_EQ(window->openPage().grpOpenDatabase->x(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("My Databases"));
    EXPECT_EQ(names(window->mainToolbar().Toolbar11->actions()),
              (QStringList{"btnNew", "btnOpen", "btnRestore", "btnCalendar", "btnNews", "btnHelp"}));
    EXPECT_FALSE(window->searchPane().fmeSearch->isVisible());

    press(window, QStringLiteral("btnCalendar"));
    frmCalendar* calendar = frmCalendar::existing();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_TRUE(calendar->combinedDb);
    // isHidden() asks whether the button itself was hidden, independently of its parents. The
    // button has no use here because this calendar already covers all databases; in an open
    // database it must be offered, as the next test checks.
    EXPECT_TRUE(calendar->btnCombined->isHidden());
}

TEST_F(ToolbarCommands, CalendarInADatabaseIsThatDatabasesCalendar)
{
    openDatabase();
    press(window, QStringLiteral("btnCalendar"));
    frmCalendar* calendar = frmCalendar::existing();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_FALSE(calendar->combinedDb);
    EXPECT_FALSE(calendar->btnCombined->isHidden());
}

TEST_F(ToolbarCommands, EveryItemClosesTheSecondaryWindowsFirst)
{
    openDatabase();
    const char* const pressed[] = {"btnCalculator", "btnHealth", "btnPedigree", "btnSettings", "btnCalendar",
                                   "btnIndividual"};
    for (const char* name : pressed) {
        SCOPED_TRACE(name);
        ScriptedMessages messages;
        // Without a current animal the pedigree button answers with a message instead of opening
        // the designer. The scripted messages take that answer, so no real box holds up the loop.
        window->SetCurrentAnimal(QString());
        QWidget* other = new QWidget(nullptr, Qt::Window);
        // Needed for the check below: only a window that is deleted on closing turns the QPointer
        // null, whereas a merely closed one would still be there.
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        const QPointer<QWidget> watched = other;
        press(window, QLatin1String(name));
        settle();
        EXPECT_TRUE(watched.isNull());
        EXPECT_TRUE(window->isVisible());
        // Closes whatever the pressed item opened, so each round starts with the main window
        // alone.
        startup::closeAllForms();
        settle();
    }
}

TEST_F(ToolbarCommands, AWindowReopenedByItsOwnItemStaysOpen)
{
    openDatabase();
    struct Case {
        const char* item;
        std::function<QWidget*()> window;
    };
    const Case cases[] = {{"btnCalendar", [] { return static_cast<QWidget*>(frmCalendar::existing()); }},
                          {"btnSettings", [] { return static_cast<QWidget*>(frmSettings::existing()); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        press(window, QLatin1String(c.item));
        const QPointer<QWidget> first = c.window();
        ASSERT_FALSE(first.isNull());
        press(window, QLatin1String(c.item));
        // The second press first closes the window and then shows it again. Pending deletions are
        // carried out before looking, since a window still due for deletion would seem to be open.
        // Whether it is the same object or a new one does not matter.
        settle();
        QWidget* now = c.window();
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(now->isVisible());
    }
}

TEST_F(ToolbarCommands, OpenOnTheOpenPageLetsTheUserChooseAFileOrCancel)
{
    const QString path = makeDatabase(QStringLiteral("Goats.qbx"));
    ASSERT_TRUE(window->isOpenPageShown());
    const QList<QAction*> before = window->mainToolbar().Toolbar11->actions();
    {
        // An empty path stands for Cancel. The inner block ends this scripted chooser before the
        // next one is set up.
        ChosenFile cancel{QString()};
        press(window, QStringLiteral("btnOpen"));
        EXPECT_EQ(cancel.folders, QStringList{publicVar.VelmoranFolder});
    }
    EXPECT_TRUE(window->isOpenPageShown());
    EXPECT_TRUE(openFilePath().isEmpty());
    // The lists hold pointers, so equality means the very same items and not merely a toolbar that
    // looks alike after a rebuild.
    EXPECT_EQ(window->mainToolbar().Toolbar11->actions(), before) << "the page and its toolbar stay as they were";

    {
        ChosenFile choose{path};
        press(window, QStringLiteral("btnOpen"));
        EXPECT_EQ(choose.folders.size(), 1);
    }
    // Canonical paths are compared because the same file can be spelled in two ways, for example
    // when the temporary folder is reached through a symbolic link.
    EXPECT_EQ(QFileInfo(openFilePath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    EXPECT_FALSE(window->isOpenPageShown());
    EXPECT_EQ(window->mainToolbar().Toolbar11->actions().size(), 13);
    EXPECT_EQ(window->toolbarSet, QStringLiteral("Animal"));
}

TEST_F(ToolbarCommands, NewAsksForANameAndOpensTheNewDatabase)
{
    ScriptedInput input(QStringLiteral("Cats"));
    // Declared although its texts are not checked: a new database goes on to ask for its settings,
    // and that message must not wait for a person.
    ScriptedMessages messages;
    press(window, QStringLiteral("btnNew"));
    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Please give your new database a name eg. Dogs")});
    // The user types only "Cats"; the data folder and the .qbx ending are added to it.
    EXPECT_EQ(openFilePath(), QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Cats.qbx")));
    EXPECT_FALSE(window->isOpenPageShown());
    EXPECT_EQ(window->mainToolbar().Toolbar11->actions().size(), 13);
}

// Database > New over an open file whose window holds unsaved typing: the
// window is asked before anything is made. No keeps the file open, the
// window with its typing, and leaves no new file in the data folder; Yes
// makes and opens the new database.
TEST_F(ToolbarCommands, NewAnsweredNoAtTheTypingQuestionLeavesNoFileBehind)
{
    const QString herd = openDatabase();
    const QString cats = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Cats.qbx"));
    frmAddContact* contact = frmAddContact::addForContacts(window->openHerd(), 0);
    ASSERT_NE(contact, nullptr);
    // Typed as key events, so the window sees the change as user input and has something unsaved
    // to ask about.
    QTest::keyClicks(contact->txtName, QStringLiteral("Ann"));
    // The menu entry is used because the toolbar of an open database has no item for a new one.
    QAction* newDatabase = window->menuBar()->findChild<QAction*>(QStringLiteral("mnuNew"));
    ASSERT_NE(newDatabase, nullptr);
    const QString discard = QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");
    {
        ScriptedInput input(QStringLiteral("Cats"));
        ScriptedMessages messages;
        newDatabase->trigger();
        EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Please give your new database a name eg. Dogs")});
        // No answer is scripted in this block, and the question then counts as answered No. The
        // name is asked for first and the discard question follows, but nothing may have been
        // written by then.
        EXPECT_EQ(messages.texts(), QStringList{discard});
        EXPECT_FALSE(QFileInfo::exists(cats));
        // The pattern ends in a star and hidden files are included, so a side file whose name only
        // begins like a database would be noticed too. Herd.qbx, the open file, has to be the only
        // match.
        EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList({QStringLiteral("*.qbx*")}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Herd.qbx")});
        EXPECT_EQ(openFilePath(), herd);
        EXPECT_FALSE(window->isOpenPageShown());
        // An ASSERT, because the lines below use the old pointer: they may do so only if the
        // window still open is that same one.
        ASSERT_EQ(frmAddContact::sharedIfOpen(), contact);
        EXPECT_TRUE(contact->isVisible());
        EXPECT_EQ(contact->txtName->text(), QStringLiteral("Ann"));
    }
    {
        ScriptedInput input(QStringLiteral("Cats"));
        ScriptedMessages messages;
        messages.answer(messages::Answer::Yes);
        newDatabase->trigger();
        // The new database then asks for its settings.
        EXPECT_EQ(messages.texts().value(0), discard);
        EXPECT_EQ(openFilePath(), cats);
        EXPECT_EQ(frmAddContact::sharedIfOpen(), nullptr);
        EXPECT_FALSE(window->isOpenPageShown());
    }
}

TEST_F(ToolbarCommands, NewTakesTheNameTypedInTheRealBoxOnReturnAndMakesNothingOnEscape)
{
    struct Case {
        const char* name;
        Qt::Key key;
        const char* made;  // the new database, or none
    };
    // Return comes first and clears up after itself. The Escape case relies on that, because it
    // expects an empty folder and the open page.
    const std::vector<Case> cases{
        {"Return", Qt::Key_Return, "Dogs.qbx"},
        {"Escape", Qt::Key_Escape, nullptr},
    };
    RealInputbox box;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window->isOpenPageShown());
        // A new database asks for its settings.
        ScriptedMessages messages;
        QString prompt;
        // Starts as true so that a box that never appears fails the check after the press, just
        // like one that stays open.
        bool stillAsking = true;
        // Has to be set before the button is pressed, because press() returns only when the
        // question has ended. The keys are sent from inside this callback, while the box is up.
        box.whenShown([&](Inputbox* shown) {
            prompt = shown->lblCaption->text();
            QTest::keyClicks(shown->txtInput, QStringLiteral("Dogs"));
            QTest::keyClick(shown->txtInput, c.key);
            stillAsking = shown->isVisible();
            // Ends a question the key left open.
            if (stillAsking) QTest::mouseClick(shown->btnCancel, Qt::LeftButton);
        });
        press(window, QStringLiteral("btnNew"));

        EXPECT_EQ(prompt, QStringLiteral("Please give your new database a name eg. Dogs"));
        EXPECT_FALSE(stillAsking);
        // Hidden files are listed as well, so that Escape is shown to leave nothing at all in the
        // folder.
        const QStringList files = QDir(publicVar.VelmoranFolder).entryList(QDir::Files | QDir::Hidden);
        if (c.made) {
            EXPECT_EQ(openFilePath(), QDir(publicVar.VelmoranFolder).filePath(QString::fromUtf8(c.made)));
            EXPECT_TRUE(files.contains(QString::fromUtf8(c.made))) << files.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(window->isOpenPageShown());
            // Home: back to the open page for the next case.
            if (!window->isOpenPageShown()) press(window, QStringLiteral("btnOpen"));
            // Removed only after Home has closed the database, since some systems refuse to delete
            // a file that is still open. A file left here would make the Escape case fail.
            QFile::remove(QDir(publicVar.VelmoranFolder).filePath(QString::fromUtf8(c.made)));
        } else {
            EXPECT_TRUE(openFilePath().isEmpty());
            EXPECT_TRUE(files.isEmpty()) << files.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(window->isOpenPageShown());
        }
    }
}

TEST_F(ToolbarCommands, AddPedigreeAndSettingsNeedAnOpenDatabase)
{
    // The database toolbar over no database: a database closed behind it.
    window->mainToolbar().showFullToolbar(QStringLiteral("profile"));
    ASSERT_TRUE(openFilePath().isEmpty());
    // Set to the opposite of what a successful Add leaves behind. If Add went ahead without a
    // database, this flag would turn false and the current animal would be replaced, and both are
    // checked below.
    publicVar.editmode = true;
    const std::shared_ptr<Animal> before = publicVar.A;
    for (const char* name : {"btnAdd", "btnPedigree", "btnSettings"}) {
        SCOPED_TRACE(name);
        ScriptedMessages messages;
        press(window, QLatin1String(name));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please open a database first")});
        EXPECT_EQ(frmSettings::existing(), nullptr);
        EXPECT_EQ(publicVar.A, before);
        EXPECT_TRUE(publicVar.editmode);
    }
}

TEST_F(ToolbarCommands, AddStartsAnEmptyAnimalInAddMode)
{
    openDatabase();
    window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Rex"))));
    publicVar.editmode = true;
    // Keeps the old animal alive for the whole test. Otherwise the new one could be created at the
    // same address and the comparison of the two pointers would mean nothing.
    const std::shared_ptr<Animal> rex = publicVar.A;
    ScriptedMessages messages;
    press(window, QStringLiteral("btnAdd"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(publicVar.editmode);
    ASSERT_TRUE(publicVar.A);
    EXPECT_NE(publicVar.A, rex);
    // An empty id marks an animal that has not been stored yet; together with the cleared edit
    // mode it tells adding from editing.
    EXPECT_TRUE(publicVar.A->id.isEmpty());
    EXPECT_TRUE(publicVar.A->name.isEmpty());
}

TEST_F(ToolbarCommands, PedigreeNeedsACurrentAnimalWithAName)
{
    openDatabase();
    const qint64 rex = addAnimal(QStringLiteral("Rex"));
    struct Case {
        QString current;
        QStringList messages;
    };
    // The first case has no current animal and expects exactly one message. The second passes the
    // stored id as text and expects none.
    const Case cases[] = {{QString(), {QStringLiteral("Please choose a name from the Search list first")}},
                          {QString::number(rex), {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        window->SetCurrentAnimal(c.current);
        ScriptedMessages messages;
        press(window, QStringLiteral("btnPedigree"));
        EXPECT_EQ(messages.texts(), c.messages);
    }
}

TEST_F(ToolbarCommands, SettingsOpensTheSettingsWindow)
{
    openDatabase();
    press(window, QStringLiteral("btnSettings"));
    frmSettings* settings = frmSettings::existing();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
}

TEST_F(ToolbarCommands, ErrorsChecksTheDatabaseAndOpensTheLog)
{
    openDatabase();
    addAnimal(QStringLiteral("Rex"));
    // Takes the address the program wants to open, so no real viewer starts and the test can
    // compare it.
    UrlCatcher browser;
    ScriptedMessages messages;
    press(window, QStringLiteral("btnErrors"));
    // The log need not be open yet when the press returns, so the test waits until an address
    // arrives. The ASSERT keeps a timeout from being followed by a misleading comparison.
    ASSERT_TRUE(testwait::until([&] { return !browser.urls.isEmpty(); }, "the error log to be opened"));
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl::fromLocalFile(Error::logFilePath())});
}

TEST_F(ToolbarCommands, TheHelpButtonOpensTheHelpDocument)
{
    UrlCatcher browser;
    // press() clicks left of the arrow, so this is the button's own command and the drop-down menu
    // stays shut.
    press(window, QStringLiteral("btnHelp"));
    EXPECT_EQ(browser.urls, QList<QUrl>{programSettings::helpDocumentUrl()});
}

TEST_F(ToolbarCommands, HelpMenuEntriesAreKnownByTheirShownTextAndCloseNothing)
{
    struct Case {
        QByteArray languageFile;
        QString helpFile;
        QString repair;
    };
    // The untranslated case has to come first: a language file stays in use for the rest of the
    // loop, and the first round would no longer find "Help file" and "Repair".
    const Case cases[] = {
        {QByteArray(), QStringLiteral("Help file"), QStringLiteral("Repair")},
        {"Help file,Hilfedatei\nRequest Help,Hilfe anfordern\nRepair,Reparieren\n", QStringLiteral("Hilfedatei"),
         QStringLiteral("Reparieren")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpFile.toStdString());
        if (!c.languageFile.isEmpty()) useLanguageFile(c.languageFile);
        // Built again after the language file is loaded, so that the menu entries carry the texts
        // this round searches for.
        window->mainToolbar().showopenToolbar();
        press(window, QStringLiteral("btnCalendar"));
        // The calendar is the witness: a toolbar item would close it, a menu entry must not. The
        // QPointer turns null if it is deleted after all.
        const QPointer<frmCalendar> calendar = frmCalendar::existing();
        ASSERT_FALSE(calendar.isNull());

        UrlCatcher browser;
        chooseMenuEntry(window, QStringLiteral("btnHelp"), c.repair);
        // Repair opens no address. Checking that before Help file is chosen makes sure the single
        // address found afterwards comes from that entry.
        EXPECT_TRUE(browser.urls.isEmpty());
        chooseMenuEntry(window, QStringLiteral("btnHelp"), c.helpFile);
        EXPECT_EQ(browser.urls, QList<QUrl>{programSettings::helpDocumentUrl()});
        // Carries out any deletion still pending. Without it a calendar that had just been closed
        // could still exist and pass the check.
        settle();
        ASSERT_FALSE(calendar.isNull());
        EXPECT_TRUE(calendar->isVisible()) << "choosing a menu entry closes no window";
        startup::closeAllForms();
        settle();
    }
}

TEST_F(ToolbarCommands, ItemNamesAreMatchedWhateverTheirCase)
{
    window->mainToolbar().clearToolbar();
    // The item is added by hand with a name in capitals, since the toolbars the program builds do
    // not contain one. It goes through the same call as the items of the drop-down test.
    mysystem::AddToolItem(window->mainToolbar().Toolbar11, false, QStringLiteral("BTNADD"), QStringLiteral("Add"), QIcon());
    ScriptedMessages messages;
    press(window, QStringLiteral("BTNADD"));
    // No database is open, so this message is the answer of the Add command. Getting it proves
    // that "BTNADD" was recognised as "btnAdd"; an unknown name would have brought no such
    // message.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Please open a database first")});
}

} // namespace

