#include "data/pedigreegraph.h"

#include "data/publicvar.h"
#include "data/database.h"
#include "data/errorlog.h"

#include <sqlite3.h>

#include <QMutex>
#include <QSet>

#include <atomic>

namespace {

std::atomic<quint64> nextSerial{1};

// A parent column that names no animal: empty, NULL, or the word some files
// hold for a parent nobody recorded.
bool isUnknownParent(const QString& id)
{
    return id.isEmpty() || id.compare(QLatin1String("Unknown"), Qt::CaseInsensitive) == 0;
}

// Each dropped link is logged once per program run, not at every reload.
void logCut(const PedigreeGraph::CutLink& cut)
{
    static QMutex mutex;  // a worker may load a graph of its own
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    const QString message = QStringLiteral("Animal %1 is recorded as its own ancestor; its %2 link to %3 is ignored")
                                .arg(cut.childId, cut.sire ? QStringLiteral("sire") : QStringLiteral("dam"),
                                     cut.parentId);
    if (logged.contains(message)) return;
    logged.insert(message);
    Error::writeErrorLog(QStringLiteral("PedigreeGraph.load"), message);
}

} // namespace

std::shared_ptr<const PedigreeGraph> PedigreeGraph::fromRows(const std::vector<Row>& rows)
{
    // Provisional numbering: the rows in the order given, then each parent id
    // without a row in the order first met.
    QHash<QString, int> provisional;
    provisional.reserve(static_cast<qsizetype>(rows.size()));
    std::vector<QString> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) {
        if (provisional.contains(row.id)) continue;  // ids are unique in the table; be safe anyway
        provisional.insert(row.id, static_cast<int>(ids.size()));
        ids.push_back(row.id);
    }
    const std::size_t rowNodes = ids.size();
    std::vector<int> sire(rowNodes, -1);
    std::vector<int> dam(rowNodes, -1);
    auto nodeOf = [&](const QString& parent) {
        if (isUnknownParent(parent)) return -1;
        const auto found = provisional.constFind(parent);
        if (found != provisional.constEnd()) return found.value();
        const int node = static_cast<int>(ids.size());
        provisional.insert(parent, node);
        ids.push_back(parent);
        sire.push_back(-1);
        dam.push_back(-1);
        return node;
    };
    std::vector<char> seen(rowNodes, 0);
    for (const Row& row : rows) {
        const int node = provisional.value(row.id);
        if (seen[static_cast<std::size_t>(node)]) continue;
        seen[static_cast<std::size_t>(node)] = 1;
        const int s = nodeOf(row.fatherId);
        const int d = nodeOf(row.motherId);
        sire[static_cast<std::size_t>(node)] = s;
        dam[static_cast<std::size_t>(node)] = d;
    }

    // Depth-first over the parent links: a link to an animal still on the
    // walk's stack closes a cycle and is dropped; the finishing order puts
    // every parent before its offspring.
    const std::size_t n = ids.size();
    std::vector<char> colour(n, 0);  // 0 unseen, 1 on the stack, 2 done
    std::vector<int> order;
    order.reserve(n);
    std::vector<CutLink> cuts;
    struct Frame {
        int node;
        int edge;
    };
    std::vector<Frame> stack;
    for (std::size_t start = 0; start < n; ++start) {
        if (colour[start] != 0) continue;
        colour[start] = 1;
        stack.push_back({static_cast<int>(start), 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            const auto node = static_cast<std::size_t>(top.node);
            if (top.edge == 2) {
                colour[node] = 2;
                order.push_back(top.node);
                stack.pop_back();
                continue;
            }
            const bool sireEdge = top.edge == 0;
            ++top.edge;
            int& parent = sireEdge ? sire[node] : dam[node];
            if (parent < 0) continue;
            const auto p = static_cast<std::size_t>(parent);
            if (colour[p] == 1) {
                cuts.push_back({ids[node], ids[p], sireEdge});
                parent = -1;
            } else if (colour[p] == 0) {
                colour[p] = 1;
                stack.push_back({parent, 0});  // `top` is not used after this
            }
        }
    }

    auto graph = std::make_shared<PedigreeGraph>();
    std::vector<int> renumber(n);
    for (std::size_t i = 0; i < n; ++i) renumber[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    graph->ids_.resize(n);
    graph->sire_.resize(n);
    graph->dam_.resize(n);
    graph->hasRow_.resize(n);
    graph->index_.reserve(static_cast<qsizetype>(n));
    for (std::size_t old = 0; old < n; ++old) {
        const auto node = static_cast<std::size_t>(renumber[old]);
        graph->ids_[node] = ids[old];
        graph->sire_[node] = sire[old] < 0 ? -1 : renumber[static_cast<std::size_t>(sire[old])];
        graph->dam_[node] = dam[old] < 0 ? -1 : renumber[static_cast<std::size_t>(dam[old])];
        graph->hasRow_[node] = old < rowNodes ? 1 : 0;
        graph->index_.insert(ids[old], static_cast<int>(node));
    }

    // Offspring lists in one block, each list in ascending order.
    graph->childStart_.assign(n + 1, 0);
    for (std::size_t node = 0; node < n; ++node) {
        for (const int parent : {graph->sire_[node], graph->dam_[node]}) {
            if (parent >= 0) ++graph->childStart_[static_cast<std::size_t>(parent) + 1];
        }
        if (graph->sire_[node] >= 0 && graph->sire_[node] == graph->dam_[node])
            --graph->childStart_[static_cast<std::size_t>(graph->sire_[node]) + 1];  // listed once
    }
    for (std::size_t i = 0; i < n; ++i) graph->childStart_[i + 1] += graph->childStart_[i];
    graph->childList_.resize(static_cast<std::size_t>(graph->childStart_[n]));
    std::vector<int> fill(graph->childStart_.begin(), graph->childStart_.end() - 1);
    for (std::size_t node = 0; node < n; ++node) {
        const int s = graph->sire_[node];
        const int d = graph->dam_[node];
        if (s >= 0) graph->childList_[static_cast<std::size_t>(fill[static_cast<std::size_t>(s)]++)] = int(node);
        if (d >= 0 && d != s)
            graph->childList_[static_cast<std::size_t>(fill[static_cast<std::size_t>(d)]++)] = int(node);
    }

    graph->cuts_ = std::move(cuts);
    graph->serial_ = nextSerial.fetch_add(1);
    return graph;
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::load(db::Connection& connection, bool* ok)
{
    // Straight on the handle: a load must not change what the connection
    // reports about the caller's last statement.
    if (ok) *ok = false;
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    // In id order, so that the same file always breaks a cycle at the same link.
    if (connection.isOpen()
        && sqlite3_prepare_v2(connection.handle(), "SELECT id, fatherId, motherId FROM tree ORDER BY id", -1,
                              &statement, nullptr)
               == SQLITE_OK) {
        auto text = [statement](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column)) : QString();
        };
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back({text(0), text(1), text(2)});
        if (ok) *ok = rc == SQLITE_DONE;
    }
    sqlite3_finalize(statement);
    auto graph = fromRows(rows);
    for (const CutLink& cut : graph->cutLinks()) logCut(cut);
    return graph;
}

std::span<const int> PedigreeGraph::children(int node) const
{
    const auto begin = static_cast<std::size_t>(childStart_[static_cast<std::size_t>(node)]);
    const auto end = static_cast<std::size_t>(childStart_[static_cast<std::size_t>(node) + 1]);
    return {childList_.data() + begin, end - begin};
}

QString PedigreeGraph::parentId(const QString& id, const QString& which) const
{
    const int node = indexOf(id);
    if (node < 0) return {};
    const bool father = which.compare(QLatin1String("Father"), Qt::CaseInsensitive) == 0;
    const int parent = father ? sire(node) : dam(node);
    return parent < 0 ? QString() : this->id(parent);
}

bool PedigreeGraph::isSelfOrDescendant(int node, int ancestor) const
{
    if (node < 0 || ancestor < 0) return false;
    if (node == ancestor) return true;
    // Ancestors have smaller indices: only those above `ancestor` can lead to it.
    QSet<int> visited;
    std::vector<int> pending{node};
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        for (const int parent : {sire(current), dam(current)}) {
            if (parent == ancestor) return true;
            if (parent > ancestor && !visited.contains(parent)) {
                visited.insert(parent);
                pending.push_back(parent);
            }
        }
    }
    return false;
}

namespace pedigreeGraph {
namespace {

// The watch on one connection. SQLite owns it through the function's
// destructor, which runs when the connection closes.
struct Watch {
    sqlite3* handle = nullptr;
};

struct Service {
    std::shared_ptr<const PedigreeGraph> graph;
    Watch* watch = nullptr;  // the watch on publicVar.db, null while none
    bool stale = true;
    qint64 dataVersion = -1;
    qint64 schemaVersion = -1;
    quint64 loads = 0;
};

// Never destroyed: SQLite may call the destructor below while the program ends.
Service& service()
{
    static auto* instance = new Service;
    return *instance;
}

void markStale(sqlite3_context* context, int, sqlite3_value**)
{
    if (service().watch == sqlite3_user_data(context)) service().stale = true;
    sqlite3_result_null(context);
}

void rolledBack(void* watch)
{
    // A rolled-back write leaves a graph that may hold rows that are gone.
    if (service().watch == watch) service().stale = true;
}

void watchEnds(void* data)
{
    auto* watch = static_cast<Watch*>(data);
    if (service().watch == watch) {
        service().watch = nullptr;
        service().graph.reset();
        service().stale = true;
    }
    delete watch;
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

void watchConnection(db::Connection& connection)
{
    Service& s = service();
    s.graph.reset();
    s.stale = true;
    s.watch = nullptr;
    auto* watch = new Watch{connection.handle()};
    const int rc = sqlite3_create_function_v2(connection.handle(), "ostrevane_pedigree_changed", 0, SQLITE_UTF8, watch,
                                              markStale, nullptr, nullptr, watchEnds);
    if (rc != SQLITE_OK) return;  // SQLite has run the destructor; the graph loads at every call
    s.watch = watch;
    sqlite3_rollback_hook(connection.handle(), rolledBack, watch);
}

qint64 pragmaNumber(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

const std::shared_ptr<const PedigreeGraph>& emptyGraph()
{
    static const auto graph = std::make_shared<const PedigreeGraph>();
    return graph;
}

} // namespace

std::shared_ptr<const PedigreeGraph> current()
{
    Service& s = service();
    const std::shared_ptr<db::Connection> connection = publicVar.db;
    if (!connection || !connection->isOpen()) {
        s.graph.reset();
        s.stale = true;
        return emptyGraph();
    }
    if (!s.watch || s.watch->handle != connection->handle()) watchConnection(*connection);

    // Commits by other connections to the same file, and schema changes
    // (a dropped and remade `tree` loses its triggers).
    const qint64 dataVersion = pragmaNumber(connection->handle(), "PRAGMA data_version");
    const qint64 schemaVersion = pragmaNumber(connection->handle(), "PRAGMA schema_version");
    if (schemaVersion != s.schemaVersion) s.stale = true;
    if (dataVersion != s.dataVersion) s.stale = true;
    bool watched = s.watch != nullptr;
    if (s.stale && watched) watched = createTriggers(connection->handle());

    if (s.stale || !s.graph) {
        bool ok = false;
        s.graph = PedigreeGraph::load(*connection, &ok);
        ++s.loads;
        // Without its triggers the connection cannot tell of changes: load every time.
        s.stale = !watched || !ok;
        s.dataVersion = dataVersion;
        s.schemaVersion = schemaVersion;
    }
    return s.graph;
}

void invalidate() { service().stale = true; }

quint64 loadCount() { return service().loads; }

} // namespace pedigreeGraph
