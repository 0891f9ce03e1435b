#include "data/lineage/descendantsmodel.h"

#include "base/mysystem_dates.h"
#include "base/namecolours.h"
#include "data/lineage/pedigreegraph.h"
#include "support/animalrow.h"
#include "support/locale_guard.h"
#include "support/testdatabase.h"
#include "support/warningcollector.h"

#include <QAbstractItemModelTester>
#include <QFont>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using lineage::DescendantsLook;
using lineage::DescendantsModel;
using Option = lineage::DescendantsOption;


const QColor male(0, 0, 255);
const QColor female(128, 0, 128);

DescendantsLook lookOf(Option option, int flagField = 0, const QString& flagName = {})
{
    DescendantsLook look;
    look.option = static_cast<int>(option);
    look.flagField = flagField;
    look.flagName = flagName;
    look.maleColour = male;
    look.femaleColour = female;
    return look;
}

class DescendantsModelTest : public ::testing::Test {
public:
    QString add(const QString& name, const QString& father = {}, const QString& mother = {},
                const QString& dob = {}, const QString& sex = QStringLiteral("male"))
    {
        return insertAnimalRow(database.connection(),
                               {.name = name, .sex = sex, .dob = dob, .fatherId = father, .motherId = mother});
    }
    void set(const QString& id, const QString& column, const QVariant& value)
    {
        ASSERT_TRUE(database.exec(QStringLiteral("UPDATE tree SET %1 = ? WHERE id = ?").arg(column), {value, id}));
    }
    void load(const QString& rootId, const QString& rootName, const DescendantsLook& look)
    {
        model.load(database.shared(), PedigreeGraph::read(database.connection()), rootId, rootName, look);
    }
    QModelIndex root() const { return model.index(0, 0); }
    QStringList childTexts(const QModelIndex& parent) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(parent); ++row) texts << model.index(row, 0, parent).data().toString();
        return texts;
    }
    // Lists every row there is, depth first, and counts them.
    int listEverything(const QModelIndex& row)
    {
        model.listChildren(row);
        int rows = 1;
        for (int child = 0; child < model.rowCount(row); ++child) rows += listEverything(model.index(child, 0, row));
        return rows;
    }

    TestDatabase database;
    DescendantsModel model;
};

// The row of an animal without children, by the option and the flag.
TEST_F(DescendantsModelTest, RowTextsAndLooksFollowTheOptionAndTheFlag)
{
    // A short date of ten characters, which the date colouring reads.
    const LocaleGuard british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString shortDate = mysystem::cShortDate(mysystem::convSqlToDate(QStringLiteral("2020-03-05")));
    ASSERT_EQ(shortDate, QStringLiteral("05/03/2020"));
    const struct Case {
        const char* what;
        Option option;
        std::function<void(DescendantsModelTest&, const QString&)> facts;
        int flagField;
        QString text;
        std::optional<QColor> colour; // none: the list's own
    } cases[] = {
        {"date of birth", Option::DateOfBirth,
         [](DescendantsModelTest& t, const QString& id) { t.set(id, "dob", "2020-03-05"); }, 0,
         "   (" + shortDate + ") S", displayGraphics::getNameColor(shortDate, false, false)},
        {"no date of birth", Option::DateOfBirth, {}, 0, "    S", std::nullopt},
        {"parents not recorded", Option::Parent, {}, 0, "   S [  x  ]", std::nullopt},
        {"a coefficient of 0", Option::Coi, {}, 0, "   S ", std::nullopt},
        {"date of birth and coefficient", Option::DateOfBirthAndCoi,
         [](DescendantsModelTest& t, const QString& id) {
             t.set(id, "dob", "2020-03-05");
             t.set(id, "coi", "0.0625");
         },
         0, "   (2020-03-05) S [(06.250%)]", displayGraphics::getNameColor("2020-03-05", false, false)},
        {"no colour", Option::Colour, {}, 0, "   S", std::nullopt},
        {"a colour", Option::Colour, [](DescendantsModelTest& t, const QString& id) { t.set(id, "colour", "Red"); },
         0, "   S [Red]", displayGraphics::getNameColor("Red", false, false)},
        {"sex", Option::Sex, {}, 0, "   S [male]", male},
        {"flagged", Option::Name,
         [](DescendantsModelTest& t, const QString& id) { t.set(id, "customField8", "A1"); }, 8,
         "   S [Hips: A1]*", displayGraphics::getNameColor("Hips", false, false)},
        {"flag field empty", Option::Name, {}, 8, "   S", std::nullopt},
        {"no option chosen", static_cast<Option>(-1),
         [](DescendantsModelTest& t, const QString& id) { t.set(id, "customField8", "A1"); }, 8, " [Hips: A1]*",
         displayGraphics::getNameColor("Hips", false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString s = add(QStringLiteral("S"));
        if (c.facts) c.facts(*this, s);
        load(s, QStringLiteral("S"), lookOf(c.option, c.flagField, QStringLiteral("Hips")));
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Descendants of S"));
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_EQ(root().data().toString(), c.text);
        EXPECT_EQ(root().data(DescendantsModel::TagRole).toString(), s);
        EXPECT_FALSE(model.hasChildren(root()));
        EXPECT_TRUE(root().data(Qt::FontRole).value<QFont>().bold()) << "the current animal's row is bold";
        const QVariant colour = root().data(Qt::ForegroundRole);
        if (c.colour) {
            EXPECT_EQ(colour.value<QColor>(), *c.colour);
        } else {
            EXPECT_FALSE(colour.isValid());
        }
    }
}

TEST_F(DescendantsModelTest, AChildRowIsBoldOnlyWhenFlaggedAndTheParentsOptionNamesBoth)
{
    const QString sire = add(QStringLiteral("Sire"));
    const QString dam = add(QStringLiteral("Dam"), {}, {}, {}, QStringLiteral("female"));
    const QString flagged = add(QStringLiteral("Flagged"), sire, dam, QStringLiteral("2020-01-01"));
    add(QStringLiteral("Plain"), sire, dam, QStringLiteral("2021-01-01"));
    set(flagged, "customField8", "A1");

    load(sire, QStringLiteral("Sire"), lookOf(Option::Parent, 8, QStringLiteral("Hips")));
    model.listChildren(root());
    EXPECT_EQ(childTexts(root()),
              (QStringList{"   Flagged [Sire  x  Dam] [Hips: A1]*", "   Plain [Sire  x  Dam]"}));
    const struct {
        int row;
        bool bold;
    } rows[] = {{0, true}, {1, false}};
    for (const auto& r : rows)
        EXPECT_EQ(model.index(r.row, 0, root()).data(Qt::FontRole).value<QFont>().bold(), r.bold) << r.row;
}

TEST_F(DescendantsModelTest, ChildrenComeOldestFirstAndAChildOfBothLinksOnce)
{
    const QString s = add(QStringLiteral("S"));
    const QString mate = add(QStringLiteral("Mate"));
    const QString late = add(QStringLiteral("Late"), s, mate, QStringLiteral("2021-05-01"));
    const QString early = add(QStringLiteral("Early"), mate, s, QStringLiteral("2020-01-01"));
    const QString undated = add(QStringLiteral("Undated"), s, mate);
    const QString twin = add(QStringLiteral("Twin"), s, s, QStringLiteral("2020-01-01"));
    add(QStringLiteral("Other"), mate, {}, QStringLiteral("2019-01-01"));

    load(s, QStringLiteral("S"), lookOf(Option::Name));
    ASSERT_TRUE(model.hasChildren(root()));
    EXPECT_EQ(model.rowCount(root()), 0) << "nothing listed before the row is";
    model.listChildren(root());
    model.listChildren(root());
    QStringList ids;
    for (int row = 0; row < model.rowCount(root()); ++row)
        ids << model.index(row, 0, root()).data(DescendantsModel::TagRole).toString();
    EXPECT_EQ(ids, (QStringList{undated, early, twin, late}));
}

TEST_F(DescendantsModelTest, AnAnimalRecordedAsItsOwnDescendantsParentListsToAnEnd)
{
    const QString s = add(QStringLiteral("S"));
    const QString child = add(QStringLiteral("Child"), s);
    const QString grandchild = add(QStringLiteral("Grandchild"), child);
    set(s, "fatherId", grandchild);

    load(s, QStringLiteral("S"), lookOf(Option::Name));
    EXPECT_LE(listEverything(root()), 3) << "the link closing the cycle counts as unknown";
}

TEST_F(DescendantsModelTest, TheHeartMarksTheBreedersOwnLivingUnsoldStockTheRootIncluded)
{
    const QString s = insertAnimalRow(database.connection(), {.name = "S", .owner = "True"});
    const struct {
        const char* name;
        const char* owner;
        const char* sold;
        const char* deceased;
        bool heart;
    } cases[] = {{"Own", "True", "False", "False", true},
                 {"Sold", "True", "True", "False", false},
                 {"Dead", "True", "False", "True", false},
                 {"Other", "False", "False", "False", false}};
    for (const auto& c : cases)
        insertAnimalRow(database.connection(), {.name = c.name, .fatherId = s, .owner = c.owner,
                                                .deceased = c.deceased, .sold = c.sold});

    load(s, QStringLiteral("S"), lookOf(Option::Name));
    EXPECT_TRUE(root().data(DescendantsModel::HeartRole).toBool());
    model.listChildren(root());
    ASSERT_EQ(model.rowCount(root()), 4);
    for (int row = 0; row < 4; ++row) {
        const QModelIndex child = model.index(row, 0, root());
        const QString name = child.data().toString().trimmed();
        for (const auto& c : cases) {
            if (name == QLatin1String(c.name)) {
                EXPECT_EQ(child.data(DescendantsModel::HeartRole).toBool(), c.heart) << c.name;
            }
        }
    }
}

TEST_F(DescendantsModelTest, AnUnknownAnimalGivesNoRowsUnderItsHeading)
{
    load(QStringLiteral("4711"), QStringLiteral("Gone"), lookOf(Option::Name));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.heading(), QStringLiteral("Descendants of Gone"));
}

TEST_F(DescendantsModelTest, ColoursFollowTheDesktop)
{
    const QString s = add(QStringLiteral("S"));
    set(s, "colour", "Red");
    load(s, QStringLiteral("S"), lookOf(Option::Colour));
    model.setColours(male, female, true);
    EXPECT_EQ(root().data(Qt::ForegroundRole).value<QColor>(), displayGraphics::getNameColor("Red", false, true));
}

TEST_F(DescendantsModelTest, PassesTheModelTesterThroughLoadsListingsAndHeadings)
{
    const QString s = add(QStringLiteral("S"));
    const QString child = add(QStringLiteral("Child"), s);
    add(QStringLiteral("Grandchild"), child);
    add(QStringLiteral("Second"), s);

    WarningCollector collector;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    load(s, QStringLiteral("S"), lookOf(Option::DateOfBirth));
    EXPECT_EQ(listEverything(root()), 4);
    model.setHeading(QStringLiteral("Choose a Dog from the Search list"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Choose a Dog from the Search list"));
    model.setColours(male, female, true);
    load(child, QStringLiteral("Child"), lookOf(Option::Sex));
    load(QString(), QString(), lookOf(Option::Sex));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(collector.warnings().isEmpty()) << collector.warnings().join('\n').toStdString();
}

} // namespace
