#include "data/lineage/ancestorsmodel.h"

#include "base/namecolours.h"
#include "data/lineage/pedigreegraph.h"
#include "data/db/user.h"
#include "support/animalrow.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QHash>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using lineage::AncestorsModel;

// One animal of a small herd: parents by name, or "#id" for a parent id
// that names no row of the file.
struct Member {
    const char* name;
    const char* sex;
    const char* father = "";
    const char* mother = "";
};

class AncestorsModelTest : public ::testing::Test {
protected:
    AncestorsModelTest()
    {
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("Dam");
    }

    // The herd in the file: rows first, parent links after, so a member may
    // name a parent listed after it (or itself, through a cycle).
    void addHerd(const std::vector<Member>& herd)
    {
        for (const Member& m : herd)
            ids[QString::fromUtf8(m.name)] =
                insertAnimalRow(database.connection(), {.name = QString::fromUtf8(m.name), .sex = QString::fromUtf8(m.sex)});
        for (const Member& m : herd)
            database.exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                          {parentId(m.father), parentId(m.mother), ids.value(QString::fromUtf8(m.name))});
    }
    QString parentId(const char* name) const
    {
        const QString text = QString::fromUtf8(name);
        return text.startsWith(QLatin1Char('#')) ? text.mid(1) : ids.value(text);
    }
    void load(const char* subject)
    {
        const QString name = QString::fromUtf8(subject);
        model.load(database.shared(), ids.value(name), name, PedigreeGraph::load(database.connection()), user);
    }
    // The row that shows the animal of this name.
    int rowOf(const QString& name) const
    {
        for (int row = 0; row < model.rowCount(); ++row)
            if (text(row).endsWith(QStringLiteral("] ") + name)) return row;
        return -1;
    }
    QString text(int row) const { return model.index(row, 0).data().toString(); }
    QStringList texts() const
    {
        QStringList all;
        for (int row = 0; row < model.rowCount(); ++row) all << text(row);
        return all;
    }
    QColor colour(int row) const { return model.index(row, 0).data(Qt::ForegroundRole).value<QColor>(); }
    bool bold(int row) const
    {
        const QVariant font = model.index(row, 0).data(Qt::FontRole);
        return font.isValid() && font.value<QFont>().bold();
    }
    bool expandable(int row) const { return model.hasChildren(model.index(row, 0)); }

    BaseVarGuard guard;
    TestDatabase database;
    std::shared_ptr<User> user = std::make_shared<User>();
    QHash<QString, QString> ids;
    AncestorsModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

const std::vector<Member> family = {
    {"FF", "male"}, {"FM", "female"}, {"MF", "male"}, {"MM", "female"}, {"FFF", "male"},
    {"F", "male", "FF", "FM"}, {"M", "female", "MF", "MM"}, {"S", "male", "F", "M"},
};

TEST_F(AncestorsModelTest, FatherAboveMotherBelowAGenerationAtATime)
{
    std::vector<Member> withGreatGrandsire = family;
    withGreatGrandsire[0].father = "FFF";
    const struct Case {
        const char* what;
        std::vector<Member> herd;
        std::vector<const char*> opened;
        QStringList rows;
    } cases[] = {
        {"both parents", {{"F", "male"}, {"M", "female"}, {"S", "male", "F", "M"}}, {},
         {"      [2 Sire] F", "   [1] S", "      [2 Dam] M"}},
        {"the father opened", family, {"F"},
         {"         [3 Sire] FF", "      [2 Sire] F", "         [3 Dam] FM", "   [1] S", "      [2 Dam] M"}},
        {"the last row opened appends its mother", family, {"F", "M"},
         {"         [3 Sire] FF", "      [2 Sire] F", "         [3 Dam] FM", "   [1] S", "         [3 Sire] MF",
          "      [2 Dam] M", "         [3 Dam] MM"}},
        {"a fourth generation", withGreatGrandsire, {"F", "FF"},
         {"            [4 Sire] FFF", "         [3 Sire] FF", "nil", "      [2 Sire] F", "         [3 Dam] FM",
          "   [1] S", "      [2 Dam] M"}},
        {"no parents", {{"S", "male"}}, {}, {"   [1] S"}},
        {"only the dam", {{"M", "female"}, {"S", "male", "", "M"}}, {}, {"nil", "   [1] S", "      [2 Dam] M"}},
        {"the subject opened again adds a further nil", {{"M", "female"}, {"S", "male", "", "M"}}, {"S"},
         {"nil", "nil", "   [1] S", "      [2 Dam] M"}},
        {"a parent of no sex", {{"F", ""}, {"S", "male", "F"}}, {}, {"      [2 ] F", "   [1] S", "nil"}},
        {"the word follows the recorded sex", {{"F", "female"}, {"M", "undefined"}, {"S", "male", "F", "M"}}, {},
         {"      [2 Dam] F", "   [1] S", "      [2 undefined] M"}},
        {"a parent not in this file", {{"M", "female"}, {"S", "male", "#777", "M"}}, {},
         {"nil", "   [1] S", "      [2 Dam] M"}},
        {"a grandsire on both sides is listed once",
         {{"A", "male"}, {"FM", "female"}, {"MM", "female"}, {"F", "male", "A", "FM"}, {"M", "female", "A", "MM"},
          {"S", "male", "F", "M"}},
         {"F", "M"},
         {"         [3 Sire] A", "      [2 Sire] F", "         [3 Dam] FM", "   [1] S", "      [2 Dam] M",
          "         [3 Dam] MM"}},
        {"a granddam on both sides is listed once",
         {{"FF", "male"}, {"MF", "male"}, {"G", "female"}, {"F", "male", "FF", "G"}, {"M", "female", "MF", "G"},
          {"S", "male", "F", "M"}},
         {"F", "M"},
         {"         [3 Sire] FF", "      [2 Sire] F", "         [3 Dam] G", "   [1] S", "         [3 Sire] MF",
          "      [2 Dam] M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database.exec(QStringLiteral("DELETE FROM tree"));
        ids.clear();
        addHerd(c.herd);
        load("S");
        for (const char* name : c.opened) {
            const int row = rowOf(QString::fromUtf8(name));
            ASSERT_GE(row, 0) << name;
            EXPECT_TRUE(expandable(row)) << name;
            EXPECT_TRUE(model.expand(row)) << name;
        }
        EXPECT_EQ(texts(), c.rows);
    }
}

TEST_F(AncestorsModelTest, TheHeadingNamesTheSubjectAndTheParentWords)
{
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Family Tree")) << "before any load";
    addHerd({{"S", "male"}});
    model.load(database.shared(), ids.value(QStringLiteral("S")), QStringLiteral("Ch S Jr"),
               PedigreeGraph::load(database.connection()), user);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Family of Ch S Jr  [ Generation#  Sire/Dam ] Name"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("   [1] Ch S Jr")}) << "the subject under the title it was given";
}

TEST_F(AncestorsModelTest, AnimalRowsCarryTheirIdsAndOpenOnlyWithARecordedParent)
{
    addHerd({{"FF", "male"}, {"F", "male", "FF"}, {"M", "female"}, {"S", "male", "F", "M"}});
    load("S");
    const struct {
        const char* name;
        bool expandable;
    } rows[] = {{"F", true}, {"S", true}, {"M", false}};
    for (const auto& r : rows) {
        const int row = rowOf(QString::fromUtf8(r.name));
        ASSERT_GE(row, 0) << r.name;
        EXPECT_EQ(model.index(row, 0).data(AncestorsModel::TagRole).toString(), ids.value(QString::fromUtf8(r.name)));
        EXPECT_EQ(expandable(row), r.expandable) << r.name;
        EXPECT_EQ(model.index(row, 0).data(AncestorsModel::IndentRole).toInt(), 0) << r.name;
    }
    EXPECT_FALSE(model.expand(rowOf(QStringLiteral("M")))) << "nothing to add";

    ASSERT_TRUE(model.expand(rowOf(QStringLiteral("F"))));
    ASSERT_EQ(text(2), QStringLiteral("nil"));
    const QModelIndex nil = model.index(2, 0);
    EXPECT_TRUE(nil.data(AncestorsModel::TagRole).toString().isEmpty());
    EXPECT_FALSE(model.hasChildren(nil));
    EXPECT_TRUE(model.flags(nil) & Qt::ItemNeverHasChildren);
    EXPECT_EQ(nil.data(AncestorsModel::IndentRole).toInt(), 3) << "at its generation's depth";
    EXPECT_FALSE(model.expand(2));
    EXPECT_EQ(model.rowCount(), 5);
}

TEST_F(AncestorsModelTest, ASubjectTheFileLacksStandsAloneAndCannotOpen)
{
    addHerd({{"S", "male"}});
    model.load(database.shared(), QStringLiteral("999"), QStringLiteral("Gone"), PedigreeGraph::load(database.connection()), user);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("   [1] Gone")});
    EXPECT_EQ(model.index(0, 0).data(AncestorsModel::TagRole).toString(), QStringLiteral("999"));
    EXPECT_FALSE(expandable(0));
    EXPECT_FALSE(model.expand(0));
    EXPECT_EQ(model.lastGeneration(), 1);
}

// X is recorded as its own grandsire: its father F has X as his father.
// Whichever link the graph drops, every opening ends.
TEST_F(AncestorsModelTest, AnAnimalRecordedAsItsOwnGrandsireLoadsAndEveryOpeningEnds)
{
    addHerd({{"D", "female"}, {"F", "male", "X", "D"}, {"X", "male", "F", "D"}, {"S", "male", "X", "D"}});
    for (const char* subject : {"X", "F", "S"}) {
        SCOPED_TRACE(subject);
        load(subject);
        QSet<QString> opened;
        int openings = 0;
        for (bool more = true; more && openings < 50;) {
            more = false;
            for (int row = 0; row < model.rowCount(); ++row) {
                const QString id = model.index(row, 0).data(AncestorsModel::TagRole).toString();
                if (!expandable(row) || opened.contains(id)) continue;
                opened.insert(id);
                model.expand(row);
                ++openings;
                more = true;
                break;
            }
        }
        EXPECT_LT(openings, 50);
        QStringList tags;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString tag = model.index(row, 0).data(AncestorsModel::TagRole).toString();
            if (!tag.isEmpty()) tags << tag;
        }
        EXPECT_EQ(tags.size(), QSet<QString>(tags.cbegin(), tags.cend()).size()) << "each animal listed once";
    }
}

TEST_F(AncestorsModelTest, TheSubjectIsBoldRedAndEachGenerationHasAColourOfItsOwn)
{
    std::vector<Member> herd = family;
    herd[0].father = "FFF"; // FF's dam stays unrecorded: a "nil" row
    addHerd(herd);
    load("S");
    ASSERT_TRUE(model.expand(rowOf(QStringLiteral("F"))));
    ASSERT_TRUE(model.expand(rowOf(QStringLiteral("FF"))));
    const int subject = rowOf(QStringLiteral("S"));
    EXPECT_EQ(colour(subject), QColor(255, 0, 0));
    EXPECT_TRUE(bold(subject));

    const QColor parents = colour(rowOf(QStringLiteral("F")));
    const QColor grandparents = colour(rowOf(QStringLiteral("FF")));
    EXPECT_EQ(parents, displayGraphics::getNameColor(QStringLiteral("two"), false, false));
    EXPECT_EQ(colour(rowOf(QStringLiteral("M"))), parents) << "sire and dam of one generation";
    EXPECT_EQ(colour(rowOf(QStringLiteral("FM"))), grandparents);
    EXPECT_EQ(grandparents, displayGraphics::getNameColor(QStringLiteral("three"), false, false));
    EXPECT_NE(grandparents, parents);
    for (const char* name : {"F", "M", "FF", "FM"}) EXPECT_FALSE(bold(rowOf(QString::fromUtf8(name)))) << name;
    const int nil = texts().indexOf(QStringLiteral("nil"));
    ASSERT_GE(nil, 0);
    EXPECT_FALSE(model.index(nil, 0).data(Qt::ForegroundRole).isValid()) << "the list's own colour";

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setDarkDesktop(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(colour(rowOf(QStringLiteral("F"))), displayGraphics::getNameColor(QStringLiteral("two"), false, true));
    EXPECT_EQ(colour(subject), QColor(255, 0, 0)) << "the subject's red in both appearances";
    load("S");
    EXPECT_EQ(colour(rowOf(QStringLiteral("M"))), displayGraphics::getNameColor(QStringLiteral("two"), false, true))
        << "the next load keeps the appearance";
}

TEST_F(AncestorsModelTest, TheGenerationMadeLastFollowsLoadsAndOpenings)
{
    addHerd(family);
    const struct {
        const char* subject;
        std::vector<const char*> opened;
        int generation;
    } cases[] = {{"FF", {}, 1}, {"S", {}, 2}, {"S", {"F"}, 3}, {"S", {"F", "M"}, 3}, {"S", {"M"}, 3}};
    for (const auto& c : cases) {
        load(c.subject);
        for (const char* name : c.opened) model.expand(rowOf(QString::fromUtf8(name)));
        EXPECT_EQ(model.lastGeneration(), c.generation) << c.subject << c.opened.size();
    }
}

} // namespace
