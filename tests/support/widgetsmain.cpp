// Entry point of the tests from the widgets layer up: a headless widget
// application in which the wait window shows the progress of the lower layers.

#include "support/testscreen.h"
#include "support/testsession.h"
#include "widgets/frmwait.h"
#include "widgets/windowplacement.h"
#include "engine/archive/archiveclient.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char** argv)
{
    const testSession::TestScreen screen;
    // libcurl's set-up, before the archive's worker threads use it.
    const archive::CurlGlobal curl;
    // The calendar's page view: before the application object, and without
    // the browser's sandbox, which refuses to run as root.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return testSession::runAllTests<QApplication>(argc, argv, [] {
        frmWaitReporter::install();
        mysystem::installWindowKeeper();
    });
}
