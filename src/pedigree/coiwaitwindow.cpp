/*
 * Ties the shared wait window to the signals of an inbreeding engine: a run's start shows it,
 * progress fills it and the end closes it. In the other direction, a stop request goes to the
 * engine and closes the window. Each report that is not the last calls showWindow again, so a
 * window closed meanwhile is set up anew.
 */
#include "pedigree/coiwaitwindow.h"

#include "core/frmwait.h"
#include "core/windowplacement.h"
#include "pedigree/inbreedingengine.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace coiWaitWindow {
namespace {

void showWindow(inbreedingold* engine)
{
    frmWait* wait = frmWait::instance();
    wait->btnStop->show();
    // This runs again for every report, so the connection must be unique; otherwise one press of
    // the button would call requestStop many times.
    QObject::connect(wait, &frmWait::stopRequested, engine, &inbreedingold::requestStop, Qt::UniqueConnection);
    QObject::connect(wait, &frmWait::stopRequested, wait, &QWidget::close, Qt::UniqueConnection);
    if (!wait->isVisible()) mysystem::centreMe(wait);
}

void report(inbreedingold* engine, const QString& message, qint64 maximum, qint64 value)
{
    // A report that reaches the end closes the window instead.
    if (maximum == 0 || value == maximum) {
        frmWait::closeIfOpen();
        return;
    }
    showWindow(engine);
    frmWait* wait = frmWait::instance();
    wait->lblMessage->setText(message);
    // The engine counts in 64 bits and the bar in int, so larger numbers are cut to INT_MAX.
    wait->ProgressBar1->setMaximum(static_cast<int>(std::min<qint64>(maximum, INT_MAX)));
    wait->ProgressBar1->setValue(static_cast<int>(std::min<qint64>(value, INT_MAX)));
    wait->ProgressBar1->show();
    // Lets the window repaint and a press on Stop arrive while the calculation is still running.
    QCoreApplication::processEvents();
}

} // namespace

void attach(inbreedingold* engine)
{
    // The engine is also the context object, so these connections end with it. Attaching the same
    // engine twice would handle each signal twice.
    QObject::connect(engine, &inbreedingold::runStarted, engine, [engine] { showWindow(engine); });
    QObject::connect(engine, &inbreedingold::progress, engine,
                     [engine](const QString& message, qint64 maximum, qint64 value) {
                         report(engine, message, maximum, value);
                     });
    QObject::connect(engine, &inbreedingold::runEnded, engine, [] { frmWait::closeIfOpen(); });
}

} // namespace coiWaitWindow
