#include "app/startup.h"
#include "app/version.h"
#include "mainwindow/frmtree.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(App::name());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(App::majorVersion)
                                            .arg(App::minorVersion)
                                            .arg(App::patchVersion));
    QApplication::setQuitOnLastWindowClosed(true);

    startup::appOpen();

    frmTree window;
    window.show();
    return QApplication::exec();
}
