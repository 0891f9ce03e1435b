// Every animal oldest first with its stored coefficient, in exactly the
// order the database gives "ORDER BY dob, id", whatever a date of birth holds.

#include "data/lineage/oldestfirst.h"

#include "data/db/database.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<qint64> idsBySql(db::Connection& connection)
{
    std::vector<qint64> ids;
    db::Statement query = connection.prepare(QStringLiteral("SELECT id FROM tree ORDER BY dob, id"));
    while (query.step() == db::Statement::Step::Row) ids.push_back(query.integer(0));
    return ids;
}

} // namespace

TEST(OldestFirst, FollowsTheDatabasesOrderOfDatesOfBirth)
{
    TestDatabase t;
    // Texts, numbers the column's affinity made of digits, reals, nothing,
    // blobs, equal dates (by id), a text prefix of another, non-ASCII bytes.
    const QVariantList births{QStringLiteral("2020-01-01"), QVariant(), QStringLiteral("20200101"),
                              QStringLiteral("1999-12-31"), 3.5, QStringLiteral("2020-01-01"),
                              QString(), QByteArray("\x01\x02", 2), QStringLiteral("abc"),
                              QStringLiteral("2020-01"), QStringLiteral("Été"), 7,
                              QStringLiteral("3.25"), QByteArray("\x01", 1), QStringLiteral("2020-01-01")};
    for (const QVariant& birth : births)
        t.exec(QStringLiteral("INSERT INTO tree (name, dob, coi) VALUES ('A', ?, ?)"), {birth, QStringLiteral("0.5")});
    t.exec(QStringLiteral("UPDATE tree SET coi = NULL WHERE id = 2"));
    t.exec(QStringLiteral("UPDATE tree SET coi = '' WHERE id = 3"));

    const std::optional<oldestFirst::StoredCoefficients> read = oldestFirst::read(t.connection());
    ASSERT_TRUE(read);
    std::vector<qint64> ids;
    for (const oldestFirst::StoredCoefficient& record : read->records) {
        ids.push_back(record.id);
        SCOPED_TRACE(record.id);
        if (record.id == 2 || record.id == 3) {
            EXPECT_EQ(record.text, -1);
        } else {
            ASSERT_GE(record.text, 0);
            EXPECT_EQ(read->texts.at(record.text), QByteArrayView("0.5"));
        }
    }
    EXPECT_EQ(ids, idsBySql(t.connection()));
    EXPECT_EQ(ids.size(), births.size());
}

// Dates whose first 16 bytes are alike: texts and blobs beyond that length,
// one of exactly 16 bytes, and ones that differ only in a trailing zero byte.
// The later of two alike-begun dates is inserted first, so that the order
// by id alone would be wrong.
TEST(OldestFirst, DatesAlikeInTheirFirstBytesFollowTheirWholeBytes)
{
    TestDatabase t;
    const QVariantList births{QStringLiteral("2020-01-01 10:00:01"), QStringLiteral("2020-01-01 10:00:00"),
                              QStringLiteral("2020-01-01 10:00 "), QStringLiteral("2020-01-01 10:00"),
                              QStringLiteral("2020-01-01 10:00:00.5"), QByteArray("\x01\x00\x00", 3),
                              QByteArray("\x01\x00", 2), QByteArray("\x01", 1),
                              QByteArray("0123456789abcdefB", 17), QByteArray("0123456789abcdefA", 17),
                              QByteArray("0123456789abcdef", 16)};
    for (const QVariant& birth : births)
        t.exec(QStringLiteral("INSERT INTO tree (name, dob, coi) VALUES ('A', ?, '0.5')"), {birth});

    const std::optional<oldestFirst::StoredCoefficients> read = oldestFirst::read(t.connection());
    ASSERT_TRUE(read);
    std::vector<qint64> ids;
    for (const oldestFirst::StoredCoefficient& record : read->records) ids.push_back(record.id);
    EXPECT_EQ(ids, idsBySql(t.connection()));
    EXPECT_EQ(ids.size(), births.size());
}

TEST(OldestFirst, AnEmptyHerdGivesNoRecords)
{
    TestDatabase t;
    const std::optional<oldestFirst::StoredCoefficients> read = oldestFirst::read(t.connection());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->records.empty());
}

// The ids alone come from the index by name, in the same order; names that
// differ in case or repeat must not change it.
TEST(OldestFirst, TheIdsAloneComeInTheSameOrder)
{
    TestDatabase t;
    // Dates of birth and names; a name may be missing.
    const std::vector<std::pair<QVariant, QVariant>> births{
        {QStringLiteral("2020-01-01"), QStringLiteral("b")},
        {QVariant(), QStringLiteral("B")},
        {7, QStringLiteral("a")},
        {QStringLiteral("2020-01-01"), QStringLiteral("a")},
        {QByteArray("\x01", 1), QVariant()},
        {QStringLiteral("1999-12-31"), QStringLiteral("Été")},
        {3.5, QStringLiteral("b")},
        {QStringLiteral("2020-01-01"), QVariant()},
    };
    for (const auto& [birth, name] : births)
        t.exec(QStringLiteral("INSERT INTO tree (name, dob, coi) VALUES (?, ?, '0.5')"), {name, birth});
    for (const oldestFirst::Contents contents : {oldestFirst::Contents::Coefficients, oldestFirst::Contents::IdsOnly}) {
        SCOPED_TRACE(int(contents));
        const std::optional<oldestFirst::StoredCoefficients> read = oldestFirst::read(t.connection(), contents);
        ASSERT_TRUE(read);
        std::vector<qint64> ids;
        for (const oldestFirst::StoredCoefficient& record : read->records) {
            ids.push_back(record.id);
            EXPECT_EQ(record.text < 0, contents == oldestFirst::Contents::IdsOnly) << record.id;
        }
        EXPECT_EQ(ids, idsBySql(t.connection()));
    }
}

// The room a caller expects is only room: too little, none or too much gives
// the same records and texts.
TEST(OldestFirst, TheRecordsExpectedChangeNothingRead)
{
    TestDatabase t;
    const QVariantList births{QStringLiteral("2020-01-01"), QVariant(), 7, QStringLiteral("0123456789abcdefXY"),
                              QByteArray("\x01", 1), QStringLiteral("1999-12-31"), 3.5};
    for (const QVariant& birth : births) t.exec(QStringLiteral("INSERT INTO tree (name, dob) VALUES ('A', ?)"), {birth});
    t.exec(QStringLiteral("UPDATE tree SET coi = CAST(id AS TEXT)"));
    const std::vector<qint64> byDatabase = idsBySql(t.connection());
    for (const std::size_t expected : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(1000)}) {
        SCOPED_TRACE(expected);
        const std::optional<oldestFirst::StoredCoefficients> read =
            oldestFirst::read(t.connection(), oldestFirst::Contents::Coefficients, expected);
        ASSERT_TRUE(read);
        std::vector<qint64> ids;
        for (const oldestFirst::StoredCoefficient& record : read->records) {
            ids.push_back(record.id);
            ASSERT_GE(record.text, 0);
            EXPECT_EQ(read->texts.at(record.text), QByteArray::number(record.id));
        }
        EXPECT_EQ(ids, byDatabase);
    }
}
