// How far the descendant tree opens by itself, and what the user's own
// opening lists, on a small herd.
#include "widgets/descendantstreeview.h"
#include "data/lineage/herdcaches.h"

#include "data/animals/animal.h"
#include "data/lineage/descendantsmodel.h"
#include "data/lineage/pedigreegraph.h"
#include "support/animalrow.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

class DescendantsTreeOpening : public ::testing::Test {
protected:
    // S has three children A, B and C (oldest first); A has A1 and A2, B has
    // B1 and B2, each of those one child of its own; C has none.
    void SetUp() override
    {
        view.setHerdSource([this] { return database.openHerd(); });
        s = add(QStringLiteral("S"), {}, QStringLiteral("2010-01-01"));
        const QString a = add(QStringLiteral("A"), s, QStringLiteral("2011-01-01"));
        const QString b = add(QStringLiteral("B"), s, QStringLiteral("2012-01-01"));
        add(QStringLiteral("C"), s, QStringLiteral("2013-01-01"));
        for (const auto& [parent, name] : {std::pair{a, "A"}, std::pair{b, "B"}}) {
            for (const char* which : {"1", "2"}) {
                const QString child = add(QLatin1String(name) + QLatin1String(which), parent, QStringLiteral("2014-01-01"));
                add(QLatin1String(name) + QLatin1String(which) + QLatin1String("x"), child, QStringLiteral("2016-01-01"));
            }
        }
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->id = s;
        publicVar.A->titleName = QStringLiteral("S");
        HerdCaches::of(database.connection()).pedigree().invalidate();
        view.cboDescendantsOptions->setCurrentIndex(1); // names alone
        view.resize(728, 508);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QString add(const QString& name, const QString& father, const QString& dob)
    {
        return insertAnimalRow(database.connection(), {.name = name, .dob = dob, .fatherId = father});
    }
    const lineage::DescendantsModel& model() const { return view.model(); }
    RecordList* list() const { return view.lstDescendantsTree; }
    QModelIndex root() const { return model().index(0, 0); }
    // The row of an animal by its name, among the rows listed.
    QModelIndex find(const QString& name, const QModelIndex& parent = {}) const
    {
        for (int row = 0; row < model().rowCount(parent); ++row) {
            const QModelIndex index = model().index(row, 0, parent);
            if (index.data().toString().trimmed() == name) return index;
            if (const QModelIndex below = find(name, index); below.isValid()) return below;
        }
        return {};
    }
    QStringList childNames(const QModelIndex& parent) const
    {
        QStringList names;
        for (int row = 0; row < model().rowCount(parent); ++row)
            names << model().index(row, 0, parent).data().toString().trimmed();
        return names;
    }
    // The names of the opened rows, depth first.
    QStringList openedRows(const QModelIndex& parent = {}) const
    {
        QStringList names;
        for (int row = 0; row < model().rowCount(parent); ++row) {
            const QModelIndex index = model().index(row, 0, parent);
            if (list()->isExpanded(index)) names << index.data().toString().trimmed();
            names << openedRows(index);
        }
        return names;
    }
    // Every opened row shows all the children it has in the herd.
    void expectOpenedRowsListed(const QModelIndex& parent = {}) const
    {
        for (int row = 0; row < model().rowCount(parent); ++row) {
            const QModelIndex index = model().index(row, 0, parent);
            if (!list()->isExpanded(index)) continue;
            EXPECT_EQ(model().rowCount(index), childrenInHerd(index.data(lineage::DescendantsModel::TagRole).toString()))
                << index.data().toString().toStdString();
            expectOpenedRowsListed(index);
        }
    }
    int childrenInHerd(const QString& id) const
    {
        const auto graph = PedigreeGraph::read(database.connection());
        return static_cast<int>(graph->children(graph->indexOf(id)).size());
    }
    void rebuildAt(int generations)
    {
        // A new value rebuilds by itself.
        if (view.sldDescendantGen->value() == generations) view.LoadDescendants();
        else view.sldDescendantGen->setValue(generations);
    }
    // A press on a row, as the user's click on it starts.
    void pressOn(const QModelIndex& row)
    {
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(row).center());
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(row).center());
    }

    PublicVarGuard guard;
    mutable TestDatabase database;
    QString s;
    DescendantsTreeview view;
};

TEST_F(DescendantsTreeOpening, AtOneTheRootAloneShowsClosedAndOpeningItListsAllItsChildren)
{
    rebuildAt(1);
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_FALSE(list()->isExpanded(root()));
    EXPECT_EQ(model().rowCount(root()), 0);
    EXPECT_EQ(view.lblDescendantGenNumber->text(), QStringLiteral("1"));

    list()->expand(root());
    EXPECT_EQ(childNames(root()), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(openedRows(), QStringList{"S"});
}

// The bound counts the rows that opened by themselves (the root among them),
// depth first; rows past it stay closed, yet every opened row lists all.
TEST_F(DescendantsTreeOpening, ABoundSmallerThanTheTreeOpensThatManyRowsAndListsEveryChild)
{
    const struct {
        int generations;
        QStringList opened;
    } cases[] = {{2, {"S", "A"}}, {3, {"S", "A", "A1"}}, {5, {"S", "A", "A1", "A2", "B"}},
                 {50, {"S", "A", "A1", "A2", "B", "B1", "B2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generations);
        rebuildAt(c.generations);
        EXPECT_EQ(openedRows(), c.opened);
        EXPECT_EQ(childNames(root()), (QStringList{"A", "B", "C"})) << "later siblings are listed";
        expectOpenedRowsListed();
    }
    // Opened by the user past the bound: listed in full, the children closed.
    rebuildAt(2);
    const QModelIndex b = find(QStringLiteral("B"));
    list()->expand(b);
    EXPECT_EQ(childNames(b), (QStringList{"B1", "B2"}));
    EXPECT_FALSE(list()->isExpanded(find(QStringLiteral("B1"))));
}

// After a press in the list the rows a user opens open their own rows again,
// up to the bound.
TEST_F(DescendantsTreeOpening, APressInTheListStartsTheCountAgain)
{
    rebuildAt(2);
    const QModelIndex b = find(QStringLiteral("B"));
    pressOn(b);
    EXPECT_EQ(view.genCount, 0);
    list()->expand(b);
    EXPECT_EQ(openedRows(), (QStringList{"S", "A", "B", "B1", "B2"}));
}

TEST_F(DescendantsTreeOpening, ClosedModeListsOneLevelAtEachOpening)
{
    rebuildAt(20);
    QSignalSpy rebuilt(&model(), &QAbstractItemModel::modelReset);
    QTest::mouseClick(view.btnExpand, Qt::LeftButton);
    EXPECT_EQ(view.btnExpand->text(), QStringLiteral(">"));
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_TRUE(openedRows().isEmpty());
    list()->expand(root());
    EXPECT_EQ(childNames(root()), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(openedRows(), QStringList{"S"});
    const QModelIndex a = find(QStringLiteral("A"));
    list()->expand(a);
    EXPECT_EQ(childNames(a), (QStringList{"A1", "A2"}));
    EXPECT_EQ(openedRows(), (QStringList{"S", "A"}));
}

TEST_F(DescendantsTreeOpening, ARowClosedAndOpenedAgainShowsTheSameRows)
{
    rebuildAt(20);
    const QModelIndex a = find(QStringLiteral("A"));
    list()->collapse(a);
    list()->expand(a);
    EXPECT_EQ(childNames(a), (QStringList{"A1", "A2"}));
}

TEST_F(DescendantsTreeOpening, WithoutACurrentAnimalTheListKeepsItsRows)
{
    rebuildAt(20);
    const int rows = model().rowCount(root());
    publicVar.A->id.clear();
    view.LoadDescendants();
    EXPECT_EQ(model().rowCount(root()), rows);
    EXPECT_EQ(model().heading(), QStringLiteral("Descendants of S"));
}

} // namespace
