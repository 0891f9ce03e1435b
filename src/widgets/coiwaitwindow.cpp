#include "widgets/coiwaitwindow.h"

#include "base/pictures.h"
#include "base/programsettings.h"
#include "data/database.h"
#include "widgets/frmwait.h"
#include "widgets/windowplacement.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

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

void run(inbreedingold& engine, db::Connection& herd, bool onlyNew, QObject* owner, Ended ended)
{
    if (!engine.beginRun(herd)) {
        ended(CoiRunResult{});
        return;
    }
    const QString path = herd.path();
    const QByteArray key = programSettings::databaseKey();
    auto* watcher = new QFutureWatcher<CoiRunResult>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                     [watcher, &engine, &herd, ended = std::move(ended)] {
                         const CoiRunResult result = watcher->result();
                         watcher->deleteLater();
                         engine.endRun(herd, result);
                         ended(result);
                     });
    inbreedingold* running = &engine;
    watcher->setFuture(QtConcurrent::run([running, path, key, onlyNew] {
        db::Connection own;
        if (!own.open(path, key)) return CoiRunResult{};
        return running->writeRun(own, onlyNew);
    }));
}

} // namespace coiWaitWindow
