#pragma once
// The parent links of table `tree` held while links by name are added, so
// that a link which would make an animal its own ancestor (itself as its
// parent, two animals naming each other, any longer loop) is refused instead
// of written. The stored graph is walked once (its loops found in linear
// time); only links inside a loop are then taken one by one, each checked
// against the links taken before it, so that the first links of a loop stay
// and the one that would close it is the one refused.

#include "data/lineage/idindex.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace lineage {

class ParentLoops {
public:
    enum class Side { Sire = 0, Dam = 1 };

    // An animal of the table and its stored parents (none: empty, or a text
    // that is no row id). Every row is added before finish().
    void addRow(qint64 id, std::optional<qint64> sire, std::optional<qint64> dam);
    void finish();

    // Sets the child's link as a relink is about to write it; none empties
    // it. A child or parent that is no row of the table links nothing.
    void set(qint64 child, Side side, std::optional<qint64> parent);

    struct Link {
        qint64 child;
        Side side;
    };
    // Of `links` (already set, in the order they are taken), the positions
    // of those that would make an animal its own ancestor, given the stored
    // links and the links before them; each of those is emptied again.
    std::vector<size_t> refuseLoops(std::span<const Link> links);

private:
    int node(std::optional<qint64> id) const;
    std::vector<int> loopGroups() const;
    bool reaches(int from, int target, const std::vector<int>& groups);

    struct Pending {
        qint64 id;
        std::optional<qint64> sire, dam;
    };
    std::vector<Pending> pending_;
    ids::NumberIndex index_;
    std::vector<std::array<int, 2>> parents_; // by node; -1 for none
    std::vector<unsigned> seen_;              // the walk that last met each node
    unsigned walk_ = 0;
};

} // namespace lineage
