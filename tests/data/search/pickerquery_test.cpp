// The animal picker's statements: likely choices, search, Show All and sort,
// run on a small herd.

#include "data/db/database.h"
#include "data/search/pickerquery.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include "support/animalrow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Beast = AnimalRow;

class PickerQueryTest : public ::testing::Test {
protected:
    QString add(const Beast& b)
    {
        const QString id = insertAnimalRow(database_.connection(), b);
        EXPECT_FALSE(id.isEmpty()) << database_.connection().lastError().toStdString();
        return id;
    }
    // The names the statement lists, in its order.
    QStringList names(const pickerQuery::Statement& statement)
    {
        db::Statement query = database_.connection().prepare(statement.sql);
        EXPECT_TRUE(query.isValid()) << statement.sql.toStdString();
        EXPECT_TRUE(query.bindAll(statement.values));
        QStringList result;
        while (query.step() == db::Statement::Step::Row) result << query.text(pickerQuery::Name);
        return result;
    }
    QStringList names(const pickerQuery::Where& where) { return names(pickerQuery::select(where)); }

    BaseVarGuard guard_;
    ScriptedMessages messages_;
    TestDatabase database_;
};

TEST_F(PickerQueryTest, LikelyFathersBySexAgeWindowAndSiblings)
{
    const QString sire = add({.name = "Sire", .dob = "2001-01-01"});
    const QString dam = add({.name = "Dam", .sex = "female", .dob = "2001-01-01"});
    const QString child = add({.name = "Child", .dob = "2020-05-10", .fatherId = sire, .motherId = dam});
    add({.name = "JustInside", .dob = "2005-05-11", .fatherId = "77", .motherId = "78"});
    add({.name = "OnLowerBound", .dob = "2005-05-10"});
    add({.name = "OnChildsBirthday", .dob = "2020-05-10"});
    add({.name = "Undated"});
    add({.name = "NullDated", .dob = QVariant()});
    add({.name = "Founder", .dob = "2010-01-01", .fatherId = QVariant(), .motherId = QVariant()});
    add({.name = "HalfBrotherBySire", .dob = "2015-01-01", .fatherId = sire});
    add({.name = "HalfBrotherByDam", .dob = "2015-01-01", .motherId = dam});
    add({.name = "Female", .sex = "female", .dob = "2015-01-01"});

    pickerQuery::Likely filter{.sex = "male",
                               .childDob = "2020-05-10",
                               .lowerBound = "2005-05-10",
                               .subject = {child, sire, dam}};
    EXPECT_EQ(names(pickerQuery::likely(filter)), QStringList({"Founder", "JustInside", "NullDated", "Undated"}));

    // A new animal (no id, no parents): nobody is a sibling, founders stay.
    filter.subject = {};
    EXPECT_EQ(names(pickerQuery::likely(filter)),
              QStringList({"Founder", "HalfBrotherByDam", "HalfBrotherBySire", "JustInside", "NullDated", "Undated"}));

    // Without a birth date there is no age window.
    filter.childDob.clear();
    filter.lowerBound.clear();
    EXPECT_EQ(names(pickerQuery::likely(filter)).size(), 10);

    // Without a sex the age window and the sibling test apply alone.
    const pickerQuery::Likely anySex{.childDob = "2020-05-10", .lowerBound = "2005-05-10", .subject = {child, sire, dam}};
    EXPECT_EQ(names(pickerQuery::likely(anySex)),
              QStringList({"Female", "Founder", "JustInside", "NullDated", "Undated"}));
}

TEST_F(PickerQueryTest, MyStockReplacesTheOtherConditionsAndIsReturnedPerRow)
{
    add({.name = "OwnedFemale", .sex = "female", .dob = "1990-01-01", .owner = "True"});
    add({.name = "OwnedMale", .owner = "True"});
    add({.name = "OwnedDead", .owner = "True", .deceased = "True"});
    add({.name = "OwnedSold", .owner = "True", .sold = "True"});
    add({.name = "Stranger"});

    const pickerQuery::Likely filter{.sex = "male", .myStock = true, .childDob = "2020-05-10", .lowerBound = "2005-05-10"};
    EXPECT_EQ(names(pickerQuery::likely(filter)), QStringList({"OwnedFemale", "OwnedMale"}));

    db::Statement query = database_.connection().prepare(pickerQuery::select({}).sql);
    QStringList stock;
    while (query.step() == db::Statement::Step::Row)
        if (query.text(pickerQuery::MyStock) == QLatin1String("1")) stock << query.text(pickerQuery::Name);
    EXPECT_EQ(stock, QStringList({"OwnedFemale", "OwnedMale"}));
}

TEST_F(PickerQueryTest, SearchByTextGroupAndSex)
{
    add({.name = "O`Hara", .sex = "female"});
    add({.name = "100-chr37-", .grouped = "Show,Pet"});
    add({.name = "1000"});
    add({.name = "Bob", .grouped = "Pet"});
    add({.name = "Bib", .sex = "female"});

    struct Case {
        pickerQuery::Search search;
        QStringList listed;
    };
    const std::vector<Case> cases{
        {{.text = "O'H"}, {"O`Hara"}},
        {{.text = "o'h", .sex = "male"}, {"O`Hara"}},  // the text search ignores the sex
        {{.text = "0%"}, {"100-chr37-"}},               // "%" only finds itself
        {{.text = "B_b"}, {"Bib", "Bob"}},              // "_" stands for any one character
        {{.text = "B", .sex = "female"}, {"Bib", "O`Hara"}},  // one character: the sex alone
        {{.text = "B"}, {"100-chr37-", "1000", "Bib", "Bob", "O`Hara"}},
        {{.group = "Pet"}, {"100-chr37-", "Bob"}},
        {{.text = "Bo", .group = "Pet"}, {"Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.search.text + "|" + c.search.group).toStdString());
        EXPECT_EQ(names(pickerQuery::search(c.search)), c.listed);
    }
}

TEST_F(PickerQueryTest, SortsByTheColumnOfTheListIndex)
{
    add({.name = "Beta", .dob = "2010-01-01"});
    add({.name = "Alpha", .dob = "2012-01-01"});
    add({.name = "Gamma", .dob = "2011-01-01"});

    EXPECT_EQ(names(pickerQuery::select({}, pickerQuery::Name, true)), QStringList({"Gamma", "Beta", "Alpha"}));
    EXPECT_EQ(names(pickerQuery::select({}, pickerQuery::Dob, false)), QStringList({"Beta", "Gamma", "Alpha"}));
    EXPECT_EQ(names(pickerQuery::select({}, 42, false)), QStringList({"Alpha", "Beta", "Gamma"}));

    const QStringList columns{"id", "prefix", "name", "suffix", "sex", "dob", "breed", "cage", "dateAdded"};
    for (int i = 0; i < columns.size(); ++i) EXPECT_EQ(pickerQuery::sortColumn(i), columns[i]);
    EXPECT_TRUE(pickerQuery::sortColumn(9).isEmpty());
    EXPECT_TRUE(pickerQuery::sortColumn(-1).isEmpty());
}

} // namespace
