// Opening a database file, copying one's companions into the program's
// folders, the data folder controls, the configuration file and the backup on
// close.
#include "base/guiwait.h"
#include "windows/mainwindow/frmtree.h"
#include "data/db/recordtables.h"
#include "data/db/guarded.h"
#include "base/choosers.h"
#include "base/atomicfile.h"
#include "data/db/errorlog.h"
#include "base/childpath.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/searchpane.h"

#include "data/settings/configfile.h"
#include "base/darkmode.h"
#include "base/datesettings.h"
#include "base/filetypes.h"
#include "base/pictures.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "data/herd/programfolders.h"
#include "widgets/frmwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "widgets/windowplacement.h"
#include "data/lineage/herdcaches.h"
#include "data/herd/backup.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "data/herd/heatmigration.h"
#include "data/repair/repair.h"
#include "data/animals/salepurchase.h"
#include "data/animals/settingslookups.h"
#include "data/db/undodata.h"
#include "data/db/wholecopy.h"
#include "data/db/user.h"
#include "data/pictures/displaygraphics.h"
#include "widgets/picturechooser.h"
#include "widgets/runinbackground.h"
#include "widgets/userquestions.h"
#include "windows/settings/frmsettings.h"
#include "widgets/backupdialogs.h"
#include "windows/herdwindows/herdwindows.h"
#include "windows/startvalues.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>

#include <exception>
#include <optional>
#include <utility>
#include "data/db/readonlyfile.h"

namespace {

using language::gl;

frmTree::FolderOpener& folderOpener()
{
    static frmTree::FolderOpener opener = [](const QString& folder) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    return opener;
}

qint64& versionOverride()
{
    static qint64 number = 0;
    return number;
}

// The text written into the settings' Version column.
QString versionText()
{
    return versionOverride() != 0 ? QString::number(versionOverride()) : dataConnect::getVersion(false);
}

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

// The first free name for a copy of `file` in `folder`: its name up to the
// first point, then "(n)" from 1 on when that is taken, then ".qbx".
QString freeCopyName(const QString& file, const QString& folder)
{
    QString base = QFileInfo(file).fileName().section(QLatin1Char('.'), 0, 0);
    if (base.isEmpty()) base = QStringLiteral("Database");
    const QDir dir(folder);
    QString candidate = dir.filePath(base + QStringLiteral(".qbx"));
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(base + QLatin1Char('(') + QString::number(n) + QStringLiteral(").qbx"));
    return candidate;
}

// The entry of the folder of that name, letter case ignored; "" for none.
QString entryNamed(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
    }
    return QString();
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// Copies the files of `source` (not its folders) into `target`. A file already
// there is replaced only by a newer one, so a drop never puts an older picture
// or document over the one in use.
bool copyFilesInto(const QString& source, const QString& target)
{
    if (sameFolder(source, target)) return true;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QFileInfo existing(QDir(target).filePath(entry.fileName()));
        if (existing.exists() && existing.lastModified() >= entry.lastModified()) continue;
        if (!backupOptions::detail::copyFile(entry.filePath(), existing.filePath())) return false;
    }
    return true;
}

bool copyLanguageFileBeside(const QString& source)
{
    const QString appData = publicVar.appDataFolder;
    if (appData.isEmpty()) return false;
    const QString target = QDir(appData).filePath(QStringLiteral("language.csv"));
    if (sameFolder(QFileInfo(source).absolutePath(), appData)) return true;
    // The language file in use stays beside the new one under its dated name.
    if (QFileInfo::exists(target)) {
        const QString aside = QDir(appData).filePath(startup::datedLanguageName(target));
        if (!QFileInfo::exists(aside) && !atomicFile::copyFile(target, aside, false, true)) return false;
    }
    return static_cast<bool>(atomicFile::copyFile(source, target, true, true));
}

void showRepairProgress(int number, int total)
{
    frmWait* wait = frmWait::instance();
    wait->lblMessage->setText(QStringLiteral("Reconfiguring Document index ") + QString::number(number)
                              + QStringLiteral(" of ") + QString::number(total));
    wait->ProgressBar1->setMaximum(total);
    wait->ProgressBar1->setValue(number);
    wait->ProgressBar1->show();
    if (!wait->isVisible()) mysystem::centreMe(wait);
}

// The file an opening is for: chosen in the open dialog (empty text), a full
// path, or a name in the data folder; "" when none was chosen.
QString fileToOpen(frmTree& window, const QString& file, bool fullPath)
{
    QString path;
    if (file.isEmpty())
        path = choosers::chooseOpenFile(QStringLiteral("Select a database file"), publicVar.VelmoranFolder,
                                        fileTypes::dialogFilter(QStringLiteral("Database Files")));
    else if (fullPath)
        path = file.trimmed();
    else
        path = QDir(publicVar.VelmoranFolder).filePath(file);
    return path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A file outside the data folder: worked on where it lies (its folder becomes
// the data folder) or copied into the data folder, where `copy` names the
// copy. False when the copy failed and nothing is to be opened.
bool settleOutsideFile(frmTree& window, const QString& path, const QString& previousFolder, QString& copy)
{
    frmWait::closeIfOpen();
    const bool whereItLies =
        messages::askYesNo(gl("Do you want to work on this file in it's present location?") + QLatin1Char('\n')
                               + gl("Click NO to copy it to the Velmoran folder and work on the new copy."),
                           QString())
        == messages::Answer::Yes;
    if (whereItLies) {
        const QString fileFolder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        publicVar.VelmoranFolder = fileFolder;
        // A folder the user cannot write keeps what the program writes (web
        // pages, exports, imports, backups) in the data folder they had; the
        // herd's pictures and documents are read from its own folder.
        if (db::readOnlyFile::folderTakesWrites(fileFolder)) startvalues::createChildFolders(fileFolder);
        window.openPage().listDatabases();
        startup::copyLanguageFile(previousFolder, publicVar.appDataFolder);
        frmWait::closeIfOpen();
        const bool makeDefault =
            messages::askYesNo(gl("Do you want to make this location the default location to store database files?"),
                               gl("Set Default folder"))
            == messages::Answer::Yes;
        // The data folder is the file's either way; this only decides what the
        // next start uses. Declined, the folder serves this session only, and
        // the later openings in it leave the recorded folder alone.
        window.overrideVelmoranFolder = makeDefault ? fileFolder : previousFolder;
        window.sessionOnlyFolder = makeDefault ? QString() : fileFolder;
        return true;
    }

    const QString target = QDir::toNativeSeparators(freeCopyName(path, publicVar.VelmoranFolder));
    // One whole state of it: another program writing it is kept out meanwhile.
    // On a worker, the bytes read through the snapshot's own handle.
    const db::WholeStateCopy made =
        db::copyWholeStateWaited(path, programSettings::databaseKey(), target, true, atomicFile::Access::OwnerOnly,
                                 gl("Copying the database"), QStringLiteral("Copying the database"));
    const atomicFile::WriteResult& written = made.written;
    const QString error = made.stopped ? db::copyStoppedText() : written.error;
    const bool copied = written && QFileInfo(target).isFile();
    frmWait::closeIfOpen();
    if (!copied) {
        // Working on the original after the user asked for a copy would change
        // the very file they meant to keep as it is.
        messages::msgBox(gl("The file could not be copied to your Velmoran folder.") + QLatin1Char('\n') + path
                         + (error.isEmpty() ? QString() : QLatin1Char('\n') + error));
        return false;
    }
    copy = target;
    return true;
}

// The file's name, and whether it is read-only here.
QString titleOf(const db::Connection& connection)
{
    const QString name = QFileInfo(connection.path()).fileName();
    return connection.readOnly() ? name + QStringLiteral(" - ") + gl("read-only") : name;
}

// The copy made of an outside file is the user's only once it has opened.
void announceCopy(frmTree& window, const QString& copy)
{
    frmWait::closeIfOpen();
    messages::msgBox(gl("You are now making changes to a copy of the file in your Velmoran folder.") + QLatin1Char('\n')
                     + copy);
    window.openPage().listDatabases();
}

// A copy that did not open is no database of the user's: it goes again.
void removeFailedCopy(const QString& copy)
{
    if (copy.isEmpty() || QFile::remove(copy)) return;
    Error::writeErrorLog(QStringLiteral("frmTree.OpenFile"), QStringLiteral("The copy could not be removed: ") + copy);
}

// What the user is told of a file that does not connect: which file, and
// what is wrong with it when that is known.
QString cannotConnectMessage(const QString& path, dataConnect::ConnectFailure failure)
{
    const QString reason = dataConnect::connectFailureText(failure, path);
    return QStringLiteral("Cannot connect to database") + QLatin1Char('\n') + path
           + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason);
}

// A file refused at its journal that the user may open as it is: asked, and
// on Yes what the answer asks is done and the file checked again
// (`refusal` then says how it stands). False where nothing is to be opened:
// a No, or the journal not moved aside (said).
bool mayOpenAsItIs(const QString& path, dataConnect::ConnectFailure& refusal)
{
    const std::optional<dataConnect::AsItIs> offer = dataConnect::asItIsOffer(refusal, path);
    if (!offer) return true;
    frmWait::closeIfOpen();
    if (!userQuestions::confirm(offer->question)) return false;
    if (const QString error = dataConnect::takeAsItIs(path, *offer); !error.isEmpty()) {
        messages::msgBox(error);
        return false;
    }
    refusal = dataConnect::checkFile(path);
    return true;
}

// A file that did not open: logged and shown by the path the user chose, and
// the window back on the open page with nothing open.
void reportUnopened(frmTree& window, const QString& shownPath, dataConnect::ConnectFailure failure,
                    const QString& reason)
{
    frmWait::closeIfOpen();
    Error::writeErrorLog(QStringLiteral("frmTree.OpenFile"),
                         QStringLiteral("Cannot connect to database ") + shownPath
                             + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    messages::msgBox(cannotConnectMessage(shownPath, failure));
    window.DisplayOpenPageInfo(true);
    window.openPage().listDatabases();
}

// The date settings of the held herd's settings record, as it is when a date
// is shown: a save in the settings window changes that record.
dateSettings::Source datesOf(std::shared_ptr<const User> settings)
{
    return [settings = std::move(settings)]() -> std::optional<dateSettings::Values> {
        return dateSettings::Values{
            settings->country,
            settings->showMonths.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
            settings->lifeYears,
        };
    };
}

// Nothing of a file let go shows: the list is empty, the Animal section and
// the search pane on their first pages. Every road that holds a herd anew
// (an opening and every road that opens, Compress) starts from here.
void clearShownHerd(frmTree& window)
{
    window.searchPane().lstSearch->clearRows();
    window.animalSection().tabstripIndividual->setValue(0);
    window.animalSection().pictureChooser1->clearThumbnails();
    window.searchPane().tabSearch->setValue(0);
}

// The database view on the Animal section's first tab with the simple search.
void showDatabaseView(frmTree& window)
{
    window.showSpeciesWords();
    window.DisplayOpenPageInfo(false);
    window.searchPane().ShowSearchOptions(true);
    const std::shared_ptr<Herd> herd = window.openHerd();
    const QString animalType = herd ? herd->user().animalType : QString();
    window.animalSection().tabstripIndividual->show();
    window.animalSection().tabstripIndividual->setValue(0);
    publicVar.activeTab = animalType;
    window.setColumnHeaders();
    window.searchPane().ShowSimpleAdvancedSearch(window.searchPane().tabSearch->caption(0));
    window.searchPane().chkRecent->setChecked(false);
}

} // namespace

frmTree::FolderOpener frmTree::setFolderOpener(FolderOpener opener)
{
    return std::exchange(folderOpener(), std::move(opener));
}

qint64 frmTree::programVersionNumber()
{
    return versionOverride() != 0 ? versionOverride() : dataConnect::getVersion(false).toLongLong();
}

void frmTree::setProgramVersionNumber(qint64 number)
{
    versionOverride() = number;
}

// ---- Configuration file and backup on close ----

void frmTree::writeConfigToFile()
{
    guarded::run("frmTree.writeConfigToFile", [&] {
        configFile::Values v;
        // Maximised, the place it comes back to when it is no longer.
        v.maximized = isMaximized() && !isFullScreen();
        const QRect kept = v.maximized && normalFrame_.isValid() ? normalFrame_ : QRect(x(), y(), width(), height());
        v.top = kept.y();
        v.left = kept.x();
        v.height = kept.height();
        v.width = kept.width();
        // Not the slider: in Splashtop mode the close has put back the normal size.
        v.fontSize = publicVar.gIntFontSize;
        v.dataFolder = overrideVelmoranFolder.isEmpty() ? publicVar.VelmoranFolder : overrideVelmoranFolder;
        v.checkForUpdates = openPage().chkUpdates->isChecked();
        v.fullScreen = isFullScreen();
        v.calendarAtStart = publicVar.showCalendarOnStartup;
        // Closing goes on; the old file stays and the log keeps the reason.
        if (!configFile::write(configFile::path(publicVar.appDataFolder), v))
            Error::writeErrorLog(QStringLiteral("frmTree.writeConfigToFile"),
                                 QStringLiteral("The configuration file could not be written: ") + configFile::path(publicVar.appDataFolder));
    });
}

void frmTree::checkBackup(const User& settings)
{
    guarded::run("frmTree.checkBackup", [&] {
        if (settings.autoBackup.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0) return;
        const QString path = settings.backupPath;
        if (path.contains(QLatin1String("\\\\"))) {
            hide();
            messages::msgBox(gl("Invalid backup path - not a local drive"));
            return;
        }
        // No path at all names no lost drive: the local folder takes the backup.
        if (path.trimmed().isEmpty()) {
            backupOptions::backupQuietly(publicVar.backupFolder, backupDialogs::programSources(openHerd().get()));
            return;
        }
        if (QFileInfo(path).isDir()) {
            backupOptions::backupQuietly(path, backupDialogs::programSources(openHerd().get()));
            return;
        }
        hide();
        messages::msgBox(QStringLiteral("Backup path in Settings doesn't exist on this computer.") + QLatin1Char('\n')
                         + QStringLiteral("Saving to local backup folder."));
        backupOptions::backupQuietly(publicVar.backupFolder, backupDialogs::programSources(openHerd().get()));
    });
}

// ---- Opening a database ----

bool frmTree::applyFixes(Herd& herd)
{
    bool completed = false;
    // After a failed step the later ones wait for the next opening, which
    // tries again: the version is stored only once every step has run.
    const bool ranThrough = guarded::run("frmTree.applyFixes", [&] {
        db::Connection& connection = herd.connection();
        if (!connection.isOpen()) return;
        const qint64 s = dataConnect::getStoredVersion(connection);
        // A repair belongs to the version that changed the file's form: a
        // build older than that (a pre-release numbering) has nothing to repair.
        const qint64 running = programVersionNumber();
        // A read-only herd is read as it stands: no step of an upgrade can be made.
        const bool writable = !connection.readOnly();
        const auto due = [s, running, writable](qint64 below) {
            return writable && s != 0 && s < below && below <= running;
        };
        const auto failed = [&](const char* step) {
            Error::writeErrorLog(QStringLiteral("frmTree.applyFixes"),
                                 QStringLiteral("The upgrade step %1 failed on %2; the next opening tries again: %3")
                                     .arg(QString::fromLatin1(step), connection.path(), connection.lastError()));
            return true;
        };

        if (due(80605) && !repair::updateStarEntries(connection) && failed("updateStarEntries")) return;
        if (due(80701)) {
            const bool renamed =
                repair::renameDocumentFolders(connection, herd.folders().documents, showRepairProgress);
            frmWait::closeIfOpen();
            if (!renamed && failed("renameDocumentFolders")) return;
            if (!repair::copyJudgesToContacts(connection) && failed("copyJudgesToContacts")) return;
            if (!repair::updateOldFieldChoices(connection) && failed("updateOldFieldChoices")) return;
        }
        if (due(80902)) {
            frmWait::closeIfOpen();
            if (messages::askYesNo(QStringLiteral(
                                       "Would you like to update your Finance page with any missing animal sales and "
                                       "purchases?"),
                                   QString())
                == messages::Answer::Yes) {
                backupDialogs::askBackup(&herd);
                (void)dataConnect::copySalestoFinance(connection, herd.user());    // each tells its own failure
                (void)dataConnect::copyPurchasesToFinance(connection, herd.user());  // and the repairs go on
            }
        }
        if (due(dataConnect::heatTableVersion)) dataConnect::copyTreeHeatToHeat(connection, herd.user());
        if (due(90802) && !repair::storeFileLogoPicture(connection, herd.folders().pictures)
            && failed("storeFileLogoPicture"))
            return;
        if (due(100505) && !repair::AddBracketsToGroupNames(connection, true) && failed("AddBracketsToGroupNames"))
            return;
        if (due(running)) {
            resetColumnWidths();
            resetWindow();
        } else {
            applyStoredColumnWidths();
        }
        if (due(100603)) {
            if (!repair::replaceCharacterInField(connection, records::tableName(records::Table::Animals), QStringLiteral("colour"),
                                                 QStringLiteral("/"), QStringLiteral("-chr47-"))
                && failed("replaceCharacterInField"))
                return;
            const QString vaccinations = records::tableName(records::Table::Treatments);
            const QString done = QStringLiteral("done");
            if (!repair::replaceFieldData(connection, vaccinations, done, QStringLiteral("y"), QStringLiteral("yes"))
                && failed("replaceFieldData"))
                return;
            if (!repair::replaceFieldData(connection, vaccinations, done, QStringLiteral("n"), QStringLiteral("no"))
                && failed("replaceFieldData"))
                return;
        }
        if (due(100909)) {
            const QStringList flags{QStringLiteral("sold"), QStringLiteral("deceased"), QStringLiteral("forSale"),
                                    QStringLiteral("retired"), QStringLiteral("leased")};
            if (!repair::replaceFieldData(connection, records::tableName(records::Table::Animals), flags, QStringLiteral("false"), QString())
                && failed("replaceFieldData"))
                return;
        }
        completed = true;
    });
    return ranThrough && completed;
}

void frmTree::OpenFile(const QString& file, bool fullPath)
{
    // Asked inside a wait (a timer, a file handed over), the whole opening
    // waits until the wait has unwound; a closing program opens nothing.
    if (putOffWhileWaiting([this, file, fullPath] { OpenFile(file, fullPath); })) return;
    if (!mayChangeOpenFileNow()) return;
    // An older edition's file is refused before anything changes.
    if (file.contains(QLatin1String(".wbv"), Qt::CaseInsensitive)) {
        frmWait::closeIfOpen();
        messages::msgBox(gl("You must convert Velmoran Original (.wbv) version files before opening in Ostrevane.")
                         + QLatin1Char('\n')
                         + gl("Download the file converter from the Velmoran Downloads page archives link."));
        return;
    }

    // The file chosen, and the copy of it when it is copied into the data folder.
    QString chosen;
    QString copy;
    // A failure here is shown, and the connection below is still tried.
    bool ended = false;
    guarded::run("frmTree.OpenFile", [&] {
        const QString previousFolder = publicVar.VelmoranFolder;
        const QString path = fileToOpen(*this, file, fullPath);
        chosen = path;
        if (path.isEmpty()) {
            frmWait::closeIfOpen();
            ended = true;
            return;
        }

        // From here the database that was open is closed for good; a window
        // that keeps the user's typing keeps it open, and nothing is opened.
        std::vector<QPointer<QWidget>> ending;
        if (!letGoOfOpenFile(&ending)) {
            frmWait::closeIfOpen();
            ended = true;
            openOnceGone(ending, file, fullPath);
            return;
        }
        // Nothing is open now: the open page shows until the new file is connected.
        DisplayOpenPageInfo(true);
        clearShownHerd(*this);

        // A file that cannot open is refused before anything is asked or
        // made for it: no question about its place, no folders beside it.
        dataConnect::ConnectFailure refusal = dataConnect::checkFile(path);
        if (!mayOpenAsItIs(path, refusal)) {
            DisplayOpenPageInfo(true);
            openPage().listDatabases();
            ended = true;
            return;
        }
        if (refusal != dataConnect::ConnectFailure::None) {
            reportUnopened(*this, path, refusal, dataConnect::connectFailureText(refusal, path));
            ended = true;
            return;
        }

        if (liesInside(publicVar.VelmoranFolder, path)) {
            // Only the user's Yes changes the folder the next start uses.
            if (publicVar.VelmoranFolder != sessionOnlyFolder) overrideVelmoranFolder = publicVar.VelmoranFolder;
        } else if (!settleOutsideFile(*this, path, previousFolder, copy)) {
            DisplayOpenPageInfo(true);
            openPage().listDatabases();
            ended = true;
            return;
        }
    }, guarded::Report::LogAndShow);
    if (ended) return;

    // On a failure the opening ends there; what was done stays done.
    guarded::run("frmTree.OpenFile", [&] {
        // The file worked on from here: the one chosen, or its copy.
        const QString opened = copy.isEmpty() ? chosen : copy;
        // The undo copy is the file as it was before this opening wrote to it:
        // it is made beside the opening, and the connection's encrypting,
        // upgrade and every later write wait until it is complete. It is
        // taken only of a file that the check above has opened.
        // A copy that fails is only logged: the file's own undo setting
        // is read once it is connected, and the actions that ask before they
        // go on without undo do so when their own copy fails.
        const std::optional<undoData::FileStamp> asItWas = undoData::fileStamp(opened);
        (void)undoData::startAtOpening(opened);

        dataConnect::ConnectFailure failure = dataConnect::ConnectFailure::None;
        QString reason;
        const std::shared_ptr<Herd> herd =
            dataConnect::connectData(opened, publicVar.herdFolders(), failure, &reason);
        if (herd) holdHerd(herd);
        // No animal of the file open before stays the current one.
        publicVar.A = std::make_shared<Animal>();
        if (!herd) {
            frmWait::closeIfOpen();
            Error::writeErrorLog(QStringLiteral("frmTree.OpenFile"),
                                 QStringLiteral("Cannot connect to database ") + opened
                                     + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
            // A step that failed after the file opened may have left it open.
            if (herd_) herd_->connection().close();
            // The original stays where it was; the copy of it was never the user's.
            const QString shownPath = copy.isEmpty() ? opened : chosen;
            removeFailedCopy(copy);
            messages::msgBox(cannotConnectMessage(shownPath, failure));
            // Nothing is open: the window goes back to the open page.
            DisplayOpenPageInfo(true);
            openPage().listDatabases();
            return;
        }
        if (!copy.isEmpty()) announceCopy(*this, copy);
        db::Connection& connection = herd->connection();
        setWindowTitle(titleOf(connection));
        // The opening's own writes come before the readers below start: a
        // commit waits for every reader of the file, and on a large studbook
        // they read for a while.
        // A file last written by a newer program only takes this version.
        const bool upgraded = dataConnect::getStoredVersion(connection) > programVersionNumber() || applyFixes(*herd);
        if (upgraded && !connection.readOnly()) dataConnect::storeVersion(connection, herd->user(), versionText());
        // Whatever the opening wrote (new indexes, the fixes) is not the first
        // action's to copy while the window waits.
        undoData::openingWritten(connection, herd->user(), asItWas);

        // The pictures of this file's own folder.
        herd->buildPictures();
        frmWait::closeIfOpen();
        showHeldHerd();

        if (!dataConnect::SettingsEntered(connection)) {
            frmWait::closeIfOpen();
            messages::msgBox(gl("Some important information is needed for the program to operate correctly.\n"
                                "Your Settings form will now open. Make sure all entries marked in red are correct, "
                                "then save."));
            frmSettings* settings = frmSettings::instance(herd);
            mysystem::centreMe(settings, false);
            settings->promptOnSave = true;
        }
    });
}

void frmTree::holdHerd(std::shared_ptr<Herd> herd)
{
    herd_ = std::move(herd);
    lastSettings_ = herd_->sharedUser();
    dateSettings::setSource(datesOf(herd_->sharedUser()));
}

void frmTree::showHeldHerd()
{
    if (!herd_) return;
    // The database view lays out the first page of the search pane: a page
    // left on another (the Filters page before a Compress) would show that
    // page's line over a list it did not fill, and the list over its boxes.
    clearShownHerd(*this);
    showDatabaseView(*this);
    // The readers start once the list is filled: reading the file beside
    // the list's own read, they would slow it down on a large file (each
    // decrypts every page it reads).
    herd_->animals().load();
    herd_->caches().deriveReadersKeyAside();
    // Read while the user looks at the window; the first pedigree
    // question takes it then.
    herd_->pedigree().preload();
}

// A window that ends its work before it closes (the calculator stopping its
// Update All) closes itself once that work is back; the file asked for opens
// then, instead of the request being lost.
void frmTree::openOnceGone(const std::vector<QPointer<QWidget>>& ending, const QString& file, bool fullPath)
{
    auto waiting = std::make_shared<int>(0);
    for (const QPointer<QWidget>& window : ending) {
        if (!window) continue;
        ++*waiting;
        connect(window, &QObject::destroyed, this, [this, waiting, file, fullPath] {
            if (--*waiting == 0) OpenFile(file, fullPath);
        }, Qt::QueuedConnection);
    }
}

bool frmTree::mayChangeOpenFileNow() const
{
    if (closing_) {
        Error::writeErrorLog(QStringLiteral("frmTree.changeOpenFile"),
                             QStringLiteral("The program is closing: the open file stays as it is."));
        return false;
    }
    // The waiting code below still reads the herd and its windows; work of
    // the open file (a split's count beside its wait window) is part of the
    // file until it has told its end. The change is refused as a whole, not
    // half made, and that work goes on.
    if (!guiWait::underWay() && !background::fileWorkUnderWay()) return true;
    messages::msgBox(gl("The database is busy. Please try again once the work under way is done."));
    return false;
}

bool frmTree::putOffWhileWaiting(std::function<void()> road)
{
    if (!guiWait::underWay()) return false;
    guiWait::afterWaits(this, std::move(road));
    return true;
}

bool frmTree::letGoOfOpenFile(std::vector<QPointer<QWidget>>* ending)
{
    if (!mayChangeOpenFileNow()) return false;
    // The windows go before anything of the file does: a window still on
    // screen would go on showing, or writing to, a herd no longer held.
    if (!herdwindows::closeHerdWindows(ending)) return false;
    closeHeldFile();
    return !herd_;
}

void frmTree::tellFileReplaced(quint64 opening, const QString& words)
{
    // A herd closed or opened again since has nothing to be told.
    if (!herd_ || herd_->connection().opening() != opening || closing_) return;
    const auto again = [this, opening, words] { tellFileReplaced(opening, words); };
    if (putOffWhileWaiting(again)) return;
    if (background::fileWorkUnderWay()) {
        background::afterFileWork(this, again);
        return;
    }
    messages::msgBox(words, QString(), messages::Icon::Warning);
    // The user's unsaved typing is asked about as at any close; one kept
    // keeps the herd open, every write to it refused.
    if (!closeOpenFile()) return;
    // The open page lists what the folder holds now (a removed file no more).
    openPage().removeDatabaseList();
    openPage().listDatabases();
}

void frmTree::closeHeldFile()
{
    if (!herd_) return;
    const std::shared_ptr<Herd> closing = herd_;
    // Inside a wait of the GUI thread the waiting code still reads the herd:
    // it stays held, and this herd closes once the wait has unwound (a herd
    // held by then in its place is no herd of this close).
    if (guiWait::underWay()) {
        guiWait::afterWaits(this, [this, closing] {
            if (herd_ == closing) closeHeldFile();
        });
        return;
    }
    dataConnect::CloseData(&closing->connection());
    letGoOfHerd();
}

void frmTree::letGoOfHerd()
{
    // A close of another connection (a put-off one of a file held before)
    // is no close of the herd held now.
    if (herd_ && herd_->connection().isOpen()) return;
    herd_.reset();
    // No file, no date settings: dates take the program's own style.
    dateSettings::setSource({});
}

// ---- Companions of a dropped database ----

void frmTree::copydatabaseFolders(const QString& folder)
{
    const auto fail = [] { messages::msgBox(QStringLiteral("Copy failed")); };
    const bool ranThrough = guarded::run("frmTree.copydatabaseFolders", [&] {
        const QString language = entryNamed(folder, QStringLiteral("language.csv"));
        if (!language.isEmpty() && QFileInfo(language).isFile() && !copyLanguageFileBeside(language)) return fail();

        const QString pictures = entryNamed(folder, QStringLiteral("Pictures"));
        if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
            if (publicVar.imageFolder.isEmpty() || !QDir().mkpath(publicVar.imageFolder)) return fail();
            if (!copyFilesInto(pictures, publicVar.imageFolder)) return fail();
        }

        const QString documents = entryNamed(folder, QStringLiteral("DocFiles"));
        if (!documents.isEmpty() && QFileInfo(documents).isDir()) {
            // The data folder's, where the dropped file keeps them once it opens.
            const QString into = publicVar.herdFolders().documents;
            if (into.isEmpty()) return fail();
            if (sameFolder(documents, into)) return;
            const QFileInfoList animals = QDir(documents).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& animal : animals) {
                const QString target = QDir(into).filePath(animal.fileName());
                if (!QDir().mkpath(target) || !copyFilesInto(animal.filePath(), target)) return fail();
            }
        }
    });
    if (!ranThrough) fail();
}

// ---- Data folder controls ----

bool frmTree::btnDefaultFolder_MouseDown(int, int)
{
    return guarded::run("frmTree.btnDefaultFolder_MouseDown",
                        [this] { openPage().btnDefaultFolder->setPicture(QPixmap()); });
}

void frmTree::btnDefaultFolder_MouseUp(int, int)
{
    guarded::run("frmTree.btnDefaultFolder_MouseUp", [this] {
        openPage().btnDefaultFolder->setPicture(pictures::home_16());
        // A folder that cannot be made closes the window; nothing is left to list.
        if (!startvalues::resetDataFolder()) {
            close();
            return;
        }
        // The configuration names the default folder now; the close must not
        // write an earlier one back.
        overrideVelmoranFolder.clear();
        sessionOnlyFolder.clear();
        openPage().listDatabases();
    });
}

void frmTree::btnDefaultFolder_MouseEnter()
{
    openPage().btnDefaultFolder->setCursor(Qt::PointingHandCursor);
}

void frmTree::btnDefaultFolder_MouseExit()
{
    openPage().btnDefaultFolder->setCursor(Qt::PointingHandCursor);
}

bool frmTree::lblVelmoranFolder_MouseDown(int, int)
{
    guarded::run("frmTree.lblVelmoranFolder_MouseDown", [&] {
        if (!publicVar.VelmoranFolder.isEmpty()) folderOpener()(publicVar.VelmoranFolder);
    });
    return false;
}

void frmTree::lblVelmoranFolder_MouseMove(int, int)
{
    setTextColour(openPage().lblVelmoranFolder, QColor(255, 0, 0));
    openPage().lblVelmoranFolder->setCursor(Qt::OpenHandCursor);
}

void frmTree::lblVelmoranFolder_MouseExit()
{
    setTextColour(openPage().lblVelmoranFolder, darkmode::isDark(palette()) ? QColor(255, 255, 255) : QColor(0, 0, 255));
    openPage().lblVelmoranFolder->setCursor(Qt::ArrowCursor);
}
