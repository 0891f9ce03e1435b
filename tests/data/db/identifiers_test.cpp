#include "data/db/database.h"
#include "data/db/identifiers.h"

#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Identifiers, QuoteDoublesInnerQuotes)
{
    struct Case {
        QString name;
        QString quoted;
    };
    const std::vector<Case> cases{
        {QStringLiteral("tree"), QStringLiteral("\"tree\"")},
        {QStringLiteral("my table"), QStringLiteral("\"my table\"")},
        {QStringLiteral("a\"b"), QStringLiteral("\"a\"\"b\"")},
        {QStringLiteral("x\"; DROP TABLE tree; --"), QStringLiteral("\"x\"\"; DROP TABLE tree; --\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(identifiers::quote(c.name), c.quoted);
    }
}

TEST(Identifiers, TablesAndColumnsPassOnlyWhenRealAndComeBackInTheFilesSpelling)
{
    TestDatabase db;
    struct Case {
        QString table;
        QString column;
        std::optional<QString> expected;  // the spelling of the file
        bool tableOnly = false;
    };
    const std::vector<Case> cases{
        {QStringLiteral("soldstock"), {}, QStringLiteral("soldstock"), true},
        {QStringLiteral("soldStock"), {}, QStringLiteral("soldstock"), true},
        {QStringLiteral("PRODUCTINFO"), {}, QStringLiteral("productInfo"), true},
        {QStringLiteral("nosuchtable"), {}, std::nullopt, true},
        {QString(), {}, std::nullopt, true},
        {QStringLiteral("tree; DROP TABLE tree"), {}, std::nullopt, true},
        {QStringLiteral("tree"), QStringLiteral("customField4"), QStringLiteral("customfield4")},
        {QStringLiteral("TREE"), QStringLiteral("DATEADDED"), QStringLiteral("DateAdded")},
        {QStringLiteral("soldStock"), QStringLiteral("price"), QStringLiteral("Price")},
        {QStringLiteral("tree"), QStringLiteral("nosuchcolumn"), std::nullopt},
        {QStringLiteral("nosuchtable"), QStringLiteral("id"), std::nullopt},
        {QStringLiteral("tree"), QStringLiteral("name\" FROM tree --"), std::nullopt},
        {QStringLiteral("tree"), QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table + QLatin1Char('.') + c.column).toStdString());
        if (c.tableOnly) {
            EXPECT_EQ(identifiers::realTable(db.connection(), c.table), c.expected);
            EXPECT_EQ(identifiers::quotedTable(db.connection(), c.table),
                      c.expected ? std::optional(identifiers::quote(*c.expected)) : std::nullopt);
        } else {
            EXPECT_EQ(identifiers::realColumn(db.connection(), c.table, c.column), c.expected);
            EXPECT_EQ(identifiers::quotedColumn(db.connection(), c.table, c.column),
                      c.expected ? std::optional(identifiers::quote(*c.expected)) : std::nullopt);
        }
    }
}

TEST(Identifiers, ListsTheColumnsOfATableInOrder)
{
    TestDatabase db;
    EXPECT_EQ(identifiers::tableColumns(db.connection(), QStringLiteral("Purchases")),
              QStringList({QStringLiteral("id"), QStringLiteral("nameId"), QStringLiteral("motherId"),
                           QStringLiteral("fatherId"), QStringLiteral("Offspring"), QStringLiteral("DatePurchased"),
                           QStringLiteral("purchasedFrom"), QStringLiteral("Notes"), QStringLiteral("Price")}));
    EXPECT_TRUE(identifiers::tableColumns(db.connection(), QStringLiteral("nosuchtable")).isEmpty());
}

TEST(Identifiers, NothingPassesWithoutAnOpenConnection)
{
    db::Connection closed;
    EXPECT_EQ(identifiers::realTable(closed, QStringLiteral("tree")), std::nullopt);
    EXPECT_EQ(identifiers::realColumn(closed, QStringLiteral("tree"), QStringLiteral("name")), std::nullopt);
}

TEST(Identifiers, FindNameFoldsOnlyAsciiLetters)
{
    const QStringList names{QStringLiteral("Price"), QStringLiteral("Größe")};
    EXPECT_EQ(identifiers::findName(names, QStringLiteral("PRICE")), QStringLiteral("Price"));
    EXPECT_EQ(identifiers::findName(names, QStringLiteral("grÖsse")), std::nullopt);
    EXPECT_EQ(identifiers::findName(names, QStringLiteral("GRößE")), QStringLiteral("Größe"));
    EXPECT_EQ(identifiers::findName(names, QStringLiteral("GRÖßE")), std::nullopt);
}

}  // namespace
