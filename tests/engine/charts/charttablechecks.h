#pragma once
// Checks shared by the tests of the charts' design tables.

#include "engine/charts/chartitems.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <span>

namespace chartChecks {

// "lblCavy(3)", "lblName".
inline QString member(charts::Family family, int index)
{
    const QString name = QString::fromLatin1(charts::familyName(family));
    return index == charts::singleIndex ? name : name + QStringLiteral("(%1)").arg(index);
}

struct FamilyCounts {
    int boxes;
    int brackets;
    int headings;
};

// The runs expand to the table's order, every member exactly once, with
// this many boxes, brackets and headings and the two custom texts.
inline void expectRunsMakeTheTable(std::span<const charts::ItemSpec> items, std::span<const charts::OrderSpan> order,
                                   const FamilyCounts& expected)
{
    const auto expanded = charts::expandOrder(order);
    ASSERT_EQ(expanded.size(), items.size());
    std::map<charts::Family, int> counts;
    QStringList seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(expanded[i].first, items[i].family) << i;
        EXPECT_EQ(expanded[i].second, items[i].index) << i;
        ++counts[items[i].family];
        seen << member(items[i].family, items[i].index);
    }
    EXPECT_EQ(seen.removeDuplicates(), 0);
    EXPECT_EQ(counts[charts::Family::Box], expected.boxes);
    EXPECT_EQ(counts[charts::Family::Bracket], expected.brackets);
    EXPECT_EQ(counts[charts::Family::Heading], expected.headings);
    EXPECT_EQ(counts[charts::Family::CustomDetails], 2);
}

} // namespace chartChecks
