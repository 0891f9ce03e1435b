#include "app/application.h"

#include "base/guiwait.h"
#include "base/version.h"
#include "base/messages.h"
#include "widgets/runinbackground.h"
#include "data/db/errorlog.h"
#include "windows/mainwindow/frmtree.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <exception>

namespace application {

bool eventOpen(const startup::Options& options)
{
    const startup::Result result = startup::appOpen(options);
    if (result.endProgram) return false;
    try {
        frmTree::instance()->show();
    } catch (const std::exception& e) {
        Error::writeErrorLog(QStringLiteral("App.Event_Open"), QString::fromLocal8Bit(e.what()));
    }
    // The default window: shown even when its open steps failed.
    frmTree::instance()->show();
    return true;
}

void eventOpenDocument(const QString& file)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    frmTree::instance()->OpenFile(path, true);
}

namespace {

// Runs `road` once no wait of the GUI thread and no work of the open file is
// under way: the socket is read inside such a wait too, and beside the wait
// window of a split or a compaction, whose code still uses the file.
void onceTheFileIsFree(std::function<void()> road)
{
    guiWait::afterWaits(nullptr, [road = std::move(road)]() mutable {
        if (!background::fileWorkUnderWay()) {
            road();
            return;
        }
        background::changeFileAfterWork([road = std::move(road)]() mutable { onceTheFileIsFree(std::move(road)); });
    });
}

} // namespace

void takeOverLaunch(const QString& file)
{
    // The file handed over closes the open one: running work of that file
    // ends and tells its outcome first.
    onceTheFileIsFree([file] {
        // A program closing (its main window's close came first) opens
        // nothing: the file stays as it is, for the next start to open.
        frmTree* main = frmTree::existing();
        if (!main || main->isClosing()) {
            Error::writeErrorLog(QStringLiteral("App.takeOverLaunch"),
                                 QStringLiteral("The program is closing; not opened: ") + file);
            return;
        }
        if (!file.isEmpty()) {
            eventOpenDocument(file);
            return;
        }
        main->show();
        main->raise();
        main->activateWindow();
    });
}

bool eventUnhandledException(const QString& message)
{
    Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), message);
    return false;
}

QStringList documentsFromArguments(const QStringList& arguments)
{
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (!a.isEmpty() && !a.startsWith(QLatin1Char('-'))) files << a;
    }
    return files;
}

} // namespace application

namespace {

// The platform's treatment of an error nobody dealt with: say so and end.
[[noreturn]] void reportAndEnd(const QString& message)
{
    std::fprintf(stderr, "%s: unhandled error: %s\n", qPrintable(App::name()), qPrintable(message));
    messages::msgBox(message, App::name() + QStringLiteral(" - Unhandled Exception"), messages::Icon::Critical);
    std::exit(EXIT_FAILURE);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    QString message;
    try {
        // No paint reads the file; one that still did would wait for another
        // program's hold with the event loop turning inside the paint, and
        // the paint go on over a painter Qt had ended: such a read is refused.
        if (event->type() == QEvent::Paint) {
            const guiWait::NoTurnHere painting;
            return QApplication::notify(receiver, event);
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (!application::eventUnhandledException(message)) reportAndEnd(message);
    return false;
}
