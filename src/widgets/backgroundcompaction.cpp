#include "widgets/backgroundcompaction.h"

#include "data/lineage/herdcaches.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/lineage/pedigreegraph.h"
#include "data/pictures/storedphotos.h"
#include "widgets/runinbackground.h"

namespace backgroundCompaction {
namespace {

struct Compacted {
    bool done = false;
    QString error;
};

} // namespace

void compact(const std::shared_ptr<db::Connection>& herd, const QByteArray& key, QObject* owner,
             FailureText failureText, std::function<void(bool compacted)> then)
{
    // A compaction changes no row: the pedigree read before stands.
    const PedigreeService::Hold hold =
        herd ? HerdCaches::of(*herd).pedigree().holdAcrossWorkerWrite() : PedigreeService::Hold{};
    background::WaitWindow window;
    window.stoppable = false;  // one statement, atomic: it ends as a whole
    background::runInBackground<Compacted>(
        owner, background::OnFile{herd, key, true},
        [](db::Connection& connection, const std::atomic<bool>&, const background::Report&) {
            Compacted compacted;
            compacted.done = displayGraphics::compactOn(connection, compacted.error);
            return compacted;
        },
        window,
        [herd, hold, failureText = std::move(failureText), then = std::move(then)](
            background::Outcome<Compacted> outcome) {
            const Compacted compacted = outcome.result.value_or(Compacted{false, outcome.failure});
            if (herd) HerdCaches::of(*herd).pedigree().keepAfterWorkerWrite(hold);
            if (!compacted.done) messages::msgBox(failureText(compacted.error));
            if (then) then(compacted.done);
        });
}

} // namespace backgroundCompaction
