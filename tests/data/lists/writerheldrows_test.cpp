// Lists whose rows read their animals only as they are first shown read
// nothing while a long write of another connection holds the file: the rows
// wait, and are read once the write has ended.
#include "data/animals/animalnames.h"
#include "data/lists/finance.h"
#include "data/search/searchlist.h"

#include "support/statementlog.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// Far more rows than a list reads at once.
constexpr int herdSize = 3000;

// A list filled from the herd: the animal id and the name its row shows.
struct ShownRows {
    std::function<qint64(int row)> animalOf;
    std::function<QString(int row)> nameOf;
};

struct LazyList {
    const char* name;
    std::function<ShownRows(TestDatabase& herd)> fill;
};

const LazyList lazyLists[] = {
    {"SoldList",
     [](TestDatabase& herd) {
         auto sales = std::make_shared<lists::finance::Sales>(
             lists::finance::sales(herd.shared(), lists::finance::SoldFilter::Sales, {}, QString()));
         return ShownRows{[sales](int row) { return sales->entries[static_cast<size_t>(row)].animal; },
                          [sales](int row) { return sales->animals->ofRow(row).animal.name; }};
     }},
    {"JournalNames",
     [](TestDatabase& herd) {
         std::vector<std::optional<qint64>> animalOfRow;
         for (qint64 id = 1; id <= herdSize; ++id) animalOfRow.emplace_back(id);
         auto names = std::make_shared<animalNames::NamesAsShown>(animalOfRow, animalNames::Form::Title,
                                                                  db::SameOpening(herd.shared()));
         return ShownRows{[](int row) { return qint64(row) + 1; }, [names](int row) { return names->nameOfRow(row); }};
     }},
    {"SearchList",
     [](TestDatabase& herd) {
         auto model = std::make_shared<lists::SearchListModel>();
         std::vector<qint64> ids;
         for (qint64 id = 1; id <= herdSize; ++id) ids.push_back(id);
         model->setIds(herd.shared(), ids);
         return ShownRows{[](int row) { return qint64(row) + 1; }, [model](int row) { return model->row(row).name; }};
     }},
};

void PrintTo(const LazyList& list, std::ostream* out) { *out << list.name; }

class WriterHeldRows : public ::testing::TestWithParam<LazyList> {
protected:
    void SetUp() override
    {
        const QString ids =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(herdSize);
        herd.exec(ids + QStringLiteral("INSERT INTO tree (id, name) SELECT i, 'Ours ' || i FROM n"));
        herd.exec(ids + QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) "
                                       "SELECT i, '2024-05-01', '10' FROM n"));
    }

    // A write of another connection, as a worker's long write makes it.
    void renameOnAnotherConnection(qint64 id)
    {
        db::Connection worker;
        ASSERT_TRUE(worker.open(herd.path(), TestDatabase::key));
        ASSERT_TRUE(worker.exec(QStringLiteral("UPDATE tree SET name = 'Renamed' WHERE id = ?"), {id}));
    }

    TestDatabase herd;
};

TEST_P(WriterHeldRows, RowsShownDuringALongWriteReadNothingAndAreReadAfterIt)
{
    const ShownRows rows = GetParam().fill(herd);
    EXPECT_TRUE(rows.nameOf(0).startsWith(QLatin1String("Ours "))) << "the first screen is read";
    const int waiting = herdSize - 10;  // a row on a page not read yet
    const qint64 animal = rows.animalOf(waiting);

    std::shared_ptr<db::WriterHold> hold = herd.herd().holdWriter();
    ASSERT_TRUE(hold);
    EXPECT_TRUE(herd.herd().writerRunning());
    renameOnAnotherConnection(animal);
    {
        const StatementLog statements(herd.connection());
        EXPECT_EQ(rows.nameOf(waiting), QString()) << "shown blank while the write runs";
        EXPECT_EQ(statements.count(), 0) << "the herd's connection read during the write";
    }
    hold.reset();
    EXPECT_FALSE(herd.herd().writerRunning());
    EXPECT_TRUE(rows.nameOf(waiting).contains(QLatin1String("Renamed"))) << "read once the write has ended";
}

INSTANTIATE_TEST_SUITE_P(Lists, WriterHeldRows, ::testing::ValuesIn(lazyLists),
                         [](const ::testing::TestParamInfo<LazyList>& info) { return std::string(info.param.name); });

TEST(WriterHold, OneWriterAtATimeAndTheHerdsConnectionOpensNoTransaction)
{
    TestDatabase herd;
    {
        db::Transaction open(herd.connection());
        ASSERT_TRUE(open.isActive());
        EXPECT_FALSE(herd.herd().holdWriter()) << "not while the herd's connection has a transaction open";
    }
    std::shared_ptr<db::WriterHold> hold = herd.herd().holdWriter();
    ASSERT_TRUE(hold);
    EXPECT_FALSE(herd.herd().holdWriter()) << "a second writer";
    EXPECT_FALSE(herd.connection().begin()) << "the herd's connection holds no transaction";
    bool released = false;
    hold->whenReleased([&released] { released = true; });
    hold.reset();
    EXPECT_TRUE(released);
    ASSERT_TRUE(herd.connection().begin());
    EXPECT_TRUE(herd.connection().commit());
}

} // namespace
