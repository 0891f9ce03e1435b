#include "engine/pedigree/kinship.h"

#include "engine/pedigree/sirepass.h"

#include "base/workerthreads.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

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
constexpr std::size_t matingsPerThread = 4000;
// Sires (or stretches of one sire's offspring) handed to a thread at a time:
// neighbours in the pedigree often share ancestors, whose parent links are
// then still in that core's cache.
constexpr std::size_t siresPerTake = 16;

} // namespace

// The pedigree of one question: the animals asked about and all their
// ancestors, on local indices. It is as large as the ancestors met, not as
// the herd, so the first question on a large pedigree costs what a later one
// does, and the walks of the question (the coefficients of the ancestors on
// the way) run on small arrays in the cache. The nodes are found through an
// open hash table while gathering.
struct ExactInbreeding::Workspace {
    Workspace() { resize(minimumBits); }

    // Gathers the nodes and their ancestors from the pedigree's `links`,
    // breadth first, each node's links asked of the memory as it is met, so
    // that the reads scattered over a large pedigree overlap.
    void gather(std::initializer_list<int> asked, const std::vector<ExactInbreeding::Animal>& links)
    {
        clear();
        for (const int first : asked) {
            if (first >= 0 && localOf(first) < 0) add(first, links);
        }
        for (std::size_t local = 0; local < node.size(); ++local) {
            const std::array<int, 2> of = links[std::size_t(node[local])].parents;
            for (std::size_t edge = 0; edge < 2; ++edge) {
                if (of[edge] < 0) continue;
                const int known = localOf(of[edge]);
                parents[local][edge] = known >= 0 ? known : add(of[edge], links);
            }
        }
        // Zero between passes, and every stamp older than the next: the room
        // of the last question serves as it is.
        const std::size_t size = node.size();
        stamp.resize(size, 0);
        back.resize(size, 0.0);
        forward.resize(size, 0.0);
    }
    // The local index of a gathered node; -1 for one not gathered.
    int localOf(int of) const { return table[slotOf(of)].local; }

    void nextStamp()
    {
        if (++currentStamp == std::numeric_limits<int>::max()) {
            std::fill(stamp.begin(), stamp.end(), 0);
            currentStamp = 1;
        }
    }
    bool marked(int local) const { return stamp[static_cast<std::size_t>(local)] == currentStamp; }
    void mark(int local) { stamp[static_cast<std::size_t>(local)] = currentStamp; }

    // By local index: the node, its parents' local indices (-1: unknown),
    // and the scratch of the passes (`back` and `forward` all zero between
    // passes).
    std::vector<int> node;
    std::vector<std::array<int, 2>> parents;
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

private:
    static constexpr unsigned minimumBits = 10;
    struct Slot {
        int node = -1;  // -1: free
        int local = -1;
    };

    // Empties the pedigree; the table smaller again after a question of many
    // ancestors.
    void clear()
    {
        if (table.size() > (std::size_t(1) << minimumBits) && 16 * node.size() < table.size()) {
            resize(minimumBits);
        } else {
            for (const std::size_t i : taken) table[i] = Slot{};
        }
        taken.clear();
        node.clear();
        parents.clear();
    }
    void resize(unsigned bits)
    {
        table.assign(std::size_t(1) << bits, Slot{});
        mask = (std::size_t(1) << bits) - 1;
        shift = bits;
        taken.clear();
    }
    // The slot of the node, or the free slot where it would go. Nodes near
    // each other in the pedigree's order stay near in the table; the higher
    // bits folded in spread those a table's length apart.
    std::size_t slotOf(int of) const
    {
        const auto bits = quint32(of);
        std::size_t i = std::size_t(bits ^ (bits >> shift)) & mask;
        while (table[i].node != of && table[i].node >= 0) i = (i + 1) & mask;
        return i;
    }
    // A node met for the first time: its local index.
    int add(int added, const std::vector<ExactInbreeding::Animal>& links)
    {
        if (2 * (node.size() + 1) > table.size()) grow();
        const int local = int(node.size());
        const std::size_t i = slotOf(added);
        table[i] = {added, local};
        taken.push_back(i);
        node.push_back(added);
        parents.push_back({-1, -1});
        __builtin_prefetch(&links[std::size_t(added)]);
        return local;
    }
    void grow()
    {
        resize(shift + 1);
        for (std::size_t local = 0; local < node.size(); ++local) {
            const std::size_t i = slotOf(node[local]);
            table[i] = {node[local], int(local)};
            taken.push_back(i);
        }
    }

    std::vector<Slot> table;
    std::size_t mask = 0;
    unsigned shift = 0;
    std::vector<std::size_t> taken;  // the slots of the nodes gathered
};

ExactInbreeding::ExactInbreeding(std::shared_ptr<const PedigreeGraph> graph)
    : graph_(graph ? std::move(graph) : std::make_shared<const PedigreeGraph>())
{
    const auto n = static_cast<std::size_t>(graph_->size());
    animals_.resize(n);
    for (std::size_t node = 0; node < n; ++node)
        animals_[node] = {{graph_->sire(int(node)), graph_->dam(int(node))}, notComputed};
}

ExactInbreeding::~ExactInbreeding() = default;

ExactInbreeding::Workspace& ExactInbreeding::workspace()
{
    if (!work_) work_ = std::make_unique<Workspace>();
    return *work_;
}

// The part of an animal's genes not explained by its parents' average:
// 1 for a founder, 0.75 - F/4 with one known parent, 0.5 - (Fs + Fd)/4 with
// both. Needs the parents' coefficients.
double ExactInbreeding::mendelianVariance(int node) const
{
    double variance = 1.0;
    for (const int parent : parents(node)) {
        if (parent >= 0) variance -= 0.25 * (1.0 + coefficient(parent));
    }
    return variance;
}

// Depth first over the parent links from the node, listing each node once
// both its parents are listed: an order in which every animal follows its
// ancestors, without sorting.
void ExactInbreeding::appendAncestors(Workspace& work, int local, std::vector<int>& out) const
{
    if (local < 0 || work.marked(local)) return;
    work.mark(local);
    work.walk.clear();
    work.walk.push_back({local, 0});
    while (!work.walk.empty()) {
        Workspace::Step& top = work.walk.back();
        if (top.edge == 2) {
            out.push_back(top.node);
            work.walk.pop_back();
            continue;
        }
        const int parent = work.parents[std::size_t(top.node)][std::size_t(top.edge++)];
        if (parent >= 0 && !work.marked(parent)) {
            work.mark(parent);
            work.walk.push_back({parent, 0});  // `top` is not used after this
        }
    }
}

void ExactInbreeding::ancestors(Workspace& work, int local, std::vector<int>& out) const
{
    out.clear();
    work.nextStamp();
    appendAncestors(work, local, out);
}

void ExactInbreeding::ensureCoefficients(Workspace& work, const std::vector<int>& ordered)
{
    for (const int local : ordered) {
        double& value = coefficient(work.node[std::size_t(local)]);
        if (!std::isnan(value)) continue;
        const auto [sire, dam] = work.parents[std::size_t(local)];
        // The parents' ancestors stand before the node in the list: known by now.
        value = sire < 0 || dam < 0 ? 0.0 : kinshipOfKnown(work, sire, dam);
    }
}

// The lists are in pedigree order (every animal after its ancestors), so the
// backward pass runs down the list and the forward pass up the other: each
// animal is settled before its parents (backward) or after them (forward).
void ExactInbreeding::relationships(Workspace& work, int from, const std::vector<int>& fromAncestors,
                                    const std::vector<int>& targets, std::vector<double>& out) const
{
    const auto at = [](int local) { return static_cast<std::size_t>(local); };
    // The share of `from`'s genes that comes from each ancestor.
    work.back[at(from)] = 1.0;
    for (auto it = fromAncestors.rbegin(); it != fromAncestors.rend(); ++it) {
        const double share = work.back[at(*it)];
        for (const int parent : work.parents[at(*it)]) {
            if (parent >= 0) work.back[at(parent)] += 0.5 * share;
        }
    }
    for (const int local : fromAncestors) work.back[at(local)] *= mendelianVariance(work.node[at(local)]);

    // Carried forward through the targets' ancestors: an animal gets its own
    // weight and half of each parent's.
    work.path.clear();
    work.nextStamp();
    for (const int target : targets) appendAncestors(work, target, work.path);
    for (const int local : work.path) {
        double value = work.back[at(local)];
        for (const int parent : work.parents[at(local)]) {
            if (parent >= 0) value += 0.5 * work.forward[at(parent)];
        }
        work.forward[at(local)] = value;
    }
    out.resize(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) out[i] = work.forward[at(targets[i])];

    for (const int local : work.path) work.forward[at(local)] = 0.0;
    for (const int local : fromAncestors) work.back[at(local)] = 0.0;
}

// The kinship of two nodes whose ancestors' coefficients are known (for `a`).
// Full siblings share their parents' kinship, so each pair is computed once.
double ExactInbreeding::kinshipOfKnown(Workspace& work, int a, int b)
{
    const auto found = kinships_.find(pairKey(work.node[std::size_t(a)], work.node[std::size_t(b)]));
    if (found != kinships_.end()) return found->second;
    std::vector<int> above;
    ancestors(work, a, above);
    return kinshipOfListed(work, a, above, b);
}

double ExactInbreeding::kinshipOfListed(Workspace& work, int a, const std::vector<int>& above, int b)
{
    std::vector<double> relationship;
    relationships(work, a, above, {b}, relationship);
    const double value = 0.5 * relationship.front();
    kinships_.emplace(pairKey(work.node[std::size_t(a)], work.node[std::size_t(b)]), value);
    return value;
}

// The pair's kinship is the coefficient of any offspring they have: after a
// run over all records, the mates of the herd are answered from it. The
// parent of fewer offspring is searched.
double ExactInbreeding::offspringCoefficient(int a, int b) const
{
    const bool aFewer = graph_->children(a).size() <= graph_->children(b).size();
    const int fewer = aFewer ? a : b;
    const int other = aFewer ? b : a;
    for (const int child : graph_->children(fewer)) {
        const auto [sire, dam] = parents(child);
        if ((sire == fewer && dam == other) || (sire == other && dam == fewer))
            return coefficient(child);
    }
    return notComputed;
}

double ExactInbreeding::inbreeding(int node)
{
    if (node < 0 || node >= graph_->size()) return 0.0;
    if (std::isnan(coefficient(node))) {
        Workspace& work = workspace();
        work.gather({node}, animals_);
        std::vector<int> above;
        ancestors(work, work.localOf(node), above);
        ensureCoefficients(work, above);
    }
    return coefficient(node);
}

double ExactInbreeding::kinship(int a, int b)
{
    if (a < 0 || b < 0 || a >= graph_->size() || b >= graph_->size()) return 0.0;
    const auto found = kinships_.find(pairKey(a, b));
    if (found != kinships_.end()) return found->second;
    const double ofOffspring = offspringCoefficient(a, b);
    if (!std::isnan(ofOffspring)) return ofOffspring;
    Workspace& work = workspace();
    work.gather({a, b}, animals_);
    std::vector<int> above;
    ancestors(work, work.localOf(a), above);
    ensureCoefficients(work, above);
    return kinshipOfListed(work, work.localOf(a), above, work.localOf(b));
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
// the sires go by generation (their depth), and the passes of a generation
// wait only until those of two generations before have all ended: threads
// take the passes in that order, and one generation's last passes run beside
// the next one's first. Within a generation the sires of most offspring go
// first, their offspring in stretches, so that no long pass ends it alone.
// A pass touches the ancestors of the sire and his mates and nothing else:
// the cost grows with the sires and the depth of their pedigrees, not with
// the size of the herd.
bool ExactInbreeding::computeAll(const std::atomic<bool>* stop, int threads)
{
    const int n = graph_->size();
    const auto at = [](int node) { return static_cast<std::size_t>(node); };
    // One sweep in index order (parents first) settles the depths and finds
    // the sires of the nodes to compute.
    const bool newDepths = depth_.empty();
    if (newDepths) depth_.resize(at(n));
    std::vector<char> hasMatings(at(n), 0);
    std::size_t count = 0;
    for (int node = 0; node < n; ++node) {
        const auto [sire, dam] = parents(node);
        if (newDepths) depth_[at(node)] = 1 + std::max(sire < 0 ? -1 : depth_[at(sire)], dam < 0 ? -1 : depth_[at(dam)]);
        double& value = coefficient(node);
        if (!std::isnan(value)) continue;
        if (sire < 0 || dam < 0) {
            value = 0.0;
        } else {
            hasMatings[at(sire)] = 1;
            ++count;
        }
    }
    if (count == 0) return true;

    // The sires by generation (their own depth), in node order within one.
    const int deepest = *std::max_element(depth_.begin(), depth_.end());
    std::vector<std::size_t> generationStart(at(deepest) + 2, 0);
    for (int sire = 0; sire < n; ++sire) {
        if (hasMatings[at(sire)]) ++generationStart[at(depth_[at(sire)]) + 1];
    }
    for (std::size_t g = 0; g + 1 < generationStart.size(); ++g) generationStart[g + 1] += generationStart[g];
    std::vector<int> sires(generationStart.back());
    {
        std::vector<std::size_t> next(generationStart.begin(), generationStart.end() - 1);
        for (int sire = 0; sire < n; ++sire) {
            if (hasMatings[at(sire)]) sires[next[at(depth_[at(sire)])]++] = sire;
        }
    }
    hasMatings = {};
    // The sire's offspring, as the measure of his pass.
    const auto offspringOf = [&](int sire) { return graph_->children(sire).size(); };
    const auto alone = [&](int sire) { return offspringOf(sire) > SirePass::offspringAlone; };

    // The parts of a generation, the sires of most offspring first, theirs
    // shared out in stretches; and the parts handed out at a time.
    using Part = SirePass::Part;
    std::vector<Part> parts;
    parts.reserve(sires.size());
    struct Take {
        std::size_t first;
        std::size_t end;
        std::size_t generation;
    };
    std::vector<Take> takes;
    const std::size_t generations = generationStart.size() - 1;
    std::vector<std::atomic<std::size_t>> unfinished(generations);
    for (std::size_t g = 0; g < generations; ++g) {
        const auto first = sires.begin() + std::ptrdiff_t(generationStart[g]);
        const auto end = sires.begin() + std::ptrdiff_t(generationStart[g + 1]);
        const auto small = std::stable_partition(first, end, alone);
        std::stable_sort(first, small, [&](int a, int b) { return offspringOf(a) > offspringOf(b); });
        // Half brothers side by side: the sires of one walk share their
        // side of it.
        std::stable_sort(small, end, [&](int a, int b) { return parents(a) < parents(b); });
        const std::size_t partsBefore = parts.size();
        for (auto sire = first; sire != end; ++sire) {
            const std::size_t children = offspringOf(*sire);
            if (!alone(*sire)) {
                parts.push_back({*sire, 0, children, false});
                continue;
            }
            for (std::size_t from = 0; from < children; from += SirePass::stretch)
                parts.push_back({*sire, from, std::min(children, from + SirePass::stretch), true});
        }
        const std::size_t before = takes.size();
        for (std::size_t take = partsBefore; take < parts.size(); take += siresPerTake)
            takes.push_back({take, std::min(parts.size(), take + siresPerTake), g});
        unfinished[g].store(takes.size() - before, std::memory_order_relaxed);
    }

    if (threads <= 0)
        threads = int(std::min(std::size_t(std::max(1, QThread::idealThreadCount())), 1 + count / matingsPerThread));
    std::vector<SirePass> passes(at(threads), SirePass(*graph_, animals_));
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };

    std::atomic<std::size_t> nextTake{0};
    const auto worker = [&](std::size_t index) {
        SirePass& pass = passes[index];
        std::size_t ended = 0;  // the generations this thread saw end
        for (std::size_t t; !stopped() && (t = nextTake.fetch_add(1)) < takes.size();) {
            const Take& take = takes[t];
            // Every pass of an earlier generation was taken before this one,
            // by a thread that finishes it: the wait ends.
            for (; ended + 2 <= take.generation; ++ended) {
                for (std::size_t left; (left = unfinished[ended].load(std::memory_order_acquire)) != 0;)
                    unfinished[ended].wait(left, std::memory_order_acquire);
            }
            std::array<Part, SirePass::siresTogether> together{};
            std::size_t held = 0;
            for (std::size_t i = take.first; i < take.end; ++i) {
                if (parts[i].alone) {
                    pass.run(std::span<const Part>(&parts[i], 1));
                    continue;
                }
                together[held++] = parts[i];
                if (held == together.size()) {
                    pass.run(std::span<const Part>(together.data(), held));
                    held = 0;
                }
            }
            if (held > 0) pass.run(std::span<const Part>(together.data(), held));
            if (unfinished[take.generation].fetch_sub(1, std::memory_order_acq_rel) == 1)
                unfinished[take.generation].notify_all();
        }
    };
    const std::size_t helpers = std::min(passes.size() - 1, takes.size() - 1);
    std::vector<QFuture<void>> running;
    for (std::size_t index = 1; index <= helpers; ++index)
        running.push_back(QtConcurrent::run(&workerThreads::pool(), [&worker, index] { worker(index); }));
    worker(0);
    for (QFuture<void>& future : running) future.waitForFinished();
    return std::all_of(unfinished.begin(), unfinished.end(),
                       [](const std::atomic<std::size_t>& left) { return left.load(std::memory_order_relaxed) == 0; });
}

} // namespace pedigree
