// A file named on the command line that lies outside the data folder. One
// that cannot be opened is refused with what is wrong with it, before the
// questions about its place: no folder is made beside it, the data folder and
// the configuration stay as they were and no undo copy is taken. A good one
// still gets the questions.
#include "app/application.h"
#include "support/openfile.h"
#include "app/startup.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/schema.h"
#include "data/db/undodata.h"
#include "windows/mainwindow/frmtree.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "freshhome.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Takes each file from a table through the same steps: start the program in a home of its own,
// write the file into a folder outside the data folder, hand it to application::eventOpenDocument,
// and compare what followed. A table entry pairs a function that writes the file with the reason
// expected in the message, and an entry without a reason takes the branch for a file that opens.
// The configuration and the file's bytes are read before the open, because the later checks for
// "unchanged" compare against those snapshots.
const QString whereQuestion = QStringLiteral("Do you want to work on this file in it's present location?\n"
                                             "Click NO to copy it to the Velmoran folder and work on the new copy.");
const QString defaultQuestion =
    QStringLiteral("Do you want to make this location the default location to store database files?");

// A failed ASSERT leaves only this helper, not the test that called it, so the test would carry on
// with a half-made file.
void writeHerdFile(const QString& path, const QByteArray& key)
{
    db::Connection connection;
    ASSERT_TRUE(connection.open(path, key, true));
    ASSERT_TRUE(dataConnect::makeFields(connection));
}

// Hidden entries are listed as well, so a hidden folder or side file beside the database would
// also break the comparison. The name order makes the list comparable as a whole.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

struct CommandLineFile {
    const char* kind;
    std::function<void(const QString& path)> make;
    // What is said of the file; none for a file that opens.
    std::optional<QString> reason;
};

const std::vector<CommandLineFile>& commandLineFiles()
{
    static const std::vector<CommandLineFile> files{
        {"an empty file", [](const QString& path) { testfiles::writeFile(path, QByteArray()); },
         QStringLiteral("The file is empty.")},
        {"a text file",
         [](const QString& path) { testfiles::writeFile(path, "Rex, Bella and Max\nno database at all\n"); },
         QStringLiteral("The file is damaged or not a database.")},
        {"a database under another key", [](const QString& path) { writeHerdFile(path, "another key"); },
         QStringLiteral("The file is encrypted and the key does not open it.")},
        {"another program's database",
         [](const QString& path) {
             db::Connection connection;
             ASSERT_TRUE(connection.open(path, QByteArray(), true));
             // The file gets a real table of its own, so the reason expected here is about whose
             // database it is, not about damage or emptiness.
             ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE contacts (id integer PRIMARY KEY, name text)")));
         },
         QStringLiteral("The file is not a herd file of this program.")},
        {"a herd file of this program",
         [](const QString& path) { writeHerdFile(path, programSettings::databaseKey()); }, std::nullopt},
    };
    return files;
}

TEST(CommandLineFileTest, OnlyAFileThatOpensIsAskedAboutItsPlaceAndGetsFoldersBesideIt)
{
    for (const CommandLineFile& file : commandLineFiles()) {
        // All files share one test, so this puts the entry's kind into each failure message of its
        // turn.
        SCOPED_TRACE(file.kind);
        FreshHome home;
        QTemporaryDir program;
        {
            // Lives only for the startup, so that messages shown there are not counted among those
            // of the open, which are collected in msgs below.
            ScriptedMessages quiet;
            startup::Options options;
            options.programFolder = program.path();
            options.stage = App::Stage::Final;
            ASSERT_TRUE(application::eventOpen(options));
        }
        frmTree* main = frmTree::existing();
        ASSERT_NE(main, nullptr);
        // Written once before the snapshot, so that both sides of the last comparison come from
        // the same call and a difference can only stem from what happened in between.
        main->writeConfigToFile();
        const QByteArray configBefore = testfiles::readFile(home.configPath());
        ASSERT_FALSE(configBefore.isEmpty());

        const QString elsewhere = QDir(home.home()).filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        // The same string is later compared with openFilePath() and built into the expected
        // message, so it has to carry the platform's separators from the start.
        const QString path = QDir::toNativeSeparators(QDir(elsewhere).filePath(QStringLiteral("Herd.qbx")));
        file.make(path);
        const QByteArray bytes = testfiles::readFile(path);

        ScriptedMessages msgs;
        // Both answers are queued for every file, though only the one that opens should be asked
        // anything.
        msgs.answer(messages::Answer::Yes);  // work on it where it lies
        msgs.answer(messages::Answer::No);   // not the default folder
        application::eventOpenDocument(path);
        // The check further down that no undo copy exists would mean little while a copy could
        // still be under way.
        undoData::waitForFinished();

        if (!file.reason) {
            // At least two, because the next lines index the first two messages; further ones are
            // tolerated.
            ASSERT_GE(msgs.shown().size(), 2u);
            EXPECT_EQ(msgs.shown().at(0).text, whereQuestion);
            EXPECT_EQ(msgs.shown().at(1).text, defaultQuestion);
            EXPECT_EQ(openFilePath(), path);
            // The No to the default question does not keep the program from using the folder now:
            // the Yes to the first question is enough.
            EXPECT_EQ(publicVar.VelmoranFolder, elsewhere);
            EXPECT_TRUE(QFileInfo(QDir(elsewhere).filePath(QStringLiteral("Pictures"))).isDir());
            continue;
        }
        // Compares the whole list, so exactly one message is allowed. For the empty file it is
        // "Cannot connect to database", the path and "The file is empty.", each on its own line.
        EXPECT_EQ(msgs.texts(),
                  QStringList{QStringLiteral("Cannot connect to database\n") + path + QLatin1Char('\n') + *file.reason});
        for (const ScriptedMessages::Shown& shown : msgs.shown()) EXPECT_FALSE(shown.question) << shown.text.toStdString();
        EXPECT_EQ(entriesOf(elsewhere), QStringList{QStringLiteral("Herd.qbx")}) << "nothing is made beside it";
        EXPECT_EQ(testfiles::readFile(path), bytes);
        EXPECT_FALSE(QFileInfo::exists(undoData::copyPathFor(path, publicVar.appDataFolder))) << "no undo copy of a file that never opened";
        EXPECT_EQ(publicVar.VelmoranFolder, home.dataFolder());
        EXPECT_TRUE(openFilePath().isEmpty());
        // Written again before comparing, since a setting changed only in memory would not show in
        // the file otherwise.
        main->writeConfigToFile();
        EXPECT_EQ(testfiles::readFile(home.configPath()), configBefore) << "the settings are as they were";
    }
}

} // namespace
