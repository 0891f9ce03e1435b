/*
 * Turns rows, given directly or read from the table, into a pedigree graph, and answers questions
 * about ids, parents, offspring and descent on it. Both sources end in the same graph type, whose
 * nodes are plain integers, with -1 for no animal. Lookups by id first find the node, follow links
 * as integers, and turn the result back into an id. Links dropped to break cycles stay listed in
 * the graph, and only `load` logs them unasked.
 */
#include "data/lineage/pedigreegraph.h"

#include "data/lineage/pedigreebuild.h"

#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <QMutex>
#include <QSet>

namespace {

using ids::plainNumber;

// Each dropped link is logged once per program run, not at every reload.
void logCut(const PedigreeGraph::CutLink& cut)
{
    static QMutex mutex;  // a worker may load a graph of its own
    // Keyed by the whole message, so an animal's sire link and dam link to the same parent are
    // logged separately.
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    const QString message = QStringLiteral("Animal %1 is recorded as its own ancestor; its %2 link to %3 is ignored")
                                .arg(cut.childId, cut.sire ? QStringLiteral("sire") : QStringLiteral("dam"),
                                     cut.parentId);
    if (logged.contains(message)) return;
    logged.insert(message);
    Error::writeErrorLog(QStringLiteral("PedigreeGraph.load"), message);
}

QString fromUtf16(const char16_t* text, qsizetype size) { return QString::fromUtf16(text, size); }
const char16_t* unitsOf(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

} // namespace

std::shared_ptr<const PedigreeGraph> PedigreeGraph::fromRows(const std::vector<Row>& rows)
{
    Build build;
    build.rows.reserve(rows.size());
    for (const Row& row : rows) {
        build.rows.push_back({build.keyOf(unitsOf(row.id), row.id.size(), fromUtf16),
                              build.parentOf(unitsOf(row.fatherId), row.fatherId.size(), fromUtf16),
                              build.parentOf(unitsOf(row.motherId), row.motherId.size(), fromUtf16)});
    }
    // Row order matters here: of two rows with one id the first is kept, and the order of the walk
    // decides which link of a cycle is dropped.
    return build.finish();
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::load(db::Connection& connection, bool* ok)
{
    auto graph = read(connection, ok);
    logCutLinks(*graph);
    return graph;
}

void logCutLinks(const PedigreeGraph& graph)
{
    for (const PedigreeGraph::CutLink& cut : graph.cutLinks()) logCut(cut);
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::read(db::Connection& connection, bool* ok,
                                                          const std::atomic<bool>* stop)
{
    return pedigreeRead::readLinks(connection, ok, stop, std::nullopt);
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::read(db::Connection& connection, int stretches, bool* ok,
                                                          const std::atomic<bool>* stop)
{
    return pedigreeRead::readLinks(connection, ok, stop, stretches);
}

int PedigreeGraph::indexOf(const QString& id) const
{
    // Ids must be parsed as `keyOf` parsed them when the graph was built: `textIndex_` holds only
    // the ids that are no plain number.
    if (const std::optional<qint64> number = plainNumber(reinterpret_cast<const char16_t*>(id.utf16()), id.size()))
        return indexOfNumber(*number);
    return textIndex_.value(id, -1);
}

int PedigreeGraph::indexOfNumber(qint64 id) const { return byNumber_.find(id); }

QString PedigreeGraph::id(int node) const
{
    const auto i = static_cast<std::size_t>(node);
    // `numbers_` has two meanings: the id itself, or for a textual node the place of its text in
    // `texts_`.
    return textual_[i] ? texts_[static_cast<std::size_t>(numbers_[i])] : QString::number(numbers_[i]);
}

std::optional<qint64> PedigreeGraph::idNumber(int node) const
{
    const auto i = static_cast<std::size_t>(node);
    if (textual_[i]) return std::nullopt;
    return numbers_[i];
}

std::span<const int> PedigreeGraph::children(int node) const
{
    // Starts of 0, 2, 2, 3 give node 0 two offspring, node 1 none and node 2 one. The span points
    // into the graph's own list, so it must not outlive the graph.
    const auto begin = static_cast<std::size_t>(childStart_[static_cast<std::size_t>(node)]);
    const auto end = static_cast<std::size_t>(childStart_[static_cast<std::size_t>(node) + 1]);
    return {childList_.data() + begin, end - begin};
}

QString PedigreeGraph::parentId(const QString& id, const QString& which) const
{
    // Any word but "Father", in whatever case, asks for the mother.
    return which.compare(QLatin1String("Father"), Qt::CaseInsensitive) == 0 ? fatherId(id) : motherId(id);
}

QString PedigreeGraph::fatherId(const QString& id) const
{
    const int node = indexOf(id);
    // An unknown animal and an unrecorded parent both give a null string.
    const int parent = node < 0 ? -1 : sire(node);
    return parent < 0 ? QString() : this->id(parent);
}

QString PedigreeGraph::motherId(const QString& id) const
{
    const int node = indexOf(id);
    const int parent = node < 0 ? -1 : dam(node);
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
            // With ancestor 5, a parent 3 is skipped and a parent 7 followed; -1 drops out too.
            // `visited` keeps shared ancestors from being walked again along every path.
            if (parent > ancestor && !visited.contains(parent)) {
                visited.insert(parent);
                pending.push_back(parent);
            }
        }
    }
    return false;
}
