#include "engine/pedigree/kinship.h"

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

} // namespace

ExactInbreeding::ExactInbreeding(std::shared_ptr<const PedigreeGraph> graph)
    : graph_(graph ? std::move(graph) : std::make_shared<const PedigreeGraph>())
{
    const auto n = static_cast<std::size_t>(graph_->size());
    coefficient_.assign(n, notComputed);
    back_.assign(n, 0.0);
    forward_.assign(n, 0.0);
    stamp_.assign(n, 0);
}

// The part of an animal's genes not explained by its parents' average:
// 1 for a founder, 0.75 - F/4 with one known parent, 0.5 - (Fs + Fd)/4 with
// both. Needs the parents' coefficients.
double ExactInbreeding::mendelianVariance(int node) const
{
    double variance = 1.0;
    for (const int parent : {graph_->sire(node), graph_->dam(node)}) {
        if (parent >= 0) variance -= 0.25 * (1.0 + coefficient_[static_cast<std::size_t>(parent)]);
    }
    return variance;
}

void ExactInbreeding::ancestors(int node, std::vector<int>& out)
{
    out.clear();
    if (node < 0) return;
    if (++currentStamp_ == std::numeric_limits<int>::max()) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        currentStamp_ = 1;
    }
    stamp_[static_cast<std::size_t>(node)] = currentStamp_;
    out.push_back(node);
    // `out` doubles as the walk's queue.
    for (std::size_t next = 0; next < out.size(); ++next) {
        const int current = out[next];
        for (const int parent : {graph_->sire(current), graph_->dam(current)}) {
            if (parent >= 0 && stamp_[static_cast<std::size_t>(parent)] != currentStamp_) {
                stamp_[static_cast<std::size_t>(parent)] = currentStamp_;
                out.push_back(parent);
            }
        }
    }
    std::sort(out.begin(), out.end());
}

void ExactInbreeding::ensureCoefficients(const std::vector<int>& ascending)
{
    for (const int node : ascending) {
        double& value = coefficient_[static_cast<std::size_t>(node)];
        if (!std::isnan(value)) continue;
        const int sire = graph_->sire(node);
        const int dam = graph_->dam(node);
        // The parents' ancestors stand before the node in the list: known by now.
        value = sire < 0 || dam < 0 ? 0.0 : kinshipOfKnown(sire, dam);
    }
}

// Indices are in pedigree order, so the backward pass runs down the list and
// the forward pass up the other: each animal is settled before its parents
// (backward) or after them (forward).
void ExactInbreeding::relationships(int from, const std::vector<int>& fromAncestors, const std::vector<int>& targets,
                                    std::vector<double>& out)
{
    // The share of `from`'s genes that comes from each ancestor.
    back_[static_cast<std::size_t>(from)] = 1.0;
    for (auto it = fromAncestors.rbegin(); it != fromAncestors.rend(); ++it) {
        const double share = back_[static_cast<std::size_t>(*it)];
        for (const int parent : {graph_->sire(*it), graph_->dam(*it)}) {
            if (parent >= 0) back_[static_cast<std::size_t>(parent)] += 0.5 * share;
        }
    }
    for (const int node : fromAncestors) back_[static_cast<std::size_t>(node)] *= mendelianVariance(node);

    // Carried forward through the targets' ancestors: an animal gets its own
    // weight and half of each parent's.
    std::vector<int> path;
    if (++currentStamp_ == std::numeric_limits<int>::max()) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        currentStamp_ = 1;
    }
    for (const int target : targets) {
        if (stamp_[static_cast<std::size_t>(target)] == currentStamp_) continue;
        stamp_[static_cast<std::size_t>(target)] = currentStamp_;
        path.push_back(target);
    }
    for (std::size_t next = 0; next < path.size(); ++next) {
        const int current = path[next];
        for (const int parent : {graph_->sire(current), graph_->dam(current)}) {
            if (parent >= 0 && stamp_[static_cast<std::size_t>(parent)] != currentStamp_) {
                stamp_[static_cast<std::size_t>(parent)] = currentStamp_;
                path.push_back(parent);
            }
        }
    }
    std::sort(path.begin(), path.end());
    for (const int node : path) {
        double value = back_[static_cast<std::size_t>(node)];
        for (const int parent : {graph_->sire(node), graph_->dam(node)}) {
            if (parent >= 0) value += 0.5 * forward_[static_cast<std::size_t>(parent)];
        }
        forward_[static_cast<std::size_t>(node)] = value;
    }
    out.resize(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) out[i] = forward_[static_cast<std::size_t>(targets[i])];

    for (const int node : path) forward_[static_cast<std::size_t>(node)] = 0.0;
    for (const int node : fromAncestors) back_[static_cast<std::size_t>(node)] = 0.0;
}

// The kinship of two nodes whose ancestors' coefficients are known (for `a`).
// Full siblings share their parents' kinship, so each pair is computed once.
double ExactInbreeding::kinshipOfKnown(int a, int b)
{
    const quint64 key = pairKey(a, b);
    const auto found = kinships_.find(key);
    if (found != kinships_.end()) return found->second;
    std::vector<int> above;
    ancestors(a, above);
    std::vector<double> relationship;
    relationships(a, above, {b}, relationship);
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
        ancestors(node, above);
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
    ancestors(a, above);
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
            for (const int parent : {graph_->sire(i), graph_->dam(i)}) {
                if (parent >= 0) deepest = std::max(deepest, depth_[static_cast<std::size_t>(parent)]);
            }
            depth_[static_cast<std::size_t>(i)] = deepest + 1;
        }
    }
    return depth_[static_cast<std::size_t>(node)];
}

// One pass per sire serves all his matings: the sire's genes are spread back
// once and carried forward through all his mates' ancestors together. Sires
// are taken in pedigree order, so the coefficients a sire's pass needs (those
// of his ancestors) are all known when it runs.
bool ExactInbreeding::computeAll(const std::atomic<bool>* stop)
{
    const int n = graph_->size();
    std::vector<int> offspring;  // the nodes to compute, grouped by sire
    offspring.reserve(static_cast<std::size_t>(n));
    for (int node = 0; node < n; ++node) {
        double& value = coefficient_[static_cast<std::size_t>(node)];
        if (!std::isnan(value)) continue;
        if (graph_->sire(node) < 0 || graph_->dam(node) < 0) {
            value = 0.0;
        } else {
            offspring.push_back(node);
        }
    }
    std::stable_sort(offspring.begin(), offspring.end(),
                     [this](int a, int b) { return graph_->sire(a) < graph_->sire(b); });

    std::vector<int> above;
    std::vector<int> dams;
    std::vector<double> relationship;
    for (std::size_t first = 0; first < offspring.size();) {
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        const int sire = graph_->sire(offspring[first]);
        std::size_t last = first;
        dams.clear();
        while (last < offspring.size() && graph_->sire(offspring[last]) == sire)
            dams.push_back(graph_->dam(offspring[last++]));
        ancestors(sire, above);
        ensureCoefficients(above);
        relationships(sire, above, dams, relationship);
        for (std::size_t i = first; i < last; ++i) {
            const double value = 0.5 * relationship[i - first];
            coefficient_[static_cast<std::size_t>(offspring[i])] = value;
            kinships_.emplace(pairKey(sire, dams[i - first]), value);
        }
        first = last;
    }
    return true;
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

std::shared_ptr<pedigree::ExactInbreeding> engine()
{
    const std::shared_ptr<const PedigreeGraph> graph = pedigreeGraph::current();
    auto& engine = current();
    if (!engine || engine->graph().serial() != graph->serial())
        engine = std::make_shared<pedigree::ExactInbreeding>(graph);
    return engine;
}

double Kinship(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return 0.0;
    return Kinship(*engine(), a, b);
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

double Inbreeding(const QString& id)
{
    if (id.isEmpty()) return 0.0;
    const auto exact = engine();
    return exact->inbreeding(exact->graph().indexOf(id));
}

double InbreedingWithGens(const QString& id, qint64& gens)
{
    gens = PedDepth(id);
    return Inbreeding(id);
}

qint64 PedDepth(const QString& id)
{
    if (id.isEmpty()) return -1;
    return PedDepth(*engine(), id);
}

qint64 PedDepth(pedigree::ExactInbreeding& exact, const QString& id)
{
    if (id.isEmpty()) return -1;
    const int node = exact.graph().indexOf(id);
    return node < 0 ? 0 : exact.depth(node);
}

QString Father(const QString& id) { return pedigreeGraph::current()->parentId(id, QStringLiteral("Father")); }

QString Mother(const QString& id) { return pedigreeGraph::current()->parentId(id, QStringLiteral("Mother")); }

void fillKinshipRecordset()
{
    pedigreeGraph::invalidate();
    current().reset();
    engine();
}

} // namespace kinship
