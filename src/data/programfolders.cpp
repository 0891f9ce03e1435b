#include "data/programfolders.h"

#include "base/atomicfile.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/configfile.h"
#include "data/errorlog.h"
#include "data/fileremoval.h"
#include "data/guarded.h"
#include "data/publicvar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace startup {
namespace {

const QString languageFileName = QStringLiteral("language.csv");

// A folder that cannot be made is logged; its users report their own failures.
void makeFolder(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path))
        Error::writeErrorLog(QStringLiteral("startup"),
                             QStringLiteral("The folder could not be made: ") + QDir::toNativeSeparators(path));
}

// Renames in place of an existing target: the target is replaced in one step.
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool isPortableFolder(const QString& folder)
{
    if (folder.isEmpty()) return false;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& entry : entries) {
        const QString full = QDir::toNativeSeparators(dir.absoluteFilePath(entry));
        if (full.contains(QLatin1String(".qbx"), Qt::CaseInsensitive)) return true;
    }
    return false;
}

// The start-up steps below tell the user nothing when they fail: start-up
// goes on, and the error log keeps what went wrong.
void createSystemDocuments()
{
    guarded::run("startup.createSystemDocuments", [] {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty()) docs = QDir::home().filePath(QStringLiteral("Documents"));
        publicVar.sysDocs = QDir::toNativeSeparators(docs);
        makeFolder(publicVar.sysDocs);
    });
}

bool createVelmoranFolder()
{
    publicVar.VelmoranFolder = QDir::toNativeSeparators(QDir(publicVar.sysDocs).filePath(QStringLiteral("Velmoran")));
    makeFolder(publicVar.VelmoranFolder);
    bool made = true;
    if (!QFileInfo(publicVar.VelmoranFolder).isDir()) {
        made = false;
        const QString eol = QStringLiteral("\n");
        messages::msgBox(
            language::gl(QStringLiteral("An error occured creating necessary folders for the program to operate."))
            + eol + language::gl(QStringLiteral("Are you sure you have Permissions to write to ")) + eol
            + QDir::toNativeSeparators(publicVar.sysDocs) + QStringLiteral("?") + eol
            + language::gl(QStringLiteral("If your are not sure try running the program as Administrator.")));
    }
    createChildFolders(publicVar.VelmoranFolder);
    return made;
}

bool resetVelmoranFolder()
{
    if (!createVelmoranFolder()) return false;
    const QString config = configFile::path();
    if (!configFile::writeDataFolder(config, publicVar.VelmoranFolder)) {
        messages::msgBox(language::gl(QStringLiteral("The data folder could not be saved in the configuration file."))
                         + QLatin1Char('\n') + QDir::toNativeSeparators(config));
    }
    return true;
}

void createChildFolders(const QString& root)
{
    if (root.isEmpty()) return;
    guarded::run("startup.createChildFolders", [&root] {
        const QDir dir(root);
        const struct {
            const char* name;
            QString PublicVar::*folder;
        } children[] = {
            {"Pictures", &PublicVar::imageFolder},     {"HTML", &PublicVar::htmlFolder},
            {"Import", &PublicVar::importFolder},      {"Export", &PublicVar::exportFolder},
            {"Backups", &PublicVar::backupFolder},     {"Backgrounds", &PublicVar::backgroundFolder},
            {"Docfiles", &PublicVar::documentFolder},
        };
        for (const auto& child : children) {
            publicVar.*child.folder = QDir::toNativeSeparators(dir.filePath(QLatin1String(child.name)));
            makeFolder(publicVar.*child.folder);
        }
    });
}

QString datedLanguageName(const QString& file)
{
    const QDate date = QFileInfo(file).lastModified().date();
    return QStringLiteral("language_%1.csv").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void copyLanguageFile(const QString& folder)
{
    guarded::run("startup.copyLanguageFile", [&folder] {
        if (folder.isEmpty() || publicVar.appDataFolder.isEmpty()) return;
        const QString source = QDir(folder).filePath(languageFileName);
        if (!QFileInfo(source).isFile()) return;
        const QDir appData(publicVar.appDataFolder);
        const QString target = appData.filePath(languageFileName);
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) return;

        // The file in use is kept under its date before the new one takes its name.
        if (QFileInfo::exists(target)) {
            const QString aside = appData.filePath(datedLanguageName(target));
            if (const auto kept = atomicFile::copyFile(target, aside, true, true); !kept) {
                Error::writeErrorLog(QStringLiteral("startup.copyLanguageFile"), kept.error);
                return;
            }
        }
        if (const auto copied = atomicFile::copyFile(source, target, true, false); !copied) {
            Error::writeErrorLog(QStringLiteral("startup.copyLanguageFile"), copied.error);
            return;
        }
        // A file that stays under its name would be taken over again at the next start.
        const QString aside = QDir(folder).filePath(datedLanguageName(source));
        if (!renameOver(source, aside)) {
            const int reason = errno;
            Error::writeErrorLog(QStringLiteral("startup.copyLanguageFile"),
                                 QStringLiteral("The language file could not be renamed to ")
                                     + QDir::toNativeSeparators(aside) + QStringLiteral(": ")
                                     + QString::fromLocal8Bit(std::strerror(reason)));
        }
    });
}

bool getConfigFile()
{
    // Until a stored place is read, the main window takes the screen's room.
    publicVar.frmPlace = PublicVar::WindowPlace::ScreenRoom;
    const QString file = configFile::path();
    if (file.isEmpty() || !QFileInfo::exists(file)) return createVelmoranFolder();

    QString error;
    const std::optional<configFile::Values> values = configFile::read(file, &error);
    if (!values) {
        messages::msgBox(error);
        // Nothing was read: the data folder is the default one.
        return createVelmoranFolder();
    }
    publicVar.frmTop = values->top;
    publicVar.frmLeft = values->left;
    publicVar.frmHeight = values->height;
    publicVar.frmWidth = values->width;
    if (values->width > 0 && values->height > 0) publicVar.frmPlace = PublicVar::WindowPlace::Stored;
    publicVar.frmWindowMaximized = values->maximized;
    publicVar.gIntFontSize = values->fontSize == 0 ? 11 : static_cast<int>(std::clamp<qint64>(values->fontSize, INT_MIN, INT_MAX));

    bool made = true;
    const QFileInfo folder(values->dataFolder);
    if (!values->dataFolder.isEmpty() && folder.isAbsolute() && folder.isDir()) {
        publicVar.VelmoranFolder = QDir::toNativeSeparators(folder.absoluteFilePath());
        createChildFolders(publicVar.VelmoranFolder);
    } else {
        made = createVelmoranFolder();
    }
    publicVar.checkForUpdates = values->checkForUpdates;
    publicVar.frmMaximized = values->fullScreen;
    publicVar.showCalendarOnStartup = values->calendarAtStart;
    return made;
}

void deleteWindowPosition()
{
    const QString file = configFile::path();
    // A configuration file that stays would bring the old position back at the next start.
    if (!file.isEmpty()) (void)fileRemoval::removeOrLog(QStringLiteral("startup.deleteWindowPosition"), file);
}

void deleteObjectPositions()
{
    if (publicVar.VelmoranFolder.isEmpty()) return;
    // Start-up goes on either way; the log tells of a leftover that stays.
    (void)fileRemoval::removeOrLog(QStringLiteral("startup.deleteObjectPositions"),
                                   QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("objectPositions.txt")));
}

} // namespace startup
