// The names of a litter that animals bear already: the same as lowering
// every name of the herd finds.

#include "data/breedingrecords.h"

#include "data/database.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TakenNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Letter case in several alphabets, characters that lower to another
        // alphabet's letter or to two characters, stored apostrophes and
        // escapes, the LIKE wildcards, a blob and a herd of plain names.
        const std::vector<QVariant> names{
            "Dawn",        "DAWN Jr",     QStringLiteral("\u00c9lan"), QStringLiteral("\u212aate"),
            QStringLiteral("\u0130pek"), "O`Hara", "100-chr37-", "a_b", QByteArray("Blob"), QVariant(), ""};
        ASSERT_TRUE(db_.connection().begin());
        for (const QVariant& name : names) db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {name});
        for (int i = 0; i < 300; ++i)
            db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("Herd %1").arg(i * 2)});
        ASSERT_TRUE(db_.connection().commit());
    }

    // What one pass over every name of the herd finds.
    QStringList byEveryName(const QStringList& storedNames)
    {
        QStringList found;
        for (const QString& name : storedNames) {
            db::Statement query =
                db_.connection().prepare(QStringLiteral("SELECT 1 FROM tree WHERE lower(name) = ? LIMIT 1"));
            EXPECT_TRUE(query.bindAll({name.toLower()}));
            if (query.step() == db::Statement::Step::Row) found << name;
        }
        return found;
    }

    PublicVarGuard guard_;
    TestDatabase db_;
};

TEST_F(TakenNamesTest, FindsWhatLoweringEveryNameFinds)
{
    QStringList herdNames;
    for (int i = 0; i < 250; ++i) herdNames << QStringLiteral("HERD %1").arg(i);
    const std::vector<QStringList> cases{
        {"dawn", "Dawn Jr", "dawn jr", "Daw"},
        {QStringLiteral("\u00c9LAN"), QStringLiteral("\u00e9lan"), "Elan"},
        {"kate", "KATE", QStringLiteral("i\u0307pek"), QStringLiteral("\u0130PEK"), "ipek"},
        {"o`hara", "O'Hara", "100-CHR37-", "100%", "A_B", "axb"},
        {"blob", "", "nobody", "zed"},
        herdNames,  // more names than one statement holds
    };
    for (const QStringList& names : cases) {
        SCOPED_TRACE(names.mid(0, 3).join(QLatin1Char('|')).toStdString());
        const QStringList expected = byEveryName(names);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(breedingRecords::takenNames(db_.connection(), names), expected);
    }
}

} // namespace
