#include "app/application.h"
#include "app/singleinstance.h"
#include "app/websandbox.h"
#include "base/allocator.h"
#include "base/version.h"
#include "engine/archive/archiveclient.h"
#include "widgets/desktopinterfaces.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    allocator::keepLargeBlocksApart();
    // Before the application object: the web engine reads it as it starts.
    const QString sandboxOff = webSandbox::turnOffWhereItCannotRun(argc, argv);
    // Before any thread makes a transfer.
    const archive::CurlGlobal curl;
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The calendar's page view needs it before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(App::name());
    Application::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(App::majorVersion).arg(App::minorVersion).arg(App::patchVersion));
    // The desktop matches the windows to the installed entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("ostrevane"));
    desktopInterfaces::install();

    QStringList arguments = Application::arguments();
    // For the start-up benchmark: start, show the main window, report the
    // time taken and end. The pre-release question is skipped, as the time a
    // user takes to answer it is not start-up time.
    const bool timing = arguments.removeAll(QStringLiteral("--startup-timing")) > 0;
    const QString file = application::documentsFromArguments(arguments).value(0);

    // A program already running takes the file over; this launch ends.
    SingleInstance instance(SingleInstance::defaultServerName());
    if (!timing && instance.sendToRunning(file)) return 0;
    if (!timing) instance.listen();

    // Files handed over while start-up still runs (its question is modal)
    // wait until the main window is there.
    bool started = false;
    QStringList waiting;
    QObject::connect(&instance, &SingleInstance::fileReceived, &app, [&](const QString& received) {
        if (started) application::takeOverLaunch(received);
        else waiting << received;
    });

    startup::Options options = startup::defaultOptions();
    if (timing) options.stage = App::Stage::Final;
    if (!sandboxOff.isEmpty()) options.earlyLog.push_back({QStringLiteral("startup.webEngine"), sandboxOff});
    if (!application::eventOpen(options)) return 1;
    if (timing) {
        QTimer::singleShot(0, &app, [&sinceLaunch] {
            std::printf("%lld\n", static_cast<long long>(sinceLaunch.nsecsElapsed() / 1000));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return Application::exec();
    }

    started = true;
    if (!file.isEmpty()) application::eventOpenDocument(file);
    for (const QString& received : std::as_const(waiting)) application::takeOverLaunch(received);
    return Application::exec();
}
