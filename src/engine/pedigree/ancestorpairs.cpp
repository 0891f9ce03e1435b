#include "engine/pedigree/ancestorpairs.h"

#include <algorithm>
#include <array>

namespace ancestorPairs {
namespace {

// The position of the child whose parent stands at `position`; -1 for 0.
qint64 childOf(qint64 position)
{
    if (position % 2 == 0) --position;
    return position >= 0 ? position / 2 : -1;
}

// The entries on the line from a position down to the sire (position 1) or
// the dam (position 2), the position itself left out; at most ten.
struct Line {
    std::array<int, 12> entries{};
    int size = 0;
    bool contains(int entry) const
    {
        return std::find(entries.begin(), entries.begin() + size, entry) != entries.begin() + size;
    }
};

Line lineBelow(const AncestorArray& array, qint64 position)
{
    Line line;
    for (qint64 p = position; p > 2 && line.size < int(line.entries.size());) {
        p = childOf(p);
        line.entries[static_cast<std::size_t>(line.size++)] = array.at(p);
    }
    return line;
}

// The lines from the sire up to the ancestor and from the dam up to it meet
// only in it.
bool meetOnlyIn(int ancestor, const Line& sireLine, const Line& damLine)
{
    for (int i = 0; i < sireLine.size; ++i) {
        const int entry = sireLine.entries[static_cast<std::size_t>(i)];
        if (entry == ancestor || damLine.contains(entry)) return false;
    }
    return !damLine.contains(ancestor);
}

} // namespace

bool onSireSide(qint64 position)
{
    if (position <= 0) return true;
    qint64 generation = 0;
    for (qint64 p = position + 1; p > 1; p >>= 1) ++generation;
    const qint64 first = (qint64(1) << generation) - 1;
    return position < first + (qint64(1) << (generation - 1));
}

AncestorArray::AncestorArray(const PedigreeGraph& graph, const QString& subject, const QString& sire,
                             const QString& dam, qint64 last)
    : graph_(graph), last_(std::clamp<qint64>(last, 2, 2046))
{
    entries_.assign(static_cast<std::size_t>(last_ + 1), none);
    if (!subject.isEmpty()) {
        const int self = entryOf(subject);
        entries_[0] = self;
        entries_[1] = isNode(self) ? graph_.sire(self) : none;
        entries_[2] = isNode(self) ? graph_.dam(self) : none;
    } else {
        entries_[1] = entryOf(sire);
        entries_[2] = entryOf(dam);
    }
    for (qint64 i = 1; 2 * i + 1 <= last_; ++i) {
        const int entry = at(i);
        // A stand-in has no recorded parents.
        if (!isNode(entry)) continue;
        const int up = graph_.sire(entry);
        const int low = graph_.dam(entry);
        if (up == none && low == none) continue;
        entries_[static_cast<std::size_t>(2 * i + 1)] = up;
        entries_[static_cast<std::size_t>(2 * i + 2)] = low;
    }
}

int AncestorArray::entryOf(const QString& id)
{
    if (id.isEmpty()) return none;
    const int node = graph_.indexOf(id);
    if (node >= 0) return node;
    const auto known = std::find(strangers_.begin(), strangers_.end(), id);
    if (known != strangers_.end()) return graph_.size() + static_cast<int>(known - strangers_.begin());
    strangers_.push_back(id);
    return graph_.size() + static_cast<int>(strangers_.size()) - 1;
}

QString AncestorArray::idOf(int entry) const
{
    if (entry == none) return {};
    if (isNode(entry)) return graph_.id(entry);
    return strangers_[static_cast<std::size_t>(entry - graph_.size())];
}

bool AncestorArray::isUnknown(int entry) const
{
    if (entry == none) return true;
    // A number is never the word.
    if (isNode(entry) && graph_.idNumber(entry)) return false;
    return idOf(entry).compare(QLatin1String("Unknown"), Qt::CaseInsensitive) == 0;
}

std::vector<Pair> commonAncestors(const AncestorArray& array, bool prune)
{
    // Generation g holds positions 2^g - 1 to 2^(g+1) - 2, the first half on
    // the sire's side; position 0 counts to the sire's side.
    std::vector<std::pair<qint64, qint64>> sireRanges{{0, 0}};
    std::vector<std::pair<qint64, qint64>> damRanges;
    for (qint64 first = 1, width = 2; first <= array.last(); first += width, width *= 2) {
        sireRanges.emplace_back(first, std::min(first + width / 2 - 1, array.last()));
        if (first + width / 2 <= array.last())
            damRanges.emplace_back(first + width / 2, std::min(first + width - 1, array.last()));
    }
    // The dam's side by entry, each entry's positions ascending, with the
    // line below each position.
    std::vector<std::pair<int, qint64>> damSide;
    for (const auto& [from, to] : damRanges)
        for (qint64 d = from; d <= to; ++d)
            if (array.at(d) != none) damSide.emplace_back(array.at(d), d);
    std::sort(damSide.begin(), damSide.end());
    std::vector<Line> damLines(prune ? static_cast<std::size_t>(array.last() + 1) : 0);
    std::vector<char> damLineMade(damLines.size(), 0);

    std::vector<Pair> pairs;
    for (const auto& [from, to] : sireRanges) {
        for (qint64 s = from; s <= to; ++s) {
            const int ancestor = array.at(s);
            if (ancestor == none) continue;
            auto match = std::lower_bound(damSide.begin(), damSide.end(), std::pair<int, qint64>(ancestor, -1));
            if (match == damSide.end() || match->first != ancestor || array.isUnknown(ancestor)) continue;
            const Line sireLine = prune ? lineBelow(array, s) : Line{};
            for (; match != damSide.end() && match->first == ancestor; ++match) {
                const qint64 d = match->second;
                if (prune) {
                    const auto at = static_cast<std::size_t>(d);
                    if (!damLineMade[at]) {
                        damLines[at] = lineBelow(array, d);
                        damLineMade[at] = 1;
                    }
                    if (!meetOnlyIn(ancestor, sireLine, damLines[at])) continue;
                }
                pairs.push_back({ancestor, s, d});
            }
        }
    }
    return pairs;
}

} // namespace ancestorPairs
