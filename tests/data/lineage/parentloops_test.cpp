#include "data/lineage/parentloops.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using lineage::ParentLoops;
using Side = ParentLoops::Side;

struct Stored {
    qint64 id;
    std::optional<qint64> sire, dam;
};
struct NewLink {
    qint64 child;
    Side side;
    qint64 parent;
};
struct LoopCase {
    const char* what;
    std::vector<Stored> stored;
    std::vector<NewLink> links;
    std::vector<size_t> refused;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.what; }

class ParentLoopsCases : public ::testing::TestWithParam<LoopCase> {};

TEST_P(ParentLoopsCases, RefuseOnlyTheLinksThatCloseALoop)
{
    const LoopCase& c = GetParam();
    ParentLoops loops;
    for (const Stored& row : c.stored) loops.addRow(row.id, row.sire, row.dam);
    loops.finish();
    std::vector<ParentLoops::Link> links;
    for (const NewLink& link : c.links) {
        loops.set(link.child, link.side, link.parent);
        links.push_back({link.child, link.side});
    }
    EXPECT_EQ(loops.refuseLoops(links), c.refused);
    // What was kept closes no loop: taken again, nothing more is refused.
    std::vector<ParentLoops::Link> kept;
    for (size_t at = 0; at < links.size(); ++at)
        if (std::find(c.refused.begin(), c.refused.end(), at) == c.refused.end()) kept.push_back(links[at]);
    EXPECT_TRUE(loops.refuseLoops(kept).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParentLoopsCases,
    ::testing::Values(
        LoopCase{"a link closing a loop through stored links",
                 {{1, {}, {}}, {2, 1, {}}, {3, {}, 2}},
                 {{1, Side::Dam, 3}},
                 {0}},
        LoopCase{"a link to an animal of a stored loop, closing none",
                 {{1, 2, {}}, {2, 1, {}}, {3, {}, {}}},
                 {{3, Side::Sire, 1}},
                 {}},
        LoopCase{"both links of a pair naming each other: the second refused",
                 {{1, {}, {}}, {2, {}, {}}},
                 {{1, Side::Sire, 2}, {2, Side::Sire, 1}},
                 {1}},
        LoopCase{"two loops sharing an animal",
                 {{1, {}, {}}, {2, {}, {}}, {3, {}, {}}},
                 {{1, Side::Sire, 2}, {2, Side::Sire, 1}, {1, Side::Dam, 3}, {3, Side::Dam, 1}},
                 {1, 3}},
        LoopCase{"a parent that is no row", {{1, {}, {}}}, {{1, Side::Sire, 9}}, {}},
        LoopCase{"a child that is no row", {{1, {}, {}}}, {{9, Side::Sire, 9}}, {}},
        LoopCase{"itself as both parents", {{1, {}, {}}}, {{1, Side::Sire, 1}, {1, Side::Dam, 1}}, {0, 1}}),
                         caseNames::Printed{});

// Generations deeper than any call stack would hold: one link at the root
// closes the loop through all of them.
TEST(ParentLoops, WalksALineOfAHundredThousandGenerations)
{
    constexpr qint64 generations = 100000;
    for (const bool closes : {true, false}) {
        ParentLoops loops;
        loops.addRow(1, {}, {});
        for (qint64 id = 2; id <= generations; ++id) loops.addRow(id, id - 1, {});
        loops.addRow(generations + 1, {}, {});
        loops.finish();
        const qint64 parent = closes ? generations : generations + 1;
        loops.set(1, Side::Sire, parent);
        const ParentLoops::Link links[] = {{1, Side::Sire}};
        EXPECT_EQ(loops.refuseLoops(links), closes ? std::vector<size_t>{0} : std::vector<size_t>{}) << closes;
    }
}

} // namespace
