// The window's menus. The full menu set comes with the menus of the program;
// these are the commands that work now.
#include "windows/mainwindow/frmtree.h"

#include "data/configfile.h"
#include "data/publicvar.h"
#include "windows/splash.h"
#include "engine/updatecheck.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/cages/frmcage.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/reminders/frmreminders.h"
#include "windows/frmcalendar.h"
#include "windows/frmexport.h"
#include "windows/frmlanguage.h"
#include "windows/frmswappics.h"
#include "windows/import/importcommands.h"
#include "windows/import/textimports.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/repair/duplicatelisting.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/reports/frmreports.h"
#include "windows/webpedigree/frmwebpedigree.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/backup.h"
#include "data/integritycheck.h"
#include "data/revert.h"
#include "widgets/backupdialogs.h"
#include "widgets/windowplacement.h"

#include <QFile>
#include <QMenuBar>

namespace {

QAction* addCommand(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

bool databaseIsOpen()
{
    if (!publicVar.DataPath.isEmpty()) return true;
    messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
    return false;
}

} // namespace

void frmTree::buildMenus()
{
    QMenu* file = menuBar()->addMenu(language::gl(QStringLiteral("&File")));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = addCommand(file, "mnuOpen", language::gl(QStringLiteral("&Open")));
    connect(mnuOpen, &QAction::triggered, this, [this] { OpenFile(QString(), false); });
    mnuEdit = addCommand(file, "mnuEdit", language::gl(QStringLiteral("&Edit Current Record")));
    mnuEdit->setShortcut(QKeySequence(QStringLiteral("Alt+E")));
    connect(mnuEdit, &QAction::triggered, this, [this] { recordBar().editRecords(); });
    mnuExit = addCommand(file, "mnuExit", language::gl(QStringLiteral("E&xit")));
    mnuExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    mnuExit->setMenuRole(QAction::QuitRole);
    connect(mnuExit, &QAction::triggered, this, [this] { _mnuExit_Action(); });

    QMenu* database = menuBar()->addMenu(language::gl(QStringLiteral("&Database")));
    database->setObjectName(QStringLiteral("mnuDatabase"));
    mnuDatabaseRevert = addCommand(database, "mnuDatabaseRevert", language::gl(QStringLiteral("Undo")));
    connect(mnuDatabaseRevert, &QAction::triggered, this, [] {
        if (databaseIsOpen()) backupOptions::revertDatabase(publicVar.DataPath);
    });
    mnuDatabaseErrors = addCommand(database, "mnuDatabaseErrors", language::gl(QStringLiteral("Check database for errors")));
    connect(mnuDatabaseErrors, &QAction::triggered, this, [] {
        if (databaseIsOpen()) Error::checkErrors(desktop::showWrittenFile, duplicateListing::showInSearchList);
    });
    mnuBackupLocal = addCommand(database, "mnuBackupLocal", language::gl(QStringLiteral("Backup")));
    connect(mnuBackupLocal, &QAction::triggered, this, [] { backupDialogs::backupLocal(); });
    // The three import commands open the same window.
    for (const auto& [name, caption] : {std::pair{"mnuImportRecords", "Import Records"}, std::pair{"mnuImport", "Import"},
                                        std::pair{"mnuImportCSV", "Import CSV"}})
        connect(addCommand(database, name, language::gl(QLatin1String(caption))), &QAction::triggered, this,
                [this] { importwindow::openImportWindow([this] { searchPane().searchCharacter(); }); });
    connect(addCommand(database, "mnuImportHTML", language::gl(QStringLiteral("Import HTML Pedigree"))),
            &QAction::triggered, this, [this] {
                if (!databaseIsOpen() || !importwindow::importWebPage()) return;
                searchPane().cboSearch->setCurrentText(language::gl(QStringLiteral("Status")));
                searchPane().cboBreed->setCurrentText(language::gl(QStringLiteral("All Records")));
                searchPane().refreshSearch();
            });
    connect(addCommand(database, "mnuExport", language::gl(QStringLiteral("Export"))), &QAction::triggered, this, [] {
        if (!databaseIsOpen()) return;
        frmExport* window = frmExport::shared();
        mysystem::centreMe(window, false);
    });
    mnuSwapPictures = addCommand(database, "mnuSwapPictures", language::gl(QStringLiteral("Swap Pictures")));
    connect(mnuSwapPictures, &QAction::triggered, this, [this] {
        if (databaseIsOpen()) showSwap();
    });

    QMenu* tools = menuBar()->addMenu(language::gl(QStringLiteral("&Tools")));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuContacts = addCommand(tools, "mnuContacts", language::gl(QStringLiteral("Contacts")));
    mnuContacts->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(mnuContacts, &QAction::triggered, this, [] { frmContacts::showAddressBook(); });
    mnuReminders = addCommand(tools, "mnuReminders", language::gl(QStringLiteral("Reminders")));
    mnuReminders->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(mnuReminders, &QAction::triggered, this, [] { frmReminders::showReminders(); });
    mnuCage = addCommand(tools, "mnuCage", language::gl(QStringLiteral("Cages and Tags")));
    mnuCage->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    connect(mnuCage, &QAction::triggered, this, [] { frmCage::showCages(); });
    mnuToolsInbreedingCalculator =
        addCommand(tools, "mnuToolsInbreedingCalculator", language::gl(QStringLiteral("Inbreeding Calculator")));
    mnuToolsInbreedingCalculator->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    // The open calculator as it stands; the toolbar's item builds a new one.
    connect(mnuToolsInbreedingCalculator, &QAction::triggered, this, [this] { _mnuToolsInbreedingCalculator_Action(); });
    mnuReports = addCommand(tools, "mnuReports", language::gl(QStringLiteral("Reports")));
    mnuReports->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    // Unlike the toolbar, the menu closes no other window: an open reports
    // window comes up as it stands.
    connect(mnuReports, &QAction::triggered, this, [this] { _mnuReports_Action(); });
    mnuCalendar = addCommand(tools, "mnuCalendar", language::gl(QStringLiteral("Calendar")));
    mnuCalendar->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    connect(mnuCalendar, &QAction::triggered, this, [] { frmCalendar::showForMenu(); });
    mnuPedigree = addCommand(tools, "mnuPedigree", language::gl(QStringLiteral("Pedigree Designer")));
    mnuPedigree->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(mnuPedigree, &QAction::triggered, this, [] { designer::openPrintDesigner(true); });

    QMenu* window = menuBar()->addMenu(language::gl(QStringLiteral("&Window")));
    window->setObjectName(QStringLiteral("mnuWindow"));
    mnuWindowReset = addCommand(window, "mnuWindowReset", language::gl(QStringLiteral("Reset size")));
    mnuWindowReset->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    connect(mnuWindowReset, &QAction::triggered, this, [this] { _mnuWindowReset_Action(); });

    QMenu* help = menuBar()->addMenu(language::gl(QStringLiteral("&Help")));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuLanguage = addCommand(help, "mnuLanguage", language::gl(QStringLiteral("Language")));
    connect(mnuLanguage, &QAction::triggered, this, [] { frmLanguage::showEditor(); });
    mnuContentsOnline = addCommand(help, "mnuContentsOnline", language::gl(QStringLiteral("Help")));
    connect(mnuContentsOnline, &QAction::triggered, this, [] { internet::showHelp(&desktop::openAddress); });
    mnuAbout = addCommand(help, "mnuAbout", language::gl(QStringLiteral("About")));
    connect(mnuAbout, &QAction::triggered, this, [] { frmSplash::showAboutBox(); });
}

void frmTree::showSwap()
{
    frmSwapPics::showWindow();
}

bool frmTree::_mnuExit_Action()
{
    close();
    return true;
}

bool frmTree::_mnuToolsInbreedingCalculator_Action()
{
    frmCalculator::showShared();
    return true;
}

bool frmTree::_mnuReports_Action()
{
    frmReports::showReports(recordBar().outputs().pdfReport, [] { frmWebPedigree::open()->setSaveOnly(); });
    return true;
}

bool frmTree::_mnuWindowReset_Action()
{
    resetWindow();
    const QString config = configFile::path();
    if (!config.isEmpty() && QFile::exists(config)) QFile::remove(config);
    return true;
}

