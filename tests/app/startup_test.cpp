/*
 * Runs the program's start against a throw-away home and compares what it leaves in the global
 * publicVar, on the disk, in log.txt and in the recorded messages. Some tests run the whole start
 * through startup::appOpen, or through application::eventOpen where the main window matters;
 * others call one step directly and first set the publicVar folders that step relies on. Files
 * that stand for an earlier run are written before the start. One test has a child process of this
 * test program killed in mid-work and then starts on what it left.
 */
#include "app/application.h"
#include "data/settings/configfile.h"
#include "base/darkmode.h"
#include "widgets/publicvar.h"
#include "app/startup.h"
#include "base/workrecord.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "engine/exchange/databaseexport.h"
#include "base/language.h"
#include "base/languagedictionary.h"
#include "data/db/databaseevents.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/openpage.h"
#include "support/childtest.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"
#include "freshhome.h"
#include "windows/startvalues.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QThread>

#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace {

// Carries the home folder from the parent test to its child process. Where it is unset or empty,
// the child test skips itself.
const char* const childHomeVariable = "OSTREVANE_STARTUP_CHILD_HOME";
// Sub-folders expected below the data folder after a start; in portable mode the same names are
// expected below the program folder.
const QStringList childFolders = {"Pictures", "HTML", "Import", "Export", "Backups", "Backgrounds", "Docfiles"};

// A folder holding only a program file: normal mode.
struct ProgramFolder {
    // Deleted with its contents when the object goes, so the object has to outlive the start that
    // was given its path.
    QTemporaryDir dir;
    ProgramFolder() { testfiles::writeFile(dir.filePath(QStringLiteral("ostrevane")), "ELF"); }
    QString path() const { return dir.path(); }
};

// Options for a start whose backup is replaced by a counter. The lambda keeps the pointer itself,
// so the int behind it must live as long as the options are used; with a null pointer the call
// does nothing.
startup::Options optionsFor(const QString& programFolder, App::Stage stage = App::Stage::Development,
                            int* backups = nullptr)
{
    startup::Options o;
    o.programFolder = programFolder;
    o.stage = stage;
    o.backup = [backups] {
        if (backups) ++*backups;
    };
    return o;
}

// Noon keeps the day the same whether the time is later read as local or as UTC, for zones less
// than twelve hours away: 12:00 on 6 May at UTC+2 is 10:00 UTC, still 6 May. ReadWrite opens the
// file without emptying it. A failed ASSERT leaves just this function, and the calling test goes
// on.
void setModified(const QString& path, const QDate& date)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(date, QTime(12, 0)), QFileDevice::FileModificationTime));
}

} // namespace

TEST(StartupTest, FreshHomeSettlesFoldersLogAndStartValues)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    int backups = 0;
    // Written before the start, so that its absence further down proves a removal and not a file
    // that was missing from the beginning.
    testfiles::writeFile(QDir(home.dataFolder()).filePath(QStringLiteral("objectPositions.txt")), "left over");

    const startup::Result result = startup::appOpen(optionsFor(program.path(), App::Stage::Development, &backups));

    EXPECT_FALSE(result.portable);
    EXPECT_FALSE(result.endProgram);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('|').toStdString();
    EXPECT_EQ(publicVar.sysDocs, home.documents());
    EXPECT_EQ(publicVar.appDataFolder, home.appData());
    EXPECT_TRUE(QFileInfo(home.appData()).isDir());
    EXPECT_EQ(publicVar.VelmoranFolder, home.dataFolder());
    for (const QString& child : childFolders) {
        SCOPED_TRACE(child.toStdString());
        EXPECT_TRUE(QFileInfo(QDir(home.dataFolder()).filePath(child)).isDir());
    }
    EXPECT_EQ(publicVar.imageFolder, QDir(home.dataFolder()).filePath("Pictures"));
    EXPECT_EQ(publicVar.herdFolders().documents, QDir(home.dataFolder()).filePath("Docfiles"));

    // The log holds exactly its two opening lines.
    const QStringList log = fileLines(QDir(home.dataFolder()).filePath(QStringLiteral("log.txt")));
    // ASSERT rather than EXPECT, because at(1) below must not be reached with a shorter list.
    ASSERT_EQ(log.size(), 2) << log.join('|').toStdString();
    EXPECT_TRUE(log.at(1).startsWith(QStringLiteral("Program start - ")));
    EXPECT_FALSE(QFile::exists(QDir(home.dataFolder()).filePath(QStringLiteral("objectPositions.txt"))));

    // No configuration file: every value keeps its start value.
    EXPECT_EQ(publicVar.gIntFontSize, 11);
    EXPECT_EQ(publicVar.frmTop, 0);
    EXPECT_EQ(publicVar.frmLeft, 0);
    EXPECT_EQ(publicVar.frmHeight, 768);
    EXPECT_EQ(publicVar.frmWidth, 1024);
    EXPECT_FALSE(publicVar.checkForUpdates);
    EXPECT_FALSE(publicVar.frmMaximized);
    EXPECT_FALSE(publicVar.showCalendarOnStartup);

    EXPECT_EQ(publicVar.darkFill, QColor(41, 41, 41));
    EXPECT_EQ(publicVar.lightFill, QColor(222, 222, 222));
    // The desktop that runs the test may be light or dark, so the expected colour depends on what
    // darkmode reports. ColoursFollowDesktopModeAtStart checks both modes with palettes of its
    // own.
    EXPECT_EQ(publicVar.drawColor, darkmode::isDark() ? QColor(255, 255, 255) : QColor(0, 0, 0));

    // A development build asks its question once; the script answers No.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.shown().front().question);
    EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Backup"));
    EXPECT_TRUE(msgs.shown().front().text.startsWith(QStringLiteral("Thank you for trying a beta version of Velmoran.")));
    EXPECT_EQ(backups, 0);
}

// Runs one start per row. The row of the final build has Yes as its scripted answer, so a question
// asked there by mistake would show in the backup count as well as in the number of messages.
TEST(StartupTest, StageQuestionByStageAndAnswer)
{
    struct Case {
        const char* name;
        App::Stage stage;
        messages::Answer answer;
        int questions;
        int backups;
    };
    const std::vector<Case> cases = {
        {"final build asks nothing", App::Stage::Final, messages::Answer::Yes, 0, 0},
        {"beta, No", App::Stage::Beta, messages::Answer::No, 1, 0},
        {"alpha, Yes backs up", App::Stage::Alpha, messages::Answer::Yes, 1, 1},
        {"development, Yes backs up", App::Stage::Development, messages::Answer::Yes, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome home;
        ProgramFolder program;
        ScriptedMessages msgs;
        // Set before the start, because the question comes up inside appOpen and is answered
        // there.
        msgs.answer(c.answer);
        // The question is not translated even when the language file has it.
        testfiles::writeFile(QDir(home.appData()).filePath("language.csv"), "Backup,Sicherung\n");
        int backups = 0;
        startup::appOpen(optionsFor(program.path(), c.stage, &backups));
        EXPECT_EQ(static_cast<int>(msgs.shown().size()), c.questions);
        // The final build shows no message, and front() of an empty list is undefined.
        if (c.questions > 0) {
            EXPECT_EQ(msgs.shown().front().title, QStringLiteral("Backup"));
        }
        EXPECT_EQ(backups, c.backups);
    }
}

TEST(StartupTest, FailingStepIsLoggedAndLaterStepsRun)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    // With Yes the start calls the backup, which is what throws here; the answer No would leave
    // the failing step untouched.
    msgs.answer(messages::Answer::Yes);
    testfiles::writeFile(QDir(home.dataFolder()).filePath(QStringLiteral("objectPositions.txt")), "x");
    startup::Options options = optionsFor(program.path(), App::Stage::Beta);
    // Replaces the counting backup of optionsFor. The exception has to be caught within appOpen,
    // as the test calls it without a try of its own.
    options.backup = [] { throw std::runtime_error("no backup medium"); };

    const startup::Result result = startup::appOpen(options);

    ASSERT_EQ(result.failures.size(), 1);
    const QStringList log = fileLines(QDir(home.dataFolder()).filePath(QStringLiteral("log.txt")));
    // Two opening lines, as in a start without trouble, and one line for the failed step.
    ASSERT_EQ(log.size(), 3);
    // The line is made of the place, the name of the step and the text of the exception, in that
    // order.
    EXPECT_EQ(log.at(2), QStringLiteral("startup.appOpen: stage question: no backup medium"));
    // Stands for the rest of the start: the file was there before, so the clearing up took place
    // although another step of the same run failed.
    EXPECT_FALSE(QFile::exists(QDir(home.dataFolder()).filePath(QStringLiteral("objectPositions.txt"))));
}

// Follows a translation the whole way: the file is put into the data folder, the start takes it
// over into the application data folder, and the main window shows its texts. The file left in the
// data folder is renamed with its date.
TEST(StartupTest, LanguageFileInDataFolderTranslatesMainWindow)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    const QString source = QDir(home.dataFolder()).filePath(QStringLiteral("language.csv"));
    testfiles::writeFile(source, "My Databases,Meine Datenbanken\n"
                                 "Check for updates is turned off.,Keine Suche nach Updates.\n"
                                 "Check for updates on startup,Beim Start suchen\n");
    // The date comes back in the file name checked at the end, language_2024-05-06.csv. Without it
    // the name would depend on the day the test runs.
    setModified(source, QDate(2024, 5, 6));

    ASSERT_TRUE(application::eventOpen(optionsFor(program.path())));

    frmTree* main = frmTree::existing();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Meine Datenbanken"));
    EXPECT_EQ(main->openPage().chkUpdates->text(), QStringLiteral("Beim Start suchen"));
    // Compared up to the line break, since the label goes on with a second sentence that has no
    // entry in this language file.
    EXPECT_TRUE(main->openPage().lblUpdate->text().startsWith(QStringLiteral("Keine Suche nach Updates.\n")));
    // Taken over once: the source now carries its date.
    EXPECT_TRUE(QFile::exists(QDir(home.appData()).filePath(QStringLiteral("language.csv"))));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_TRUE(QFile::exists(QDir(home.dataFolder()).filePath(QStringLiteral("language_2024-05-06.csv"))));
}

TEST(StartupTest, MainWindowShowsUpdateStateAndVersionInfoAsPlainText)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    ASSERT_TRUE(application::eventOpen(optionsFor(program.path())));
    frmTree* main = frmTree::existing();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->openPage().lblUpdate->text(),
              QStringLiteral("Check for updates is turned off.\n"
                             "You are not receiving notifications of updates or hotfixes for recent bugs."));
    // Holds markup on purpose, so that showing the text as written differs from showing it as rich
    // text.
    publicVar.strVersionInfo = QStringLiteral("<b>10.10.0</b> is out");
    // Called directly instead of waiting for the timer, which makes the new text appear at once.
    main->openPage().tmrUpdate_Action();
    EXPECT_EQ(main->openPage().lblUpdate->text(), publicVar.strVersionInfo);
    // Needed beside the comparison of the text: QLabel::text() returns the string as it was set,
    // tags included, in whatever format it is drawn. With the default AutoText the label would
    // take the tags for formatting.
    EXPECT_EQ(main->openPage().lblUpdate->textFormat(), Qt::PlainText);
}

// Two files are renamed in one call. The copy in the application data folder moves to its own
// date, 2024-03-31, to make room for the new one, and the source keeps its content under
// 2024-04-02. The two dates and the two contents differ, so a mix-up of the files would show.
TEST(StartupTest, CopyLanguageFileKeepsOlderCopyUnderItsDate)
{
    FreshHome home;
    publicVar.appDataFolder = home.appData();
    QTemporaryDir folder;
    const QString older = QDir(home.appData()).filePath(QStringLiteral("language.csv"));
    testfiles::writeFile(older, "old,alt\n");
    setModified(older, QDate(2024, 3, 31));
    const QString source = folder.filePath(QStringLiteral("language.csv"));
    testfiles::writeFile(source, "new,neu\n");
    setModified(source, QDate(2024, 4, 2));

    startup::copyLanguageFile(folder.path(), publicVar.appDataFolder);

    EXPECT_EQ(testfiles::readFile(older), QByteArray("new,neu\n"));
    EXPECT_EQ(testfiles::readFile(QDir(home.appData()).filePath("language_2024-03-31.csv")), QByteArray("old,alt\n"));
    EXPECT_EQ(testfiles::readFile(folder.filePath("language_2024-04-02.csv")), QByteArray("new,neu\n"));

    // A second run finds no "language.csv" in the folder and changes nothing.
    startup::copyLanguageFile(folder.path(), publicVar.appDataFolder);
    EXPECT_EQ(testfiles::readFile(older), QByteArray("new,neu\n"));
    // The two are language.csv and language_2024-03-31.csv; a second dated copy would make three.
    EXPECT_EQ(QDir(home.appData()).entryList(QDir::Files).size(), 2);
}

TEST(StartupTest, ConfigurationFileIsReadLineByLine)
{
    // Expected values for one file. Its lines hold, in this order, top, left, height, width, font
    // size, data folder, and the switches for updates, full screen and calendar. ownDataFolder
    // tells whether the folder named in the file is used or the default one.
    struct Case {
        const char* name;
        QByteArray content; // "%DATA%" stands for an existing folder
        qint64 top, left, height, width;
        int fontSize;
        bool ownDataFolder;
        bool updates, fullScreen, calendar;
    };
    // Fractions are cut towards zero, so -5.9 gives -5 and not -6. A text or an empty line in a
    // number's place gives 0, but a font size of 0 becomes 11. For a switch "true" counts in
    // either spelling, while "yes" counts as off. A file that ends early leaves the font size at
    // 11, the default folder and the switches off. The empty file gives 0 for height and width,
    // unlike a start without a file, which keeps 768 and 1024.
    const std::vector<Case> cases = {
        {"all nine lines", "10\n20\n600\n900\n14\n%DATA%\nTrue\nTrue\nTrue\n", 10, 20, 600, 900, 14, true, true, true, true},
        {"fractions dropped, CRLF", "-5.9\r\n7.2\r\n600\r\n800\r\n13.7\r\n%DATA%\r\nFalse\r\nTrue\r\nFalse\r\n", -5, 7, 600, 800, 13, true, false, true, false},
        {"font size 0 gives 11", "1\n2\n3\n4\n0\n%DATA%\nTrue\nFalse\nTrue\n", 1, 2, 3, 4, 11, true, true, false, true},
        {"empty font size gives 11, texts give 0", "x\n\n3\n4\n\n%DATA%\nyes\nfalse\ntrue\n", 0, 0, 3, 4, 11, true, false, false, true},
        {"missing data folder: default, switches still read", "1\n2\n3\n4\n12\n/no/such/folder\nTrue\nFalse\nTrue\n", 1, 2, 3, 4, 12, false, true, false, true},
        {"relative data folder is not used", "1\n2\n3\n4\n12\nVelmoran\nTrue\nTrue\nTrue\n", 1, 2, 3, 4, 12, false, true, true, true},
        {"five lines", "1\n2\n3\n4\n15\n", 1, 2, 3, 4, 15, false, false, false, false},
        {"empty file", "", 0, 0, 0, 0, 11, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome home;
        ScriptedMessages msgs;
        QTemporaryDir own;
        QByteArray content = c.content;
        // The folder is made anew in each round, so its path can be put in no earlier than here.
        // encodeName gives the bytes the file system uses for it; rows without the mark stay as
        // they are.
        content.replace("%DATA%", QFile::encodeName(own.path()));
        testfiles::writeFile(home.configPath(), content);
        // Has to be set before the reading, which looks for the configuration file in this folder.
        publicVar.appDataFolder = home.appData();
        startvalues::createSystemDocuments();

        // True in each row, also for the empty file and the missing data folder: odd content leads
        // to defaults and does not count as a failure.
        EXPECT_TRUE(startvalues::readConfiguration());

        EXPECT_EQ(publicVar.frmTop, c.top);
        EXPECT_EQ(publicVar.frmLeft, c.left);
        EXPECT_EQ(publicVar.frmHeight, c.height);
        EXPECT_EQ(publicVar.frmWidth, c.width);
        EXPECT_EQ(publicVar.gIntFontSize, c.fontSize);
        // The default is expected in three kinds of row: the folder named does not exist, its path
        // is relative, or its line is missing.
        const QString expectedFolder = c.ownDataFolder ? own.path() : home.dataFolder();
        EXPECT_EQ(publicVar.VelmoranFolder, expectedFolder);
        EXPECT_EQ(publicVar.backupFolder, QDir(expectedFolder).filePath("Backups"));
        // Reading the configuration also makes the sub-folders, below whichever data folder was
        // settled on.
        EXPECT_TRUE(QFileInfo(QDir(expectedFolder).filePath("Backgrounds")).isDir());
        EXPECT_EQ(publicVar.checkForUpdates, c.updates);
        EXPECT_EQ(publicVar.frmMaximized, c.fullScreen);
        EXPECT_EQ(publicVar.showCalendarOnStartup, c.calendar);
        // Falling back to the default data folder happens without telling the user.
        EXPECT_TRUE(msgs.shown().empty());
    }
}

// Lines 1 to 4 give the main window its place when they hold a size; the
// tenth line, which files written before it lack, says it was maximised.
TEST(StartupTest, ConfigurationGivesTheMainWindowItsPlaceAndMaximisedState)
{
    using Place = PublicVar::WindowPlace;
    struct Case {
        const char* name;
        // Optional, because a missing file and an empty one are two different cases, even though
        // both end in ScreenRoom.
        std::optional<QByteArray> content; // none: no file
        Place place;
        bool maximised;
    };
    // A place counts as stored when the file holds a size. In the last row the height is 600 but
    // the width 0, so the place is ScreenRoom, yet the tenth line is still read and gives
    // maximised. The empty sixth line names no data folder. In the maximised row the eighth line
    // says False and the tenth True, so taking one for the other would show.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, Place::ScreenRoom, false},
        {"empty file", QByteArray(), Place::ScreenRoom, false},
        {"nine lines", "10\n20\n600\n900\n14\n\nTrue\nFalse\nTrue\n", Place::Stored, false},
        {"ten lines, maximised", "10\n20\n600\n900\n14\n\nTrue\nFalse\nTrue\nTrue\n", Place::Stored, true},
        {"ten lines, not maximised", "10\n20\n600\n900\n14\n\nTrue\nFalse\nTrue\nFalse\n", Place::Stored, false},
        {"no width", "10\n20\n600\n0\n14\n\nTrue\nFalse\nTrue\nTrue\n", Place::ScreenRoom, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome home;
        ScriptedMessages msgs;
        if (c.content) testfiles::writeFile(home.configPath(), *c.content);
        publicVar.appDataFolder = home.appData();
        startvalues::createSystemDocuments();
        // The value before the reading. No row expects Design, so a reading that left the place
        // alone would fail in each of them.
        ASSERT_EQ(publicVar.frmPlace, Place::Design);

        EXPECT_TRUE(startvalues::readConfiguration());

        EXPECT_EQ(publicVar.frmPlace, c.place);
        // Not the same as frmMaximized, which comes from the eighth line.
        EXPECT_EQ(publicVar.frmWindowMaximized, c.maximised);
        EXPECT_TRUE(msgs.shown().empty());
    }
}

TEST(StartupTest, UnreadableConfigurationShowsItsErrorAndUsesDefaults)
{
    FreshHome home;
    ScriptedMessages msgs;
    // A folder by the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(home.configPath()));
    publicVar.appDataFolder = home.appData();
    startvalues::createSystemDocuments();

    // An unreadable file is reported with a message, but the result is still true and the defaults
    // below apply.
    EXPECT_TRUE(startvalues::readConfiguration());

    ASSERT_EQ(msgs.texts().size(), 1);
    // The wording may come from the system and differ between platforms, so the test asks for some
    // text and not for a certain one.
    EXPECT_FALSE(msgs.texts().front().isEmpty());
    EXPECT_EQ(publicVar.VelmoranFolder, home.dataFolder());
    EXPECT_EQ(publicVar.gIntFontSize, 11);
    EXPECT_FALSE(publicVar.checkForUpdates);
}

// Leaves noted work in the folders of `home` as a killed job would: says
// "work <path>" for each, then waits to be killed.
TEST(StartupChild, LeavesNotedWork)
{
    const QString homeFolder = QFile::decodeName(qgetenv(childHomeVariable));
    // Keeps an ordinary run of the whole test program from entering the endless loop at the end of
    // this test.
    if (homeFolder.isEmpty()) GTEST_SKIP() << "only runs as the child of the start's leftovers test";
    std::printf("home %s\n", qgetenv("HOME").constData());
    // The paths are put together by hand from the home handed over, because the child makes no
    // FreshHome of its own. They have to name the folders that the parent's start will use.
    baseVar().appDataFolder = QDir(homeFolder).filePath(QStringLiteral(".local/share/Velmoran"));
    const QDir data(QDir(homeFolder).filePath(QStringLiteral("Documents/Velmoran")));
    // This object and the next stay in scope through the endless loop, so their destructors do not
    // run before the kill and the work stays on the disk.
    workRecord::WorkFile copy(data.filePath(QStringLiteral("Herd.qbx")), workRecord::Kind::Database);
    workRecord::WorkFolder backup(data.filePath(QStringLiteral("Backups/.2026-12-29(0)-")));
    // Gives the folder some content, so that the later start has to remove a filled folder and not
    // just an empty one.
    testfiles::writeFile(QDir(backup.path()).filePath(QStringLiteral("Herd.qbx")), "copy");
    for (const QString& path : {copy.path(), backup.path()}) std::printf("work %s\n", qPrintable(path));
    std::printf("go\n");
    // Output to a pipe is buffered; without the flush the lines would stay in this process while
    // it sleeps, and the parent would not see them.
    std::fflush(stdout);
    for (;;) QThread::sleep(1);
}

// The child notes a work file and a work folder and is killed; the next start must remove both and
// nothing that merely looks alike. Telling them apart therefore cannot rest on the name alone.
TEST(StartupTest, AStartRemovesTheNotedWorkOfAKilledProgramAndKeepsTheUsersFilesNamedLikeIt)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    const QDir data(home.dataFolder());
    // Names close to those of real work: endings in .tmp and .part, a leading dot, a dotted folder
    // among the backups. The first is the database the child's copy is made for, and the last lies
    // in a finished backup whose name differs from the child's work folder by the dot and the
    // dash.
    const QStringList users{data.filePath(QStringLiteral("Herd.qbx")), data.filePath(QStringLiteral("herd.qbx.backup.tmp")),
                            data.filePath(QStringLiteral("OtherKey.qbx.ptuGUJ.tmp")),
                            data.filePath(QStringLiteral("herd.qbx.part-20250101")),
                            data.filePath(QStringLiteral(".Herd.qbx.0123456789ab.part")),
                            QDir(home.appData()).filePath(QStringLiteral("autosave/00ff00ff00ff00ff/Herd.qbx.Zz9yX8.tmp")),
                            data.filePath(QStringLiteral("Backups/.2025-06-30(0)-mycopy/old herd.qbx")),
                            data.filePath(QStringLiteral("Backups/2026-12-29(0)/Herd.qbx"))};
    // Each file holds its own path, so the comparison at the end notices a file that was
    // overwritten or exchanged as well as one that is gone.
    for (const QString& path : users) testfiles::writeFile(path, path.toUtf8());
    QStringList work;
    {
        // The inner block ends the child object before the start under test begins.
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("StartupChild.LeavesNotedWork"), {{QString::fromLatin1(childHomeVariable), home.home()}}))
            << child.output().constData() << child.errors().constData();
        // A kill and not an orderly end, since that would run the destructors of the work objects.
        child.killAfter(0);
        // The parent learns the paths from the child's output instead of working out the names
        // itself. mid(5) cuts off "work " with its blank.
        for (const QByteArray& line : child.output().split('\n'))
            if (line.startsWith("work ")) work << QString::fromUtf8(line.mid(5));
    }
    ASSERT_EQ(work.size(), 2);
    // Shows that the work outlived the kill; without this the check after the start could pass
    // with nothing to remove.
    for (const QString& path : work) ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    const startup::Result result = startup::appOpen(optionsFor(program.path()));

    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('|').toStdString();
    const QString log = QString::fromUtf8(testfiles::readFile(data.filePath(QStringLiteral("log.txt"))));
    for (const QString& path : work) {
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
        // One line is expected for each path removed, so that the user can find out from the log
        // what went.
        EXPECT_TRUE(log.contains(QStringLiteral("workLeftovers: Removed what an interrupted job left: ") + path)) << log.toStdString();
    }
    for (const QString& path : users) EXPECT_EQ(testfiles::readFile(path), path.toUtf8()) << path.toStdString();
}

// Another program started on the same data folder (another user's, or a
// launch that could not reach the running one) while a split fills its new
// file there: the split ends whole.
TEST(StartupTest, AStartDuringARunningSplitLeavesItsNewFileAndTheSplitEndsWhole)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    ASSERT_TRUE(QDir().mkpath(home.dataFolder()));
    // Set by hand because the split begins before appOpen has run for the first time.
    publicVar.appDataFolder = home.appData();
    TestDatabase herd;
    constexpr int animals = 400;
    QStringList evens;
    {
        db::Transaction t(herd.connection());
        for (int id = 1; id <= animals; ++id) {
            ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (?, ?)"), {id, QStringLiteral("Animal %1").arg(id)}));
            ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO weights (nameId, weight) VALUES (?, '4')"), {QString::number(id)}));
            // Collects 2, 4 and so on up to 400, which makes 200 animals to move and 200 to stay.
            if (id % 2 == 0) evens << QString::number(id);
        }
        ASSERT_TRUE(t.commit());
    }
    exchange::TableChoices choices;
    choices.set(exchange::TableGroup::Weights, true);
    const QString target = QDir(home.dataFolder()).filePath(QStringLiteral("Evens.qbx"));
    exchange::DatabaseExport split(herd.connection(), User(), {target, evens}, choices, true, TestDatabase::key);
    ASSERT_TRUE(split.start()) << split.error().toStdString();
    // One step and no finish yet, so the split is still open with its temporary file on the disk
    // while the starts below run.
    ASSERT_TRUE(split.step(50));

    // This user's program, then another user's with folders of its own and
    // the same data folder.
    for (const QString& dataHome : {home.home() + QStringLiteral("/.local/share"), home.home() + QStringLiteral("/another user")}) {
        SCOPED_TRACE(dataHome.toStdString());
        // Decides where the next start finds its application data; the 1 makes setenv replace the
        // value already there. The data folder does not follow this variable, as the check of
        // VelmoranFolder below confirms.
        setenv("XDG_DATA_HOME", QFile::encodeName(dataHome).constData(), 1);
        const startup::Result result = startup::appOpen(optionsFor(program.path()));
        EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('|').toStdString();
        EXPECT_EQ(publicVar.VelmoranFolder, home.dataFolder());
        // Checked after each start, because the clearing up of leftovers runs there and must leave
        // the file of a job that is still going.
        EXPECT_TRUE(QFileInfo::exists(split.temporaryPath()));
    }
    // The last round left the variable and publicVar with the other user's folder. Both go back
    // before the split ends, so that it finishes under the settings it began with.
    setenv("XDG_DATA_HOME", QFile::encodeName(home.home() + QStringLiteral("/.local/share")).constData(), 1);
    publicVar.appDataFolder = home.appData();

    ASSERT_TRUE(split.finish()) << split.error().toStdString();
    db::Connection moved;
    ASSERT_TRUE(moved.open(target, TestDatabase::key));
    db::Statement count = moved.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(count.step(), db::Statement::Step::Row);
    // 400 / 2 = 200 animals in the new database and, checked below, 200 left in the old one: the
    // split moves them, and together they make up the 400 again.
    EXPECT_EQ(count.text(0).toInt(), animals / 2);
    db::Statement left = herd.connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(left.step(), db::Statement::Step::Row);
    EXPECT_EQ(left.text(0).toInt(), animals / 2);
}

TEST(StartupTest, DataFolderThatCannotBeMadeEndsTheProgram)
{
    FreshHome home;
    ProgramFolder program;
    ScriptedMessages msgs;
    // A file stands where the data folder should be made.
    testfiles::writeFile(home.dataFolder(), "in the way");

    const startup::Result result = startup::appOpen(optionsFor(program.path()));

    // The caller learns from this flag that it must not go on, whereas a step that merely fails is
    // listed in failures.
    EXPECT_TRUE(result.endProgram);
    ASSERT_EQ(msgs.texts().size(), 1);
    // The message names the documents folder, the parent in which the data folder could not be
    // made.
    EXPECT_EQ(msgs.texts().front(),
              QStringLiteral("An error occured creating necessary folders for the program to operate.\n"
                             "Are you sure you have Permissions to write to \n")
                  + home.documents()
                  + QStringLiteral("?\nIf your are not sure try running the program as Administrator."));
    // The main window was brought into being and closed again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // True once the deferred deletion has been carried out. The test runs no event loop at this
    // point, so the call above delivers it.
    EXPECT_EQ(frmTree::existing(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(QDir(home.dataFolder()).filePath("log.txt")));
    // Its close wrote the configuration on the way out.
    EXPECT_TRUE(QFileInfo(home.configPath()).isFile());
}

TEST(StartupTest, PortableTestLooksForDatabaseExtensionAnywhereInPath)
{
    struct Case {
        const char* name;
        QStringList files;
        QStringList folders;
        QString folderName;
        bool portable;
    };
    // The extension counts wherever it stands, in either case: in a file name, in the name of a
    // sub-folder or in the path of the folder itself. The dot belongs to it, so "herdqbx" does not
    // make the folder portable.
    const std::vector<Case> cases = {
        {"database in capitals", {"ostrevane", "HERD.QBX"}, {}, "prog", true},
        {"extension inside a text file's name", {"ostrevane", "notes.qbx.txt"}, {}, "prog", true},
        {"sub-folder named like a database", {"ostrevane"}, {"old.qbx"}, "prog", true},
        {"folder path holds the extension", {"ostrevane"}, {}, "stick.qbx", true},
        {"only the program and its libraries", {"ostrevane", "libQt6Core.so.6"}, {"plugins"}, "prog", false},
        {"database extension without its dot", {"ostrevane", "herdqbx"}, {}, "prog", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString folder = root.filePath(c.folderName);
        for (const QString& f : c.files) testfiles::writeFile(QDir(folder).filePath(f), "x");
        for (const QString& d : c.folders) QDir().mkpath(QDir(folder).filePath(d));
        EXPECT_EQ(startup::isPortableFolder(folder), c.portable);
    }
}

TEST(StartupTest, PortableModeUsesProgramFolderAndIgnoresConfiguration)
{
    FreshHome home;
    ScriptedMessages msgs;
    QTemporaryDir program;
    testfiles::writeFile(program.filePath("ostrevane"), "ELF");
    // The name alone makes the folder portable; the content is no real database.
    testfiles::writeFile(program.filePath("Herd.qbx"), "db");
    testfiles::writeFile(program.filePath("language.csv"), "Ostrevane,Ostrevania\n");
    QTemporaryDir elsewhere;
    // Its font size, height and switches differ from the start values, so reading the file would
    // show below: font size 20 instead of 11, height 3 instead of 768, switches on instead of off.
    // The data folder it names exists, so it would be accepted too.
    testfiles::writeFile(home.configPath(), "1\n2\n3\n4\n20\n" + QFile::encodeName(elsewhere.path()) + "\nTrue\nTrue\nTrue\n");

    const startup::Result result = startup::appOpen(optionsFor(program.path()));

    EXPECT_TRUE(result.portable);
    EXPECT_EQ(publicVar.VelmoranFolder, program.path());
    for (const QString& child : childFolders) EXPECT_TRUE(QFileInfo(program.filePath(child)).isDir()) << child.toStdString();
    EXPECT_EQ(publicVar.gIntFontSize, 11);
    EXPECT_EQ(publicVar.frmHeight, 768);
    EXPECT_FALSE(publicVar.checkForUpdates);
    EXPECT_FALSE(publicVar.frmMaximized);
    EXPECT_FALSE(publicVar.showCalendarOnStartup);
    EXPECT_EQ(fileLines(program.filePath("log.txt")).size(), 2);
    // The language file beside the program has taken effect, so portable mode leaves out the
    // configuration but not the translation.
    EXPECT_EQ(language::gl(QStringLiteral("Ostrevane")), QStringLiteral("Ostrevania"));
}

TEST(StartupTest, ColoursFollowDesktopModeAtStart)
{
    struct Case {
        const char* name;
        QColor window;
        QColor male, female, draw;
    };
    const std::vector<Case> cases = {
        {"dark", QColor(30, 30, 30), QColor(0, 255, 255), QColor(255, 180, 255), QColor(255, 255, 255)},
        {"light", QColor(240, 240, 240), QColor(0, 0, 255), QColor(128, 0, 128), QColor(0, 0, 0)},
    };
    // The palette belongs to the whole application and is put back after the loop, since later
    // tests in the same process would otherwise run with the last row's colours.
    const QPalette saved = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts publicVar back at the end of the round, so that the second row also begins with the
        // start colours.
        PublicVarGuard guard;
        // Black is the male colour of neither row, so the check after the calls shows that the
        // colour was really set.
        EXPECT_EQ(publicVar.FontM, QColor(Qt::black));
        QPalette palette = saved;
        palette.setColor(QPalette::Window, c.window);
        // Must come before the two calls below, which choose their colours by the window colour of
        // the palette: 30 counts as dark, 240 as light.
        QApplication::setPalette(palette);
        startup::setFontColour();
        startup::setBackgroundColours();
        EXPECT_EQ(publicVar.FontM, c.male);
        EXPECT_EQ(publicVar.FontF, c.female);
        EXPECT_EQ(publicVar.drawColor, c.draw);
        // The two fills are the same in both modes.
        EXPECT_EQ(publicVar.darkFill, QColor(41, 41, 41));
        EXPECT_EQ(publicVar.lightFill, QColor(222, 222, 222));
    }
    QApplication::setPalette(saved);
}

TEST(StartupTest, DeleteWindowPositionRemovesConfig)
{
    FreshHome home;
    publicVar.appDataFolder = home.appData();
    testfiles::writeFile(home.configPath(), "1\n");
    // The whole file goes, and with it the font size, data folder and switches it may hold, not
    // just the place of the window.
    startup::deleteWindowPosition(publicVar.appDataFolder);
    EXPECT_FALSE(QFile::exists(home.configPath()));
    startup::deleteWindowPosition(publicVar.appDataFolder); // nothing left to delete: no harm
}

TEST(StartupTest, LeftoversThatCannotBeRemovedAreLoggedWithoutAMessage)
{
    FreshHome home;
    ScriptedMessages msgs;
    publicVar.appDataFolder = home.appData();
    publicVar.VelmoranFolder = home.dataFolder();
    ASSERT_TRUE(QDir().mkpath(home.dataFolder()));  // where the log is written
    // One row for each removal. source is the name the log line must begin with, folder is what
    // the function is given, and path is the file it looks for there.
    const struct {
        const char* source;
        QString path;
        void (*removal)(const QString&);
        QString folder;
    } cases[] = {
        {"startup.deleteWindowPosition", home.configPath(), startup::deleteWindowPosition, home.appData()},
        {"startup.deleteObjectPositions", QDir(home.dataFolder()).filePath(QStringLiteral("objectPositions.txt")),
         startup::deleteObjectPositions, home.dataFolder()},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // A folder in the file's place: no removal of a file takes it.
        testfiles::writeFile(QDir(c.path).filePath(QStringLiteral("inside")), "x");
        c.removal(c.folder);
        // The file inside keeps the folder from being empty, so a call that takes empty folders
        // would fail on it as well.
        EXPECT_TRUE(QFileInfo(c.path).isDir()) << c.source;
        expected << QString::fromLatin1(c.source) + QStringLiteral(": The file could not be removed: ") + c.path;
    }
    const QStringList log = fileLines(QDir(home.dataFolder()).filePath(QStringLiteral("log.txt")));
    // Two lines, one from each removal. The two opening lines are missing because appOpen does not
    // run here.
    ASSERT_EQ(log.size(), 2) << log.join('|').toStdString();
    // What follows the bracket is the reason, whose wording may differ between systems, so the
    // comparison stops there.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(log.at(i).startsWith(expected.at(i) + QStringLiteral(" ("))) << log.at(i).toStdString();
    EXPECT_TRUE(msgs.shown().empty());
}

TEST(StartupTest, CreateChildFoldersWithoutRootChangesNothing)
{
    PublicVarGuard guard;
    // A value that no start would set, so any change by the call shows.
    publicVar.imageFolder = QStringLiteral("/kept");
    // To QDir an empty path means the current folder, so going on with it would make the
    // sub-folders wherever the program happens to run.
    startvalues::createChildFolders(QString());
    EXPECT_EQ(publicVar.imageFolder, QStringLiteral("/kept"));
}
