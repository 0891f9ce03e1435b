// Entry point of the tests of the layers below the widgets. Their pictures
// (progress icons, species icons) need a GUI application, but no widget can
// be made: a widget needs QApplication, which is absent.

#include "support/testsession.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return testSession::runAllTests<QGuiApplication>(argc, argv, [] {});
}
