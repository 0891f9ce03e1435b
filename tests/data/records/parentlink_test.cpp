// Linking an existing animal as a parent, the rule that no animal becomes
// its own ancestor, and the question before a parent of the other sex.

#include "data/db/database.h"
#include "data/lineage/herdcaches.h"
#include "data/records/parentlink.h"
#include "data/lineage/pedigreegraph.h"
#include "data/db/user.h"
#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/treevalue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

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

    BaseVarGuard guard_;
    ScriptedMessages messages_;
    TestDatabase database_;
    QString grandsire_, sire_, dam_, son_, stranger_;
};

TEST_F(ParentLinkTest, SelfAndDescendantsAreTheForbiddenParents)
{
    const auto graph = HerdCaches::of(database_.connection()).pedigree().current();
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
    EXPECT_TRUE(parentLink::linkChildToParent(database_.connection(), database_.herd().user(), QStringLiteral("Male"), stranger_, son_, confirmThroughMessages));
    EXPECT_EQ(parentOf(son_, "fatherId"), stranger_);
    EXPECT_EQ(parentOf(son_, "motherId"), dam_);

    EXPECT_TRUE(parentLink::linkChildToParent(database_.connection(), database_.herd().user(), QStringLiteral("female"), stranger_, grandsire_, confirmThroughMessages));
    EXPECT_EQ(parentOf(grandsire_, "motherId"), stranger_);
    EXPECT_EQ(parentOf(grandsire_, "fatherId"), QString());

    EXPECT_FALSE(parentLink::linkChildToParent(database_.connection(), database_.herd().user(), QStringLiteral("undefined"), stranger_, dam_, confirmThroughMessages));
    EXPECT_EQ(parentOf(dam_, "fatherId"), QString());
    EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(ParentLinkTest, RefusesALinkThatWouldMakeAnAnimalItsOwnAncestor)
{
    EXPECT_FALSE(parentLink::linkChildToParent(database_.connection(), database_.herd().user(), QStringLiteral("male"), son_, grandsire_, confirmThroughMessages));
    EXPECT_EQ(parentOf(grandsire_, "fatherId"), QString());
    EXPECT_EQ(messages_.texts(), QStringList({"An animal cannot be its own ancestor."}));
}

// The stored sex words an animal may carry, and the parent each makes it.
TEST_F(ParentLinkTest, StoredSexWordsDecideWhichParentAnAnimalFits)
{
    using parentLink::Parent;
    User settings;
    settings.male = QStringLiteral("Cob");
    settings.female = QStringLiteral("Pen");
    struct Case {
        const char* stored;
        std::optional<Parent> fits;
    };
    const Case cases[] = {
        {"male", Parent::Father},   {"Male", Parent::Father},     {" MALE ", Parent::Father},
        {"female", Parent::Mother}, {"FEMALE", Parent::Mother},   {"Female ", Parent::Mother},
        {"buck", Parent::Father},   {"Doe", Parent::Mother},      {"cob", Parent::Father},
        {"PEN", Parent::Mother},    {"undefined", std::nullopt},  {"", std::nullopt},
        {"  ", std::nullopt},       {"unknown", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(parentLink::fitsAs(settings, QString::fromLatin1(c.stored)), c.fits);
    }
    EXPECT_EQ(parentLink::fitsAs(User(), QStringLiteral("cob")), std::nullopt) << "other settings, other species words";
    EXPECT_EQ(parentLink::fitsAs(User(), QStringLiteral("Female")), Parent::Mother);
}

TEST_F(ParentLinkTest, AParentOfTheOtherSexIsLinkedOnlyOnYes)
{
    database_.exec(QStringLiteral("UPDATE tree SET sex = 'female', prefix = 'Oak' WHERE id = ?"), {dam_});
    database_.exec(QStringLiteral("UPDATE tree SET sex = 'Male' WHERE id = ?"), {stranger_});
    EXPECT_EQ(parentLink::sexQuestion(database_.connection(), database_.herd().user(), parentLink::Parent::Father, dam_),
              QStringLiteral("Oak Dam is recorded as female. Link her as the sire?"));
    EXPECT_EQ(parentLink::sexQuestion(database_.connection(), database_.herd().user(), parentLink::Parent::Mother, stranger_),
              QStringLiteral("Stranger is recorded as male. Link him as the dam?"));
    EXPECT_EQ(parentLink::sexQuestion(database_.connection(), database_.herd().user(), parentLink::Parent::Mother, dam_), QString());
    EXPECT_EQ(parentLink::sexQuestion(database_.connection(), database_.herd().user(), parentLink::Parent::Father, grandsire_), QString()) << "no sex recorded";
    EXPECT_EQ(parentLink::sexQuestion(database_.connection(), database_.herd().user(), parentLink::Parent::Father, QStringLiteral("999")), QString());
    EXPECT_EQ(parentLink::sexQuestion(database_.connection(), database_.herd().user(), parentLink::Parent::Father, QString()), QString());
    const auto confirmation = parentLink::sexConfirmation(database_.connection(), database_.herd().user(), parentLink::Parent::Father, dam_);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_EQ(confirmation->text, QStringLiteral("Oak Dam is recorded as female. Link her as the sire?"));
    EXPECT_EQ(confirmation->title, QStringLiteral("Link Parent"));
    EXPECT_FALSE(parentLink::sexConfirmation(database_.connection(), database_.herd().user(), parentLink::Parent::Mother, dam_).has_value());

    EXPECT_FALSE(parentLink::linkChildToParent(database_.connection(), database_.herd().user(), QStringLiteral("male"), dam_, grandsire_, confirmThroughMessages));
    EXPECT_EQ(parentOf(grandsire_, "fatherId"), QString());
    messages_.answer(messages::Answer::Yes);
    EXPECT_TRUE(parentLink::linkChildToParent(database_.connection(), database_.herd().user(), QStringLiteral("female"), stranger_, grandsire_, confirmThroughMessages));
    EXPECT_EQ(parentOf(grandsire_, "motherId"), stranger_);
    ASSERT_EQ(messages_.shown().size(), 2u);
    EXPECT_EQ(messages_.shown()[0].text, QStringLiteral("Oak Dam is recorded as female. Link her as the sire?"));
    EXPECT_TRUE(messages_.shown()[0].question);
    EXPECT_EQ(messages_.shown()[1].text, QStringLiteral("Stranger is recorded as male. Link him as the dam?"));
}

} // namespace
