// Linking an existing animal as a parent, and the rule that no animal becomes
// its own ancestor.

#include "data/database.h"
#include "data/parentlink.h"
#include "data/pedigreegraph.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/treevalue.h"

#include <gtest/gtest.h>

namespace {

class ParentLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grandsire_ = add("Grandsire", "", "");
        sire_ = add("Sire", grandsire_, "");
        dam_ = add("Dam", "", "");
        son_ = add("Son", sire_, dam_);
        stranger_ = add("Stranger", "", "");
    }
    QString add(const QString& name, const QString& father, const QString& mother)
    {
        database_.exec(QStringLiteral("INSERT INTO tree (name, fatherId, motherId) VALUES (?, ?, ?)"),
                       {name, father, mother});
        return QString::number(database_.connection().lastInsertId());
    }
    QString parentOf(const QString& id, const char* column)
    {
        return treeValue(database_.connection(), id, column);
    }

    PublicVarGuard guard_;
    ScriptedMessages messages_;
    TestDatabase database_;
    QString grandsire_, sire_, dam_, son_, stranger_;
};

TEST_F(ParentLinkTest, SelfAndDescendantsAreTheForbiddenParents)
{
    const auto graph = pedigreeGraph::current();
    EXPECT_EQ(parentLink::selfAndDescendants(*graph, grandsire_), QSet<QString>({grandsire_, sire_, son_}));
    EXPECT_EQ(parentLink::selfAndDescendants(*graph, son_), QSet<QString>({son_}));
    EXPECT_TRUE(parentLink::selfAndDescendants(*graph, QStringLiteral("999")).isEmpty());
    EXPECT_TRUE(parentLink::selfAndDescendants(*graph, QString()).isEmpty());

    EXPECT_TRUE(parentLink::closesCycle(*graph, son_, grandsire_));
    EXPECT_TRUE(parentLink::closesCycle(*graph, sire_, sire_));
    EXPECT_FALSE(parentLink::closesCycle(*graph, stranger_, grandsire_));
    EXPECT_FALSE(parentLink::closesCycle(*graph, grandsire_, son_));
}

TEST_F(ParentLinkTest, LinksTheParentOfTheGivenSexOnly)
{
    EXPECT_TRUE(parentLink::linkChildToParent(QStringLiteral("Male"), stranger_, son_));
    EXPECT_EQ(parentOf(son_, "fatherId"), stranger_);
    EXPECT_EQ(parentOf(son_, "motherId"), dam_);

    EXPECT_TRUE(parentLink::linkChildToParent(QStringLiteral("female"), stranger_, grandsire_));
    EXPECT_EQ(parentOf(grandsire_, "motherId"), stranger_);
    EXPECT_EQ(parentOf(grandsire_, "fatherId"), QString());

    EXPECT_FALSE(parentLink::linkChildToParent(QStringLiteral("undefined"), stranger_, dam_));
    EXPECT_EQ(parentOf(dam_, "fatherId"), QString());
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ParentLinkTest, RefusesALinkThatWouldMakeAnAnimalItsOwnAncestor)
{
    EXPECT_FALSE(parentLink::linkChildToParent(QStringLiteral("male"), son_, grandsire_));
    EXPECT_EQ(parentOf(grandsire_, "fatherId"), QString());
    EXPECT_EQ(messages_.texts(), QStringList({"An animal cannot be its own ancestor."}));
}

} // namespace
