// The inbreeding rows of a report: the paths of the animal's own pedigree,
// in the calculator's columns.
#include "../pedigree/pedigreefixture.h"

#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "engine/reports/inbreedingrows.h"
#include "support/publicvarguard.h"

#include <gtest/gtest.h>

namespace {

TEST(InbreedingRows, ListTheCommonAncestorsOfTheAnimalsOwnParents)
{
    PublicVarGuard guard;
    publicVar.U = std::make_shared<User>();
    publicVar.U->father = QStringLiteral("Sire");
    publicVar.U->mother = QStringLiteral("Dam");
    // Half siblings mated: Grand is a common ancestor, one generation up on each side.
    PedigreeFixture herd{{"Grand"}, {"MateA"}, {"MateB"}, {"Son", "Grand", "MateA"}, {"Daughter", "Grand", "MateB"},
                         {"Foal", "Son", "Daughter"}};
    Animal foal;
    foal.setAnimal(herd.id("Foal"), true);

    const ListTable rows = reports::inbreedingRows(foal);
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
    outbred.setAnimal(herd.id("Son"), true);
    EXPECT_EQ(reports::inbreedingRows(outbred).rowCount(), 0);
}

} // namespace
