#include "data/lineage/parentloops.h"

#include <algorithm>
#include <limits>

namespace lineage {

void ParentLoops::addRow(qint64 id, std::optional<qint64> sire, std::optional<qint64> dam)
{
    pending_.push_back({id, sire, dam});
}

void ParentLoops::finish()
{
    qint64 lowest = std::numeric_limits<qint64>::max();
    qint64 highest = std::numeric_limits<qint64>::min();
    for (const Pending& row : pending_) {
        lowest = std::min(lowest, row.id);
        highest = std::max(highest, row.id);
    }
    // Row ids are the table's primary key: each row is a node of its own.
    index_.prepare(lowest, highest, pending_.size());
    for (size_t at = 0; at < pending_.size(); ++at) index_.insert(pending_[at].id, static_cast<int>(at));
    parents_.assign(pending_.size(), {-1, -1});
    for (size_t at = 0; at < pending_.size(); ++at) parents_[at] = {node(pending_[at].sire), node(pending_[at].dam)};
    seen_.assign(pending_.size(), 0);
    pending_ = {};
}

int ParentLoops::node(std::optional<qint64> id) const
{
    return id && !parents_.empty() ? index_.find(*id) : -1;
}

void ParentLoops::set(qint64 child, Side side, std::optional<qint64> parent)
{
    const int at = node(child);
    if (at >= 0) parents_[static_cast<size_t>(at)][static_cast<size_t>(side)] = node(parent);
}

// The strongly connected groups of the graph (Tarjan's method, without
// recursion: a pedigree can be thousands of generations deep when its
// links are wrong). Two nodes share a group only when each is the other's
// ancestor, so every loop lies within one group.
std::vector<int> ParentLoops::loopGroups() const
{
    const int count = static_cast<int>(parents_.size());
    std::vector<int> order(static_cast<size_t>(count), -1);
    std::vector<int> low(static_cast<size_t>(count), 0);
    std::vector<int> group(static_cast<size_t>(count), -1);
    std::vector<char> open(static_cast<size_t>(count), 0);
    std::vector<int> stack;
    struct Frame {
        int node;
        int next; // the parent side to look at next
    };
    std::vector<Frame> calls;
    int counter = 0;
    int groups = 0;
    const auto enter = [&](int node) {
        order[static_cast<size_t>(node)] = low[static_cast<size_t>(node)] = counter++;
        stack.push_back(node);
        open[static_cast<size_t>(node)] = 1;
        calls.push_back({node, 0});
    };
    for (int root = 0; root < count; ++root) {
        if (order[static_cast<size_t>(root)] >= 0) continue;
        enter(root);
        while (!calls.empty()) {
            const int node = calls.back().node;
            const size_t at = static_cast<size_t>(node);
            if (calls.back().next < 2) {
                const int parent = parents_[at][static_cast<size_t>(calls.back().next++)];
                if (parent < 0) continue;
                if (order[static_cast<size_t>(parent)] < 0) enter(parent);
                else if (open[static_cast<size_t>(parent)]) low[at] = std::min(low[at], order[static_cast<size_t>(parent)]);
                continue;
            }
            calls.pop_back();
            if (!calls.empty()) {
                const size_t below = static_cast<size_t>(calls.back().node);
                low[below] = std::min(low[below], low[at]);
            }
            if (low[at] != order[at]) continue;
            int member = -1;
            do {
                member = stack.back();
                stack.pop_back();
                open[static_cast<size_t>(member)] = 0;
                group[static_cast<size_t>(member)] = groups;
            } while (member != node);
            ++groups;
        }
    }
    return group;
}

// Whether `target` is `from` or one of its ancestors, walking only the
// nodes of the target's group (a path back to the target never leaves it).
bool ParentLoops::reaches(int from, int target, const std::vector<int>& groups)
{
    const int group = groups[static_cast<size_t>(target)];
    ++walk_;
    std::vector<int> toVisit{from};
    seen_[static_cast<size_t>(from)] = walk_;
    while (!toVisit.empty()) {
        const int node = toVisit.back();
        toVisit.pop_back();
        if (node == target) return true;
        for (const int parent : parents_[static_cast<size_t>(node)]) {
            if (parent < 0 || groups[static_cast<size_t>(parent)] != group) continue;
            if (seen_[static_cast<size_t>(parent)] == walk_) continue;
            seen_[static_cast<size_t>(parent)] = walk_;
            toVisit.push_back(parent);
        }
    }
    return false;
}

std::vector<size_t> ParentLoops::refuseLoops(std::span<const Link> links)
{
    if (links.empty() || parents_.empty()) return {};
    const std::vector<int> groups = loopGroups();
    // The links that lie on a loop of the graph as it stands, taken out
    // first and then put back in their order while they close none.
    struct Suspect {
        size_t position;
        int child;
        size_t side;
        int parent;
    };
    std::vector<Suspect> suspects;
    for (size_t position = 0; position < links.size(); ++position) {
        const int child = node(links[position].child);
        if (child < 0) continue;
        const size_t side = static_cast<size_t>(links[position].side);
        const int parent = parents_[static_cast<size_t>(child)][side];
        if (parent < 0 || groups[static_cast<size_t>(parent)] != groups[static_cast<size_t>(child)]) continue;
        suspects.push_back({position, child, side, parent});
    }
    for (const Suspect& suspect : suspects) parents_[static_cast<size_t>(suspect.child)][suspect.side] = -1;
    std::vector<size_t> refused;
    for (const Suspect& suspect : suspects) {
        if (reaches(suspect.parent, suspect.child, groups)) {
            refused.push_back(suspect.position);
            continue;
        }
        parents_[static_cast<size_t>(suspect.child)][suspect.side] = suspect.parent;
    }
    return refused;
}

} // namespace lineage
