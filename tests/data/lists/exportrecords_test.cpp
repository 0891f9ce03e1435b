// The export window's rows: every column of each animal in its own cell, the
// parents' and contacts' names in theirs, read in slices as the window reads.
#include "data/lists/exportrecords.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportRecords, EachCellHoldsItsOwnColumnAcrossSlices)
{
    TestDatabase database;
    ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO contacts (id, name) VALUES (5, 'Ann Lee'), (6, 'Bo`s Farm')")));
    struct Animal {
        const char* id;
        const char* name;
        const char* fatherId;
        const char* motherId;
        const char* breederId;
        const char* notes; // nullptr: NULL
    };
    const Animal animals[] = {
        {"1", "Rex", "", "", "5", "sire"},
        {"2", "Dot`s Zo\u00eb", "", "", "", nullptr},
        {"3", "Pup", "1", "2", "6", ""},
        {"4", "Stray", "77", "2", "99", "a -chr47- b"},
        {"5", "", "3", "", "5", "last"},
    };
    for (const Animal& a : animals)
        ASSERT_TRUE(database.exec(
            QStringLiteral("INSERT INTO tree (id, name, fatherId, motherId, breederId, ownerId, notes) VALUES (?, ?, ?, ?, ?, '6', ?)"),
            {a.id, QString::fromUtf8(a.name), a.fatherId, a.motherId, a.breederId,
             a.notes ? QVariant(QString::fromUtf8(a.notes)) : QVariant()}));

    const lists::ExportColumns columns = lists::exportColumns(database.connection());
    lists::ExportReader reader(database.connection(), columns);
    lists::ExportTable table;
    table.reset(static_cast<int>(columns.names.size()));
    qint64 after = -1;
    for (int slice = 0; slice < 4; ++slice) {
        lists::ExportTable part;
        part.reset(table.columnCount());
        ASSERT_GE(reader.readAfter(after, 2, part), 0);
        table.appendRows(part);
    }
    ASSERT_EQ(table.rowCount(), 5);

    const auto column = [&](const char* name) { return static_cast<int>(columns.names.indexOf(QLatin1String(name))); };
    struct Expected {
        const char* name;
        const char* father;
        const char* mother;
        const char* breeder;
        const char* notes;
    };
    const Expected expected[] = {
        {"Rex", "", "", "Ann Lee", "sire"},
        {"Dot's Zo\u00eb", "", "", "", ""},
        {"Pup", "Rex", "Dot's Zo\u00eb", "Bo's Farm", ""},
        {"Stray", "", "Dot's Zo\u00eb", "", "a / b"},
        {"", "Pup", "", "Ann Lee", "last"},
    };
    for (int row = 0; row < table.rowCount(); ++row) {
        SCOPED_TRACE(row);
        const Expected& e = expected[row];
        EXPECT_EQ(table.rowId(row), QString::number(row + 1));
        EXPECT_EQ(table.cell(row, columns.id), QString::number(row + 1));
        EXPECT_EQ(table.cell(row, column("name")), QString::fromUtf8(e.name));
        EXPECT_EQ(table.cell(row, columns.father), QString::fromUtf8(e.father));
        EXPECT_EQ(table.cell(row, columns.mother), QString::fromUtf8(e.mother));
        EXPECT_EQ(table.cell(row, columns.breederId), QString::fromUtf8(e.breeder));
        EXPECT_EQ(table.cell(row, columns.ownerId), QStringLiteral("Bo's Farm"));
        EXPECT_EQ(table.cell(row, column("notes")), QString::fromUtf8(e.notes));
        EXPECT_EQ(table.cell(row, column("fatherId")), QString::fromUtf8(animals[row].fatherId));
        EXPECT_EQ(table.cell(row, table.columnCount()), QString());
    }
}

} // namespace
