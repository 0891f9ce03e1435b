#include "data/herd/programfolders.h"

#include "base/atomicfile.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/settings/configfile.h"
#include "data/db/errorlog.h"
#include "data/db/fileremoval.h"
#include "data/db/guarded.h"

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
QString createSystemDocuments()
{
    QString documents;
    guarded::run("startup.createSystemDocuments", [&documents] {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty()) docs = QDir::home().filePath(QStringLiteral("Documents"));
        documents = QDir::toNativeSeparators(docs);
        makeFolder(documents);
    });
    return documents;
}

DataFolder createVelmoranFolder(const QString& documents)
{
    DataFolder result;
    result.folder = QDir::toNativeSeparators(QDir(documents).filePath(QStringLiteral("Velmoran")));
    makeFolder(result.folder);
    if (!QFileInfo(result.folder).isDir()) {
        result.made = false;
        const QString eol = QStringLiteral("\n");
        messages::msgBox(
            language::gl(QStringLiteral("An error occured creating necessary folders for the program to operate."))
            + eol + language::gl(QStringLiteral("Are you sure you have Permissions to write to ")) + eol
            + QDir::toNativeSeparators(documents) + QStringLiteral("?") + eol
            + language::gl(QStringLiteral("If your are not sure try running the program as Administrator.")));
    }
    result.children = createChildFolders(result.folder);
    return result;
}

DataFolder resetVelmoranFolder(const QString& documents, const QString& appDataFolder)
{
    const DataFolder folder = createVelmoranFolder(documents);
    if (!folder.made) return folder;
    const QString config = configFile::path(appDataFolder);
    if (!configFile::writeDataFolder(config, folder.folder)) {
        messages::msgBox(language::gl(QStringLiteral("The data folder could not be saved in the configuration file."))
                         + QLatin1Char('\n') + QDir::toNativeSeparators(config));
    }
    return folder;
}

HerdFolders createChildFolders(const QString& root)
{
    if (root.isEmpty()) return {};
    const HerdFolders folders = HerdFolders::under(root);
    guarded::run("startup.createChildFolders", [&folders] {
        for (const QString* child : {&folders.pictures, &folders.html, &folders.imports, &folders.exports,
                                     &folders.backups, &folders.backgrounds, &folders.documents})
            makeFolder(*child);
    });
    return folders;
}

QString datedLanguageName(const QString& file)
{
    const QDate date = QFileInfo(file).lastModified().date();
    return QStringLiteral("language_%1.csv").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void copyLanguageFile(const QString& folder, const QString& appDataFolder)
{
    guarded::run("startup.copyLanguageFile", [&folder, &appDataFolder] {
        if (folder.isEmpty() || appDataFolder.isEmpty()) return;
        const QString source = QDir(folder).filePath(languageFileName);
        if (!QFileInfo(source).isFile()) return;
        const QDir appData(appDataFolder);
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

StartValues getConfigFile(const QString& documents, const QString& appDataFolder)
{
    StartValues start;
    const QString file = configFile::path(appDataFolder);
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        start.dataFolder = createVelmoranFolder(documents);
        return start;
    }

    QString error;
    const std::optional<configFile::Values> values = configFile::read(file, &error);
    if (!values) {
        messages::msgBox(error);
        // Nothing was read: the data folder is the default one.
        start.dataFolder = createVelmoranFolder(documents);
        return start;
    }
    WindowStart& window = start.window.emplace();
    window.top = values->top;
    window.left = values->left;
    window.height = values->height;
    window.width = values->width;
    window.placeStored = values->width > 0 && values->height > 0;
    window.maximized = values->maximized;
    window.fontSize =
        values->fontSize == 0 ? 11 : static_cast<int>(std::clamp<qint64>(values->fontSize, INT_MIN, INT_MAX));
    window.checkForUpdates = values->checkForUpdates;
    window.fullScreen = values->fullScreen;
    window.calendarAtStart = values->calendarAtStart;

    const QFileInfo folder(values->dataFolder);
    if (!values->dataFolder.isEmpty() && folder.isAbsolute() && folder.isDir()) {
        start.dataFolder.folder = QDir::toNativeSeparators(folder.absoluteFilePath());
        start.dataFolder.children = createChildFolders(start.dataFolder.folder);
    } else {
        start.dataFolder = createVelmoranFolder(documents);
    }
    return start;
}

void deleteWindowPosition(const QString& appDataFolder)
{
    const QString file = configFile::path(appDataFolder);
    // A configuration file that stays would bring the old position back at the next start.
    if (!file.isEmpty()) (void)fileRemoval::removeOrLog(QStringLiteral("startup.deleteWindowPosition"), file);
}

void deleteObjectPositions(const QString& dataFolder)
{
    if (dataFolder.isEmpty()) return;
    // Start-up goes on either way; the log tells of a leftover that stays.
    (void)fileRemoval::removeOrLog(QStringLiteral("startup.deleteObjectPositions"),
                                   QDir(dataFolder).filePath(QStringLiteral("objectPositions.txt")));
}

} // namespace startup
