#include "data/programfolders.h"

#include "base/atomicfile.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/configfile.h"
#include "data/errorlog.h"
#include "data/publicvar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace startup {
namespace {

const QString languageFileName = QStringLiteral("language.csv");

void makeFolder(const QString& path)
{
    if (!path.isEmpty() && !QFileInfo(path).isDir()) QDir().mkpath(path);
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

void createSystemDocuments()
{
    try {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty()) docs = QDir::home().filePath(QStringLiteral("Documents"));
        publicVar.sysDocs = QDir::toNativeSeparators(docs);
        makeFolder(publicVar.sysDocs);
    } catch (...) {
    }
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
    try {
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
    } catch (...) {
    }
}

QString datedLanguageName(const QString& file)
{
    const QDate date = QFileInfo(file).lastModified().date();
    return QStringLiteral("language_%1.csv").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void copyLanguageFile(const QString& folder)
{
    try {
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
        renameOver(source, QDir(folder).filePath(datedLanguageName(source)));
    } catch (...) {
    }
}

bool getConfigFile()
{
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
    if (!file.isEmpty()) QFile::remove(file);
}

void deleteObjectPositions()
{
    if (publicVar.VelmoranFolder.isEmpty()) return;
    QFile::remove(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("objectPositions.txt")));
}

} // namespace startup
