#pragma once
// The passes of the run over all records that compute the coefficients of
// the offspring of a few sires at once (see engine/pedigree/kinship.h for
// the method).

#include "data/lineage/pedigreegraph.h"
#include "engine/pedigree/kinship.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace pedigree {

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

} // namespace pedigree
