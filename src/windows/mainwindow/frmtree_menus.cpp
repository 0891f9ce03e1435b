// The window's menu bar: built from its table, each item bound by name to
// its handler, and the File, Edit and View commands.
#include "windows/mainwindow/frmtree.h"

#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/db/guarded.h"
#include "data/herd/connectdata.h"
#include "data/db/databaseevents.h"
#include "widgets/publicvar.h"
#include "data/herd/revert.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "windows/mainwindow/layout/menubar.h"
#include "windows/mainwindow/mainmenubar.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/records/frmaddrecord.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include "data/db/readonlyfile.h"

namespace {

using language::gl;

frmTree::MenuCommandStandIn& commandStandIn()
{
    static frmTree::MenuCommandStandIn standIn;
    return standIn;
}

// The open-database guard of the commands.
bool databaseIsOpen(const std::shared_ptr<Herd>& herd)
{
    if (herd) return true;
    // The user is told here, so a caller that gets false just returns without a message of its
    // own.
    messages::msgBox(gl("Please open a database first"));
    return false;
}

// Hands a folder to the desktop's file manager; creates nothing.
bool openFolder(const QString& folder)
{
    try {
        // Thrown so that an unset folder ends in the same message box as any other failure below,
        // instead of handing the desktop an empty URL.
        if (folder.isEmpty()) throw std::runtime_error("the folder is not set");
        desktop::openAddress(QUrl::fromLocalFile(folder));
    } catch (const std::exception& error) {
        messages::msgBox(QStringLiteral("Error opening folder - ") + QString::fromLocal8Bit(error.what()));
    }
    // True even after a failure, since the message box has already reported it.
    return true;
}

// Settings are stored as text: "True" and "TRUE" count as on, while "1", "yes" and an empty string
// count as off.
bool settingOn(const QString& value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

// ------------------------------------------------------------ the bar

void frmTree::buildMenus()
{
    // The main window takes ownership of the new bar. It must be set before AddMenuHandlers runs,
    // because that method fetches the bar back through menuBar().
    setMenuBar(new MenufrmTree(this));
    AddMenuHandlers();
}

// The table is static because the connections made in AddMenuHandlers keep references to its rows;
// a temporary or a vector changed later would leave them dangling. A handler has one of two forms,
// without arguments or taking the item's index, as _mnuCage_Action and _mnuFolderHTML_Action do. A
// new menu item needs a row here to do anything through this path.
const std::vector<frmTree::MenuBinding>& frmTree::menuBindings()
{
    static const std::vector<MenuBinding> rows = {
        {"mnuExit", &frmTree::_mnuExit_Action},
        {"mnuSearch", &frmTree::_mnuSearch_Action},
        {"mnuAdd", &frmTree::_mnuAdd_Action},
        {"mnuUser", &frmTree::_mnuUser_Action},
        {"mnuEdit", &frmTree::_mnuEdit_Action},
        {"mnuAbout", &frmTree::_mnuAbout_Action},
        {"mnuDelete", &frmTree::_mnuDelete_Action},
        {"mnuSimilar", &frmTree::_mnuSimilar_Action},
        {"mnuUpdate", &frmTree::_mnuUpdate_Action},
        {"mnuNetBackgrounds", &frmTree::_mnuNetBackgrounds_Action},
        {"mnuOpen", &frmTree::_mnuOpen_Action},
        {"mnuNew", &frmTree::_mnuNew_Action},
        {"mnuRequestHelp", &frmTree::_mnuRequestHelp_Action},
        {"mnuContentsOnline", &frmTree::_mnuContentsOnline_Action},
        {"mnuNews", &frmTree::_mnuNews_Action},
        {"mnuWindowReset", &frmTree::_mnuWindowReset_Action},
        {"mnuSwapPictures", &frmTree::_mnuSwapPictures_Action},
        {"mnuDatabaseCompress", &frmTree::_mnuDatabaseCompress_Action},
        {"mnuBackupLocal", &frmTree::_mnuBackupLocal_Action},
        {"mnuDatabaseFix", &frmTree::_mnuDatabaseFix_Action},
        {"mnuWindowResetColumnWidths", &frmTree::_mnuWindowResetColumnWidths_Action},
        {"mnuImport", &frmTree::_mnuImport_Action},
        {"mnuDatabaseRevert", &frmTree::_mnuDatabaseRevert_Action},
        {"mnuSplashtop", &frmTree::_mnuSplashtop_Action},
        {"mnuExport", &frmTree::_mnuExport_Action},
        {"mnuFindLost", &frmTree::_mnuFindLost_Action},
        {"mnuFolderDatabase", &frmTree::_mnuFolderDatabase_Action},
        {"mnufolderDocuments", &frmTree::_mnufolderDocuments_Action},
        {"mnuFolderHTML", &frmTree::_mnuFolderHTML_Action},
        {"mnufolderPictures", &frmTree::_mnufolderPictures_Action},
        {"mnuRestore", &frmTree::_mnuRestore_Action},
        {"mnuFolderApplicationData", &frmTree::_mnuFolderApplicationData_Action},
        {"mnuBackupOnline", &frmTree::_mnuBackupOnline_Action},
        {"mnuBackupAllToOnlineArchive", &frmTree::_mnuBackupAllToOnlineArchive_Action},
        {"mnuDatabaseErrors", &frmTree::_mnuDatabaseErrors_Action},
        {"mnuLanguage", &frmTree::_mnuLanguage_Action},
        {"mnuBackupSettings", &frmTree::_mnuBackupSettings_Action},
        {"mnuContacts", &frmTree::_mnuContacts_Action},
        {"mnuReminders", &frmTree::_mnuReminders_Action},
        {"mnuToolsInbreedingCalculator", &frmTree::_mnuToolsInbreedingCalculator_Action},
        {"mnuCage", &frmTree::_mnuCage_Action},
        {"mnuCalendar", &frmTree::_mnuCalendar_Action},
        {"mnuReports", &frmTree::_mnuReports_Action},
        {"mnuPedigree", &frmTree::_mnuPedigree_Action},
        {"mnuGettingStarted", &frmTree::_mnuGettingStarted_Action},
        {"mnuFolderBackups", &frmTree::_mnuFolderBackups_Action},
        // The web-page import, which only this item reaches.
        {"mnuImportHTML", &frmTree::_mnuImportHTML_Action},
    };
    return rows;
}

// To be called once per bar: a second call would connect every item again, and each click would
// then run its command twice.
void frmTree::AddMenuHandlers()
{
    // When no bar was set, menuBar() creates a plain QMenuBar. The cast then gives null, so a
    // wrong order of calls ends in the exception rather than in a window with dead menus.
    auto* bar = qobject_cast<MenufrmTree*>(menuBar());
    if (!bar) throw std::logic_error("the main window shows no menu bar of its own");
    for (const MenuBinding& binding : menuBindings()) {
        QAction* item = bar->item(QLatin1String(binding.name));
        // A row whose name matches no item is a programming error and stops the setup at once.
        if (!item) throw std::logic_error(std::string("no menu item ") + binding.name);
        const int index = MenufrmTree::indexOf(item);
        // The captured binding refers to the row in the static table, not to the loop variable, so
        // it stays valid after the loop. The index is worked out once and copied. With this as
        // context object, the connection ends when the window is destroyed.
        connect(item, &QAction::triggered, this, [this, &binding, index] { runMenuCommand(binding, index); });
    }
}

bool frmTree::runMenuCommand(const MenuBinding& binding, int index)
{
    if (commandStandIn()) return commandStandIn()(QLatin1String(binding.name), index);
    try {
        // get_if yields a pointer to the stored member pointer, hence the double dereference, or
        // null when the row holds the form with an index. So mnuExit is called without arguments,
        // while mnuCage drops to the next line and receives its index.
        if (const auto* plain = std::get_if<bool (frmTree::*)()>(&binding.handler)) return (this->**plain)();
        return (this->*std::get<bool (frmTree::*)(int)>(binding.handler))(index);
    } catch (const std::exception& error) {
        // As a failure nothing caught: logged, and the program goes on.
        Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
    }
    // Reached only after a caught exception; otherwise the handler's own result has been returned.
    return false;
}

frmTree::MenuCommandStandIn frmTree::setMenuCommandStandIn(MenuCommandStandIn standIn)
{
    return std::exchange(commandStandIn(), std::move(standIn));
}

void frmTree::getMenubarLanguage()
{
    auto* bar = qobject_cast<MenufrmTree*>(menuBar());
    // Unlike AddMenuHandlers, this leaves quietly when the bar is of another type, as there are
    // then no captions to translate.
    if (!bar) return;
    for (const layout::MenuCaptionText& entry : layout::mainMenuBarLanguageTexts()) {
        QAction* item = bar->item(QLatin1String(entry.name));
        if (!item) return;
        item->setText(gl(entry.text));
    }
    // Put together from two translated words, giving "Contents  (Online)" if gl returns them
    // unchanged. It comes after the loop, so it replaces any caption the table set for the same
    // item.
    if (QAction* help = bar->item(QStringLiteral("mnuContentsOnline")))
        help->setText(gl("Contents") + QStringLiteral("  (") + gl("Online") + QLatin1Char(')'));
}

// ------------------------------------------------------------ File

bool frmTree::_mnuSearch_Action()
{
    if (databaseIsOpen(herd_)) searchPane().fillSearchCombos();
    return true;
}

bool frmTree::_mnuAdd_Action()
{
    if (!databaseIsOpen(herd_)) return true;
    // Cleared before the window opens, so a value left over from earlier editing is not found by
    // whatever reads the shared flag while it opens.
    publicVar.editmode = false;
    frmAddRecord::openForNewAnimal(openHerd());
    return true;
}

bool frmTree::_mnuSimilar_Action()
{
    if (!databaseIsOpen(herd_)) return true;
    // A null pointer and an empty name both count as nothing selected. The null test has to come
    // first, because the second reads through the pointer.
    if (!publicVar.A || publicVar.A->name.isEmpty()) {
        messages::msgBox(gl("Please select a record to copy details from and try again."));
        return true;
    }
    // A failure ends it without a word to the user (logged only).
    return guarded::run("frmTree._mnuSimilar_Action", [this] { frmAddRecord::openForSimilar(openHerd()); });
}

bool frmTree::_mnuEdit_Action()
{
    return guarded::run("frmTree._mnuEdit_Action", [this] { recordBar().editRecords(); });
}

bool frmTree::_mnuDelete_Action()
{
    if (!databaseIsOpen(herd_)) return true;
    // Asking to delete an animal without a name would delete nothing known.
    if (!publicVar.A || publicVar.A->name.isEmpty()) {
        messages::msgBox(gl("Please choose a name from the Search list first"));
        return true;
    }
    // The command returns true whatever came of the deletion.
    deleteAnimalAfterAsking(publicVar.A->id);
    return true;
}

bool frmTree::_mnuExit_Action()
{
    // Takes the window's ordinary closing route instead of ending the program from here.
    close();
    return true;
}

// ------------------------------------------------------------ Edit

bool frmTree::_mnuDatabaseRevert_Action()
{
    if (!databaseIsOpen(herd_)) return true;
    // The file cannot be put back in its own place.
    if (db::readOnlyFile::refused(herd_->connection())) return true;
    // Asked inside a wait, the whole undo waits until it has unwound.
    if (putOffWhileWaiting([this] { (void)_mnuDatabaseRevert_Action(); })) return true;
    return guarded::run("frmTree._mnuDatabaseRevert_Action", [this] {
        // Copied while the herd is still held: the closeFile step lets go of it, and the path is
        // needed after that.
        const QString file = herd_->path();
        const backupOptions::RevertSteps steps{
            .displayOpenPageInfo = [this](bool page) { DisplayOpenPageInfo(page); },
            .closeFile = [this] { return letGoOfOpenFile(); },
            .openFile = [this](const QString& path) {
                // The full path: the reverted file need not lie in the data folder.
                Q_EMIT DatabaseEvents::instance().openFile(path, true);
                // The signal returns nothing, so success is judged by what the window holds once
                // it has been emitted.
                const std::shared_ptr<Herd> herd = openHerd();
                const db::Connection* opened = mainwindow::openConnectionOf(herd);
                // Another file still being held counts as a failure, as does no connection at all.
                // Both paths are made absolute first, so with /data as the current folder
                // "herds/a.db" matches "/data/herds/a.db". Symbolic links are not resolved.
                return opened && QFileInfo(opened->path()).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
            },
            .keptAside = {}};
        // Looked up before anything is closed: without a copy the command ends with a message and
        // the database stays open.
        const std::optional<QDateTime> copied = undoData::copyTime(file, publicVar.appDataFolder);
        if (!copied) {
            messages::msgBox(gl("There is no undo copy of this database to go back to."));
            return;
        }
        // With autoSave on, the revert starts without a further question. With it off, the user
        // first has to accept losing everything since the copy was made.
        if (settingOn(mainwindow::settingsOf(openHerd()).autoSave)) {
            backupOptions::revertDatabase(file, publicVar.appDataFolder, steps);
            return;
        }
        // What goes is everything since the copy Undo restores was made.
        const QDateTime changed = *copied;
        const QLocale locale;
        const QString question =
            gl("To undo your last action you must turn on Enable Incremental Undo in your Settings.") + QLatin1Char('\n')
            + gl("The best I can do is restore the database to the beginning of today's session.") + QLatin1Char('\n')
            + gl("You will lose everything you have done since ") + locale.toString(changed.date(), QLocale::ShortFormat)
            + QStringLiteral(" at ") + locale.toString(changed.time(), QLocale::ShortFormat) + QLatin1Char('\n')
            + gl("Is that Ok?");
        // Only a Yes starts the revert; any other answer leaves the open file as it is.
        if (messages::askYesNo(question, gl("Incremental Undo is turned off"), messages::Icon::Question)
            == messages::Answer::Yes)
            backupOptions::revertDatabase(file, publicVar.appDataFolder, steps);
    });
}

// ------------------------------------------------------------ View › Folders

bool frmTree::_mnuFolderDatabase_Action()
{
    // Taken from the program-wide settings, so this works without an open database, as do the
    // backup, HTML and application data folders below.
    return openFolder(publicVar.VelmoranFolder);
}

bool frmTree::_mnufolderPictures_Action()
{
    // The open herd's own, as for its documents.
    return openFolder(herd_ ? herd_->folders().pictures : publicVar.imageFolder);
}

bool frmTree::_mnufolderDocuments_Action()
{
    // The open herd's own; without one, the data folder's where a herd opened next keeps its documents.
    return openFolder(herd_ ? herd_->folders().documents : publicVar.herdFolders().documents);
}

bool frmTree::_mnuFolderBackups_Action()
{
    return openFolder(publicVar.backupFolder);
}

bool frmTree::_mnuFolderHTML_Action(int)
{
    // The index is ignored; the parameter is there because this handler uses the form that
    // runMenuCommand calls with one.
    return openFolder(publicVar.htmlFolder);
}

bool frmTree::_mnuFolderApplicationData_Action()
{
    return openFolder(publicVar.appDataFolder);
}
