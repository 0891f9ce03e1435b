// A list's rows read through one statement: stored texts decoded once,
// program texts as stored, and a refused statement logged with the rows
// read so far kept.
#include "data/lists/rowreader.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Entry {
    QString id;
    QString name;
    QString storedName;
};

class RowReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
        db::Connection& connection = database.connection();
        ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE sample (id INTEGER, name TEXT)")));
        for (const auto& [id, name] : {std::pair{1, "Ben's Girl"}, {2, "Plain"}, {3, "Kept out"}})
            ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO sample VALUES (?, ?)"),
                                        {id, validate::rma(QString::fromUtf8(name))}));
    }

    static std::optional<Entry> read(const lists::Row& row)
    {
        if (row.text(1) == QLatin1String("Kept out")) return std::nullopt;
        return Entry{row.stored(0), row.text(1), row.stored(1)};
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};

TEST_F(RowReader, DecodesStoredTextsAndLeavesOutRowsTheListDoesNotTake)
{
    const std::vector<Entry> entries = lists::readRows<Entry>(
        database.connection(), QStringLiteral("SELECT id, name FROM sample WHERE id >= ? ORDER BY id"), {1},
        QStringLiteral("test.sample"), read);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, QStringLiteral("1"));
    EXPECT_EQ(entries[0].name, QStringLiteral("Ben's Girl"));
    EXPECT_EQ(entries[0].storedName, validate::rma(QStringLiteral("Ben's Girl")));
    EXPECT_EQ(entries[1].name, QStringLiteral("Plain"));
}

TEST_F(RowReader, ARefusedStatementIsLoggedUnderTheListsName)
{
    bool called = false;
    EXPECT_FALSE(lists::forEachRow(database.connection(), QStringLiteral("SELECT nothing FROM sample"), {},
                                   QStringLiteral("test.sampleList"), [&](const lists::Row&) { called = true; }));
    EXPECT_FALSE(called);
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.contains(QLatin1String("test.sampleList"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("nothing"))) << log.toStdString();
}

TEST_F(RowReader, ARowGivesItsValuesAsAnOrderByComparesThemAndItsStoredBytes)
{
    std::vector<db::SortValue> values;
    std::vector<db::SortValue::Kind> kinds;
    QList<QByteArray> bytes;
    EXPECT_TRUE(lists::forEachRow(database.connection(),
                                  QStringLiteral("SELECT id FROM sample UNION ALL SELECT name FROM sample"), {},
                                  QStringLiteral("test.sample"), [&](const lists::Row& row) {
                                      values.push_back(row.sortValue(0));
                                      kinds.push_back(row.kind(0));
                                      const QByteArray inPlace = row.storedInPlace(0);
                                      bytes << QByteArray(inPlace.constData(), inPlace.size()); // copied now
                                  }));
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(kinds.front(), db::SortValue::Kind::Number);
    EXPECT_EQ(kinds.back(), db::SortValue::Kind::Text);
    EXPECT_TRUE(values[2] < values[3]) << "numbers before texts";
    EXPECT_EQ(bytes.at(3), validate::rma(QStringLiteral("Ben's Girl")).toUtf8()) << "as stored";
    EXPECT_EQ(bytes.at(0), QByteArray("1"));
}

TEST_F(RowReader, AMissingValueIsARefusal)
{
    EXPECT_FALSE(lists::forEachRow(database.connection(), QStringLiteral("SELECT id FROM sample WHERE id = ?"),
                                   {1, 2}, QStringLiteral("test.sample"), [](const lists::Row&) {}));
}

} // namespace
