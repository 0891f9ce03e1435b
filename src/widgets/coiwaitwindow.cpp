#include "widgets/coiwaitwindow.h"

#include "base/guiwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "engine/pedigree/inbreedingrun.h"
#include "data/db/database.h"
#include "data/db/databaseevents.h"
#include "data/db/lockwait.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace coiWaitWindow {
namespace {

int clamped(qint64 value) { return static_cast<int>(std::clamp<qint64>(value, 0, INT_MAX)); }

// What the GUI thread and the worker of one run share: the worker's result,
// and whether the run has ended on the GUI thread.
struct Shared {
    std::optional<CoiRunResult> result;  // written by the worker before its work ends
    bool ended = false;
    QMetaObject::Connection closing;     // to the close of the herd's file
};

} // namespace

background::Run<CoiRunResult> run(inbreedingold& engine, const std::shared_ptr<db::Connection>& herd,
                                  const QByteArray& key, bool onlyNew, QObject* owner, Ended ended)
{
    if (!herd || !engine.beginRun(*herd)) {
        ended(CoiRunResult{});
        return {};
    }
    // Another program held the file as the run was made ready (the pedigree
    // read) and the user stopped that wait: the run does not begin, so the
    // one Stop ends it, and no wait of the run comes up in its place.
    if (guiWait::actionStopped()) {
        engine.endRun(*herd, CoiRunResult{});
        db::lockWait::tellStoppedOnce();
        ended(CoiRunResult{});
        return {};
    }
    auto shared = std::make_shared<Shared>();
    inbreedingold* running = &engine;
    // Once, whichever comes first: the hand-back or the close of the file.
    auto finish = [running, herd, shared, ended](CoiRunResult result, bool handedBack) {
        if (shared->ended) return;
        shared->ended = true;
        QObject::disconnect(shared->closing);
        // Nothing of a closed herd is shown.
        if (!handedBack && result.end == CoiRunResult::End::Failed) result.end = CoiRunResult::End::Interrupted;
        running->endRun(*herd, result);
        ended(std::move(result));
    };
    background::WaitWindow window;
    window.icon = pictures::calculator();
    window.modal = true;
    // The count's lines from the start, at a total no herd reaches.
    constexpr qint64 mostRecords = 99999999;
    window.longest = coirun::ProgressLine(mostRecords)(mostRecords, mostRecords);
    background::Run<CoiRunResult> started = background::runInBackground<CoiRunResult>(
        owner, background::OnFile{herd, key, true},
        [running, onlyNew, shared](db::Connection& connection, const std::atomic<bool>&,
                                   const background::Report& report) {
            // The engine's reports go to the runner, which paces them.
            struct Reporting {
                QMetaObject::Connection connection;
                ~Reporting() { QObject::disconnect(connection); }
            } reporting{QObject::connect(running, &inbreedingold::progress,
                                         [&report](const QString& message, qint64 maximum, qint64 value) {
                                             report({message, clamped(maximum), clamped(value)});
                                         })};
            shared->result = running->writeRun(connection, onlyNew);
            // The list the window shows is read here too, off the GUI thread,
            // into the hand-back alone: a file closing first shows no list.
            CoiRunResult handed = *shared->result;
            if (handed.end == CoiRunResult::End::Completed) {
                handed.results.rows = inbreedingold::listedRows(connection, handed.results.ids);
                handed.results.depths = running->listedDepths(handed.results.rows);
            }
            return handed;
        },
        window,
        [finish](background::Outcome<CoiRunResult> outcome) {
            CoiRunResult result;
            // The run tells itself what it wrote before a Stop.
            if (CoiRunResult* ended = outcome.evenIfStopped()) {
                result = std::move(*ended);
            } else {
                // The worker's connection did not open: nothing was written.
                result.end = CoiRunResult::End::Failed;
                result.description = language::gl(QStringLiteral("The inbreeding coefficients could not be saved."))
                                     + QLatin1Char('\n') + outcome.failure();
                result.error = outcome.failure();
            }
            finish(std::move(result), true);
        });
    // The wait window's Stop raises the engine's token as well as the runner's.
    progress::attachStop(engine.stopToken());
    // The file closing ends the run without a hand-back: the engine learns
    // of its end here, once the worker has let go of the file.
    shared->closing = QObject::connect(&DatabaseEvents::instance(), &DatabaseEvents::databaseClosed, owner,
                                       [running, started, shared, finish] {
                                           running->requestStop();
                                           started.waitForWork();
                                           finish(shared->result.value_or(CoiRunResult{}), false);
                                       });
    return started;
}

} // namespace coiWaitWindow
