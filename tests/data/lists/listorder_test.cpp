// Rows put in their list order in place: each ends where the order puts it,
// whatever cycles the order makes.
#include "data/lists/listorder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ListOrder, EachRowEndsWhereTheOrderPutsIt)
{
    const struct {
        const char* what;
        std::vector<int> order;
    } cases[] = {
        {"no rows", {}},
        {"one row", {0}},
        {"as read", {0, 1, 2, 3}},
        {"reversed", {3, 2, 1, 0}},
        {"one cycle through all", {1, 2, 3, 0}},
        {"two cycles and a row in place", {2, 0, 1, 3, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        for (size_t i = 0; i < c.order.size(); ++i) rows << QString::number(i);
        std::vector<QString> ordered(rows.begin(), rows.end());
        lists::putInOrder(ordered, c.order);
        QStringList expected;
        for (const int from : c.order) expected << rows.at(from);
        EXPECT_EQ(QStringList(ordered.begin(), ordered.end()), expected);
    }
}

TEST(ListOrder, RowsThatOnlyMoveAreMovedNotCopied)
{
    std::vector<std::unique_ptr<int>> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(std::make_unique<int>(i));
    lists::putInOrder(rows, {4, 0, 3, 1, 2});
    std::vector<int> values;
    for (const auto& row : rows) values.push_back(*row);
    EXPECT_EQ(values, (std::vector<int>{4, 0, 3, 1, 2}));
}

} // namespace
