// Opening a database file, copying one into the data folder, the data folder
// itself, the configuration file and the backup on close.
#include "mainwindow/frmtree.h"
#include "app/configfile.h"
#include "app/publicvar.h"
#include "app/updatecheck.h"
#include "core/language.h"
#include "core/messages.h"
#include "data/animalsdictionary.h"
#include "data/backup.h"
#include "data/connectdata.h"
#include "data/dataconnect.h"
#include "data/settingslookups.h"
#include "data/undodata.h"
#include "data/user.h"
#include "records/displaygraphics.h"
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

} // namespace

// Collects the window's geometry and options in one value set and writes them together, so the
// file reflects a single moment.
void frmTree::writeConfigToFile()
{
    configFile::Values v;
    v.top = y();
    v.left = x();
    v.height = height();
    v.width = width();
    v.fontSize = sldFontSize->value();
    // A confirmed new folder takes effect through the file: it is written here, while publicVar
    // keeps the folder in use for this run.
    v.dataFolder = overrideVelmoranFolder.isEmpty() ? publicVar.VelmoranFolder : overrideVelmoranFolder;
    v.checkForUpdates = chkUpdates->isChecked();
    v.fullScreen = isFullScreen();
    v.calendarAtStart = publicVar.showCalendarOnStartup;
    configFile::write(configFile::path(), v);
}

// Ends in one of four ways: no backup when it is not switched on, a message and no backup for a
// path with a backslash, a backup to the chosen folder, or a message and a backup to the local
// folder.
void frmTree::checkBackup()
{
    const std::shared_ptr<User> settings = publicVar.U;
    if (!settings || settings->autoBackup.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0) return;
    // Tested before the folder is looked up, so "\\server\share" is refused even if it could be
    // reached, while "/home/backups" goes on to the next test.
    if (settings->backupPath.contains(QLatin1Char('\\'))) {
        hide();
        messages::msgBox(language::gl(QStringLiteral("Invalid backup path - not a local drive")));
        return;
    }
    if (QFileInfo(settings->backupPath).isDir()) {
        backupOptions::backupNow(settings->backupPath, true);
        return;
    }
    // The window is hidden first, so the message stands alone while the program is closing.
    hide();
    messages::msgBox(QStringLiteral("Backup path in Settings doesn't exist on this computer.") + QLatin1Char('\n')
                     + QStringLiteral("Saving to local backup folder."));
    backupOptions::backupNow(publicVar.backupFolder, true);
}

// Must run before the running version is written to the database. Stored 100 against running 120
// resets the columns and window; 120 against 120, or a stored 0, applies the stored widths. A
// running version that is not a whole number converts to 0, which also applies them.
void frmTree::applyFixes()
{
    const qint64 stored = dataConnect::getStoredVersion();
    const qint64 running = dataConnect::getVersion(false).toLongLong();
    if (stored != 0 && stored < running) {
        resetColumnWidths();
        resetWindow();
    } else {
        applyStoredColumnWidths();
    }
}

void frmTree::OpenFile(const QString& file, bool fullPath)
{
    QString path;
    if (file.isEmpty()) {
        path = QFileDialog::getOpenFileName(this, language::gl(QStringLiteral("Select a database file")),
                                            publicVar.VelmoranFolder, QStringLiteral("*.qbx"));
        if (path.isEmpty()) return;
    } else {
        path = fullPath ? file.trimmed() : QDir(publicVar.VelmoranFolder).filePath(file);
    }
    loadAnimalsDictionary::instance().cancel();
    dataConnect::CloseData();
    publicVar.DataPath = path;
    // The undo copy of this open is the file as it was before anything is written.
    publicVar.overwriteAutosave = true;
    undoData::start();
    publicVar.overwriteAutosave = false;
    if (!dataConnect::connectData(path)) {
        publicVar.DataPath.clear();
        messages::msgBox(language::gl(QStringLiteral("Cannot connect to database")) + QLatin1Char('\n') + path);
        // Returns to the open page display, since the former database was closed before the
        // attempt.
        DisplayOpenPageInfo(true);
        return;
    }
    // Comes before the version update, which would make the stored and running versions equal and
    // hide that the file is from an older one.
    applyFixes();
    dataConnect::UpdateSettings(QStringLiteral("Version"), dataConnect::getVersion(false));
    setWindowTitle(QFileInfo(path).fileName());
    loadAnimalsDictionary::instance().LoadAnimalsFromDb();
    displayGraphics::buildPictureDictionary();
    // The page is switched over after the animals and pictures have been requested, and just when
    // the connection succeeded.
    SetFormControls();
    DisplayOpenPageInfo(false);
    ShowSearchOptions(true);
    tabstripIndividual->show();
    // The search mode is chosen by the caption of tab 0, so each opened database starts in that
    // mode whatever was used before.
    ShowSimpleAdvancedSearch(tabSearch->caption(0));
}

void frmTree::copydatabaseFolders(const QString&) {}

void frmTree::changeDefaultFolder(const QString&) {}

void frmTree::checkBackup1() {}

void frmTree::btnDefaultFolder_MouseUp(int, int) {}

// The result is false for every position and button state; the unnamed parameters are not read.
bool frmTree::btnDefaultFolder_MouseDown(int, int)
{
    return false;
}

void frmTree::btnDefaultFolder_MouseEnter() {}

void frmTree::btnDefaultFolder_MouseExit() {}

bool frmTree::lblVelmoranFolder_MouseDown(int, int)
{
    return false;
}

void frmTree::lblVelmoranFolder_MouseMove(int, int) {}

void frmTree::lblVelmoranFolder_MouseExit() {}
