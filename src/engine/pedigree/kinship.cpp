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
// small and every core may take part on a large studbook. The walk is most
// of the run, so its arrays are written by index from counts kept in hand.
class SirePass {
public:
    using Animal = ExactInbreeding::Animal;
    SirePass(const PedigreeGraph& graph, std::vector<Animal>& animals)
        : graph_(graph), animals_(animals)
    {
        resizeTable(minimumBits);
        // The digits of the sort into index order: as few passes as the
        // indices need, of at most 11 bits each.
        const unsigned bits = std::max(1u, unsigned(std::bit_width(animals.size())));
        const unsigned passes = (bits + 10) / 11;
        digitBits_ = (bits + passes - 1) / passes;
        digitPasses_ = passes;
    }

    // The most sires whose passes go through one walk together, and the
    // offspring above which a sire goes alone (his mates' ancestors would
    // make the walk of the others long), in walks of at most `stretch`
    // offspring each (one long walk would keep the next generations
    // waiting; his side of the walk serves them all, and mates of one sire
    // share many ancestors).
    static constexpr std::size_t siresTogether = 8;
    static constexpr std::size_t offspringAlone = 64;
    static constexpr std::size_t stretch = 256;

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
        // The stretches of a sire who goes alone follow each other: his side
        // of the walk, spread back once, serves them all.
        const bool alone = parts.size() == 1 && parts.front().alone;
        if (alone && keptSire_ == parts.front().sire) {
            dropMates();
        } else {
            clear();
            for (const Part& part : parts) meetFirst(part.sire);
            gather<true>();
            sireSide_ = locals_;
            tableMoved_ = false;
            keptSire_ = alone ? parts.front().sire : -1;
            withWidth(parts.size(), [&]<std::size_t width>() { spreadBack<width>(parts); });
        }
        // The offspring's records are asked for all at once.
        for (const Part& part : parts) {
            for (const int child : graph_.children(part.sire).subspan(part.first, part.end - part.first))
                __builtin_prefetch(&animals_[std::size_t(child)]);
        }
        for (std::size_t s = 0; s < parts.size(); ++s) {
            const int father = parts[s].sire;
            for (const int child : graph_.children(father).subspan(parts[s].first, parts[s].end - parts[s].first)) {
                const Animal& animal = animals_[std::size_t(child)];
                const auto [sire, dam] = animal.parents;
                if (sire != father || dam < 0 || !std::isnan(animal.coefficient)) continue;
                matings_.push_back({child, dam, s});
                meetFirst(dam);
            }
        }
        gather<false>();
        withWidth(parts.size(), [&]<std::size_t width>() { carryForward<width>(); });
    }

private:
    // The lanes' loops with their count known to the compiler.
    template <typename Body>
    static void withWidth(std::size_t width, Body&& body)
    {
        switch (width) {
        case 1: body.template operator()<1>(); break;
        case 2: body.template operator()<2>(); break;
        case 3: body.template operator()<3>(); break;
        case 4: body.template operator()<4>(); break;
        case 5: body.template operator()<5>(); break;
        case 6: body.template operator()<6>(); break;
        case 7: body.template operator()<7>(); break;
        default: body.template operator()<8>(); break;
        }
    }
    static_assert(siresTogether == 8);

    // The share of each sire's genes that comes from each of the ancestors,
    // weighted by the ancestor's Mendelian sampling variance, then carried
    // forward over the sire's side in the same place: an animal gets its
    // own weight and half of each parent's, whose values stand before it.
    template <std::size_t width>
    void spreadBack(std::span<const Part> parts)
    {
        reserveValues(width * sireSide_);
        double* const value = values_.data();
        const std::array<int, 2>* const parent = parent_.data();
        std::fill(value, value + width * sireSide_, 0.0);
        for (std::size_t s = 0; s < width; ++s) value[width * std::size_t(localOf(parts[s].sire)) + s] = 1.0;
        for (std::size_t k = sireSide_; k-- > 0;) {
            std::array<double, width> half;
            for (std::size_t s = 0; s < width; ++s) half[s] = 0.5 * value[width * k + s];
            for (const int p : parent[k]) {
                if (p < 0) continue;
                for (std::size_t s = 0; s < width; ++s) value[width * std::size_t(p) + s] += half[s];
            }
        }
        for (std::size_t k = 0; k < sireSide_; ++k) {
            std::array<double, width> sum;
            for (std::size_t s = 0; s < width; ++s) sum[s] = value[width * k + s] * variance_[k];
            addParents<width>(value, parent[k], k, sum);
        }
    }
    // On over the mates' side, which has no weight of its own.
    template <std::size_t width>
    void carryForward()
    {
        reserveValues(width * locals_);
        double* const value = values_.data();
        const std::array<int, 2>* const parent = parent_.data();
        for (std::size_t k = sireSide_; k < locals_; ++k) {
            std::array<double, width> sum;
            sum.fill(0.0);
            addParents<width>(value, parent[k], k, sum);
        }
        for (const Mating& mating : matings_)
            animals_[std::size_t(mating.child)].coefficient =
                0.5 * value[width * std::size_t(localOf(mating.dam)) + mating.lane];
    }
    // The lanes are summed in hand, then stored: apart from the other
    // nodes' values, so that the lanes go through side by side.
    template <std::size_t width>
    static void addParents(double* value, std::array<int, 2> parents, std::size_t k, std::array<double, width>& sum)
    {
        for (const int p : parents) {
            if (p < 0) continue;
            for (std::size_t s = 0; s < width; ++s) sum[s] += 0.5 * value[width * std::size_t(p) + s];
        }
        for (std::size_t s = 0; s < width; ++s) value[width * k + s] = sum[s];
    }
    void reserveValues(std::size_t size)
    {
        if (values_.size() < size) values_.resize(std::max(size, 2 * values_.size()));
    }

    static constexpr unsigned minimumBits = 10;
    struct Slot {
        int node = -1;   // -1: free
        int local = -1;  // -1 until the node has its local index
    };
    // The table has one slot more, past the end, which no node takes: an
    // unknown parent's, whose local index stays -1.
    void resizeTable(unsigned bits)
    {
        table_.assign((std::size_t(1) << bits) + 1, Slot{});
        table_.back().node = -2;
        mask_ = (std::size_t(1) << bits) - 1;
        shift_ = 32 - bits;
        tableMoved_ = true;
    }
    quint32 noSlot() const { return quint32(mask_ + 1); }
    std::size_t home(int node) const { return std::size_t((quint32(node) * 0x9E3779B1u) >> shift_); }
    // The slot of the node, or the free slot where it would go.
    std::size_t slotOf(int node) const
    {
        std::size_t i = home(node);
        while (table_[i].node != node && table_[i].node >= 0) i = (i + 1) & mask_;
        return i;
    }
    int localOf(int node) const { return node < 0 ? -1 : table_[slotOf(node)].local; }
    // Room for `more` nodes in the table (kept at most half full) and in
    // the list of those found.
    void makeRoom(std::size_t more, std::size_t walked = 0)
    {
        if (2 * (locals_ + found_ + more) > mask_ + 1) grow(walked);
        if (found_ + more > foundList_.size()) foundList_.resize(2 * (found_ + more));
    }
    // Doubles the table; the slots noted for the nodes found (and for the
    // parents of the first `walked`) move with it.
    void grow(std::size_t walked)
    {
        const quint32 oldNone = noSlot();
        std::vector<Slot> old;
        old.swap(table_);
        resizeTable(34 - shift_);
        for (std::size_t i = 0; i + 1 < old.size(); ++i) {
            if (old[i].node < 0) continue;
            const std::size_t at = slotOf(old[i].node);
            table_[at] = old[i];
            if (old[i].local >= 0) slot_[std::size_t(old[i].local)] = quint32(at);
        }
        for (std::size_t f = 0; f < found_; ++f) {
            Found& found = foundList_[f];
            found.slot = quint32(slotOf(found.node));
            if (f >= walked) continue;
            const std::array<int, 2> parents = animals_[std::size_t(found.node)].parents;
            for (std::size_t j = 0; j < 2; ++j)
                found.parentSlot[j] = found.parentSlot[j] == oldNone ? noSlot() : quint32(slotOf(parents[j]));
        }
    }
    // A table grown for a sire of many mates is shrunk again for the next,
    // so that it stays in the cache.
    void clear()
    {
        if (mask_ + 1 > (std::size_t(1) << minimumBits) && 16 * locals_ < mask_ + 1) {
            unsigned bits = minimumBits;
            while ((std::size_t(1) << bits) < 4 * locals_) ++bits;
            resizeTable(bits);
        } else {
            for (std::size_t k = 0; k < locals_; ++k) table_[slot_[k]] = Slot{};
        }
        keptSire_ = -1;
        locals_ = 0;
        matings_.clear();
    }
    // Back to the sire's side alone, for his next stretch of offspring: the
    // mates' nodes leave the table, and if it grew on the way, the sire's
    // side goes in again.
    void dropMates()
    {
        if (tableMoved_) {
            std::fill(table_.begin(), table_.end() - 1, Slot{});
            for (std::size_t k = 0; k < sireSide_; ++k) {
                const std::size_t i = slotOf(node_[k]);
                table_[i] = {node_[k], int(k)};
                slot_[k] = quint32(i);
            }
            tableMoved_ = false;
        } else {
            for (std::size_t k = sireSide_; k < locals_; ++k) table_[slot_[k]] = Slot{};
        }
        locals_ = sireSide_;
        matings_.clear();
    }

    // A node the walk starts from (a sire or a mate), unless met before.
    void meetFirst(int node)
    {
        makeRoom(1);
        const std::size_t i = slotOf(node);
        if (table_[i].node == node) return;
        table_[i].node = node;
        foundList_[found_].node = node;
        foundList_[found_++].slot = quint32(i);
        __builtin_prefetch(&animals_[std::size_t(node)]);
    }

    // Breadth first over the parent links from the nodes met, which gives
    // the memory many reads to answer at once: each node's record is asked
    // for when the node is found, and read when the walk comes to it. Then
    // on in index order for the local indices: a parent has a smaller index
    // than its offspring, so every animal comes after its ancestors. The
    // sire's side keeps each ancestor's coefficient, read with its parent
    // links, and its Mendelian sampling variance, from its parents'
    // coefficients (the sires' own are not read: they may be being written).
    template <bool sireSide>
    void gather()
    {
        const std::size_t firsts = found_;
        for (std::size_t f = 0; f < found_; ++f) {
            makeRoom(2, f);
            Slot* const table = table_.data();
            const std::size_t mask = mask_;
            const unsigned shift = shift_;
            Found* const list = foundList_.data();
            std::size_t count = found_;
            // Up to the next time the room may run short.
            const std::size_t until = std::min(count, f + std::min(foundList_.size() - count, ((mask + 1) / 2 - locals_ - count)) / 2);
            for (; f < until; ++f) {
                const Animal& animal = animals_[std::size_t(list[f].node)];
                const std::array<int, 2> parents = animal.parents;
                if (sireSide) list[f].coefficient = f >= firsts ? animal.coefficient : 0.0;
                for (std::size_t j = 0; j < 2; ++j) {
                    const int node = parents[j];
                    list[f].parentSlot[j] = quint32(mask + 1);
                    if (node < 0) continue;
                    std::size_t i = std::size_t((quint32(node) * 0x9E3779B1u) >> shift);
                    while (table[i].node != node && table[i].node >= 0) i = (i + 1) & mask;
                    if (table[i].node != node) {
                        table[i].node = node;
                        list[count].node = node;
                        list[count++].slot = quint32(i);
                        __builtin_prefetch(&animals_[std::size_t(node)]);
                    }
                    list[f].parentSlot[j] = quint32(i);
                }
            }
            found_ = count;
            --f;  // the outer loop steps on
        }
        number<sireSide>();
    }
    template <bool sireSide>
    void number()
    {
        sortFound();
        const std::size_t all = locals_ + found_;
        if (node_.size() < all) {
            const std::size_t size = 2 * all;
            node_.resize(size);
            slot_.resize(size);
            parent_.resize(size);
            coefficient_.resize(size);
            variance_.resize(size);
        }
        Slot* const table = table_.data();
        const Found* const list = foundList_.data();
        for (std::size_t r = 0; r < found_; ++r) {
            const Found& found = list[order_[r] & 0xFFFFFFFFu];
            const std::size_t local = locals_ + r;
            table[found.slot].local = int(local);
            slot_[local] = found.slot;
            node_[local] = found.node;
            // A parent has a smaller index, or stands on the sire's side:
            // its local index is set.
            const std::array<int, 2> parents{table[found.parentSlot[0]].local, table[found.parentSlot[1]].local};
            parent_[local] = parents;
            if constexpr (sireSide) {
                coefficient_[local] = found.coefficient;
                double variance = 1.0;
                for (const int parent : parents) {
                    if (parent >= 0) variance -= 0.25 * (1.0 + coefficient_[std::size_t(parent)]);
                }
                variance_[local] = variance;
            }
        }
        locals_ = all;
        found_ = 0;
    }

    // The nodes found into index order (`order_`: each node's index above
    // its place in the list). A comparison sort of the thousands of a large
    // pedigree's pass cost as much as the walk; the digits of the indices
    // sort them in a few passes.
    void sortFound()
    {
        if (order_.size() < found_) {
            order_.resize(2 * found_);
            sorted_.resize(2 * found_);
        }
        quint64* order = order_.data();
        for (std::size_t i = 0; i < found_; ++i) order[i] = (quint64(quint32(foundList_[i].node)) << 32) | i;
        if (found_ < 256) {
            std::sort(order, order + found_);
            return;
        }
        switch (digitPasses_) {
        case 1: sortByDigits<1>(); break;
        case 2: sortByDigits<2>(); break;
        default: sortByDigits<3>(); break;
        }
    }
    template <unsigned passes>
    void sortByDigits()
    {
        // The counts of every digit in one read of the keys.
        const std::size_t buckets = std::size_t(1) << digitBits_;
        const unsigned bits = digitBits_;
        count_.assign(buckets * passes, 0);
        std::uint32_t* const count = count_.data();
        quint64* order = order_.data();
        for (std::size_t i = 0; i < found_; ++i) {
            const auto node = quint32(order[i] >> 32);
            for (unsigned pass = 0; pass < passes; ++pass) ++count[pass * buckets + ((node >> (pass * bits)) & (buckets - 1))];
        }
        quint64* sorted = sorted_.data();
        for (unsigned pass = 0; pass < passes; ++pass) {
            std::uint32_t* const start = count + pass * buckets;
            std::uint32_t next = 0;
            for (std::size_t b = 0; b < buckets; ++b) next += std::exchange(start[b], next);
            const unsigned shift = 32 + pass * bits;
            for (std::size_t i = 0; i < found_; ++i) sorted[start[std::size_t(order[i] >> shift) & (buckets - 1)]++] = order[i];
            std::swap(order, sorted);
        }
        if (order != order_.data()) std::copy(order, order + found_, order_.data());
    }

    const PedigreeGraph& graph_;
    std::vector<Animal>& animals_;
    struct Mating {
        int child;
        int dam;
        std::size_t lane;  // the sire's
    };
    std::vector<Mating> matings_;
    unsigned digitBits_ = 0;
    unsigned digitPasses_ = 0;  // at most 3: indices have 31 bits
    std::vector<std::uint32_t> count_;
    std::vector<quint64> order_;
    std::vector<quint64> sorted_;
    std::vector<Slot> table_;
    std::size_t mask_ = 0;
    unsigned shift_ = 0;
    bool tableMoved_ = false;  // since the sire's side was gathered
    // The nodes found in this walk, with their slots and their parents'
    // (noted so that the numbering looks nothing up again).
    // The parents' slots and the coefficient are set when the walk comes
    // to the node.
    struct Found {
        int node;
        quint32 slot;
        std::array<quint32, 2> parentSlot;
        double coefficient;  // the sire's side
    };
    std::vector<Found> foundList_;
    std::size_t found_ = 0;
    // The sire who went alone in the last pass, whose side is kept (-1:
    // none), and the count of its nodes.
    int keptSire_ = -1;
    std::size_t sireSide_ = 0;
    // By local index, `locals_` of them:
    std::size_t locals_ = 0;
    std::vector<int> node_;
    std::vector<quint32> slot_;
    std::vector<std::array<int, 2>> parent_;
    std::vector<double> coefficient_;  // the sire's side
    std::vector<double> variance_;     // the sire's side
    std::vector<double> values_;       // the lanes side by side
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
