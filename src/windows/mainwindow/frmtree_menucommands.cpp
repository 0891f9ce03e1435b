// The Database, Tools, Window and Help commands of the window's menu bar.
// Each window comes up through the opener the toolbar uses too.
#include "windows/mainwindow/frmtree.h"

#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/herd/backup.h"
#include "data/herd/connectdata.h"
#include "data/db/guarded.h"
#include "data/herd/integritycheck.h"
#include "data/herd/programfolders.h"
#include "widgets/publicvar.h"
#include "engine/updatecheck.h"
#include "widgets/backgroundcompaction.h"
#include "widgets/backupdialogs.h"
#include "widgets/lostfiles.h"
#include "widgets/picturedisplay.h"
#include "windows/archive/frmftp.h"
#include "windows/cages/frmcage.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/frmcalendar.h"
#include "windows/frmexport.h"
#include "windows/frmlanguage.h"
#include "windows/frmswappics.h"
#include "windows/import/importcommands.h"
#include "windows/import/textimports.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/repair/duplicatelisting.h"
#include "windows/reminders/frmreminders.h"
#include "windows/splash.h"
#include "widgets/windowplacement.h"

#include <QFile>
#include <QPointer>

#include <exception>
#include "data/db/readonlyfile.h"

namespace {

using language::gl;

bool databaseIsOpen(const std::shared_ptr<Herd>& herd)
{
    if (herd) return true;
    messages::msgBox(gl("Please open a database first"));
    return false;
}

// Splashtop mode: larger text, the window near the screen's top-left, the
// search pane wider by this much.
constexpr int splashtopFontSize = 14;
constexpr int plainFontSize = 11;
constexpr int splashtopPaneWidening = 150;
const QPoint splashtopPlace(0, 110);

} // namespace

// ------------------------------------------------------------ Database

bool frmTree::_mnuOpen_Action()
{
    OpenFile(QString(), false);
    return true;
}

bool frmTree::_mnuNew_Action()
{
    mainToolbar().askNewDatabase();
    return true;
}

bool frmTree::_mnuUser_Action()
{
    if (databaseIsOpen(herd_)) MainToolbar::showSettings(herd_);
    return true;
}

bool frmTree::_mnuLanguage_Action()
{
    frmLanguage::showEditor();
    return true;
}

bool frmTree::_mnuDatabaseFix_Action()
{
    MainToolbar::openRepairWindow(openHerd());
    return true;
}

bool frmTree::_mnuBackupSettings_Action()
{
    backupOptions::backupSettings(backupDialogs::programSources(openHerd().get()));
    return true;
}

bool frmTree::_mnuBackupLocal_Action()
{
    if (databaseIsOpen(herd_)) backupDialogs::backupLocal(openHerd().get());
    return true;
}

bool frmTree::_mnuBackupOnline_Action()
{
    openPage().backupOnlineSingle();
    return true;
}

bool frmTree::_mnuBackupAllToOnlineArchive_Action()
{
    openPage().backupOnlineAll();
    return true;
}

bool frmTree::_mnuDatabaseErrors_Action()
{
    if (herd_)
        Error::checkErrors(*herd_, desktop::showWrittenFile, duplicateListing::showInSearchList);
    return true;
}

bool frmTree::_mnuImport_Action()
{
    // The import window may outlive this window.
    return importwindow::openImportWindow(herd_, [window = QPointer<frmTree>(this)] {
        if (window) window->searchPane().searchCharacter();
    });
}

bool frmTree::_mnuImportHTML_Action()
{
    if (!databaseIsOpen(herd_) || !importwindow::importWebPage(herd_)) return true;
    showAllAnimals();
    return true;
}

void frmTree::showAllAnimals()
{
    searchPane().cboSearch->setCurrentText(gl("Status"));
    searchPane().cboBreed->setCurrentText(gl("All Records"));
    searchPane().refreshSearch();
}

bool frmTree::_mnuExport_Action()
{
    if (databaseIsOpen(herd_)) mysystem::centreMe(frmExport::shared(openHerd()), false);
    return true;
}

bool frmTree::_mnuRestore_Action()
{
    frmFtp::showRestore();
    return true;
}

bool frmTree::_mnuSwapPictures_Action()
{
    if (databaseIsOpen(herd_)) showSwap();
    return true;
}

void frmTree::showSwap()
{
    // A failure is logged, not shown.
    guarded::run("frmTree.showSwap", [this] { frmSwapPics::showWindow(openHerd()); });
}

bool frmTree::_mnuDatabaseCompress_Action()
{
    if (!databaseIsOpen(herd_) || !herd_) return true;
    if (db::readOnlyFile::refused(herd_->connection())) return true;
    // Asked inside a wait, the whole compaction waits until it has unwound.
    if (putOffWhileWaiting([this] { (void)_mnuDatabaseCompress_Action(); })) return true;
    // Taken before the herd goes.
    const QString path = herd_->path();
    if (path.isEmpty()) return true;
    const HerdFolders folders = herd_->folders();
    // The file is compacted on a connection of its own making: the herd
    // closes through the one change of the open file (its windows with it),
    // the file is connected anew, and a worker's own connection compacts it
    // before the new herd is held.
    if (!letGoOfOpenFile()) return true;
    std::shared_ptr<Herd> herd = dataConnect::connectData(path, folders);
    if (!herd) {
        // Nothing is open: the window goes back to the open page.
        DisplayOpenPageInfo(true);
        openPage().listDatabases();
        return true;
    }
    backgroundCompaction::compact(herd->sharedConnection(), programSettings::databaseKey(), this,
                                  dataConnect::vacuumFailure, [this, herd](bool compacted) {
                                      // Another file opened meanwhile stays the one held.
                                      if (herd_) {
                                          herd->connection().close();
                                          return;
                                      }
                                      if (compacted) messages::msgBox(language::gl(QStringLiteral("Database compressed")));
                                      holdHerd(herd);
                                      showHeldHerd();
                                  });
    return true;
}

// ------------------------------------------------------------ Tools

bool frmTree::_mnuContacts_Action()
{
    frmContacts::showAddressBook(openHerd());
    return true;
}

bool frmTree::_mnuToolsInbreedingCalculator_Action()
{
    // The open calculator as it stands; the toolbar's item builds a new one.
    frmCalculator::showShared(openHerd());
    return true;
}

bool frmTree::_mnuCage_Action(int)
{
    frmCage::showCages(openHerd());
    return true;
}

bool frmTree::_mnuCalendar_Action()
{
    frmCalendar::showForMenu(openHerd());
    return true;
}

bool frmTree::_mnuReports_Action()
{
    // Unlike the toolbar, the menu closes no other window: an open reports
    // window comes up as it stands.
    showReports();
    return true;
}

bool frmTree::_mnuReminders_Action()
{
    frmReminders::showReminders(openHerd());
    return true;
}

bool frmTree::_mnuPedigree_Action()
{
    designer::openPrintDesigner(openHerd(), true);
    return true;
}

// ------------------------------------------------------------ Window

bool frmTree::_mnuSplashtop_Action()
{
    if (!publicVar.splashtopMode) {
        sldFontSize->setValue(splashtopFontSize);
        publicVar.splashtopMode = true;
        move(splashtopPlace);
        imSplitSearch->MoveSplitter(splashtopPaneWidening, 0);
    } else {
        sldFontSize->setValue(plainFontSize);
        publicVar.splashtopMode = false;
        imSplitSearch->MoveSplitter(-splashtopPaneWidening, 0);
        imSplitSearch->moveTo(searchPane().fmeSearch->width());
    }
    return true;
}

bool frmTree::_mnuWindowReset_Action()
{
    // A failure is logged, not shown, and the configuration then stays.
    if (!guarded::run("frmTree._mnuWindowReset_Action", [this] { resetWindow(); })) return false;
    startup::deleteWindowPosition(publicVar.appDataFolder);
    return true;
}

bool frmTree::_mnuWindowResetColumnWidths_Action()
{
    if (!databaseIsOpen(herd_)) return true;
    return guarded::run("frmTree._mnuWindowResetColumnWidths_Action", [this] { resetColumnWidths(); });
}

// ------------------------------------------------------------ Help

bool frmTree::_mnuGettingStarted_Action()
{
    openPage().showGettingStarted();
    return true;
}

bool frmTree::_mnuContentsOnline_Action()
{
    internet::showHelp(&desktop::openAddress);
    return true;
}

bool frmTree::_mnuRequestHelp_Action()
{
    requestHelp();
    return true;
}

bool frmTree::_mnuUpdate_Action()
{
    // A backup into the Backups folder first, without the question about
    // backing up there automatically.
    backupOptions::backupAndReport(publicVar.backupFolder, backupDialogs::programSources(openHerd().get()), [](const userAnswers::YesNoQuestion&) { return false; });
    openPage().showUpdate();
    close();
    return true;
}

bool frmTree::_mnuNetBackgrounds_Action()
{
    displayGraphics::showBackgrounds();
    return true;
}

bool frmTree::_mnuFindLost_Action()
{
    mysystem::shellFindFile();
    return true;
}

bool frmTree::_mnuNews_Action()
{
    showNews();
    return true;
}

bool frmTree::_mnuAbout_Action()
{
    return guarded::run("frmTree._mnuAbout_Action", [] { frmSplash::showAboutBox(); });
}
