#include "data/lineage/pedigreeservice.h"

#include "data/db/database.h"
#include "data/db/lockwait.h"
#include "data/lineage/pedigreebuild.h"
#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/programsettings.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QThread>

#include <utility>

using pedigreeRead::pragmaNumber;

// What the connection tells of changes to its pedigree: counted by the
// triggers' function and the rollback hook. SQLite holds a share of it as
// the function's data and lets go of it when the connection closes, so
// neither the service nor SQLite writes to what the other has freed.
struct PedigreeService::Watch {
    sqlite3* handle = nullptr;
    quint64 changes = 0;
};

// A load of the file on a worker's connection, and the state of the file as
// the herd's connection saw it when the load began.
struct PedigreeService::Preload {
    background::Run<Read> run;  // taken by the first caller, never handed back
    quint64 changes = 0;
    qint64 dataVersion = -1;
    qint64 schemaVersion = -1;
};

namespace {

// From how many nodes the GUI thread reads the graph on a worker, inside the
// wait window, rather than in place (a read from a cold cache that can pass
// the moment the GUI thread may wait), and what the worker does before it
// reads (tests hold it there). Knobs of the program, not of a file.
struct ReadAside {
    int fromNodes = 20000;
    std::function<void()> pause;
};

ReadAside& readAside()
{
    static ReadAside settings;
    return settings;
}

template <typename Watch>
void countChange(void* data)
{
    ++static_cast<std::shared_ptr<Watch>*>(data)->get()->changes;
}

template <typename Watch>
void markStale(sqlite3_context* context, int, sqlite3_value**)
{
    countChange<Watch>(sqlite3_user_data(context));
    sqlite3_result_null(context);
}

template <typename Watch>
void watchEnds(void* data)
{
    delete static_cast<std::shared_ptr<Watch>*>(data);
}

bool run(sqlite3* handle, const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The triggers call the function for every row whose parents or id change.
bool createTriggers(sqlite3* handle)
{
    return run(handle, "CREATE TEMP TRIGGER IF NOT EXISTS ostrevane_pedigree_insert AFTER INSERT ON tree "
                       "BEGIN SELECT ostrevane_pedigree_changed(); END")
           && run(handle, "CREATE TEMP TRIGGER IF NOT EXISTS ostrevane_pedigree_delete AFTER DELETE ON tree "
                          "BEGIN SELECT ostrevane_pedigree_changed(); END")
           && run(handle, "CREATE TEMP TRIGGER IF NOT EXISTS ostrevane_pedigree_update "
                          "AFTER UPDATE OF id, fatherId, motherId ON tree "
                          "BEGIN SELECT ostrevane_pedigree_changed(); END");
}

const std::shared_ptr<const PedigreeGraph>& emptyGraph()
{
    static const auto graph = std::make_shared<const PedigreeGraph>();
    return graph;
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

PedigreeService::PedigreeService(db::Connection& connection) : connection_(connection) {}

// The worker of a preload holds nothing of ours; letting go of its run
// leaves it to end on its own (the file's closing stops and waits for it).
PedigreeService::~PedigreeService() = default;

void PedigreeService::watch()
{
    if (watch_ && watch_->handle == connection_.handle()) return;
    graph_.reset();
    preload_.reset();
    stale_ = true;
    watch_.reset();
    auto watch = std::make_shared<Watch>();
    watch->handle = connection_.handle();
    auto* share = new std::shared_ptr<Watch>(watch);
    const int rc = sqlite3_create_function_v2(connection_.handle(), "ostrevane_pedigree_changed", 0, SQLITE_UTF8,
                                              share, markStale<Watch>, nullptr, nullptr, watchEnds<Watch>);
    if (rc != SQLITE_OK) return;  // SQLite has let go of the share; the graph loads at every call
    watch_ = std::move(watch);
    // A rolled-back write leaves a graph that may hold rows that are gone.
    sqlite3_rollback_hook(connection_.handle(), countChange<Watch>, share);
}

quint64 PedigreeService::changeCount() const { return (watch_ ? watch_->changes : 0) + invalidations_; }

bool PedigreeService::isStale() const { return stale_ || changeCount() != changesAtLoad_; }

std::shared_ptr<const PedigreeGraph> PedigreeService::noGraph()
{
    graph_.reset();
    preload_.reset();
    stale_ = true;
    return emptyGraph();
}

// The graph the preload read, when it read the file as it stands: no change
// of the pedigree on the connection, no commit of another connection and no
// change of the schema since it began. Waits while it runs.
std::optional<PedigreeService::Read> PedigreeService::takePreload(qint64 dataVersion, qint64 schemaVersion)
{
    if (!preload_) return std::nullopt;
    const std::unique_ptr<Preload> preload = std::move(preload_);
    if (preload->changes != changeCount() || preload->dataVersion != dataVersion
        || preload->schemaVersion != schemaVersion)
        return std::nullopt;
    if (!preload->run.isFinished()) {
        const background::Run<Read> run = preload->run;
        guiWait::wait(language::gl(QStringLiteral("Reading the pedigree")),
                      [run](int milliseconds) { return run.waitForWork(milliseconds); });
    }
    std::optional<background::Outcome<Read>> taken = preload->run.take();
    // A stopped read is of a file being let go of: it is read anew.
    if (!taken || !taken->result()) return std::nullopt;
    Read result = std::move(*taken->result());
    if (!result.ok || !result.graph) return std::nullopt;
    logCutLinks(*result.graph);
    return result;
}

// Starts reading the graph on a worker's own connection to the file, in
// `stretches` (none: as many as the read picks).
void PedigreeService::startRead(std::optional<int> stretches)
{
    if (!connection_.isOpen() || connection_.path().isEmpty()) return;
    watch();
    // Watched from before the read begins: a change while it runs is seen.
    if (watch_ && !createTriggers(connection_.handle())) return;

    auto preload = std::make_unique<Preload>();
    preload->changes = changeCount();
    preload->dataVersion = connection_.dataVersion();
    preload->schemaVersion = pragmaNumber(connection_.handle(), "PRAGMA schema_version");
    const QString path = connection_.path();
    const QByteArray key = programSettings::databaseKey();
    background::Options options;
    options.reads = path;
    const std::function<void()> pause = readAside().pause;
    preload->run = background::run<Read>(nullptr, [path, key, stretches, pause](const std::atomic<bool>& stop, const background::Report&) {
        Read result;
        if (pause) pause();
        // Stopped: the file is being let go of, and nothing reads it again.
        if (stop.load()) return result;
        db::Connection reader;
        if (!reader.open(path, key) || stop.load()) return result;
        // Reading only: the GUI thread's connection does every write. A
        // safeguard only: the reader writes nothing either way.
        (void)reader.exec(QStringLiteral("PRAGMA query_only = 1"));
        result.graph = stretches ? PedigreeGraph::read(reader, *stretches, &result.ok, &stop)
                                 : PedigreeGraph::read(reader, &result.ok, &stop);
        return result;
    }, {}, {}, std::move(options));
    preload_ = std::move(preload);
}

// Whether the GUI thread reads the graph on a worker, waiting inside the
// wait window: a long read (as the last graph or the table's ids tell) of
// what is in the file, with nothing of the connection's own uncommitted. A
// worker's own herd reads in place.
bool PedigreeService::readsAside() const
{
    if (!onGuiThread() || !guiWait::waitsInWindow() || connection_.inTransaction() || connection_.path().isEmpty())
        return false;
    // Behind another program's hold the worker would wait in SQLite's busy
    // wait, with no Stop: the read in place waits for it with Stop.
    if (db::lockWait::heldAgainst(connection_.path(), db::lockWait::Need::Read)) return false;
    const int fromNodes = readAside().fromNodes;
    if (lastSize_ > 0) return lastSize_ >= fromNodes;
    return pragmaNumber(connection_.handle(), "SELECT max(rowid) FROM tree") >= fromNodes;
}

void PedigreeService::preload()
{
    // In one pass: beside the opening's own reads and writes, connections of
    // its own would compete with them, and a commit of the opening meanwhile
    // would have the stretches read again.
    if (onGuiThread()) startRead(1);
}

std::shared_ptr<const PedigreeGraph> PedigreeService::current()
{
    if (!connection_.isOpen()) return noGraph();
    watch();
    sqlite3* handle = connection_.handle();

    // Commits by other connections to the same file, and schema changes
    // (a dropped and remade `tree` loses its triggers).
    const qint64 dataVersion = connection_.dataVersion();
    const qint64 schemaVersion = pragmaNumber(handle, "PRAGMA schema_version");
    if (schemaVersion != schemaVersion_ || dataVersion != dataVersion_ || changeCount() != changesAtLoad_)
        stale_ = true;
    bool watched = watch_ != nullptr;
    if (stale_ && watched) watched = createTriggers(handle);

    if (stale_ || !graph_) {
        // The user stopped a wait for another program's hold in the action
        // that asks: it reads nothing more and waits for nothing (neither a
        // read aside nor one in place), the graph read before stands, and
        // the next question reads the file again.
        if (guiWait::actionStopped()) return keptAfterStop();
        std::optional<Read> read = takePreload(dataVersion, schemaVersion);
        if (!read && readsAside()) {
            // Read on a worker while the window answers.
            startRead(std::nullopt);
            read = takePreload(dataVersion, schemaVersion);
        }
        if (!read) {
            read.emplace();
            read->graph = PedigreeGraph::load(connection_, &read->ok);
        }
        // A read whose wait the user stopped is no pedigree of the file.
        if (!read->ok && guiWait::actionStopped()) return keptAfterStop();
        graph_ = read->graph;
        lastSize_ = graph_ ? graph_->size() : 0;
        ++loads_;
        // Without its triggers the connection cannot tell of changes: load every time.
        stale_ = !watched || !read->ok;
        changesAtLoad_ = changeCount();
        dataVersion_ = dataVersion;
        schemaVersion_ = schemaVersion;
    }
    return graph_;
}

std::shared_ptr<const PedigreeGraph> PedigreeService::keptAfterStop()
{
    stale_ = true;
    return graph_ ? graph_ : emptyGraph();
}

PedigreeService::Hold PedigreeService::holdAcrossWorkerWrite()
{
    if (!connection_.isOpen() || !watch_ || watch_->handle != connection_.handle() || isStale() || !graph_) return {};
    const qint64 dataVersion = connection_.dataVersion();
    if (dataVersion != dataVersion_ || pragmaNumber(connection_.handle(), "PRAGMA schema_version") != schemaVersion_)
        return {};
    return {watch_.get(), changeCount(), dataVersion};
}

void PedigreeService::keepAfterWorkerWrite(const Hold& hold)
{
    if (!hold.watch || !connection_.isOpen() || watch_.get() != hold.watch || watch_->handle != connection_.handle()
        || isStale() || changeCount() != hold.changes || dataVersion_ != hold.dataVersion)
        return;
    // A compaction gives the schema a new version: the triggers are made
    // again should they have gone with it.
    if (!createTriggers(connection_.handle())) {
        stale_ = true;
        return;
    }
    dataVersion_ = connection_.dataVersion();
    schemaVersion_ = pragmaNumber(connection_.handle(), "PRAGMA schema_version");
}

void PedigreeService::invalidate()
{
    ++invalidations_;
    stale_ = true;
}

int PedigreeService::setReadAsideFrom(int nodes) { return std::exchange(readAside().fromNodes, nodes); }

std::function<void()> PedigreeService::setReadPause(std::function<void()> pause)
{
    return std::exchange(readAside().pause, std::move(pause));
}
