// Names equal with letter case ignored, found through the index by name:
// the same rows as lowering every name of the herd.

#include "data/caseblindname.h"

#include "data/database.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using caseBlindName::Beginning;

TEST(CaseBlindNameBeginnings, VaryEveryLetterWithinTheLimit)
{
    struct Case {
        const char* title;
        QString lowered;
        int limit;
        std::optional<std::vector<Beginning>> expected;  // in any order
    };
    const std::vector<Case> cases{
        {"each letter in both cases", "ab", 64,
         std::vector<Beginning>{{"ab", true}, {"aB", true}, {"Ab", true}, {"AB", true}}},
        {"the Kelvin sign lowers to k", "k1", 64,
         std::vector<Beginning>{{"k1", true}, {"K1", true}, {QStringLiteral("\u212a1"), true}}},
        {"one letter lowers to two characters", QStringLiteral("i\u0307"), 64,
         std::vector<Beginning>{{QStringLiteral("i\u0307"), true},
                                {QStringLiteral("I\u0307"), true},
                                {QStringLiteral("\u0130"), true}}},
        {"beyond ASCII", QStringLiteral("\u00e9"), 64,
         std::vector<Beginning>{{QStringLiteral("\u00e9"), true}, {QStringLiteral("\u00c9"), true}}},
        {"signs and digits have one case", "1 `-", 64, std::vector<Beginning>{{"1 `-", true}}},
        {"no text lowers to a capital", "A", 64, std::vector<Beginning>{}},
        {"the empty name", "", 64, std::vector<Beginning>{{"", true}}},
        {"the limit stops the variation", "abcd", 4,
         std::vector<Beginning>{{"ab", false}, {"aB", false}, {"Ab", false}, {"AB", false}}},
        {"bytes that are no text", QStringLiteral("a\ufffd"), 64, std::nullopt},
    };
    const auto sorted = [](std::vector<Beginning> list) {
        std::sort(list.begin(), list.end(), [](const Beginning& a, const Beginning& b) { return a.text < b.text; });
        return list;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::optional<std::vector<Beginning>> found = caseBlindName::beginnings(c.lowered, c.limit);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(sorted(*found), sorted(*c.expected));
        }
    }
}

// Names that trip up a look-up by variants: letter case in several
// alphabets, characters that lower to another alphabet's letter or to two
// characters, apostrophes in stored form, the LIKE wildcards (no wildcard
// here), equal names, names longer than the variants reach, and names that
// are empty, NULL or stored as a blob.
class CaseBlindNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<QVariant> names{
            "Dawn", "DAWN", "dawn", "Dawn", "Dawns", "Daw", QStringLiteral("\u00c9lodie"),
            QStringLiteral("\u00e9LODIE"), "Elodie", "O`Hara", "o`hara", "O'Hara", "100-chr37-", "a_b", "A_B", "axb",
            "Kate",
            QStringLiteral("\u212aate"), QStringLiteral("\u0130pek"), QStringLiteral("i\u0307pek"), "ipek", "IPEK",
            QStringLiteral("Stra\u00dfe"), "STRASSE", QStringLiteral("\u03a3\u039f\u03a6\u0399\u0391"),
            QStringLiteral("\u03c3\u03bf\u03c6\u03b9\u03b1"), "Abcdefghijklmnopqrstuvwxyz Long",
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ LONG", "abcdefghijklmnopqrstuvwxyz longer", "", QVariant(),
            QStringLiteral("\U00010400x"), QStringLiteral("\U00010428X"), "Zed ", "zed"};
        for (const QVariant& name : names) db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {name});
        db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (x'6441574e')"));  // "dAWN" as a blob
    }

    std::vector<qint64> ids(const QString& sql, const QVariantList& values)
    {
        std::vector<qint64> found;
        db::Statement query = db_.connection().prepare(sql);
        EXPECT_TRUE(query.isValid()) << db_.connection().lastError().toStdString();
        EXPECT_TRUE(query.bindAll(values));
        while (query.step() == db::Statement::Step::Row) found.push_back(query.integer(0));
        return found;
    }

    PublicVarGuard guard_;
    TestDatabase db_;
};

TEST_F(CaseBlindNameTest, SelectsTheRowsOfLoweringEveryName)
{
    struct Case {
        QString storedName;
        std::size_t matches;  // how many rows lowering every name finds
    };
    const std::vector<Case> cases{
        {"dawn", 5},   {"DaWn", 5},      {"Daw", 1},       {QStringLiteral("\u00c9LODIE"), 2},
        {"elodie", 1}, {"O`HARA", 2},    {"a_b", 2},       {"A%B", 0},
        {"KATE", 2},   {"ipek", 2},      {QStringLiteral("\u0130PEK"), 2},
        {QStringLiteral("i\u0307PEK"), 2},                 {QStringLiteral("stra\u00dfe"), 1},
        {QStringLiteral("\u03c3\u03bf\u03c6\u03b9\u03b1"), 2},
        {"abcdefghijklmnopqrstuvwxyz long", 2},            {"", 1},
        {QStringLiteral("\U00010428x"), 2},                {"zed", 1},
        {"Zed ", 1},   {"nobody", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedName.toStdString());
        const std::vector<qint64> everyName =
            ids(QStringLiteral("SELECT id FROM tree WHERE lower(name) = lower(?) ORDER BY id"), {c.storedName});
        EXPECT_EQ(everyName.size(), c.matches);
        const dataConnect::Condition sameName = caseBlindName::sameName(db_.connection(), c.storedName);
        EXPECT_NE(sameName.text, QStringLiteral("lower(name) = lower(?)")) << "read through the index";
        EXPECT_EQ(ids(QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY id").arg(sameName.text), sameName.values),
                  everyName);
    }
}

TEST_F(CaseBlindNameTest, AFileWithoutTheIndexByNameLowersEveryName)
{
    db_.exec(QStringLiteral("DROP INDEX tree_name"));
    const dataConnect::Condition sameName = caseBlindName::sameName(db_.connection(), QStringLiteral("Dawn"));
    EXPECT_EQ(sameName.text, QStringLiteral("lower(name) = lower(?)"));
    const QString sql = QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY id").arg(sameName.text);
    EXPECT_EQ(ids(sql, sameName.values).size(), 5u);
}

} // namespace
