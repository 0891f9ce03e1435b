#include "data/herd/herdbyname.h"

#include "data/db/dataconnect.h"
#include "data/db/sidereaders.h"
#include "data/lineage/herdcaches.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Names that sort unlike their look: letter case, accents, equal names
// (then by id), empty and NULL names, a name stored as a number, one as a
// blob, and enough plain animals for a halving of several steps.
void addTrickyNames(TestDatabase& db)
{
    db::Transaction together(db.connection());
    const auto add = [&db](const QVariant& name) {
        db.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, '')"), {name});
    };
    const std::vector<QVariant> tricky{"Dawn", "dawn", "DAWN", "Dawn", QVariant(), "\u00c9lan", "Elan", "", 42,
                                       QByteArray("\x01raw", 4), QVariant(), "Zo\u00eb", "Dawn"};
    for (const QVariant& name : tricky) add(name);
    for (int i = 0; i < 300; ++i) add(i % 11 == 0 ? QVariant() : QVariant(QStringLiteral("Herd %1").arg(i % 37)));
    EXPECT_TRUE(together.commit());
}

// Names holding bytes that are no UTF-8 (a file edited by another tool:
// read into the program they turn into U+FFFD, which sorts elsewhere), among
// names of the characters they sort between ("\xc3\xa9" is "é").
void addNamesUnlikeTheirText(TestDatabase& db)
{
    db::Transaction together(db.connection());
    const char* const unlikeTheirText[] = {"\x80", "\xc3\xa9", "\xff", "\xf0\x9f\x98\x80"};
    for (int i = 0; i < 80; ++i)
        db.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (CAST(? AS TEXT), '')"),
                {QByteArray(i % 2 ? "Zo" : "Herd ") + unlikeTheirText[i % 4] + QByteArray::number(i % 7)});
    EXPECT_TRUE(together.commit());
}

// The whole herd as the table itself (no index) gives it.
std::vector<qint64> plainQuery(TestDatabase& db)
{
    std::vector<qint64> ids;
    db::Statement all = db.connection().prepare(QStringLiteral("SELECT id FROM tree NOT INDEXED ORDER BY name, id"));
    while (all.step() == db::Statement::Step::Row) ids.push_back(all.integer(0));
    return ids;
}

class HerdByNameTest : public ::testing::Test {
protected:
    void SetUp() override { addTrickyNames(db_); }

    TestDatabase db_;
};

// After each kind of write the list is the table's, brought up to date where
// only the herd's own connection wrote a few rows, read again otherwise.
TEST_F(HerdByNameTest, AfterAWriteListsWhatTheTableHolds)
{
    using Source = HerdByName::Source;
    struct Case {
        const char* title;
        std::function<void(TestDatabase&)> write;
        Source source;
    };
    const auto sql = [](const char* text) {
        return [text](TestDatabase& db) { db.exec(QString::fromUtf8(text)); };
    };
    const std::vector<Case> cases{
        {"a new named animal", sql("INSERT INTO tree (name) VALUES ('Dawn')"), Source::Updated},
        {"a new unnamed animal", sql("INSERT INTO tree (name) VALUES (NULL)"), Source::Updated},
        {"an animal renamed", sql("UPDATE tree SET name = 'Aaron' WHERE id = 200"), Source::Updated},
        {"a name given the name of others", sql("UPDATE tree SET name = 'Dawn' WHERE id = 3"), Source::Updated},
        {"a name taken away", sql("UPDATE tree SET name = NULL WHERE id = 1"), Source::Updated},
        {"a name given to the unnamed", sql("UPDATE tree SET name = 'Zed' WHERE name IS NULL"), Source::Updated},
        {"names stored as a number and a blob", sql("UPDATE tree SET name = CASE id WHEN 7 THEN 7 ELSE x'00' END "
                                                    "WHERE id IN (7, 8)"),
         Source::Updated},
        {"names of bytes that are no UTF-8",
         [](TestDatabase& db) {
             addNamesUnlikeTheirText(db);
             db.exec(QStringLiteral("UPDATE tree SET name = CASE id WHEN 3 THEN CAST(x'5a6fff' AS TEXT) "
                                    "ELSE CAST(x'5a6f80' AS TEXT) END WHERE id IN (3, 5)"));
         },
         Source::Updated},
        {"animals deleted", sql("DELETE FROM tree WHERE id IN (1, 2, 250)"), Source::Updated},
        {"another column of an animal", sql("UPDATE tree SET notes = 'Weighed' WHERE id = 9"), Source::Updated},
        {"another table", sql("INSERT INTO weights (nameId, weight) VALUES (4, 120)"), Source::Updated},
        {"several writes, one row twice",
         [](TestDatabase& db) {
             db.exec(QStringLiteral("UPDATE tree SET name = 'Mid' WHERE id = 20"));
             db.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Mid')"));
             db.exec(QStringLiteral("UPDATE tree SET name = 'Aaa' WHERE id = 20"));
         },
         Source::Updated},
        {"a write rolled back",
         [](TestDatabase& db) {
             ASSERT_TRUE(db.connection().begin());
             db.exec(QStringLiteral("UPDATE tree SET name = 'Aaa' WHERE id = 30"));
             db.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Zzz')"));
             db.connection().rollback();
         },
         Source::Read},  // a rollback has the file's pages read again, and so the list
        {"more animals than are brought up to date",
         sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
             "INSERT INTO tree (name) SELECT 'New ' || i FROM n"),
         Source::Read},
        {"another connection's write",
         [](TestDatabase& db) {
             db::Connection other;
             ASSERT_TRUE(other.open(db.path(), TestDatabase::key));
             ASSERT_TRUE(other.exec(QStringLiteral("UPDATE tree SET name = 'Aaa' WHERE id = 40")));
         },
         Source::Read},
        {"the whole table emptied", sql("DELETE FROM tree"), Source::Read},
        {"a change of the table", sql("ALTER TABLE tree ADD COLUMN extra Varchar"), Source::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestDatabase db;
        addTrickyNames(db);
        HerdByName list;
        ASSERT_EQ(list.current(db.connection()), plainQuery(db));
        EXPECT_EQ(list.lastSource(), Source::Read);
        c.write(db);
        EXPECT_EQ(list.current(db.connection()), plainQuery(db));
        EXPECT_EQ(list.lastSource(), c.source);
        // Nothing written since: the list as it stands.
        EXPECT_EQ(list.current(db.connection()), plainQuery(db));
        EXPECT_EQ(list.lastSource(), Source::Kept);
    }
}

// What an open transaction wrote may be rolled back: the list is read
// within it and kept for no later use.
TEST_F(HerdByNameTest, WithinATransactionIsReadAndNotKept)
{
    HerdByName list;
    ASSERT_TRUE(db_.connection().begin());
    db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Aaa')"));
    EXPECT_EQ(list.current(db_.connection()), plainQuery(db_));
    EXPECT_EQ(list.lastSource(), HerdByName::Source::Read);
    db_.connection().rollback();
    EXPECT_FALSE(list.standsFor(db_.connection()));
    EXPECT_EQ(list.current(db_.connection()), plainQuery(db_));
    EXPECT_EQ(list.lastSource(), HerdByName::Source::Read);
}

// The stretches, read side by side and joined, give the rows of one pass,
// however many there are and wherever their ends fall among equal names or
// names whose bytes are no UTF-8.
TEST_F(HerdByNameTest, ReadInStretchesListsWhatOnePassLists)
{
    addNamesUnlikeTheirText(db_);
    const std::vector<qint64> expected = plainQuery(db_);
    for (const int stretches : {1, 2, 3, 8, 40}) {
        SCOPED_TRACE(stretches);
        EXPECT_EQ(HerdByName::read(db_.connection(), stretches), expected);
    }
    // The side readers stay open for the next read, no more than are kept.
    EXPECT_GT(HerdCaches::of(db_.connection()).sideReaders()->kept(), 0u);
    EXPECT_LE(HerdCaches::of(db_.connection()).sideReaders()->kept(), db::SideReaders::mostKept);
}

} // namespace
