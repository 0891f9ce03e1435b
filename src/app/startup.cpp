#include "app/startup.h"

#include "data/settings/configfile.h"
#include "base/darkmode.h"
#include "widgets/publicvar.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/errorlog.h"
#include "data/herd/workleftovers.h"
#include "data/herd/programfolders.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/startvalues.h"
#include "widgets/backupdialogs.h"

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

const QString stageQuestion = QStringLiteral(
    "Thank you for trying a beta version of Velmoran. When you have finished evaluating this version you may "
    "revert to a previous version through the Archives link on the Downloads page. If you haven't backed up your "
    "data recently it is advisable to backup now. Do you want to backup your data and pictures before using this "
    "version?");

void makeFolder(const QString& path)
{
    if (!path.isEmpty() && !QFileInfo(path).isDir()) QDir().mkpath(path);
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
    // Before the main window opens a file: no herd is open.
    o.backup = [] { backupDialogs::backupLocal(nullptr); };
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
    step("createSystemDocuments", [] { startvalues::createSystemDocuments(); });
    step("application data folder", [] { settleAppDataFolder(); });
    step("setFontColour", [] { setFontColour(); });
    step("setBackgroundColours", [] { setBackgroundColours(); });
    step("portable test", [&] { result.portable = isPortableFolder(options.programFolder); });
    step("data folder", [&] {
        if (result.portable) {
            // No configuration is read: the main window takes the screen's room.
            publicVar.frmPlace = PublicVar::WindowPlace::ScreenRoom;
            publicVar.VelmoranFolder = QDir::toNativeSeparators(QDir(options.programFolder).absolutePath());
            startvalues::createChildFolders(publicVar.VelmoranFolder);
        } else if (!startvalues::readConfiguration()) {
            result.endProgram = true;
            // Its close writes the configuration on the way out.
            if (frmTree* main = frmTree::instance()) main->close();
        }
    });
    if (result.endProgram) return result;
    step("copyLanguageFile", [] { copyLanguageFile(publicVar.VelmoranFolder, publicVar.appDataFolder); });
    step("loadLanguageFile", [] { language::loadLanguageFile(); });
    step("stage question", [&] { askStageQuestion(options); });
    step("clearLog", [] { Error::clearLog(); });
    step("deleteObjectPositions", [] { deleteObjectPositions(publicVar.VelmoranFolder); });
    step("removeWorkLeftovers", [] { workLeftovers::remove(publicVar.appDataFolder); });

    // Written after the log was begun afresh, so the new log keeps them.
    for (const LogEntry& entry : options.earlyLog) Error::writeErrorLog(entry.source, entry.message);
    for (const QString& failure : std::as_const(result.failures)) {
        Error::writeErrorLog(QStringLiteral("startup.appOpen"), failure);
    }
    return result;
}

} // namespace startup
