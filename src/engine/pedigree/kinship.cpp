#include "engine/pedigree/kinship.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pedigree {
namespace {

constexpr double notComputed = std::numeric_limits<double>::quiet_NaN();

quint64 pairKey(int a, int b)
{
    const auto low = static_cast<quint32>(std::min(a, b));
    const auto high = static_cast<quint32>(std::max(a, b));
    return (quint64(high) << 32) | low;
}

// Below this many matings to compute, sharing them out costs more than it saves.
constexpr std::size_t matingsPerThread = 20000;
// The most the threads of a run over all records hold in scratch together.
constexpr std::size_t scratchBudget = std::size_t(64) << 20;

} // namespace

struct ExactInbreeding::Workspace {
    static constexpr std::size_t bytesPerNode = 2 * sizeof(double) + sizeof(int);
    explicit Workspace(std::size_t nodes) : back(nodes, 0.0), forward(nodes, 0.0), stamp(nodes, 0) {}

    void nextStamp()
    {
        if (++currentStamp == std::numeric_limits<int>::max()) {
            std::fill(stamp.begin(), stamp.end(), 0);
            currentStamp = 1;
        }
    }
    bool marked(int node) const { return stamp[static_cast<std::size_t>(node)] == currentStamp; }
    void mark(int node) { stamp[static_cast<std::size_t>(node)] = currentStamp; }

    std::vector<double> back;
    std::vector<double> forward;
    std::vector<int> stamp;
    int currentStamp = 0;
    struct Step {
        int node;
        int edge;
    };
    std::vector<Step> walk;
    std::vector<int> path;
    std::vector<int> above;
    std::vector<int> targets;
    std::vector<double> relationship;
};

ExactInbreeding::ExactInbreeding(std::shared_ptr<const PedigreeGraph> graph)
    : graph_(graph ? std::move(graph) : std::make_shared<const PedigreeGraph>())
{
    const auto n = static_cast<std::size_t>(graph_->size());
    parents_.resize(n);
    for (std::size_t node = 0; node < n; ++node) parents_[node] = {graph_->sire(int(node)), graph_->dam(int(node))};
    coefficient_.assign(n, notComputed);
    work_ = std::make_unique<Workspace>(n);
}

ExactInbreeding::~ExactInbreeding() = default;

// The part of an animal's genes not explained by its parents' average:
// 1 for a founder, 0.75 - F/4 with one known parent, 0.5 - (Fs + Fd)/4 with
// both. Needs the parents' coefficients.
double ExactInbreeding::mendelianVariance(int node) const
{
    double variance = 1.0;
    for (const int parent : parents(node)) {
        if (parent >= 0) variance -= 0.25 * (1.0 + coefficient_[static_cast<std::size_t>(parent)]);
    }
    return variance;
}

// Depth first over the parent links from the node, listing each node once
// both its parents are listed: an order in which every animal follows its
// ancestors, without sorting.
void ExactInbreeding::appendAncestors(Workspace& work, int node, std::vector<int>& out) const
{
    if (node < 0 || work.marked(node)) return;
    work.mark(node);
    work.walk.clear();
    work.walk.push_back({node, 0});
    while (!work.walk.empty()) {
        Workspace::Step& top = work.walk.back();
        if (top.edge == 2) {
            out.push_back(top.node);
            work.walk.pop_back();
            continue;
        }
        const int parent = parents(top.node)[std::size_t(top.edge++)];
        if (parent >= 0 && !work.marked(parent)) {
            work.mark(parent);
            work.walk.push_back({parent, 0});  // `top` is not used after this
        }
    }
}

void ExactInbreeding::ancestors(Workspace& work, int node, std::vector<int>& out) const
{
    out.clear();
    work.nextStamp();
    appendAncestors(work, node, out);
}

void ExactInbreeding::ensureCoefficients(const std::vector<int>& ordered)
{
    for (const int node : ordered) {
        double& value = coefficient_[static_cast<std::size_t>(node)];
        if (!std::isnan(value)) continue;
        const auto [sire, dam] = parents(node);
        // The parents' ancestors stand before the node in the list: known by now.
        value = sire < 0 || dam < 0 ? 0.0 : kinshipOfKnown(sire, dam);
    }
}

// The lists are in pedigree order (every animal after its ancestors), so the
// backward pass runs down the list and the forward pass up the other: each
// animal is settled before its parents (backward) or after them (forward).
void ExactInbreeding::relationships(Workspace& work, int from, const std::vector<int>& fromAncestors,
                                    const std::vector<int>& targets, std::vector<double>& out) const
{
    // The share of `from`'s genes that comes from each ancestor.
    work.back[static_cast<std::size_t>(from)] = 1.0;
    for (auto it = fromAncestors.rbegin(); it != fromAncestors.rend(); ++it) {
        const double share = work.back[static_cast<std::size_t>(*it)];
        for (const int parent : parents(*it)) {
            if (parent >= 0) work.back[static_cast<std::size_t>(parent)] += 0.5 * share;
        }
    }
    for (const int node : fromAncestors) work.back[static_cast<std::size_t>(node)] *= mendelianVariance(node);

    // Carried forward through the targets' ancestors: an animal gets its own
    // weight and half of each parent's.
    work.path.clear();
    work.nextStamp();
    for (const int target : targets) appendAncestors(work, target, work.path);
    for (const int node : work.path) {
        double value = work.back[static_cast<std::size_t>(node)];
        for (const int parent : parents(node)) {
            if (parent >= 0) value += 0.5 * work.forward[static_cast<std::size_t>(parent)];
        }
        work.forward[static_cast<std::size_t>(node)] = value;
    }
    out.resize(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) out[i] = work.forward[static_cast<std::size_t>(targets[i])];

    for (const int node : work.path) work.forward[static_cast<std::size_t>(node)] = 0.0;
    for (const int node : fromAncestors) work.back[static_cast<std::size_t>(node)] = 0.0;
}

// The kinship of two nodes whose ancestors' coefficients are known (for `a`).
// Full siblings share their parents' kinship, so each pair is computed once.
double ExactInbreeding::kinshipOfKnown(int a, int b)
{
    const quint64 key = pairKey(a, b);
    const auto found = kinships_.find(key);
    if (found != kinships_.end()) return found->second;
    std::vector<int> above;
    ancestors(*work_, a, above);
    std::vector<double> relationship;
    relationships(*work_, a, above, {b}, relationship);
    const double value = 0.5 * relationship.front();
    kinships_.emplace(key, value);
    return value;
}

double ExactInbreeding::inbreeding(int node)
{
    if (node < 0 || node >= graph_->size()) return 0.0;
    const auto i = static_cast<std::size_t>(node);
    if (std::isnan(coefficient_[i])) {
        std::vector<int> above;
        ancestors(*work_, node, above);
        ensureCoefficients(above);
    }
    return coefficient_[i];
}

double ExactInbreeding::kinship(int a, int b)
{
    if (a < 0 || b < 0 || a >= graph_->size() || b >= graph_->size()) return 0.0;
    const auto found = kinships_.find(pairKey(a, b));
    if (found != kinships_.end()) return found->second;
    std::vector<int> above;
    ancestors(*work_, a, above);
    ensureCoefficients(above);
    return kinshipOfKnown(a, b);
}

int ExactInbreeding::depth(int node)
{
    if (node < 0 || node >= graph_->size()) return -1;
    if (depth_.empty()) {
        // Parents come first, so one pass in index order settles every depth.
        depth_.assign(static_cast<std::size_t>(graph_->size()), 0);
        for (int i = 0; i < graph_->size(); ++i) {
            int deepest = -1;
            for (const int parent : parents(i)) {
                if (parent >= 0) deepest = std::max(deepest, depth_[static_cast<std::size_t>(parent)]);
            }
            depth_[static_cast<std::size_t>(i)] = deepest + 1;
        }
    }
    return depth_[static_cast<std::size_t>(node)];
}

// One pass per sire serves all his matings: the sire's genes are spread back
// once and carried forward through all his mates' ancestors together. A
// sire's pass needs the coefficients of his ancestors, which the passes of
// their own sires give; those stand at least two generations above him. So
// the sires go by generation, and the sires of one generation, whose passes
// only read what the generations before wrote, are shared out over threads.
bool ExactInbreeding::computeAll(const std::atomic<bool>* stop, int threads)
{
    const int n = graph_->size();
    std::vector<int> offspring;  // the nodes to compute, grouped by sire
    offspring.reserve(static_cast<std::size_t>(n));
    for (int node = 0; node < n; ++node) {
        double& value = coefficient_[static_cast<std::size_t>(node)];
        if (!std::isnan(value)) continue;
        const auto [sire, dam] = parents(node);
        if (sire < 0 || dam < 0) {
            value = 0.0;
        } else {
            offspring.push_back(node);
        }
    }
    if (offspring.empty()) return true;
    depth(0);
    const auto generation = [this](int node) { return depth_[static_cast<std::size_t>(parents(node)[0])]; };
    std::stable_sort(offspring.begin(), offspring.end(), [&](int a, int b) {
        const int ga = generation(a), gb = generation(b);
        if (ga != gb) return ga < gb;
        return parents(a)[0] < parents(b)[0];
    });

    // The sires' groups of offspring, and where each generation's groups begin.
    struct Group {
        std::size_t first;
        std::size_t last;
    };
    std::vector<Group> groups;
    std::vector<std::size_t> generationStart;
    for (std::size_t first = 0; first < offspring.size();) {
        const int sire = parents(offspring[first])[0];
        std::size_t last = first;
        while (last < offspring.size() && parents(offspring[last])[0] == sire) ++last;
        if (groups.empty() || generation(offspring[first]) != generation(offspring[groups.back().first]))
            generationStart.push_back(groups.size());
        groups.push_back({first, last});
        first = last;
    }
    generationStart.push_back(groups.size());

    if (threads <= 0) {
        // Each thread has a scratch of the whole pedigree's size: on a large
        // studbook their memory, not the cores, sets how many run.
        const std::size_t byMemory =
            std::max<std::size_t>(1, scratchBudget / (std::size_t(std::max(n, 1)) * Workspace::bytesPerNode));
        threads = int(std::min({std::size_t(std::max(1, QThread::idealThreadCount())),
                                1 + offspring.size() / matingsPerThread, byMemory}));
    }
    std::vector<std::unique_ptr<Workspace>> spaces;
    spaces.push_back(std::move(work_));
    while (int(spaces.size()) < threads) spaces.push_back(std::make_unique<Workspace>(std::size_t(n)));
    // Each thread's pairs of mates and their kinship, added to the shared
    // table after each generation.
    std::vector<std::vector<std::pair<quint64, double>>> found(spaces.size());

    const auto pass = [&](Workspace& work, std::vector<std::pair<quint64, double>>& pairs, const Group& group) {
        const int sire = parents(offspring[group.first])[0];
        work.targets.clear();
        for (std::size_t i = group.first; i < group.last; ++i) work.targets.push_back(parents(offspring[i])[1]);
        ancestors(work, sire, work.above);
        relationships(work, sire, work.above, work.targets, work.relationship);
        for (std::size_t i = group.first; i < group.last; ++i) {
            const double value = 0.5 * work.relationship[i - group.first];
            coefficient_[static_cast<std::size_t>(offspring[i])] = value;
            pairs.emplace_back(pairKey(sire, work.targets[i - group.first]), value);
        }
    };
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };

    bool complete = true;
    for (std::size_t g = 0; g + 1 < generationStart.size() && complete; ++g) {
        std::atomic<std::size_t> next{generationStart[g]};
        const std::size_t end = generationStart[g + 1];
        const auto worker = [&](std::size_t index) {
            for (std::size_t at; !stopped() && (at = next.fetch_add(1)) < end;) pass(*spaces[index], found[index], groups[at]);
        };
        const std::size_t helpers = std::min<std::size_t>(spaces.size() - 1, end - generationStart[g] - 1);
        std::vector<QFuture<void>> running;
        for (std::size_t index = 1; index <= helpers; ++index)
            running.push_back(QtConcurrent::run([&worker, index] { worker(index); }));
        worker(0);
        for (QFuture<void>& future : running) future.waitForFinished();
        for (auto& pairs : found) {
            for (const auto& [key, value] : pairs) kinships_.emplace(key, value);
            pairs.clear();
        }
        complete = !stopped();
    }
    work_ = std::move(spaces.front());
    return complete;
}

} // namespace pedigree

namespace kinship {
namespace {

std::shared_ptr<pedigree::ExactInbreeding>& current()
{
    static std::shared_ptr<pedigree::ExactInbreeding> engine;
    return engine;
}

} // namespace

std::shared_ptr<pedigree::ExactInbreeding> engine(db::Connection& connection)
{
    const std::shared_ptr<const PedigreeGraph> graph = pedigreeGraph::current(connection);
    auto& engine = current();
    if (!engine || engine->graph().serial() != graph->serial())
        engine = std::make_shared<pedigree::ExactInbreeding>(graph);
    return engine;
}

std::shared_ptr<pedigree::ExactInbreeding> takeEngine(db::Connection& connection)
{
    std::shared_ptr<pedigree::ExactInbreeding> taken = engine(connection);
    current().reset();
    return taken;
}

void adopt(std::shared_ptr<pedigree::ExactInbreeding> engine)
{
    if (!engine) return;
    auto& held = current();
    if (!held || held->graph().serial() == engine->graph().serial()) held = std::move(engine);
}

double Kinship(db::Connection& connection, const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return 0.0;
    return Kinship(*engine(connection), a, b);
}

double Kinship(pedigree::ExactInbreeding& exact, const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return 0.0;
    const int nodeA = exact.graph().indexOf(a);
    const int nodeB = exact.graph().indexOf(b);
    // An id the pedigree does not know is a founder of its own.
    if (nodeA < 0 || nodeB < 0) return a == b ? 0.5 : 0.0;
    return exact.kinship(nodeA, nodeB);
}

double Inbreeding(db::Connection& connection, const QString& id)
{
    if (id.isEmpty()) return 0.0;
    const auto exact = engine(connection);
    return exact->inbreeding(exact->graph().indexOf(id));
}

double InbreedingWithGens(db::Connection& connection, const QString& id, qint64& gens)
{
    gens = PedDepth(connection, id);
    return Inbreeding(connection, id);
}

qint64 PedDepth(db::Connection& connection, const QString& id)
{
    if (id.isEmpty()) return -1;
    return PedDepth(*engine(connection), id);
}

qint64 PedDepth(pedigree::ExactInbreeding& exact, const QString& id)
{
    if (id.isEmpty()) return -1;
    const int node = exact.graph().indexOf(id);
    return node < 0 ? 0 : exact.depth(node);
}

QString Father(const PedigreeGraph& graph, const QString& id) { return graph.fatherId(id); }

QString Mother(const PedigreeGraph& graph, const QString& id) { return graph.motherId(id); }

void fillKinshipRecordset(db::Connection& connection)
{
    pedigreeGraph::invalidate();
    current().reset();
    engine(connection);
}

} // namespace kinship
