#include "widgets/backgroundcompaction.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/lineage/pedigreegraph.h"
#include "data/pictures/storedphotos.h"
#include "widgets/runinbackground.h"

#include <algorithm>

namespace backgroundCompaction {
namespace {

struct Compacted {
    bool done = false;
    QString error;
};

} // namespace

QString compactionLine(qint64 written, qint64 size)
{
    const auto megabytes = [](qint64 bytes) { return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1); };
    return language::gl(QStringLiteral("Compressing the database")) + QLatin1Char('\n') + megabytes(written)
           + QStringLiteral(" / ") + megabytes(size) + QStringLiteral(" MB");
}

void reportCompaction(qint64 written, qint64 size, const std::function<void(const QString& line, int maximum, int value)>& report)
{
    constexpr int thousandths = 1000;
    const qint64 whole = std::max<qint64>(size, 1);
    report(compactionLine(written, size), thousandths, static_cast<int>(std::clamp<qint64>(written * thousandths / whole, 0, thousandths)));
}

void compact(const std::shared_ptr<db::Connection>& herd, const QByteArray& key, QObject* owner,
             FailureText failureText, std::function<void(bool compacted)> then)
{
    // A compaction changes no row: the pedigree read before stands.
    const PedigreeService::Hold hold =
        herd ? HerdCaches::of(*herd).pedigree().holdAcrossWorkerWrite() : PedigreeService::Hold{};
    background::WaitWindow window;
    window.message = language::gl(QStringLiteral("Compressing the database"));
    window.stoppable = false;  // one statement, atomic: it ends as a whole
    background::runInBackground<Compacted>(
        owner, background::OnFile{herd, key, true},
        [](db::Connection& connection, const std::atomic<bool>&, const background::Report& report) {
            Compacted compacted;
            compacted.done = displayGraphics::compactOn(connection, compacted.error, [&report](qint64 written, qint64 size) {
                reportCompaction(written, size, [&report, edge = written == 0 || written >= size](const QString& line, int maximum, int value) {
                    report({line, maximum, value, edge});  // the start and the end always show
                });
            });
            return compacted;
        },
        window,
        [herd, hold, failureText = std::move(failureText), then = std::move(then)](
            background::Outcome<Compacted> outcome) {
            // One statement: the file is compacted or not, whatever the token says.
            const Compacted* ended = outcome.evenIfStopped();
            const Compacted compacted = ended ? *ended : Compacted{false, outcome.failure()};
            if (herd) HerdCaches::of(*herd).pedigree().keepAfterWorkerWrite(hold);
            if (!compacted.done) messages::msgBox(failureText(compacted.error));
            if (then) then(compacted.done);
        });
}

} // namespace backgroundCompaction
