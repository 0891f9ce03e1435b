// The inbreeding rows of a report: the paths of the animal's own pedigree,
// in the calculator's columns.
#include "../pedigree/pedigreefixture.h"

#include "data/animals/animal.h"
#include "data/db/user.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/reports/inbreedingrows.h"
#include "support/basevarguard.h"

#include <gtest/gtest.h>

namespace {

TEST(InbreedingRows, ListTheCommonAncestorsOfTheAnimalsOwnParents)
{
    BaseVarGuard guard;
    User user;
    user.father = QStringLiteral("Sire");
    user.mother = QStringLiteral("Dam");
    // Half siblings mated: Grand is a common ancestor, one generation up on each side.
    PedigreeFixture herd{{"Grand"}, {"MateA"}, {"MateB"}, {"Son", "Grand", "MateA"}, {"Daughter", "Grand", "MateB"},
                         {"Foal", "Son", "Daughter"}};
    Animal foal;
    foal.setAnimal(herd.connection(), user, herd.id("Foal"), true, nullptr);

    const ListTable rows = reports::inbreedingRows(herd.connection(), user, foal);
    QStringList headings;
    for (int column = 0; column < rows.columnCount(); ++column) headings << rows.heading(column);
    EXPECT_EQ(headings, (QStringList{"Id", "Common Ancestor", "Sire gen", "Dam gen", "Contribution", "Own COI"}));
    EXPECT_EQ(rows.actualWidth(0), 0) << "the id column is hidden";
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.cell(0, 1), QStringLiteral("Grand"));
    EXPECT_EQ(rows.cell(0, 2), QStringLiteral("2"));
    EXPECT_EQ(rows.cell(0, 3), QStringLiteral("2"));
    EXPECT_TRUE(rows.cell(0, 4).startsWith(QLatin1String("12.5"))) << rows.cell(0, 4).toStdString();

    Animal outbred;
    outbred.setAnimal(herd.connection(), user, herd.id("Son"), true, nullptr);
    EXPECT_EQ(reports::inbreedingRows(herd.connection(), user, outbred).rowCount(), 0);
}

TEST(InbreedingRows, ASireAndDamGiveThePlannedMatingsPathsAndTheSummary)
{
    BaseVarGuard guard;
    const User user;
    // A and B founders; C and D their children; E of C x D.
    PedigreeFixture herd{{"A"}, {"B"}, {"C", "A", "B"}, {"D", "A", "B"}, {"E", "C", "D"}};
    struct Case {
        const char* subject;
        const char* sire;
        const char* dam;
        qint64 generations;
        QStringList ancestors;  // largest contribution first
        QStringList contributions;
        const char* summary;
    };
    const Case cases[] = {
        {"", "C", "D", 10, {"A", "B"}, {"12.500%", "12.500%"}, "2 common ancestors found in the first 10 generations"},
        {"", "A", "D", 10, {"A"}, {"25.000%"}, "1 common ancestors found in the first 10 generations"},
        // The summary names the number asked; the search stops at ten.
        {"", "C", "D", 12, {"A", "B"}, {"12.500%", "12.500%"}, "2 common ancestors found in the first 12 generations"},
        {"E", "C", "D", 4, {"A", "B"}, {"12.500%", "12.500%"}, "2 common ancestors found in the first 4 generations"},
        {"", "A", "B", 10, {}, {}, "0 common ancestors found in the first 10 generations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sire) + " x " + c.dam);
        inbreedingold engine;
        const ListTable rows = reports::inbreedingRows(engine, herd.connection(), user, herd.id(c.subject),
                                                       herd.id(c.sire), herd.id(c.dam), c.generations);
        QStringList ancestors, contributions;
        for (int row = 0; row < rows.rowCount(); ++row) {
            ancestors << rows.cell(row, 1);
            contributions << rows.cell(row, 4);
        }
        ancestors.sort();
        EXPECT_EQ(ancestors, c.ancestors);
        EXPECT_EQ(contributions, c.contributions);
        EXPECT_EQ(engine.commonAncestorsSummary(), QLatin1String(c.summary));
        EXPECT_EQ(rows.columnCount(), 6);
    }
}

} // namespace
