#include "app/startup.h"

#include "app/configfile.h"
#include "app/darkmode.h"
#include "app/publicvar.h"
#include "core/language.h"
#include "core/messages.h"
#include "data/backup.h"
#include "data/errorlog.h"
#include "mainwindow/frmtree.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>

namespace startup {
namespace {

const QString languageFileName = QStringLiteral("language.csv");

const QString stageQuestion = QStringLiteral(
    "Thank you for trying a beta version of Velmoran. When you have finished evaluating this version you may "
    "revert to a previous version through the Archives link on the Downloads page. If you haven't backed up your "
    "data recently it is advisable to backup now. Do you want to backup your data and pictures before using this "
    "version?");

void makeFolder(const QString& path)
{
    if (!path.isEmpty() && !QFileInfo(path).isDir()) QDir().mkpath(path);
}

// Renames in place of an existing target: the target is replaced in one step.
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void settleAppDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    publicVar.appDataFolder = QDir(base).filePath(QStringLiteral("Velmoran"));
    makeFolder(publicVar.appDataFolder);
}

void askStageQuestion(const Options& options)
{
    if (options.stage == App::Stage::Final) return;
    // Shown as it stands: the language file does not translate it.
    const auto answer = messages::askYesNo(stageQuestion, QStringLiteral("Backup"), messages::Icon::Question);
    if (answer == messages::Answer::Yes && options.backup) options.backup();
}

} // namespace

Options defaultOptions()
{
    Options o;
    o.programFolder = QCoreApplication::applicationDirPath();
    o.stage = App::stage();
    o.backup = backupOptions::backupLocal;
    return o;
}

void setFontColour()
{
    if (darkmode::isDark()) {
        publicVar.FontM = QColor(0, 255, 255);
        publicVar.FontF = QColor(255, 180, 255);
        publicVar.drawColor = QColor(255, 255, 255);
    } else {
        publicVar.FontM = QColor(0, 0, 255);
        publicVar.FontF = QColor(128, 0, 128);
        publicVar.drawColor = QColor(0, 0, 0);
    }
}

void setBackgroundColours()
{
    publicVar.darkFill = QColor(41, 41, 41);
    publicVar.lightFill = QColor(222, 222, 222);
}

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

Result appOpen(const Options& options)
{
    Result result;
    // Each step is kept apart: one that fails is noted and the next still runs.
    const auto step = [&result](const char* name, const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& e) {
            result.failures << QStringLiteral("%1: %2").arg(QLatin1String(name), QString::fromLocal8Bit(e.what()));
        } catch (...) {
            result.failures << QStringLiteral("%1: unknown error").arg(QLatin1String(name));
        }
    };

    step("quit on last window", [] { QApplication::setQuitOnLastWindowClosed(true); });
    step("createSystemDocuments", [] { createSystemDocuments(); });
    step("application data folder", [] { settleAppDataFolder(); });
    step("setFontColour", [] { setFontColour(); });
    step("setBackgroundColours", [] { setBackgroundColours(); });
    step("portable test", [&] { result.portable = isPortableFolder(options.programFolder); });
    step("data folder", [&] {
        if (result.portable) {
            publicVar.VelmoranFolder = QDir::toNativeSeparators(QDir(options.programFolder).absolutePath());
            createChildFolders(publicVar.VelmoranFolder);
        } else if (!getConfigFile()) {
            result.endProgram = true;
        }
    });
    if (result.endProgram) return result;
    step("copyLanguageFile", [] { copyLanguageFile(publicVar.VelmoranFolder); });
    step("loadLanguageFile", [] { language::loadLanguageFile(); });
    step("stage question", [&] { askStageQuestion(options); });
    step("clearLog", [] { Error::clearLog(); });
    step("deleteObjectPositions", [] { deleteObjectPositions(); });

    // Written after the log was begun afresh, so the new log keeps them.
    for (const QString& failure : std::as_const(result.failures)) {
        Error::writeErrorLog(QStringLiteral("startup.appOpen"), failure, false);
    }
    return result;
}

void closeAllForms()
{
    try {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (qsizetype i = windows.size() - 1; i >= 0; --i) {
            QPointer<QWidget> w = windows.at(i);
            if (!w || !w->isWindow() || !w->isVisible()) continue;
            if (w->inherits("frmTree") || w->inherits("frmAddRecord") || w->inherits("frmReposition")) continue;
            if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
            w->close();
        }
    } catch (...) {
        // Ends the walk; the caller goes on.
    }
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
        if (frmTree* main = frmTree::instance()) main->close();
    }
    createChildFolders(publicVar.VelmoranFolder);
    return made;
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

        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) return;
        const QByteArray content = in.readAll();
        in.close();

        if (QFileInfo::exists(target)) renameOver(target, appData.filePath(datedLanguageName(target)));
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) return;
        out.write(content);
        if (!out.commit()) return;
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
