#include "widgets/backgroundcompaction.h"

#include "base/messages.h"
#include "base/programsettings.h"
#include "data/database.h"
#include "data/pedigreegraph.h"
#include "data/storedphotos.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace backgroundCompaction {

void compact(db::Connection& herd, QObject* owner, std::function<void(bool compacted)> then)
{
    struct Done {
        bool compacted = false;
        QString error;
    };
    // A compaction changes no row: the pedigree read before stands.
    const pedigreeGraph::Hold hold = pedigreeGraph::holdAcrossWorkerWrite(herd);
    const QString path = herd.path();
    const QByteArray key = programSettings::databaseKey();
    auto* watcher = new QFutureWatcher<Done>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, &herd, hold, then = std::move(then)] {
        const Done done = watcher->result();
        watcher->deleteLater();
        pedigreeGraph::keepAfterWorkerWrite(herd, hold);
        if (!done.compacted) messages::msgBox(displayGraphics::compactFailure(done.error));
        then(done.compacted);
    });
    watcher->setFuture(QtConcurrent::run([path, key] {
        Done done;
        db::Connection own;
        if (!own.open(path, key)) {
            done.error = own.lastError();
            return done;
        }
        done.compacted = displayGraphics::compactOn(own, done.error);
        return done;
    }));
}

} // namespace backgroundCompaction
