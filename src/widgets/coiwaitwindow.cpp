#include "widgets/coiwaitwindow.h"

#include "base/pictures.h"
#include "widgets/frmwait.h"
#include "widgets/windowplacement.h"
#include "engine/pedigree/inbreedingengine.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace coiWaitWindow {
namespace {

void showWindow(const inbreedingold* engine)
{
    frmWait* wait = frmWait::instance();
    wait->attachStop(engine->stopToken());
    if (!wait->isVisible()) mysystem::centreMe(wait);
}

int clamped(qint64 value) { return static_cast<int>(std::clamp<qint64>(value, 0, INT_MAX)); }

void report(const inbreedingold* engine, const QString& message, qint64 maximum, qint64 value)
{
    // The last report closes the window instead; the run's end closes it too.
    if (maximum != 0 && value != maximum) showWindow(engine);
    showProgress::showProgressMessage(message, clamped(maximum), clamped(value), pictures::calculator(),
                                      engine->stopToken());
    QCoreApplication::processEvents();
}

} // namespace

void attach(inbreedingold* engine)
{
    QObject::connect(engine, &inbreedingold::runStarted, engine, [engine] { showWindow(engine); });
    QObject::connect(engine, &inbreedingold::progress, engine,
                     [engine](const QString& message, qint64 maximum, qint64 value) {
                         report(engine, message, maximum, value);
                     });
    QObject::connect(engine, &inbreedingold::runEnded, engine, [] { frmWait::closeIfOpen(); });
}

} // namespace coiWaitWindow
