// The Ahnentafel and outside-calendar files as they land on disk: the save
// dialog's start, ".csv" added, a whole file or none with one message, and
// the hand-off to the desktop.
#include "windows/exportlist.h"

#include "base/csv.h"
#include "engine/reports/listsource.h"
#include "support/insertrow.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/urlcatcher.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// The first row expected in a calendar file. No heading holds a comma itself, so a plain split
// gives the nine fields that each row below it must match.
const QString heading =
    QStringLiteral("Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,Private");

// Rows of the calendar's list: shown date, name, description, done, category, SQL date.
ListTable events(const std::vector<QStringList>& rows)
{
    // The columns only get placeholder names, c0 to c5; a cell's meaning lies in its position, so
    // the callers must give all six cells in order, empty ones included.
    ListTable list;
    for (int column = 0; column < 6; ++column) list.columns.push_back({QStringLiteral("c%1").arg(column)});
    for (const QStringList& cells : rows) list.rows.push_back({cells, {}});
    return list;
}

class AhnentafelExport : public ::testing::Test {
protected:
    // Adds a row to tree and returns its id, which is what a child's motherId takes: a mother has
    // to be added before her child. Without a mother the column is stored from an empty text.
    QString animal(const QString& name, const QString& mother = {}, const QString& prefix = {})
    {
        const std::vector<std::pair<const char*, QString>> columns = {
            {"name", name}, {"motherId", mother}, {"prefix", prefix}};
        return insertRow(database.connection(), QStringLiteral("tree"), columns);
    }

    TestDatabase database;
    QTemporaryDir folder;
    UrlCatcher desktop;
    ScriptedMessages messages;
};

TEST_F(AhnentafelExport, WritesTheChosenFileWithCsvAddedAndOpensIt)
{
    const QString dot = animal(QStringLiteral("Dot"));
    const QString bella = animal(QStringLiteral("Bella"), dot, QStringLiteral("Ch"));
    // The suffix is added only where it is missing: herd becomes herd.csv, while pedigree.csv does
    // not become pedigree.csv.csv.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"herd", "herd.csv"}, {"pedigree.csv", "pedigree.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        QString asked;
        // Answers the save dialog as long as it is in scope. Title and suggested path are joined
        // by a bar so that one comparison below checks both.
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
        // The first field is the Ahnentafel number: the animal is 1, the father of n is 2n and the
        // mother 2n + 1. Dot, as Bella's mother, is therefore 3, and with no father recorded there
        // is no row 2 at all. The prefix stands before the name.
        EXPECT_EQ(csv::parse(QString::fromUtf8(file.readAll())),
                  (std::vector<QStringList>{{QStringLiteral("1"), QStringLiteral("Ch Bella"), QString()},
                                            {QStringLiteral("3"), QStringLiteral("Dot"), QString()}}));
        // Stops here on an empty list, as back() needs an entry. The catcher is shared by both
        // passes of the loop, so the last address is the one that belongs to this pass.
        ASSERT_FALSE(desktop.urls.isEmpty());
        EXPECT_EQ(desktop.urls.back().toLocalFile(), file.fileName());
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(AhnentafelExport, AnUnwritableFolderLeavesNoFileAndSaysSoOnce)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // The folder named missing is never made, so the file cannot be created there. This works the
    // same on each platform, without changing any access rights.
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
        // An empty path is how the chooser reports a cancelled dialog.
        return QString();
    });
    EXPECT_EQ(Export::exportAhnentafel(database.connection(), bella, folder.path()),
              Export::FileOutcome::Cancelled);
    // An empty id gives the same outcome as a cancelled dialog, but before the chooser is reached;
    // the count, still 1 from the first call, tells the two apart.
    EXPECT_EQ(Export::exportAhnentafel(database.connection(), QString(), folder.path()),
              Export::FileOutcome::Cancelled);
    EXPECT_EQ(asked, 1) << "no dialog without an animal";
    // The whole folder is checked and not one file name, so a partly written file under another
    // name would show too.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(desktop.urls.isEmpty());
}

// Needs no database, unlike the fixture above: the calendar export is handed its rows as a
// ListTable.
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
    // The shown date has the day first and the SQL date gives 3 September, so the file must say
    // 09/03/2024; a shown date copied as it stands would fail. The comma in the description shows
    // that the field is quoted and comes back as one.
    const ListTable list = events({{"03/09/2024", "Bella", "Vet, 10am", "", "", "2024-09-03"}});
    EXPECT_EQ(Export::FileOutcome::Written, Export::exportGoogleCalendar(QStringLiteral("Google Calendar import file"), list, folder.path()));
    EXPECT_EQ(asked, QStringLiteral("Save CSV File|") +
                         QDir(folder.path()).filePath(QStringLiteral("Google Calendar import file_") +
                                                      QDate::currentDate().toString(Qt::ISODate) +
                                                      QStringLiteral(".csv")));
    QFile file(QDir(folder.path()).filePath(QStringLiteral("events.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An event becomes an all-day one: both times and the end date stay empty and All Day Event is
    // True. Location is empty and Private is True.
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
    // A list without rows does not end the export early: the file is still asked for and the
    // failure to write it is still reported.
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

// The save dialogs start on a name the file can be written under, whatever
// the name it is made of holds: a name too long for a file is cut with its
// date kept, a line break is left out; the suggestion accepted as it stands
// writes the file.
TEST(SuggestedNames, TheSuggestionOfEachSaveDialogCanBeWrittenAsItStands)
{
    TestDatabase database;
    QTemporaryDir folder;
    UrlCatcher desktop;
    ScriptedMessages messages;
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    // Each of the 150 characters takes two bytes in UTF-8. The length in characters would fit a
    // limit of 255, the length in bytes does not, so a cut that counts characters is caught.
    const QString longName(150, QChar(0x00E9));  // 300 bytes
    const ListTable list = events({{"03/09/2024", "Bella", "Vet", "", "", "2024-09-03"}});
    // Gives both exports one signature, a name in and an outcome out, so that the same checks run
    // on each. The ending is the part that must survive a cut: a space before the date for the
    // one, an underscore for the other.
    const struct Dialog {
        const char* what;
        std::function<Export::FileOutcome(const QString& name)> run;
        QString ending;
    } dialogs[] = {
        {"Ahnentafel",
         [&](const QString& name) {
             // The name reaches this export only through the animal's row, so each run adds a new
             // animal and exports it by its id.
             const QString id =
                 insertRow(database.connection(), QStringLiteral("tree"), std::vector<std::pair<const char*, QString>>{{"name", name}});
             return Export::exportAhnentafel(database.connection(), id, folder.path());
         },
         QLatin1Char(' ') + day + QStringLiteral(".csv")},
        {"calendar", [&](const QString& name) { return Export::exportGoogleCalendar(name, list, folder.path()); },
         QLatin1Char('_') + day + QStringLiteral(".csv")},
    };
    const struct {
        QString name;
        QString fileName;  // empty: cut to fit
    } names[] = {
        {longName, QString()},
        {QStringLiteral("Bel\nla\t"), QStringLiteral("Bella")},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.what);
        for (const auto& n : names) {
            QString started;
            const ScriptedChooser chooser([&](const QString&, const QString&, const QString& start) {
                // Keeps the suggestion for the checks and returns it unchanged, as a user does who
                // accepts the dialog as it stands.
                started = start;
                return start;
            });
            EXPECT_EQ(dialog.run(n.name), Export::FileOutcome::Written);
            const QString fileName = QFileInfo(started).fileName();
            EXPECT_EQ(QFileInfo(started).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
            EXPECT_TRUE(fileName.endsWith(dialog.ending)) << fileName.toStdString();
            if (n.fileName.isEmpty()) {
                // The ending takes 15 bytes: one separator, ten for the date and four for .csv.
                // That leaves 240 of 255, room for 120 two-byte characters.
                EXPECT_LE(fileName.toUtf8().size(), 255);
                // The lower bound keeps the cut from being too generous: at most one byte may go
                // unused, as happens when the room left is odd and a two-byte character no longer
                // fits.
                EXPECT_GE(fileName.toUtf8().size(), 254);
                // What stands before the ending must be an unchanged start of the long name; a
                // character cut in half would not match.
                EXPECT_TRUE(longName.startsWith(fileName.chopped(dialog.ending.size())));
            } else {
                // The line break and the tab are dropped, not turned into spaces: the name comes
                // out as Bella, followed directly by the ending.
                EXPECT_EQ(fileName, n.fileName + dialog.ending);
            }
            // The file must lie under exactly the suggested name, which already ends in .csv and
            // so gets no second suffix.
            EXPECT_TRUE(QFileInfo(started).isFile());
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
