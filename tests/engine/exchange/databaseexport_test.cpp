// The database file export on its own: stored pictures, a run given up
// halfway, and a former file replaced only by a complete one.
#include "engine/exchange/databaseexport.h"

#include "support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class DatabaseExportRun : public ::testing::Test {
protected:
    QString target() const { return QDir(herd.folder()).filePath(QStringLiteral("herd2.qbx")); }
    QStringList folderEntries() const
    {
        return QDir(herd.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString animal(const QString& prefix, const QString& name)
    {
        EXPECT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name}));
        return QString::number(herd.connection().lastInsertId());
    }
    exchange::DatabaseExport makeRun(const QStringList& ids, exchange::TableChoices choices, bool split = false)
    {
        return exchange::DatabaseExport(herd.connection(), {target(), ids}, choices, split, TestDatabase::key);
    }
    std::vector<QVariantList> rows(const QString& sql, int columns)
    {
        db::Connection connection;
        EXPECT_TRUE(connection.open(target(), TestDatabase::key)) << connection.lastError().toStdString();
        std::vector<QVariantList> found;
        db::Statement statement = connection.prepare(sql);
        EXPECT_TRUE(statement.isValid()) << connection.lastError().toStdString();
        while (statement.step() == db::Statement::Step::Row) {
            QVariantList values;
            for (int column = 0; column < columns; ++column) values << statement.value(column);
            found.push_back(values);
        }
        return found;
    }

    TestDatabase herd;
};

TEST_F(DatabaseExportRun, AStoredPictureKeepsItsBytesAndCaptionAndTakesThePrefixedNameAndNewId)
{
    animal(QStringLiteral(""), QStringLiteral("Other"));
    const QString bella = animal(QStringLiteral("Ch"), QStringLiteral("Bella"));
    const QByteArray picture("\x89PNG\r\n\x1a\n not really a picture", 30);
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO pictures (nameId, name, pic0, pic0caption) VALUES (?, ?, ?, ?)"),
                          {bella, QStringLiteral("old name"), picture, QStringLiteral("at the show")}));
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Pictures, true);
    exchange::DatabaseExport run = makeRun({bella}, choices);
    ASSERT_TRUE(run.start()) << run.error().toStdString();
    ASSERT_TRUE(run.finish()) << run.error().toStdString();
    const auto pictures = rows(QStringLiteral("SELECT nameId, name, pic0, pic0caption, pic1 FROM pictures"), 5);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0][0].toString(), QStringLiteral("1"));
    EXPECT_EQ(pictures[0][1].toString(), QStringLiteral("Ch Bella"));
    EXPECT_EQ(pictures[0][2].toByteArray(), picture);
    EXPECT_EQ(pictures[0][3].toString(), QStringLiteral("at the show"));
    EXPECT_TRUE(pictures[0][4].isNull());
}

TEST_F(DatabaseExportRun, ARunGivenUpAfterItsFirstSliceLeavesNothingBehind)
{
    QStringList ids;
    for (int n = 0; n < 30; ++n) ids << animal(QString(), QStringLiteral("Pup %1").arg(n));
    const QStringList before = folderEntries();
    exchange::TableChoices choices;
    {
        exchange::DatabaseExport run = makeRun(ids, choices, true);
        ASSERT_TRUE(run.start());
        EXPECT_TRUE(QFile::exists(run.temporaryPath()));
        ASSERT_TRUE(run.step(10));
        EXPECT_LT(run.done(), run.total());
        run.abandon();
    }
    EXPECT_EQ(folderEntries(), before);
    db::Statement count = herd.connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    EXPECT_EQ(count.integer(0), 30);
}

TEST_F(DatabaseExportRun, AFormerFileIsReplacedWholeByTheCompleteNewOne)
{
    QFile former(target());
    ASSERT_TRUE(former.open(QIODevice::WriteOnly));
    ASSERT_GT(former.write("the former herd2"), 0);
    former.close();
    const QString rex = animal(QString(), QStringLiteral("Rex"));
    exchange::DatabaseExport run = makeRun({rex}, exchange::TableChoices{});
    ASSERT_TRUE(run.start());
    QFile still(target());
    ASSERT_TRUE(still.open(QIODevice::ReadOnly));
    EXPECT_EQ(still.readAll(), QByteArray("the former herd2")) << "untouched while the new file is built";
    still.close();
    ASSERT_TRUE(run.finish()) << run.error().toStdString();
    const auto animals = rows(QStringLiteral("SELECT id, name FROM tree"), 2);
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0][1].toString(), QStringLiteral("Rex"));
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("Test.qbx"), QStringLiteral("herd2.qbx")}));
}

} // namespace
