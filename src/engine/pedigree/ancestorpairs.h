#pragma once
// The ten-generation ancestor array of a subject (or of a planned mating) on
// the pedigree graph's nodes, and the pairs of its positions, one on the
// sire's side and one on the dam's, that hold the same animal. Matching nodes
// instead of id texts keeps the search of a test mating to whole numbers.
//
// Positions are those of the array filled with the sire on top: the subject
// at 0, its sire at 1 and dam at 2, the parents of position p at 2p + 1 and
// 2p + 2. Position 0 and the first half of every generation are the sire's
// side.

#include "data/lineage/pedigreegraph.h"

#include <QString>

#include <vector>

namespace ancestorPairs {

// One entry of the array: a node of the graph, a stand-in for an id the
// graph does not know (numbered from the graph's size on), or none.
constexpr int none = -1;

class AncestorArray {
public:
    // The array of `subject` from its recorded parents, or with `subject`
    // empty, of a planned mating of `sire` and `dam` (ids as stored), filled
    // up to position `last` (at most 2046).
    AncestorArray(const PedigreeGraph& graph, const QString& subject, const QString& sire, const QString& dam,
                  qint64 last);

    qint64 last() const { return last_; }
    int at(qint64 position) const { return entries_[static_cast<std::size_t>(position)]; }
    // The id text of an entry; empty for none.
    QString idOf(int entry) const;
    // Whether an entry is a real node of the graph.
    bool isNode(int entry) const { return entry >= 0 && entry < graph_.size(); }
    // Entries that never count as a common ancestor: none, and "Unknown".
    bool isUnknown(int entry) const;
    // One more than the highest entry: the room a table by entry needs.
    int entryCount() const { return graph_.size() + static_cast<int>(strangers_.size()); }
    const PedigreeGraph& graph() const { return graph_; }

private:
    int entryOf(const QString& id);

    const PedigreeGraph& graph_;
    std::vector<int> entries_;
    std::vector<QString> strangers_;  // ids of the stand-ins, in order
    qint64 last_ = 0;
};

// Whether a position lies on the sire's side.
bool onSireSide(qint64 position);

struct Pair {
    int ancestor = none;
    qint64 sirePosition = 0;
    qint64 damPosition = 0;
};

// Every pair of a sire-side and a dam-side position holding the same
// ancestor ("Unknown" left out), by sire position, then dam position. With
// `prune`, only the paths of Wright's coefficient: the pairs whose lines
// down to the sire and to the dam share no animal but the ancestor.
std::vector<Pair> commonAncestors(const AncestorArray& array, bool prune);

} // namespace ancestorPairs
