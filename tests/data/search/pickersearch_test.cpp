// The picker's search over the herd held in memory lists exactly the rows,
// in exactly the order, of the search's own statement.

#include "data/search/pickersearch.h"

#include "data/db/database.h"
#include "data/search/pickerquery.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Names that trip up a search done outside the database: letter case,
// accents (which LIKE does not fold), apostrophes (stored as backticks),
// the wildcards "%" (stored escaped) and "_", equal names, missing or odd
// prefixes and suffixes, names stored as blobs (one with a NUL byte), sexes
// in other letter cases or missing, groups and every kind of own stock.
class PickerSearchTest : public ::testing::Test {
protected:
    struct Animal {
        QVariant prefix, name, suffix, sex, grouped, owner, deceased, sold;
    };

    void SetUp() override
    {
        const std::vector<Animal> tricky{
            {"Oak", "Dawn", "", "female", "(Show team)", "True", "False", "False"},
            {"", "dawn", QVariant(), "male", "", "True", "False", "False"},
            {QVariant(), "DAWN", "Jr", "Male", "(Show team 2)", "True", "False", "False"},
            {"Elm", "Dawn", "", "male", "Pet", "True", "True", "False"},
            {"Oak", "Dawn", "", "female", "", "True", "False", "True"},
            {"", QStringLiteral("Zo\u00eb"), "", "female", "", "True", "False", "False"},
            {"", QStringLiteral("ZO\u00cb"), "", "male", "", "True", "False", "False"},
            {"", QStringLiteral("\u00c9lan"), "", "male", "Pet", "False", "False", "False"},
            {"O`Neil", "O`Hara", "", "male", "", "True", "False", "False"},
            {"", "100-chr37- Gold", "", "female", "", "True", "False", "False"},
            {"", "Snow_White", "", "female", "", "True", "False", "False"},
            {"", "SnowXWhite", "", "female", "", "True", "False", "False"},
            {"", "Snow White", "", QVariant(), "", "True", "False", "False"},
            {"Dale", QVariant(), "", "", "", "True", "False", "False"},
            {"", QByteArray("Dawnblob"), "", QByteArray("male"), "", "True", "False", "False"},
            {"", QByteArray("Da\0wn", 5), "", "male", "", "True", "False", "False"},
            {"", "Rock -chr38- Roll", "Da", "male", "", QVariant(), "False", "False"},
        };
        ASSERT_TRUE(db_.connection().begin());
        for (const Animal& a : tricky) add(a);
        for (int i = 0; i < 300; ++i) {
            add({i % 3 ? QVariant("Vale") : QVariant(), QStringLiteral("Herd %1").arg(i % 37), "",
                 i % 2 ? "male" : "female", i % 5 ? "" : "Pet", i % 4 ? "True" : "False", "False", "False"});
        }
        ASSERT_TRUE(db_.connection().commit());
    }

    void add(const Animal& a)
    {
        db_.exec(QStringLiteral("INSERT INTO tree (prefix, name, suffix, sex, grouped, owner, deceased, sold) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {a.prefix, a.name, a.suffix, a.sex, a.grouped, a.owner, a.deceased, a.sold});
    }

    // The ids the search's statement lists, in its order.
    std::vector<qint64> byStatement(const pickerQuery::Search& search)
    {
        const pickerQuery::Statement statement = pickerQuery::selectIds(pickerQuery::search(search));
        db::Statement query = db_.connection().prepare(statement.sql);
        EXPECT_TRUE(query.isValid()) << statement.sql.toStdString();
        EXPECT_TRUE(query.bindAll(statement.values));
        std::vector<qint64> ids;
        while (query.step() == db::Statement::Step::Row) ids.push_back(query.integer(0));
        return ids;
    }

    BaseVarGuard guard_;
    TestDatabase db_;
};

TEST_F(PickerSearchTest, ListsTheRowsOfTheStatementInItsOrder)
{
    struct Case {
        pickerQuery::Search search;
        bool someRows;
    };
    const std::vector<Case> cases{
        {{}, true},
        {{.sex = "male"}, true},
        {{.sex = "Male"}, true},
        {{.sex = "hen"}, false},
        {{.text = "d", .sex = "female"}, true},  // one character: the sex alone
        {{.text = "da"}, true},
        {{.text = "DA", .sex = "male"}, true},   // the text search ignores the sex
        {{.text = "dawn"}, true},
        {{.text = "k d"}, true},                 // across the prefix and the name
        {{.text = "n j"}, true},                 // and the name and the suffix
        {{.text = "Jr"}, true},
        {{.text = "o'h"}, true},
        {{.text = "0%"}, true},                  // "%" only finds itself
        {{.text = "w_w"}, true},                 // "_" stands for any one character
        {{.text = "__"}, true},
        {{.text = QStringLiteral("zo\u00eb")}, true},
        {{.text = QStringLiteral("ZO\u00eb")}, true},  // LIKE folds no accented letter
        {{.text = QStringLiteral("\u00e9l")}, false},
        {{.text = "  "}, true},
        {{.text = "wn"}, true},                  // not past a NUL byte
        {{.text = "-chr"}, true},
        {{.text = "Herd 1"}, true},
        {{.group = "Show team"}, true},
        {{.group = "(Show team)"}, true},
        {{.text = "da", .group = "Pet"}, true},
        {{.myStock = true}, true},
        {{.text = "da", .myStock = true}, true},
        {{.sex = "male", .myStock = true}, true},
        {{.text = "herd", .group = "Pet", .sex = "male", .myStock = true}, true},
    };
    PickerSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.search.text + "|" + c.search.group + "|" + c.search.sex + (c.search.myStock ? "|mine" : ""))
                         .toStdString());
        const std::vector<qint64> expected = byStatement(c.search);
        EXPECT_EQ(!expected.empty(), c.someRows);
        const std::optional<std::vector<qint64>> found = search.run(db_.connection(), c.search);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, expected);
    }
}

// What was read serves only the file as it was: a write, also one made while
// the herd was being read ahead, is in the next search.
TEST_F(PickerSearchTest, AWriteIsInTheNextSearch)
{
    const pickerQuery::Search dawns{.text = "dawn"};
    PickerSearch search;
    search.readAhead(db_.connection(), TestDatabase::key);
    db_.exec(QStringLiteral("UPDATE tree SET name = 'Dawnette' WHERE name = 'Herd 3'"));
    ASSERT_TRUE(search.run(db_.connection(), dawns).has_value());
    EXPECT_EQ(*search.run(db_.connection(), dawns), byStatement(dawns));

    search.readAhead(db_.connection(), TestDatabase::key);
    ASSERT_TRUE(search.run(db_.connection(), {.myStock = true}).has_value());
    db_.exec(QStringLiteral("UPDATE tree SET owner = 'False' WHERE name = 'Dawnette'"));
    db_.exec(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Dawnie', 'male')"));
    for (const pickerQuery::Search& s : {dawns, pickerQuery::Search{.text = "da", .myStock = true}}) {
        const std::optional<std::vector<qint64>> found = search.run(db_.connection(), s);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, byStatement(s));
    }
}

// The herd read ahead on a connection of its own, once it has been read,
// serves the searches as a read on the program's connection would.
TEST_F(PickerSearchTest, AHerdReadAheadListsTheSameRows)
{
    PickerSearch search;
    search.readAhead(db_.connection(), TestDatabase::key);
    for (QDeadlineTimer patience(60000); search.isReadingAhead() && !patience.hasExpired();)
        QThread::msleep(10);
    ASSERT_FALSE(search.isReadingAhead());
    EXPECT_EQ(search.heldRows(), 0u);  // not taken before it is needed
    for (const pickerQuery::Search& s : {pickerQuery::Search{}, pickerQuery::Search{.text = "o'h"},
                                         pickerQuery::Search{.text = "w_w"}, pickerQuery::Search{.sex = "male"}}) {
        const std::optional<std::vector<qint64>> found = search.run(db_.connection(), s);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, byStatement(s));
    }
    EXPECT_EQ(search.heldRows(), byStatement({}).size());
}

TEST_F(PickerSearchTest, NoDatabaseGivesNothing)
{
    PickerSearch search;
    db::Connection closed;
    search.readAhead(closed, TestDatabase::key);
    EXPECT_FALSE(search.run(closed, {.text = "da"}).has_value());
}

} // namespace
