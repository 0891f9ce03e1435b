// The Ahnentafel and outside-calendar files as they land on disk: the save
// dialog's start, ".csv" added, a whole file or none with one message, and
// the hand-off to the desktop.
#include "windows/exportlist.h"

#include "base/csv.h"
#include "engine/reports/listsource.h"
#include "support/insertrow.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/programtestdatabase.h"
#include "support/urlcatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

const QString heading =
    QStringLiteral("Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,Private");

// Rows of the calendar's list: shown date, name, description, done, category, SQL date.
ListTable events(const std::vector<QStringList>& rows)
{
    ListTable list;
    for (int column = 0; column < 6; ++column) list.columns.push_back({QStringLiteral("c%1").arg(column)});
    for (const QStringList& cells : rows) list.rows.push_back({cells});
    return list;
}

class AhnentafelExport : public ::testing::Test {
protected:
    QString animal(const QString& name, const QString& mother = {}, const QString& prefix = {})
    {
        const std::vector<std::pair<const char*, QString>> columns = {
            {"name", name}, {"motherId", mother}, {"prefix", prefix}};
        return insertRow(database.connection(), QStringLiteral("tree"), columns);
    }

    ProgramTestDatabase database;
    QTemporaryDir folder;
    UrlCatcher desktop;
    ScriptedMessages messages;
};

TEST_F(AhnentafelExport, WritesTheChosenFileWithCsvAddedAndOpensIt)
{
    const QString dot = animal(QStringLiteral("Dot"));
    const QString bella = animal(QStringLiteral("Bella"), dot, QStringLiteral("Ch"));
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"herd", "herd.csv"}, {"pedigree.csv", "pedigree.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        QString asked;
        const ScriptedChooser chooser([&](const QString& title, const QString&, const QString& start) {
            asked = title + QLatin1Char('|') + start;
            return QDir(folder.path()).filePath(QString::fromLatin1(c.chosen));
        });
        EXPECT_EQ(Export::exportAhnentafel(database.connection(), bella, folder.path()),
                  Export::FileOutcome::Written);
        EXPECT_EQ(asked, QStringLiteral("Save Ahnentafel File|") +
                             QDir(folder.path()).filePath(QStringLiteral("Ch Bella ") +
                                                          QDate::currentDate().toString(Qt::ISODate) +
                                                          QStringLiteral(".csv")));
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv::parse(QString::fromUtf8(file.readAll())),
                  (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("Ch Bella"), QString()},
                                            {QStringLiteral("3"), QStringLiteral("Dot"), QString()}}));
        ASSERT_FALSE(desktop.urls.isEmpty());
        EXPECT_EQ(desktop.urls.back().toLocalFile(), file.fileName());
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(AhnentafelExport, AnUnwritableFolderLeavesNoFileAndSaysSoOnce)
{
    const QString bella = animal(QStringLiteral("Bella"));
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("missing/herd.csv"));
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return nowhere; });
    EXPECT_EQ(Export::exportAhnentafel(database.connection(), bella, folder.path()), Export::FileOutcome::Failed);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("Cannot write the file - ")));
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(AhnentafelExport, CancellingOrNoAnimalWritesAndOpensNothing)
{
    const QString bella = animal(QStringLiteral("Bella"));
    int asked = 0;
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) {
        ++asked;
        return QString();
    });
    EXPECT_EQ(Export::exportAhnentafel(database.connection(), bella, folder.path()),
              Export::FileOutcome::Cancelled);
    EXPECT_EQ(Export::exportAhnentafel(database.connection(), QString(), folder.path()),
              Export::FileOutcome::Cancelled);
    EXPECT_EQ(asked, 1) << "no dialog without an animal";
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(desktop.urls.isEmpty());
}

class CalendarExport : public ::testing::Test {
protected:
    QTemporaryDir folder;
    UrlCatcher desktop;
    ScriptedMessages messages;
};

TEST_F(CalendarExport, StartsInTheDataFolderAndWritesTheChosenFile)
{
    QString asked;
    const ScriptedChooser chooser([&](const QString& title, const QString&, const QString& start) {
        asked = title + QLatin1Char('|') + start;
        return QDir(folder.path()).filePath(QStringLiteral("events"));
    });
    const ListTable list = events({{"03/09/2024", "Bella", "Vet, 10am", "", "", "2024-09-03"}});
    EXPECT_EQ(Export::FileOutcome::Written, Export::exportGoogleCalendar(QStringLiteral("Google Calendar import file"), list, folder.path()));
    EXPECT_EQ(asked, QStringLiteral("Save CSV File|") +
                         QDir(folder.path()).filePath(QStringLiteral("Google Calendar import file_") +
                                                      QDate::currentDate().toString(Qt::ISODate) +
                                                      QStringLiteral(".csv")));
    QFile file(QDir(folder.path()).filePath(QStringLiteral("events.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv::parse(QString::fromUtf8(file.readAll())),
              (std::vector<QStringList>{heading.split(QLatin1Char(',')),
                                        {"Bella", "09/03/2024", "", "", "", "True", "Vet, 10am", "", "True"}}));
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls.front().toLocalFile(), file.fileName());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CalendarExport, AnUnwritableFolderLeavesNoFileAndSaysSoOnce)
{
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("missing/events.csv"));
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return nowhere; });
    EXPECT_EQ(Export::FileOutcome::Failed, Export::exportGoogleCalendar(QStringLiteral("Calendar"), events({}), folder.path()));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("Cannot write the file - ")));
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(CalendarExport, CancellingWritesAndOpensNothing)
{
    const ScriptedChooser chooser([](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_EQ(Export::FileOutcome::Cancelled, Export::exportGoogleCalendar(QStringLiteral("Calendar"), events({}), folder.path()));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(desktop.urls.isEmpty());
}

} // namespace
