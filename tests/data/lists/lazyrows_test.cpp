// Lists whose rows read their animals only as they are first shown: once the
// herd they were filled from has closed, they read nothing more, whatever
// file is open by then, so no row ever shows an animal of another herd.
#include "data/animals/animalnames.h"
#include "data/lists/finance.h"

#include "support/testdatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Far more rows than a list reads at once.
constexpr int herdSize = 3000;

// How the herd the list was filled from goes and another comes.
struct HerdChange {
    const char* name;
    std::function<void(TestDatabase& first, TestDatabase& second)> change;
};

const HerdChange herdChanges[] = {
    // The file is closed and the next one gets a connection of its own.
    {"AnotherConnection",
     [](TestDatabase& first, TestDatabase& second) {
         first.connection().close();
         ASSERT_TRUE(second.connection().isOpen());
     }},
    // The same connection is opened on the next file.
    {"SameConnectionOpenedAgain",
     [](TestDatabase& first, TestDatabase& second) {
         ASSERT_TRUE(first.connection().open(second.path(), TestDatabase::key));
     }},
};

void PrintTo(const HerdChange& change, std::ostream* out)
{
    *out << change.name;
}

// A herd of animals with the ids 1 to herdSize, each named by `prefix` and
// its id, each sold.
void fillHerd(TestDatabase& herd, const char* prefix)
{
    const QString ids = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                            .arg(herdSize);
    herd.exec(ids + QStringLiteral("INSERT INTO tree (id, name) SELECT i, ? || i FROM n"),
              {QString::fromLatin1(prefix)});
    herd.exec(ids + QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) "
                                   "SELECT i, '2024-05-01', '10' FROM n"));
}

class LazyRows : public ::testing::TestWithParam<HerdChange> {
protected:
    void SetUp() override
    {
        fillHerd(second, "Other ");
        fillHerd(first, "Ours ");
    }

    TestDatabase second;
    TestDatabase first; // the open herd, made last
};

TEST_P(LazyRows, SoldListShowsNoAnimalOfTheHerdOpenedAfterItsOwnClosed)
{
    const lists::finance::Sales sales =
        lists::finance::sales(first.shared(), lists::finance::SoldFilter::Sales, {}, QString());
    ASSERT_EQ(sales.entries.size(), static_cast<size_t>(herdSize));
    // The first screen is shown while its herd is open.
    EXPECT_TRUE(sales.animals->ofRow(0).animal.name.startsWith(QLatin1String("Ours "))) << "nothing was read";

    GetParam().change(first, second);
    for (int row = 0; row < herdSize; ++row)
        ASSERT_FALSE(sales.animals->ofRow(row).animal.name.startsWith(QLatin1String("Other "))) << row;
}

TEST_P(LazyRows, JournalNamesAreNoneOfTheHerdOpenedAfterTheirOwnClosed)
{
    std::vector<std::optional<qint64>> animalOfRow;
    for (qint64 id = 1; id <= herdSize; ++id) animalOfRow.emplace_back(id);
    animalNames::NamesAsShown names(animalOfRow, animalNames::Form::Title, db::SameOpening(first.shared()));
    EXPECT_TRUE(names.nameOfRow(0).startsWith(QLatin1String("Ours "))) << "nothing was read";

    GetParam().change(first, second);
    for (int row = 0; row < herdSize; ++row)
        ASSERT_FALSE(names.nameOfRow(row).startsWith(QLatin1String("Other "))) << row;
}

INSTANTIATE_TEST_SUITE_P(HerdChanges, LazyRows, ::testing::ValuesIn(herdChanges),
                         [](const ::testing::TestParamInfo<HerdChange>& info) { return std::string(info.param.name); });

} // namespace
