#include "engine/exchange/duplicateremoval.h"

#include "support/testdatabase.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

namespace {

struct RemovalCase {
    const char* description;
    std::vector<std::pair<const char*, const char*>> before; // rows there before
    std::vector<std::pair<const char*, const char*>> added;  // rows of the run
    QStringList kept;                                         // "prefix|name" in id order
};

class DuplicateRemoval : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(DuplicateRemoval, KeepsTheRightRows)
{
    const RemovalCase& c = GetParam();
    TestDatabase herd;
    const auto add = [&herd](const std::pair<const char*, const char*>& row) {
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"),
                              {QString::fromUtf8(row.first), QString::fromUtf8(row.second)}));
    };
    for (const auto& row : c.before) add(row);
    const qint64 mark = static_cast<qint64>(c.before.size());
    for (const auto& row : c.added) add(row);

    const exchange::RemovalResult result = exchange::removeTableDuplicates(
        herd.connection(), QStringLiteral("tree"), {QStringLiteral("prefix"), QStringLiteral("name")}, mark);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    db::Statement rows = herd.connection().prepare(QStringLiteral("SELECT prefix || '|' || name FROM tree ORDER BY id"));
    QStringList kept;
    while (rows.step() == db::Statement::Step::Row) kept << rows.text(0);
    EXPECT_EQ(kept, c.kept) << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateRemoval,
    ::testing::Values(
        RemovalCase{"split differently", {}, {{"Van", "Der Berg"}, {"Van Der", "Berg"}}, {"Van|Der Berg", "Van Der|Berg"}},
        RemovalCase{"case only", {}, {{"Ch", "Bella"}, {"Ch", "BELLA"}}, {"Ch|Bella"}},
        RemovalCase{"repeats an older row", {{"Ch", "Bella"}}, {{"ch", "bella"}}, {"Ch|Bella"}},
        RemovalCase{"both older", {{"Ch", "Bella"}, {"Ch", "Bella"}}, {}, {"Ch|Bella", "Ch|Bella"}},
        RemovalCase{"distinct", {{"", "Rex"}}, {{"", "Dot"}}, {"|Rex", "|Dot"}}),
                         caseNames::ByField<&RemovalCase::description>{});

} // namespace

namespace {

// Pictures whose bytes are not text: two that differ only in bytes that read
// as the same replacement character are two pictures; the same bytes again
// are a repeat.
TEST(DuplicatePictures, PicturesCompareByTheirBytes)
{
    TestDatabase herd;
    const QByteArray first("\x89PNG\x80\x01", 6);
    const QByteArray second("\x89PNG\x81\x01", 6);
    for (const QByteArray& picture : {first, second, first})
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO pictures (name, pic0) VALUES ('Ch Bella', ?)"), {picture}));
    const exchange::RemovalResult result = exchange::removeTableDuplicates(
        herd.connection(), QStringLiteral("pictures"), {QStringLiteral("name"), QStringLiteral("pic0")}, 0);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    db::Statement rows = herd.connection().prepare(QStringLiteral("SELECT id FROM pictures ORDER BY id"));
    QStringList kept;
    while (rows.step() == db::Statement::Step::Row) kept << rows.text(0);
    EXPECT_EQ(kept, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

} // namespace
