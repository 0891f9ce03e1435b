#include "data/lineage/descendanttable.h"
#include "data/lineage/generationlistmodel.h"

#include "data/lineage/pedigreegraph.h"
#include "support/animalrow.h"
#include "support/testdatabase.h"
#include "support/warningcollector.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using lineage::DescendantTable;
using lineage::RowSex;

const QColor male(0, 0, 255);
const QColor female(128, 0, 128);

class DescendantTableTest : public ::testing::Test {
public:
    QString add(const QString& name, const QString& father = {}, const QString& mother = {},
                const QString& sex = QStringLiteral("male"))
    {
        return insertAnimalRow(database.connection(), {.name = name, .sex = sex, .fatherId = father, .motherId = mother});
    }
    void setFather(const QString& id, const QString& father)
    {
        ASSERT_TRUE(database.exec(QStringLiteral("UPDATE tree SET fatherId = ? WHERE id = ?"), {father, id}));
    }
    std::shared_ptr<const DescendantTable> build(const QString& id, const QString& titleName,
                                                 bool viewSiblings = false, const QString& sex = QStringLiteral("male"))
    {
        DescendantTable::Options options;
        options.viewSiblings = viewSiblings;
        // A new colour for each family, told apart by its red.
        options.familyColour = [this] { return QColor(++families, 0, 0); };
        return DescendantTable::build(PedigreeGraph::read(database.connection()), {id, titleName, sex}, options,
                                      database.connection());
    }
    static QStringList texts(const DescendantTable& table, int list)
    {
        QStringList shown;
        for (int row = 0; row < table.rowCount(list); ++row) shown << table.text(list, row);
        return shown;
    }
    static QStringList uniqueNames(const DescendantTable& table)
    {
        QStringList names;
        for (int i = 0; i < table.uniqueCount(); ++i) names << table.uniqueName(i);
        return names;
    }

    TestDatabase database;
    int families = 0;
};

TEST_F(DescendantTableTest, ListsEachGenerationWithItsBloodlineMarksAndCountsEveryDescendantOnce)
{
    const QString s = add(QStringLiteral("S"));
    const QString mate = add(QStringLiteral("Mate"), {}, {}, QStringLiteral("female"));
    const QString c1 = add(QStringLiteral("C1"), s);
    const QString c2 = add(QStringLiteral("C2"), s, {}, QStringLiteral("female"));
    add(QStringLiteral("G1"), c1, mate);
    add(QStringLiteral("G2"), c1, mate, QStringLiteral("Female"));

    const auto table = build(s, QStringLiteral("S"));
    EXPECT_EQ(texts(*table, 0), QStringList{QStringLiteral("  S  >>")});
    EXPECT_EQ(texts(*table, 1), (QStringList{QStringLiteral("     C1  >>"), QStringLiteral("     C2  >|")}));
    EXPECT_EQ(texts(*table, 2), (QStringList{QStringLiteral("     G1  >|"), QStringLiteral("     G2  >|")}));
    for (int list = 3; list < lineage::descendantLists; ++list) EXPECT_EQ(table->rowCount(list), 0) << list;
    EXPECT_EQ(uniqueNames(*table), (QStringList{"C1", "C2", "G1", "G2"}));
    EXPECT_EQ(table->tag(0, 0), s);
    EXPECT_EQ(table->tag(1, 1), c2);
    const struct {
        int list, row;
        RowSex sex;
    } sexes[] = {{0, 0, RowSex::Male}, {1, 0, RowSex::Male}, {1, 1, RowSex::Female}, {2, 1, RowSex::Female}};
    for (const auto& c : sexes) EXPECT_EQ(table->sex(c.list, c.row), c.sex) << c.list << "," << c.row;
}

TEST_F(DescendantTableTest, AGrandchildOfBothItsParentsStandsUnderEachAndAnAnimalAtTwoDepthsCountsOnce)
{
    const QString s = add(QStringLiteral("S"));
    const QString a = add(QStringLiteral("A"), s);
    const QString b = add(QStringLiteral("B"), s, {}, QStringLiteral("female"));
    const QString x = add(QStringLiteral("X"), a, b);
    // Y is a child of S and a grandchild through A.
    const QString y = add(QStringLiteral("Y"), s, a);
    add(QStringLiteral("Z"), x);

    const auto table = build(s, QStringLiteral("S"));
    EXPECT_EQ(texts(*table, 1), (QStringList{"     A  >>", "     B  >>", "     Y  >|"}));
    EXPECT_EQ(texts(*table, 2), (QStringList{"     X  >>", "     Y  >|", "     X  >>"}));
    EXPECT_EQ(texts(*table, 3), (QStringList{"     Z  >|", "     Z  >|"}));
    EXPECT_EQ(uniqueNames(*table), (QStringList{"A", "B", "Y", "X", "Z"})) << "in the order first found";
}

TEST_F(DescendantTableTest, NineGenerationsAreListedAndTheNinthIsMarked)
{
    const QString s = add(QStringLiteral("S"));
    QString parent = s;
    for (int generation = 1; generation <= 11; ++generation)
        parent = add(QStringLiteral("A%1").arg(generation), parent);

    const auto table = build(s, QStringLiteral("S"));
    for (int list = 1; list < lineage::descendantLists; ++list)
        EXPECT_EQ(texts(*table, list), QStringList{QStringLiteral("     A%1  >>").arg(list)}) << list;
    EXPECT_EQ(table->uniqueCount(), 9) << "the tenth generation is neither listed nor counted";
}

TEST_F(DescendantTableTest, AnAnimalRecordedAsItsOwnAncestorEndsTheWalk)
{
    const QString s = add(QStringLiteral("S"));
    const QString c = add(QStringLiteral("C"), s);
    setFather(s, c);

    const auto table = build(s, QStringLiteral("S"));
    int rows = 0;
    for (int list = 0; list < lineage::descendantLists; ++list) rows += table->rowCount(list);
    EXPECT_LE(rows, 2);
    EXPECT_LE(table->uniqueCount(), 1);
}

TEST_F(DescendantTableTest, EachParentsChildrenStandInIdOrder)
{
    const QString s = add(QStringLiteral("S"));
    // The pedigree's own order puts parents first: Late, a parent of the
    // older Grandchild, comes before Early.
    const QString grandchild = add(QStringLiteral("Grandchild"));
    add(QStringLiteral("Early"), s);
    const QString late = add(QStringLiteral("Late"), s);
    setFather(grandchild, late);

    const auto table = build(s, QStringLiteral("S"));
    EXPECT_EQ(texts(*table, 1), (QStringList{"     Early  >|", "     Late  >>"}));
}

TEST_F(DescendantTableTest, NamesShowAsTypedAndOtherSexesGetNoColour)
{
    const QString s = add(QStringLiteral("S"));
    add(QStringLiteral("Max [UK]"), s);
    add(QStringLiteral("Fifi %m &h"), s, {}, QStringLiteral("female"));
    add(QStringLiteral("Unknown"), s, {}, QStringLiteral("unknown"));

    const auto table = build(s, QStringLiteral("S"));
    EXPECT_EQ(texts(*table, 1), (QStringList{"     Max [UK]  >|", "     Fifi %m &h  >|", "     Unknown  >|"}));
    EXPECT_EQ(table->sex(1, 2), RowSex::Other);

    lineage::GenerationListModel model(1);
    model.setTable(table);
    model.setLook({male, female});
    EXPECT_EQ(model.index(0).data(Qt::ForegroundRole).value<QColor>(), male);
    EXPECT_EQ(model.index(1).data(Qt::ForegroundRole).value<QColor>(), female);
    EXPECT_FALSE(model.index(2).data(Qt::ForegroundRole).isValid()) << "left to the list's own colour";
}

TEST_F(DescendantTableTest, ViewSiblingsPutsEachFamilyUnderItsParentInItsOwnColour)
{
    const QString s = add(QStringLiteral("S"));
    const QString mate = add(QStringLiteral("Mate"), {}, {}, QStringLiteral("female"));
    const QString c1 = add(QStringLiteral("c1"), s);
    add(QStringLiteral("C2"), s, {}, QStringLiteral("female"));
    add(QStringLiteral("G1"), c1, mate);
    add(QStringLiteral("G2"), c1, mate);

    const auto table = build(s, QStringLiteral("Sir S"), true);
    EXPECT_EQ(texts(*table, 0), QStringList{"  Sir S  >>"});
    EXPECT_EQ(texts(*table, 1), (QStringList{"", "(SIR S)", "     c1  >>", "     C2  >|"}));
    EXPECT_EQ(texts(*table, 2), (QStringList{"", "(C1)", "     G1  >|", "     G2  >|"}));
    EXPECT_EQ(uniqueNames(*table), (QStringList{"c1", "C2", "G1", "G2"}));

    const WarningCollector warnings;
    lineage::GenerationListModel list1(1);
    QAbstractItemModelTester tester(&list1, QAbstractItemModelTester::FailureReportingMode::Warning);
    list1.setTable(table);
    list1.setLook({male, female});
    const QColor firstFamily(1, 0, 0);
    const struct {
        int row;
        QString tag;
        QVariant colour;
    } rows[] = {{0, {}, {}}, {1, {}, {}}, {2, c1, firstFamily}, {3, table->tag(1, 3), firstFamily}};
    for (const auto& r : rows) {
        const QModelIndex index = list1.index(r.row);
        EXPECT_EQ(index.data(lineage::GenerationListModel::TagRole).toString(), r.tag) << r.row;
        EXPECT_EQ(index.data(Qt::ForegroundRole), r.colour) << r.row;
    }
    lineage::GenerationListModel list2(2);
    list2.setTable(table);
    EXPECT_EQ(list2.index(2).data(Qt::ForegroundRole).value<QColor>(), QColor(2, 0, 0)) << "a colour of its own";
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join('\n').toStdString();
}

TEST_F(DescendantTableTest, TheLineFollowsTheFirstListedParentAndNeverASeparatorOrHeading)
{
    const QString s = add(QStringLiteral("S"));
    const QString a = add(QStringLiteral("A"), s);
    const QString b = add(QStringLiteral("B"), s, {}, QStringLiteral("female"));
    add(QStringLiteral("X"), a, b);

    for (const bool siblings : {false, true}) {
        SCOPED_TRACE(siblings);
        const auto table = build(s, QStringLiteral("S"), siblings);
        const int firstRow = siblings ? 2 : 0;
        EXPECT_EQ(table->firstRowOf(1, b, a), firstRow) << "both parents listed: the first of them";
        EXPECT_EQ(table->firstRowOf(1, {}, b), firstRow + 1);
        EXPECT_EQ(table->firstRowOf(1, {}, {}), -1) << "an empty id matches no row, no separator";
        EXPECT_EQ(table->firstRowOf(0, s, {}), 0);
        EXPECT_EQ(table->firstRowOf(lineage::descendantLists, s, {}), -1);
    }
}

TEST_F(DescendantTableTest, ASubjectWithoutARowStandsAloneAndEnds)
{
    const auto table = build(QStringLiteral("4711"), QStringLiteral("Not Saved"), false, QStringLiteral("female"));
    EXPECT_EQ(texts(*table, 0), QStringList{"  Not Saved  >|"});
    EXPECT_EQ(table->tag(0, 0), QStringLiteral("4711"));
    EXPECT_EQ(table->sex(0, 0), RowSex::Female);
    EXPECT_EQ(table->firstRowOf(0, {}, QStringLiteral("4711")), 0);
    EXPECT_EQ(table->uniqueCount(), 0);
}

} // namespace
