// Entry point of the tests from the widgets layer up: a headless widget
// application in which the wait window shows the progress of the lower layers.

#include "support/testscreen.h"
#include "support/testsession.h"
#include "widgets/frmwait.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const testSession::TestScreen screen;
    return testSession::runAllTests<QApplication>(argc, argv, [] { frmWaitReporter::install(); });
}
