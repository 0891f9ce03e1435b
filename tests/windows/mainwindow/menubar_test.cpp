// The main window's menu bar: walked item by item against its tables, every
// bound item dispatched, and the commands driven through the real window.
#include "windows/mainwindow/mainwindowfixture.h"

#include "data/animals/animal.h"
#include "data/db/user.h"
#include "windows/mainwindow/mainmenubar.h"
#include "support/scriptedmessages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

enum class Kind { Menu, Submenu, Plain, Quit, Separator, Edit };

struct Expected {
    const char* name;
    const char* caption;
    QKeySequence keys;
    Kind kind = Kind::Plain;
};

struct ExpectedMenu {
    const char* name;
    const char* caption;
    std::vector<Expected> items;
};

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence alt(Qt::Key key)
{
    return QKeySequence(Qt::ALT | key);
}

// The bar as the program's menus are documented, item by item. Edit and
// Database carry no mnemonic: their Alt keys belong to the File menu's
// Edit Current Record and Delete Current Record.
const std::vector<ExpectedMenu>& expectedBar()
{
    static const std::vector<ExpectedMenu> bar = {
        {"mnuFile", "&File",
         {{"mnuSearch", "Search For Record", QKeySequence(Qt::Key_F3)},
          {"mnuAdd", "&Add Record", ctrl(Qt::Key_R)},
          {"mnuSimilar", "Add Record (&Similar Details)", alt(Qt::Key_A)},
          {"mnuEdit", "&Edit Current Record", alt(Qt::Key_E)},
          {"mnuDelete", "&Delete Current Record", alt(Qt::Key_D)},
          {"mnuExit", "&Quit", ctrl(Qt::Key_Q), Kind::Quit}}},
        {"EditMenu", "Edit",
         {{"EditCut", "Cu&t", ctrl(Qt::Key_X), Kind::Edit},
          {"EditCopy", "&Copy", ctrl(Qt::Key_C), Kind::Edit},
          {"EditPaste", "&Paste", ctrl(Qt::Key_V), Kind::Edit},
          {"mnuDatabaseRevert", "Undo", ctrl(Qt::Key_Z)},
          {"UntitledSeparator", "", QKeySequence(), Kind::Separator},
          {"EditSelectAll", "Select &All", ctrl(Qt::Key_A), Kind::Edit}}},
        {"mnuView", "&View", {{"mnuFolders", "Folders", QKeySequence(), Kind::Submenu}}},
        {"mnuDatabase", "Database",
         {{"mnuOpen", "&Open", ctrl(Qt::Key_O)},
          {"mnuNew", "&New", ctrl(Qt::Key_N)},
          {"mnuUser", "&Settings", ctrl(Qt::Key_S)},
          {"mnuLanguage", "Language", ctrl(Qt::Key_L)},
          {"mnuDatabaseFix", "Repair", ctrl(Qt::Key_K)},
          {"mnuBackup", "Backup", QKeySequence(), Kind::Submenu},
          {"mnuDatabaseErrors", "Check Errors", ctrl(Qt::Key_E)},
          {"mnuImport", "Import", ctrl(Qt::Key_H)},
          {"mnuImportHTML", "Import HTML Pedigree", QKeySequence()},
          {"mnuExport", "Export", QKeySequence()},
          {"mnuRestore", "Restore", ctrl(Qt::Key_J)},
          {"mnuSwapPictures", "Swap Pictures", QKeySequence()},
          {"mnuDatabaseCompress", "Compress", QKeySequence()}}},
        {"mnuTools", "Tools",
         {{"mnuContacts", "Contacts", ctrl(Qt::Key_G)},
          {"mnuToolsInbreedingCalculator", "Inbreeding Calculator", ctrl(Qt::Key_I)},
          {"mnuCage", "&Cages and Tags", ctrl(Qt::Key_Y)},
          {"mnuCalendar", "Calendar", ctrl(Qt::Key_D)},
          {"mnuReports", "Reports", ctrl(Qt::Key_U)},
          {"mnuReminders", "Reminders", ctrl(Qt::Key_M)},
          {"mnuPedigree", "Pedigree Designer", ctrl(Qt::Key_P)}}},
        {"mnuWindow", "&Window",
         {{"mnuSplashtop", "Splashtop Mode", QKeySequence()},
          {"mnuWindowReset", "Reset size", ctrl(Qt::Key_T)},
          {"mnuWindowResetColumnWidths", "Reset Column Widths", ctrl(Qt::Key_W)}}},
        {"mnuHelp", "&Help",
         {{"mnuGettingStarted", "Getting Started video", QKeySequence()},
          {"mnuContentsOnline", "Help File", QKeySequence(Qt::Key_F1)},
          {"mnuRequestHelp", "&Request Help", QKeySequence()},
          {"mnuUpdate", "Check For &Updates", QKeySequence()},
          {"mnuNetBackgrounds", "Download &Backgrounds", QKeySequence()},
          {"mnuFindLost", "Find Lost Databases", QKeySequence()},
          {"mnuNews", "News", ctrl(Qt::Key_F)},
          {"mnuAbout", "&About", QKeySequence()}}},
    };
    return bar;
}

const std::map<QString, std::vector<Expected>>& expectedSubmenus()
{
    static const std::map<QString, std::vector<Expected>> submenus = {
        {QStringLiteral("mnuFolders"),
         {{"mnuFolderDatabase", "Databases", QKeySequence()},
          {"mnufolderPictures", "Pictures", QKeySequence()},
          {"mnufolderDocuments", "Documents", QKeySequence()},
          {"mnuFolderBackups", "Backups", QKeySequence()},
          {"mnuFolderHTML", "HTML Pedigrees", QKeySequence()},
          {"mnuFolderApplicationData", "Application Data", QKeySequence()}}},
        {QStringLiteral("mnuBackup"),
         {{"mnuBackupSettings", "To Location In Settings", QKeySequence()},
          {"mnuBackupLocal", "Choose Location", QKeySequence()},
          {"mnuBackupOnline", "This Database To Online Archive", QKeySequence()},
          {"mnuBackupAllToOnlineArchive", "All Databases To Online Archive", ctrl(Qt::Key_B)}}},
    };
    return submenus;
}

Kind kindOf(const QAction* action)
{
    if (action->isSeparator()) return Kind::Separator;
    if (action->menu()) return Kind::Submenu;
    if (action->menuRole() == QAction::QuitRole) return Kind::Quit;
    const QString name = action->objectName();
    if (name == QLatin1String("EditCut") || name == QLatin1String("EditCopy") || name == QLatin1String("EditPaste")
        || name == QLatin1String("EditSelectAll"))
        return Kind::Edit;
    return Kind::Plain;
}

void expectItems(const QMenu* menu, const std::vector<Expected>& expected)
{
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size())) << menu->objectName().toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions.at(static_cast<qsizetype>(i));
        const Expected& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(action->objectName(), QLatin1String(want.name));
        EXPECT_EQ(kindOf(action), want.kind);
        if (want.kind != Kind::Separator) {
            EXPECT_EQ(action->text(), QString::fromUtf8(want.caption));
        }
        EXPECT_EQ(action->shortcut(), want.keys);
        if (want.kind == Kind::Submenu) {
            EXPECT_EQ(action->menu()->objectName(), QLatin1String(want.name));
            expectItems(action->menu(), expectedSubmenus().at(QLatin1String(want.name)));
        }
    }
}

void expectBarAsDocumented(const QMenuBar* bar)
{
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expectedBar().size()));
    for (size_t m = 0; m < expectedBar().size(); ++m) {
        const ExpectedMenu& want = expectedBar()[m];
        const QAction* title = menus.at(static_cast<qsizetype>(m));
        SCOPED_TRACE(want.name);
        ASSERT_NE(title->menu(), nullptr);
        EXPECT_EQ(title->menu()->objectName(), QLatin1String(want.name));
        EXPECT_EQ(title->text(), QString::fromUtf8(want.caption));
        EXPECT_TRUE(title->shortcut().isEmpty());
        expectItems(title->menu(), want.items);
    }
}

// Every action of the bar, menus' title actions and submenus' included.
QList<QAction*> everyAction(const QMenuBar* bar)
{
    QList<QAction*> all;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            all << action;
            if (action->menu()) walk(action->menu()->actions());
        }
    };
    walk(bar->actions());
    return all;
}

class MenuBar : public MainWindowFixture {
protected:
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void press(QWidget* target, QKeySequence keys)
    {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
    // A database open with one animal chosen as the current one.
    qint64 openWithAnimal(const QString& name = QStringLiteral("Bramble"))
    {
        openDatabase();
        const qint64 id = addAnimal(name);
        window->SetCurrentAnimal(QString::number(id));
        return id;
    }
    qint64 animalCount()
    {
        db::Statement statement = herdConnection().prepare(QStringLiteral("SELECT COUNT(*) FROM tree"));
        return statement.step() == db::Statement::Step::Row ? statement.integer(0) : -1;
    }
};

TEST_F(MenuBar, StandsAsDocumentedItemByItem)
{
    expectBarAsDocumented(window->menuBar());
}

TEST_F(MenuBar, KeepsItsCaptionsWithALanguageFileLoaded)
{
    useLanguageFile("&File,&Fichier\nFile,Fichier\nSearch For Record,Chercher\nUndo,Annuler\nHelp,Aide\n"
                    "Please open a database first,Ouvrez une base\n");
    ASSERT_EQ(language::gl(QStringLiteral("Search For Record")), QStringLiteral("Chercher"));
    window->sldFontSize->setValue(12); // the language pass over the window's controls
    expectBarAsDocumented(window->menuBar());
}

TEST_F(MenuBar, ItemAccessorsLookTheirNamesUpInTheShownBar)
{
    EXPECT_EQ(window->mnuFolderHTML.get(), window->menuBar()->findChild<QAction*>(QStringLiteral("mnuFolderHTML")));
    EXPECT_EQ(window->mnuCage(0), window->mnuCage.get());
    EXPECT_EQ(window->mnuFolderHTML(1), window->mnuFolderHTML.get());
    EXPECT_EQ(window->mnuCage(1), nullptr);
    EXPECT_EQ(window->mnuExit->menuRole(), QAction::QuitRole);
    EXPECT_EQ(window->EditMenu->menu()->objectName(), QStringLiteral("EditMenu"));
}

TEST_F(MenuBar, EveryBoundItemRunsItsOwnHandlerOnceAndMenusRunNothing)
{
    std::vector<std::pair<QString, int>> ran;
    const frmTree::MenuCommandStandIn previous = frmTree::setMenuCommandStandIn([&](const QString& name, int index) {
        ran.emplace_back(name, index);
        return true;
    });
    QStringList bound;
    for (QAction* action : everyAction(window->menuBar())) {
        const size_t before = ran.size();
        action->trigger();
        if (ran.size() == before) continue;
        ASSERT_EQ(ran.size(), before + 1) << action->objectName().toStdString();
        EXPECT_EQ(ran.back().first, action->objectName());
        bound << action->objectName();
    }
    frmTree::setMenuCommandStandIn(previous);

    QStringList unbound;
    for (QAction* action : everyAction(window->menuBar()))
        if (!bound.contains(action->objectName())) unbound << action->objectName();
    unbound.sort();
    EXPECT_EQ(unbound, QStringList({"EditCopy", "EditCut", "EditMenu", "EditPaste", "EditSelectAll", "UntitledSeparator",
                                    "mnuBackup", "mnuDatabase", "mnuFile", "mnuFolders", "mnuHelp", "mnuTools",
                                    "mnuView", "mnuWindow"}));
    EXPECT_EQ(bound.size(), 47) << "the documented 46 and Import HTML Pedigree";
    EXPECT_EQ(bound.removeDuplicates(), 0);
    for (const auto& [name, index] : ran) {
        const int wanted = name == QLatin1String("mnuCage") ? 0 : name == QLatin1String("mnuFolderHTML") ? 1 : -1;
        EXPECT_EQ(index, wanted) << name.toStdString();
    }
    // The handlers in the order the window binds them.
    QStringList order;
    for (const frmTree::MenuBinding& binding : frmTree::menuBindings()) order << QLatin1String(binding.name);
    EXPECT_EQ(order.mid(0, 6), QStringList({"mnuExit", "mnuSearch", "mnuAdd", "mnuUser", "mnuEdit", "mnuAbout"}));
    EXPECT_EQ(order.mid(40, 6), QStringList({"mnuCage", "mnuCalendar", "mnuReports", "mnuPedigree", "mnuGettingStarted",
                                             "mnuFolderBackups"}));
}

TEST_F(MenuBar, AFolderCommandWithoutItsFolderSaysSoAndHasRun)
{
    publicVar.imageFolder.clear();
    ScriptedMessages messages;
    ASSERT_EQ(QLatin1String(frmTree::menuBindings().at(29).name), QStringLiteral("mnufolderPictures"));
    EXPECT_TRUE(window->runMenuCommand(frmTree::menuBindings().at(29), -1));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Error opening folder - the folder is not set")});
}

} // namespace

namespace {

TEST_F(MenuBar, LanguageCaptionsComeOnlyWhenAskedForAndLeaveTheUnlistedItems)
{
    useLanguageFile("User Settings,Reglages\nContents,Sommaire\nOnline,En ligne\nQuit,Sortir\nHelp,Aide\n");
    EXPECT_EQ(window->mnuUser->text(), QStringLiteral("&Settings"));
    window->getMenubarLanguage();
    EXPECT_EQ(window->mnuUser->text(), QStringLiteral("Reglages"));
    EXPECT_EQ(window->mnuContentsOnline->text(), QStringLiteral("Sommaire  (En ligne)"));
    EXPECT_EQ(window->mnuHelp->text(), QStringLiteral("Aide"));
    EXPECT_EQ(window->mnuCage->text(), QStringLiteral("Cages And Tags"));
    EXPECT_EQ(window->mnuExit->text(), QStringLiteral("&Quit")) << "not in its list";
    EXPECT_EQ(window->mnuLanguage->text(), QStringLiteral("Language"));
    EXPECT_EQ(window->mnuAdd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

} // namespace
