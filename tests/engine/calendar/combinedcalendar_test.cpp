// The calendar over the data folder's herds on the engine alone: which files
// count, duplicates across herds, and files that open under the key, plain,
// under another key or with an older schema, each left byte for byte.
#include "engine/calendar/combinedcalendar.h"

#include "data/db/database.h"
#include "data/db/schema.h"
#include "support/completesettings.h"
#include "support/insertrow.h"
#include "support/oldschema.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using calendarEvents::Event;
using Columns = std::vector<std::pair<const char*, QVariant>>;

const QByteArray key("herd-key");

QString sqlDay(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd"));
}

TEST(CombinedCalendar, OnlyFilesEndingInQbxOfTheFolderItselfCount)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    for (const char* name : {"A.qbx", "b.QBX", "Herd.qbx.bak", "notes.txt", "qbx", "sub/inner.qbx"}) {
        folder.mkpath(QFileInfo(folder.filePath(QString::fromLatin1(name))).path());
        testfiles::writeFile(folder.filePath(QString::fromLatin1(name)), "x");
    }
    folder.mkpath(QStringLiteral("Folder.qbx"));
    QStringList names;
    for (const QString& path : combinedCalendar::databaseFiles(dir.path())) names << QFileInfo(path).fileName();
    EXPECT_EQ(names, (QStringList{"A.qbx", "b.QBX"}));
    EXPECT_TRUE(combinedCalendar::databaseFiles(folder.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(combinedCalendar::databaseFiles(QString()).isEmpty());
}

TEST(CombinedCalendar, DuplicatesByDateNameAndDescriptionLetterCaseIgnoredKeepTheFirst)
{
    const auto row = [](const char* date, const char* name, const char* description, const char* done,
                        const char* category) {
        return Event{QString::fromUtf8(date), QString::fromUtf8(name), QString::fromUtf8(description),
                     QString::fromUtf8(done), QString::fromUtf8(category), QStringLiteral("2025-01-02")};
    };
    const struct {
        const char* what;
        std::vector<Event> rows;
        std::vector<Event> kept;
    } cases[] = {
        {"done differs", {row("02/01/2025", "Bella", " Wormer", "", "health"), row("02/01/2025", "Bella", " Wormer", "done", "health")},
         {row("02/01/2025", "Bella", " Wormer", "", "health")}},
        {"name in capitals", {row("02/01/2025", "bella", "x", "", ""), row("02/01/2025", "BELLA", "X", "", "heat")},
         {row("02/01/2025", "bella", "x", "", "")}},
        {"date differs", {row("02/01/2025", "Bella", "x", "", ""), row("03/01/2025", "Bella", "x", "", "")},
         {row("02/01/2025", "Bella", "x", "", ""), row("03/01/2025", "Bella", "x", "", "")}},
        {"texts split otherwise", {row("d", "ab", "c", "", ""), row("d", "a", "bc", "", "")},
         {row("d", "ab", "c", "", ""), row("d", "a", "bc", "", "")}},
        {"three of one and order kept", {row("d", "A", "1", "", ""), row("d", "B", "1", "", ""), row("d", "a", "1", "", ""), row("d", "b", "1", "x", "")},
         {row("d", "A", "1", "", ""), row("d", "B", "1", "", "")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Event> rows = c.rows;
        combinedCalendar::removeDuplicates(rows);
        EXPECT_EQ(rows, c.kept);
    }
}

class CombinedFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    // A herd of the full schema under the key (or plain) with one reminder.
    QString herd(const char* name, const QByteArray& under, const char* reminder, const char* done = "")
    {
        db::Connection connection;
        EXPECT_TRUE(connection.open(path(name), under, true));
        EXPECT_TRUE(dataConnect::makeFields(connection));
        EXPECT_EQ(testSettings::writeCompleteSettings(connection), QString());
        insertRow(connection, QStringLiteral("reminders"),
                  Columns{{"duedate", sqlDay(2)}, {"reminder", QString::fromUtf8(reminder)}, {"done", QString::fromUtf8(done)}});
        return path(name);
    }

    // A file of the oldest version: its reminders lack today's columns.
    QString oldHerd(const char* name)
    {
        db::Connection connection;
        EXPECT_TRUE(connection.open(path(name), key, true));
        EXPECT_TRUE(connection.exec(oldCreateStatement("tree")));
        EXPECT_TRUE(connection.exec(QStringLiteral("CREATE TABLE reminders (id integer PRIMARY KEY, reminder)")));
        EXPECT_TRUE(connection.exec(QStringLiteral("INSERT INTO reminders (reminder) VALUES ('Old one')")));
        return path(name);
    }

    QTemporaryDir dir;
};

TEST_F(CombinedFiles, EveryReadableHerdAddsItsEventsOnceAndNoFileChanges)
{
    const QStringList files{herd("A.qbx", key, "Shared job"),        herd("B.qbx", key, "Shared job", "YES"),
                            herd("Plain.qbx", QByteArray(), "Plain job"), oldHerd("Old.qbx"),
                            herd("Other.qbx", "another-key", "Hidden job")};
    std::vector<QByteArray> before;
    for (const QString& file : files) before.push_back(testfiles::readFile(file));
    std::atomic<bool> stop(false);
    QStringList reported;
    const combinedCalendar::Result result = combinedCalendar::collect(
        files, key, QStringLiteral("Reminders"), QDate::currentDate(), stop,
        [&](int done, int count, const QString& name) { reported << QStringLiteral("%1/%2 %3").arg(done).arg(count).arg(name); });
    QStringList descriptions;
    for (const Event& event : result.events) descriptions << event.description.trimmed();
    EXPECT_EQ(descriptions, (QStringList{"Shared job", "Plain job"}));
    EXPECT_EQ(result.events.front().done, QString()) << "the first herd's row stays";
    EXPECT_EQ(result.filesRead, 4) << "all but the one under another key";
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(reported, (QStringList{"0/5 A.qbx", "1/5 B.qbx", "2/5 Plain.qbx", "3/5 Old.qbx", "4/5 Other.qbx"}));
    for (std::size_t i = 0; i < static_cast<std::size_t>(files.size()); ++i) {
        SCOPED_TRACE(files.at(static_cast<qsizetype>(i)).toStdString());
        EXPECT_EQ(testfiles::readFile(files.at(static_cast<qsizetype>(i))), before[i]);
        EXPECT_FALSE(QFileInfo::exists(files.at(static_cast<qsizetype>(i)) + QStringLiteral("-journal")));
    }
}

TEST_F(CombinedFiles, EachHerdFollowsItsOwnSettings)
{
    const QString a = herd("A.qbx", key, "x");
    const QString b = herd("B.qbx", key, "y");
    const auto mated = [&](const QString& file, const char* gestation) {
        db::Connection connection;
        ASSERT_TRUE(connection.open(file, key));
        ASSERT_TRUE(connection.exec(QStringLiteral("UPDATE settings SET Gestation = ?"), {QString::fromLatin1(gestation)}));
        const QString mother = insertRow(connection, QStringLiteral("tree"),
                                         Columns{{"name", "Bella"}, {"owner", "True"}, {"deceased", "False"}, {"sold", "False"}});
        insertRow(connection, QStringLiteral("breeding"), Columns{{"motherId", mother}, {"mated", sqlDay(-10)}});
    };
    mated(a, "30");
    mated(b, "40");
    std::atomic<bool> stop(false);
    const combinedCalendar::Result result =
        combinedCalendar::collect({a, b}, key, QStringLiteral("Breeding"), QDate::currentDate(), stop);
    QStringList due;
    for (const Event& event : result.events)
        if (event.description.contains(QStringLiteral("Birth Due"))) due << event.sqlDate;
    EXPECT_EQ(due, (QStringList{sqlDay(20), sqlDay(30)}));
}

TEST_F(CombinedFiles, ARaisedStopEndsBeforeTheNextFile)
{
    const QStringList files{herd("A.qbx", key, "One"), herd("B.qbx", key, "Two")};
    std::atomic<bool> stop(false);
    const combinedCalendar::Result result = combinedCalendar::collect(
        files, key, QStringLiteral("Reminders"), QDate::currentDate(), stop,
        [&](int done, int, const QString&) {
            if (done == 1) stop = true;
        });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.filesRead, 1);
}

} // namespace
