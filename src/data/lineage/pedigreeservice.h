#pragma once
// The pedigree graph of one herd's connection as it is now; the herd's
// caches hold one (data/lineage/herdcaches.h), made with the herd's first
// pedigree question and ended when its connection closes.
//
// Opening a file starts its load off the GUI thread (preload()); the first
// caller waits for that load only while it runs, and only when nothing was
// written since it began. On the GUI thread a wait of more than a moment,
// and the read of a large table, happen inside the wait window
// (base/guiwait.h) while the event loop turns.
// Every insert or delete of a `tree` row and every write to a parent link
// marks the graph stale (temporary triggers on the connection), and so does
// a commit by another connection to the same file and a rolled-back
// transaction (the service takes the connection's rollback hook); the next
// call loads it again. A service runs on the thread that owns its
// connection: the herd's on the GUI thread, a worker's herd on that worker
// (which reads in place, never aside). An action whose wait for another
// program's hold the user stopped gets the graph read before, unread anew.

#include "data/lineage/pedigreegraph.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

class PedigreeService {
public:
    explicit PedigreeService(db::Connection& connection);
    ~PedigreeService();
    PedigreeService(const PedigreeService&) = delete;
    PedigreeService& operator=(const PedigreeService&) = delete;

    // The graph of the connection, loaded again when it went stale; an empty
    // graph while the connection is closed.
    std::shared_ptr<const PedigreeGraph> current();

    // Starts loading the graph off the GUI thread, on a connection of its
    // own to the same file (opened under the database key). GUI thread
    // only; nothing while the connection is closed.
    void preload();

    // A write to the file on a worker's own connection that changes no id
    // and no parent link (the coefficients of a run over all records, a
    // compaction), while the herd's connection waits: taken before the
    // worker begins, the hold lets the graph read before stand after the
    // worker's commit, which the connection would otherwise take for any
    // change.
    struct Hold {
        const void* watch = nullptr;  // null: the graph was not current, nothing is kept
        quint64 changes = 0;
        qint64 dataVersion = -1;
    };
    Hold holdAcrossWorkerWrite();
    // Once the worker has ended: the graph stays current when nothing but
    // the worker wrote since the hold (in this program one writer runs at a
    // time).
    void keepAfterWorkerWrite(const Hold& hold);

    // Marks the graph stale, for changes the connection cannot see (none in
    // the program itself; tests and imports that swap files may call it).
    void invalidate();

    // How many times current() has loaded the graph, for tests and benchmarks.
    quint64 loadCount() const { return loads_; }

    // On the GUI thread a long load (a graph of at least this many nodes, as
    // the last one was) is read on a worker while the wait window shows;
    // returns the number before. For tests.
    static int setReadAsideFrom(int nodes);
    // What the worker reading the graph does before it reads (tests hold it
    // there); returns the one before.
    static std::function<void()> setReadPause(std::function<void()> pause);

private:
    struct Watch;
    struct Preload;

    void watch();
    quint64 changeCount() const;
    bool isStale() const;
    std::shared_ptr<const PedigreeGraph> noGraph();
    // The graph read before (or the empty one), stale, for an action the
    // user stopped.
    std::shared_ptr<const PedigreeGraph> keptAfterStop();
    void startRead(std::optional<int> stretches);
    bool readsAside() const;
    struct Read {
        std::shared_ptr<const PedigreeGraph> graph;
        bool ok = false;
    };
    std::optional<Read> takePreload(qint64 dataVersion, qint64 schemaVersion);

    db::Connection& connection_;
    // What the connection's triggers and rollback hook count; shared with
    // the function SQLite holds. Null until watched, or when it could not be.
    std::shared_ptr<Watch> watch_;
    std::shared_ptr<const PedigreeGraph> graph_;
    bool stale_ = true;
    // Changes counted (by the watch and invalidate()) when the graph was read.
    quint64 changesAtLoad_ = 0;
    quint64 invalidations_ = 0;
    qint64 dataVersion_ = -1;
    qint64 schemaVersion_ = -1;
    quint64 loads_ = 0;
    // Nodes of the graph loaded last: whether the next load is long.
    int lastSize_ = 0;
    std::unique_ptr<Preload> preload_;
};
