#include "engine/pedigree/kinship.h"

#include "base/workerthreads.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <bit>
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

// The scratch of the passes of a few sires in the run over all records: the
// sires' ancestors and those of their mates on small local indices, found
// through an open hash table that stays in the cache however large the
// pedigree. Its size follows the ancestors met, so a thread's scratch is
// small and every core may take part on a large studbook.
class SirePass {
public:
    SirePass(const PedigreeGraph& graph, const std::vector<std::array<int, 2>>& parents,
             std::vector<double>& coefficient)
        : graph_(graph), parents_(parents), coefficient_(coefficient)
    {
        resizeTable(minimumBits);
        // The digits of the sort into index order: as few passes as the
        // indices need, of at most 11 bits each.
        const unsigned bits = std::max(1u, unsigned(std::bit_width(parents.size())));
        const unsigned passes = (bits + 10) / 11;
        digitBits_ = (bits + passes - 1) / passes;
        digitPasses_ = passes;
    }

    // The most sires whose passes go through one walk together, and the
    // offspring above which a sire goes alone (his mates' ancestors would
    // make the walk of the others long), in walks of as many offspring each
    // (one long walk would keep the next generations waiting).
    static constexpr std::size_t siresTogether = 8;
    static constexpr std::size_t offspringAlone = 64;

    // The coefficient of each offspring of the sires still to compute (of a
    // known dam), from one spread of each sire's genes back to his ancestors
    // and one carry forward through his mates' ancestors. The sires share
    // one walk over their ancestors and their mates' (related sires share
    // most of them), and their passes run side by side over it. Reads the
    // coefficients of the sires' ancestors only, and writes those of the
    // offspring. Each sire's values do not depend on the sires he goes with.
    // A sire and a stretch of his children list, which one lane of a pass
    // computes: a sire of very many offspring is shared out over several.
    struct Part {
        int sire;
        std::size_t first;
        std::size_t end;
        bool alone;  // goes through a walk of its own
    };

    void run(std::span<const Part> parts)
    {
        clear();
        for (const Part& part : parts) meet(part.sire, true);
        gather(true);
        const std::size_t sireSide = node_.size();
        for (std::size_t s = 0; s < parts.size(); ++s) {
            const int father = parts[s].sire;
            for (const int child : graph_.children(father).subspan(parts[s].first, parts[s].end - parts[s].first)) {
                const auto [sire, dam] = parents_[std::size_t(child)];
                if (sire != father || dam < 0 || !std::isnan(coefficient_[std::size_t(child)])) continue;
                matings_.push_back({child, dam, s});
                meet(dam, false);
            }
        }
        gather(false);
        const std::size_t all = node_.size();
        const std::size_t width = parts.size();
        const auto lane = [width](std::size_t k) { return k * width; };

        // The share of each sire's genes that comes from each of the
        // ancestors, weighted by the ancestor's Mendelian sampling variance.
        share_.assign(lane(sireSide), 0.0);
        for (std::size_t s = 0; s < width; ++s) share_[lane(std::size_t(localOf(parts[s].sire))) + s] = 1.0;
        for (std::size_t k = sireSide; k-- > 0;) {
            for (const int parent : parent_[k]) {
                if (parent < 0) continue;
                for (std::size_t s = 0; s < width; ++s) share_[lane(std::size_t(parent)) + s] += 0.5 * share_[lane(k) + s];
            }
        }
        for (std::size_t k = 0; k < sireSide; ++k) {
            for (std::size_t s = 0; s < width; ++s) share_[lane(k) + s] *= variance_[k];
        }
        // Carried forward: an animal gets its own weight and half of each
        // parent's; each stands after its parents in the local order.
        forward_.resize(lane(all));
        for (std::size_t k = 0; k < all; ++k) {
            for (std::size_t s = 0; s < width; ++s) forward_[lane(k) + s] = k < sireSide ? share_[lane(k) + s] : 0.0;
            for (const int parent : parent_[k]) {
                if (parent < 0) continue;
                for (std::size_t s = 0; s < width; ++s)
                    forward_[lane(k) + s] += 0.5 * forward_[lane(std::size_t(parent)) + s];
            }
        }
        for (const Mating& mating : matings_)
            coefficient_[std::size_t(mating.child)] = 0.5 * forward_[lane(std::size_t(localOf(mating.dam))) + mating.lane];
    }

private:
    static constexpr unsigned minimumBits = 10;
    struct Slot {
        int node = -1;   // -1: free
        int local = -1;  // -1 until the node has its local index
    };
    void resizeTable(unsigned bits)
    {
        table_.assign(std::size_t(1) << bits, Slot{});
        mask_ = (std::size_t(1) << bits) - 1;
        shift_ = 32 - bits;
        used_.clear();
    }
    std::size_t home(int node) const { return std::size_t((quint32(node) * 0x9E3779B1u) >> shift_); }
    // The slot of the node, or the free slot where it would go.
    std::size_t slotOf(int node) const
    {
        std::size_t i = home(node);
        while (table_[i].node != node && table_[i].node >= 0) i = (i + 1) & mask_;
        return i;
    }
    int localOf(int node) const { return node < 0 ? -1 : table_[slotOf(node)].local; }
    // The node's slot; a new one when the node was not met before in this
    // pass (`isNew`).
    quint32 insert(int node, bool& isNew)
    {
        if (2 * (used_.size() + 1) > table_.size()) grow();
        const std::size_t i = slotOf(node);
        isNew = table_[i].node != node;
        if (isNew) {
            table_[i].node = node;
            used_.push_back(i);
        }
        return quint32(i);
    }
    // Doubles the table; the slots noted for the nodes found move with it.
    void grow()
    {
        std::vector<Slot> old;
        old.swap(table_);
        resizeTable(33 - shift_);
        for (const Slot& slot : old) {
            if (slot.node < 0) continue;
            const std::size_t i = slotOf(slot.node);
            table_[i] = slot;
            used_.push_back(i);
        }
        for (Found& found : found_) {
            found.slot = quint32(slotOf(found.node));
            const std::array<int, 2> parents = parents_[std::size_t(found.node)];
            for (std::size_t j = 0; j < 2; ++j) {
                if (found.parentSlot[j] != noSlot) found.parentSlot[j] = quint32(slotOf(parents[j]));
            }
        }
    }
    // A table grown for a sire of many mates is shrunk again for the next,
    // so that it stays in the cache.
    void clear()
    {
        if (table_.size() > (std::size_t(1) << minimumBits) && 16 * used_.size() < table_.size()) {
            unsigned bits = minimumBits;
            while ((std::size_t(1) << bits) < 4 * used_.size()) ++bits;
            resizeTable(bits);
        } else {
            for (const std::size_t i : used_) table_[i] = Slot{};
            used_.clear();
        }
        node_.clear();
        parent_.clear();
        variance_.clear();
        matings_.clear();
    }

    // The slot of a node of the walk. One not met before in this pass is
    // found, and the memory is asked for its parent links (and, on the
    // sire's side, its coefficient) while the walk goes on with others: in a
    // large pedigree these reads, scattered over the whole herd, are most of
    // a pass.
    quint32 meet(int node, bool sireSide)
    {
        bool isNew = false;
        const quint32 slot = insert(node, isNew);
        if (isNew) {
            found_.push_back({node, slot, {noSlot, noSlot}});
            __builtin_prefetch(&parents_[std::size_t(node)]);
            if (sireSide) __builtin_prefetch(&coefficient_[std::size_t(node)]);
        }
        return slot;
    }

    // Breadth first over the parent links from the nodes met, which gives
    // the memory many reads to answer at once, then on in index order for
    // the local indices: a parent has a smaller index than its offspring,
    // so every animal comes after its ancestors. The sire's side keeps each
    // ancestor's Mendelian sampling variance, from its parents'
    // coefficients (the sires' own are not read: they may be being written).
    void gather(bool sireSide)
    {
        for (std::size_t i = 0; i < found_.size(); ++i) {
            const std::array<int, 2> parents = parents_[std::size_t(found_[i].node)];
            for (std::size_t j = 0; j < 2; ++j) {
                if (parents[j] < 0) continue;
                const quint32 slot = meet(parents[j], sireSide);  // may move found_
                found_[i].parentSlot[j] = slot;
            }
        }
        sortFound();
        for (const quint64 key : order_) {
            const Found& found = found_[std::size_t(key & 0xFFFFFFFFu)];
            const int node = found.node;
            const std::array<int, 2> parents = parents_[std::size_t(node)];
            table_[found.slot].local = int(node_.size());
            node_.push_back(node);
            // A parent has a smaller index, or stands on the sire's side:
            // its local index is set.
            const auto local = [&](std::size_t j) {
                return found.parentSlot[j] == noSlot ? -1 : table_[found.parentSlot[j]].local;
            };
            parent_.push_back({local(0), local(1)});
            if (sireSide) {
                double variance = 1.0;
                for (const int parent : parents) {
                    if (parent >= 0) variance -= 0.25 * (1.0 + coefficient_[std::size_t(parent)]);
                }
                variance_.push_back(variance);
            }
        }
        found_.clear();
    }

    // The nodes found into index order (`order_`: each node's index above
    // its place in `found_`). A comparison sort of the thousands of a large
    // pedigree's pass cost as much as the walk; the digits of the indices
    // sort them in a few passes.
    void sortFound()
    {
        order_.resize(found_.size());
        for (std::size_t i = 0; i < found_.size(); ++i) order_[i] = (quint64(quint32(found_[i].node)) << 32) | i;
        if (found_.size() < 256) {
            std::sort(order_.begin(), order_.end());
            return;
        }
        const std::size_t buckets = std::size_t(1) << digitBits_;
        count_.resize(buckets);
        sorted_.resize(order_.size());
        for (unsigned pass = 0, shift = 32; pass < digitPasses_; ++pass, shift += digitBits_) {
            const auto digit = [&](quint64 key) { return std::size_t(key >> shift) & (buckets - 1); };
            std::fill(count_.begin(), count_.end(), 0);
            for (const quint64 key : order_) ++count_[digit(key)];
            std::size_t start = 0;
            for (std::size_t& bucket : count_) start += std::exchange(bucket, start);
            for (const quint64 key : order_) sorted_[count_[digit(key)]++] = key;
            order_.swap(sorted_);
        }
    }

    const PedigreeGraph& graph_;
    const std::vector<std::array<int, 2>>& parents_;
    std::vector<double>& coefficient_;
    struct Mating {
        int child;
        int dam;
        std::size_t lane;  // the sire's
    };
    std::vector<Mating> matings_;
    unsigned digitBits_ = 0;
    unsigned digitPasses_ = 0;
    std::vector<std::size_t> count_;
    std::vector<quint64> order_;
    std::vector<quint64> sorted_;
    std::vector<Slot> table_;
    std::size_t mask_ = 0;
    unsigned shift_ = 0;
    std::vector<std::size_t> used_;
    // The nodes found in this walk, with their slots and their parents'
    // (noted so that the numbering looks nothing up again).
    static constexpr quint32 noSlot = 0xFFFFFFFFu;
    struct Found {
        int node;
        quint32 slot;
        std::array<quint32, 2> parentSlot;
    };
    std::vector<Found> found_;
    // By local index:
    std::vector<int> node_;
    std::vector<std::array<int, 2>> parent_;
    std::vector<double> variance_;  // the sire's side
    std::vector<double> share_;
    std::vector<double> forward_;
};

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
    void gather(std::initializer_list<int> asked, const std::vector<std::array<int, 2>>& links)
    {
        clear();
        for (const int first : asked) {
            if (first >= 0 && localOf(first) < 0) add(first, links);
        }
        for (std::size_t local = 0; local < node.size(); ++local) {
            const std::array<int, 2> of = links[std::size_t(node[local])];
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
    int add(int added, const std::vector<std::array<int, 2>>& links)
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
    parents_.resize(n);
    for (std::size_t node = 0; node < n; ++node) parents_[node] = {graph_->sire(int(node)), graph_->dam(int(node))};
    coefficient_.assign(n, notComputed);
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
        if (parent >= 0) variance -= 0.25 * (1.0 + coefficient_[static_cast<std::size_t>(parent)]);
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
        double& value = coefficient_[static_cast<std::size_t>(work.node[std::size_t(local)])];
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
            return coefficient_[static_cast<std::size_t>(child)];
    }
    return notComputed;
}

double ExactInbreeding::inbreeding(int node)
{
    if (node < 0 || node >= graph_->size()) return 0.0;
    const auto i = static_cast<std::size_t>(node);
    if (std::isnan(coefficient_[i])) {
        Workspace& work = workspace();
        work.gather({node}, parents_);
        std::vector<int> above;
        ancestors(work, work.localOf(node), above);
        ensureCoefficients(work, above);
    }
    return coefficient_[i];
}

double ExactInbreeding::kinship(int a, int b)
{
    if (a < 0 || b < 0 || a >= graph_->size() || b >= graph_->size()) return 0.0;
    const auto found = kinships_.find(pairKey(a, b));
    if (found != kinships_.end()) return found->second;
    const double ofOffspring = offspringCoefficient(a, b);
    if (!std::isnan(ofOffspring)) return ofOffspring;
    Workspace& work = workspace();
    work.gather({a, b}, parents_);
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
        double& value = coefficient_[at(node)];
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
        const std::size_t partsBefore = parts.size();
        for (auto sire = first; sire != end; ++sire) {
            const std::size_t children = offspringOf(*sire);
            if (!alone(*sire)) {
                parts.push_back({*sire, 0, children, false});
                continue;
            }
            for (std::size_t from = 0; from < children; from += SirePass::offspringAlone)
                parts.push_back({*sire, from, std::min(children, from + SirePass::offspringAlone), true});
        }
        const std::size_t before = takes.size();
        for (std::size_t take = partsBefore; take < parts.size(); take += siresPerTake)
            takes.push_back({take, std::min(parts.size(), take + siresPerTake), g});
        unfinished[g].store(takes.size() - before, std::memory_order_relaxed);
    }

    if (threads <= 0)
        threads = int(std::min(std::size_t(std::max(1, QThread::idealThreadCount())), 1 + count / matingsPerThread));
    std::vector<SirePass> passes(at(threads), SirePass(*graph_, parents_, coefficient_));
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
