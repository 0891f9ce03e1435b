// Opening a database through the main window, the data folder controls, the
// configuration file written at close and the backup on close.
#include "mainwindowfixture.h"
#include "support/openfile.h"

#include "data/settings/configfile.h"
#include "base/pictures.h"
#include "data/herd/programfolders.h"
#include "base/validate.h"
#include "data/herd/connectdata.h"
#include "data/herd/recent.h"
#include "data/db/errorlog.h"
#include "data/db/dataconnect.h"
#include "data/repair/repair.h"
#include "data/db/filecopies.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "windows/settings/frmsettings.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include <QDate>
#include <QImage>
#include <QSignalBlocker>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The tests compare these texts with the shown messages character for character, line breaks
// included, so a changed word in the window's text must be changed here as well.
const QString wbvLine1 =
    QStringLiteral("You must convert Velmoran Original (.wbv) version files before opening in Ostrevane.");
const QString wbvLine2 = QStringLiteral("Download the file converter from the Velmoran Downloads page archives link.");
// The answers scripted for this question follow its wording: Yes opens the file where it lies, and
// the default question comes next; No copies it into the data folder and opens the copy.
const QString whereQuestion = QStringLiteral("Do you want to work on this file in it's present location?\n"
                                             "Click NO to copy it to the Velmoran folder and work on the new copy.");
const QString defaultQuestion =
    QStringLiteral("Do you want to make this location the default location to store database files?");
const QString copyMessage = QStringLiteral("You are now making changes to a copy of the file in your Velmoran folder.");
const QString settingsMessage =
    QStringLiteral("Some important information is needed for the program to operate correctly.\n"
                   "Your Settings form will now open. Make sure all entries marked in red are correct, then save.");
const QString financeQuestion =
    QStringLiteral("Would you like to update your Finance page with any missing animal sales and purchases?");

// Fixed here so that the expectations don't move with the build. It equals the highest repair
// number the tests check: a file stored as 100908 still gets that last repair, one stored as
// 100909 gets none, and 100910 counts as newer.
constexpr qint64 programVersion = 100909;

// One value of the file at `path` (opened under the key, or plain).
QString valueIn(const QString& path, const QString& sql, const QByteArray& key = programSettings::databaseKey())
{
    // Failures come back as marker texts instead of stopping the test, so a caller can compare
    // them like any value. One test expects "<no database>" to prove that a file no longer opens
    // without a key.
    db::Connection connection;
    if (!connection.open(path, key)) return QStringLiteral("<no database>");
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
    return statement.text(0);
}

// Asks for the open file's path on each call, so it follows the window from one database to the
// next and makes sense only while a file is open.
QString value(const QString& sql)
{
    return valueIn(openFilePath(), sql);
}

// A database file with the full schema; `settings` fills row 1 of settings.
QString makeFile(const QString& path, const std::map<QString, QString>& settings = {},
                 const QByteArray& key = programSettings::databaseKey())
{
    // The folder may not exist yet; "elsewhere", for one, is deleted by a test at the end of each
    // round and made again here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    db::Connection connection;
    // These checks are EXPECT and not ASSERT because an ASSERT returns without a value, which
    // doesn't compile in a function that returns one.
    EXPECT_TRUE(connection.open(path, key, true));
    EXPECT_TRUE(dataConnect::makeFields(connection));
    // With an empty map no row is inserted here, which is how the test of a new database gets a
    // file without settings.
    if (!settings.empty()) {
        // Column names can't be bound in SQL, so they go into the text while the values are bound.
        // Both lists grow in the same loop, which keeps them aligned. A map holding only Version =
        // 80000 gives INSERT INTO settings (id,Version) VALUES (1,?).
        QStringList columns{QStringLiteral("id")};
        QStringList marks{QStringLiteral("1")};
        QVariantList values;
        for (const auto& [column, text] : settings) {
            columns << column;
            marks << QStringLiteral("?");
            values << text;
        }
        EXPECT_TRUE(connection.exec(
            QStringLiteral("INSERT INTO settings (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), values));
    }
    // The path is handed back so that a call can stand where the path is needed. The connection is
    // local and ends with the function, so the window doesn't find the file held by it.
    return path;
}

// Enough settings for an opening to pass without the settings message and window, so a test can
// vary the stored version alone. A version of 0 plays the part of a file without a stored number.
std::map<QString, QString> completeSettings(qint64 version)
{
    return {{QStringLiteral("Animal"), QStringLiteral("Cavy")},   {QStringLiteral("Country"), QStringLiteral("Norway")},
            {QStringLiteral("Male"), QStringLiteral("Boar")},     {QStringLiteral("Female"), QStringLiteral("Sow")},
            {QStringLiteral("Father"), QStringLiteral("Sire")},   {QStringLiteral("Mother"), QStringLiteral("Dam")},
            {QStringLiteral("lifeYears"), QStringLiteral("7")},   {QStringLiteral("Version"), QString::number(version)}};
}

// Adds a fixed program version and a scripted file dialog to the main window fixture. Every file a
// test makes lies under the fixture's folder, either in the data folder or in "elsewhere" beside
// it.
class OpenDatabaseTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        frmTree::setProgramVersionNumber(programVersion);
        // The callback reads chosenFile when the dialog is asked for, so a test may set it at any
        // time before that. The recorded order is title, start folder, filter, which differs from
        // the order of the parameters.
        chooser = std::make_unique<ScriptedChooser>([this](const QString& title, const QString& filter,
                                                           const QString& start) {
            dialogs << QStringList{title, start, filter};
            return chosenFile;
        });
    }
    void TearDown() override
    {
        // The undo copy is made on a worker that may still be busy with files of this test, so it
        // has to end before the base fixture takes down what it works on.
        undoData::waitForFinished();
        // The chooser's callback holds a pointer to this fixture and must not outlive it.
        chooser.reset();
        // The number is set through a static call and would otherwise stay in force for the tests
        // that run afterwards.
        frmTree::setProgramVersionNumber(0);
        MainWindowFixture::TearDown();
    }
    // The data folder is read anew on each call. After an opening has moved it, the same name
    // gives a path in the new folder, so tests that need the old path keep it in a variable.
    QString dataFile(const QString& name) const { return QDir(publicVar.VelmoranFolder).filePath(name); }
    // "elsewhere" counts as outside only until an opening in place makes it the data folder; from
    // then on its files open without a question.
    QString outside(const QString& name) const { return folder.filePath(QStringLiteral("elsewhere/") + name); }

    // Left empty, it makes the dialog behave as cancelled.
    QString chosenFile;
    // One entry for each time the dialog was asked for, so its size also tells whether it appeared
    // at all.
    QList<QStringList> dialogs;
    std::unique_ptr<ScriptedChooser> chooser;
};

// The edition is recognised by ".wbv" anywhere in the path and in any letter case: the third path
// ends in .qbx and has the text in a folder name only. None of the three files is created, so the
// refusal can't depend on reading them.
TEST_F(OpenDatabaseTest, OlderEditionFilesAreRefusedBeforeAnyQuestion)
{
    const QString open = openDatabase();
    for (const QString& path : {outside(QStringLiteral("Herd.wbv")), outside(QStringLiteral("HERD.WBV")),
                                folder.filePath(QStringLiteral("old.WbV files/Herd.qbx"))}) {
        SCOPED_TRACE(path.toStdString());
        // A fresh recorder for each path starts the count at zero. Exactly one message then means
        // that the question about the file's location, due for an outside file, was not asked.
        ScriptedMessages msgs;
        window->OpenFile(path, true);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_FALSE(msgs.shown().front().question);
        EXPECT_EQ(msgs.shown().front().text, wbvLine1 + QLatin1Char('\n') + wbvLine2);
        // A refusal leaves the database opened before in place, unlike a failed copy or a failed
        // connection, after which no file is open.
        EXPECT_EQ(openFilePath(), open);
        EXPECT_TRUE(fileOpen());
        EXPECT_FALSE(window->isOpenPageShown());
    }
}

TEST_F(OpenDatabaseTest, TheOpenDialogStartsInTheDataFolderAndItsCancelChangesNothing)
{
    const QString open = openDatabase();
    ScriptedMessages msgs;
    // An empty path is what brings up the dialog. chosenFile is still empty here, so this first
    // call is a cancel.
    window->OpenFile(QString(), false);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.front(), (QStringList{QStringLiteral("Select a database file"), publicVar.VelmoranFolder,
                                            QStringLiteral("Database Files (*.qbx)")}));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(openFilePath(), open);
    EXPECT_TRUE(fileOpen());
    EXPECT_FALSE(window->isOpenPageShown());

    // A chosen file is opened as any other.
    chosenFile = makeFile(dataFile(QStringLiteral("Chosen.qbx")), completeSettings(programVersion));
    window->OpenFile(QString(), false);
    EXPECT_EQ(openFilePath(), chosenFile);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Chosen.qbx"));
}

TEST_F(OpenDatabaseTest, FilesInsideTheDataFolderOpenWhereTheyLieWithoutAQuestion)
{
    // The data folder is named as users have it, so that a folder beside it
    // named like it followed by a word shows the difference.
    publicVar.VelmoranFolder = folder.filePath(QStringLiteral("Velmoran"));
    // The path is relative to the fixture's folder, and `inside` tells whether it must count as
    // lying in the data folder.
    struct Case {
        QString file;
        bool inside;
    };
    // Folders are compared, not the beginnings of texts. "Velmoran Backups" and "VelmoranX" start
    // with the data folder's name and are still outside, while "Velmoran/../Velmoran" leaves the
    // folder and comes back, so it is inside.
    const std::vector<Case> cases = {
        {QStringLiteral("Velmoran/Herd.qbx"), true},
        {QStringLiteral("Velmoran/Backups/2024-03-05(0)/Herd.qbx"), true},
        {QStringLiteral("Velmoran/../Velmoran/Other.qbx"), true},
        {QStringLiteral("Velmoran Backups/x.qbx"), false},
        {QStringLiteral("VelmoranX/x.qbx"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString path = folder.filePath(c.file);
        makeFile(QFileInfo(path).absoluteFilePath(), completeSettings(programVersion));
        // An inside file must record the data folder here. A value left by the round before would
        // let that check pass without the opening having done anything.
        window->overrideVelmoranFolder.clear();
        ScriptedMessages msgs;
        // The answers serve the outside files only: Yes to working in place, then No to the
        // default question. An inside file leaves both unused.
        msgs.answer(messages::Answer::Yes);  // work where it lies, if asked
        msgs.answer(messages::Answer::No);
        window->OpenFile(path, true);
        // Looks at the first message alone, since the question about the location comes before any
        // other.
        const bool asked = !msgs.shown().empty() && msgs.shown().front().text == whereQuestion;
        EXPECT_EQ(asked, !c.inside);
        EXPECT_EQ(openFilePath(), QFileInfo(path).absoluteFilePath());
        if (c.inside) {
            EXPECT_EQ(window->overrideVelmoranFolder, folder.filePath(QStringLiteral("Velmoran")));
        }
        // An outside file opened in place has just moved the data folder to its own folder.
        // Without putting it back, the next case would be measured against the wrong folder.
        publicVar.VelmoranFolder = folder.filePath(QStringLiteral("Velmoran"));
    }
}

TEST_F(OpenDatabaseTest, AnOutsideFileIsCopiedIntoTheDataFolderUnderAFreeName)
{
    struct Case {
        QString outsideName;
        QStringList present;
        QString copyName;
    };
    // The copy takes the name up to its first dot, so "my.herd.qbx" becomes "my.qbx". If that name
    // is taken, a number is added and raised until it is free: with Herd.qbx and Herd(1).qbx
    // present, the copy is Herd(2).qbx.
    const std::vector<Case> cases = {
        {QStringLiteral("Herd.qbx"), {}, QStringLiteral("Herd.qbx")},
        {QStringLiteral("Herd.qbx"), {QStringLiteral("Herd.qbx")}, QStringLiteral("Herd(1).qbx")},
        {QStringLiteral("Herd.qbx"), {QStringLiteral("Herd.qbx"), QStringLiteral("Herd(1).qbx")}, QStringLiteral("Herd(2).qbx")},
        {QStringLiteral("my.herd.qbx"), {}, QStringLiteral("my.qbx")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copyName.toStdString());
        // The copy opened by the previous round lies in the data folder and is among the files
        // removed next, so it is closed first.
        closeFile();
        for (const QString& name : QDir(publicVar.VelmoranFolder).entryList({QStringLiteral("*.qbx")}, QDir::Files))
            QFile::remove(dataFile(name));
        // The names are held by files that are no databases. Their short text shows afterwards
        // that the copy didn't overwrite one of them.
        for (const QString& name : c.present) testfiles::writeFile(dataFile(name), "taken");
        const QString source = makeFile(outside(c.outsideName), completeSettings(programVersion));
        // The source is made readable for group and others on purpose. Otherwise the later check
        // of the copy's permissions would also pass if the copy merely took over a private
        // source's mode.
        ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray original = testfiles::readFile(source);
        // A path that nothing else produces. Finding it unchanged at the end shows that opening a
        // copy doesn't touch the recorded folder.
        window->overrideVelmoranFolder = QStringLiteral("/earlier");

        ScriptedMessages msgs;
        msgs.answer(messages::Answer::No);
        window->OpenFile(source, true);
        // The size is asserted before the entries are read, as at() on a shorter list would end
        // the test by an exception instead of a clear failure.
        ASSERT_GE(msgs.shown().size(), 2u);
        EXPECT_EQ(msgs.shown().at(0).text, whereQuestion);
        EXPECT_EQ(msgs.shown().at(0).title, QString());
        EXPECT_EQ(msgs.shown().at(1).text, copyMessage + QLatin1Char('\n') + dataFile(c.copyName));
        EXPECT_EQ(openFilePath(), dataFile(c.copyName));
        EXPECT_TRUE(fileOpen());
        EXPECT_EQ(testfiles::readFile(source), original) << "the original is left as it was";
        // Masking with the two read flags leaves only what group and others may read, and that
        // must be nothing, whatever the owner's flags are.
        EXPECT_EQ(QFile::permissions(dataFile(c.copyName)) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions())
            << "the copy is the owner's alone";
        for (const QString& name : c.present) EXPECT_EQ(testfiles::readFile(dataFile(name)), "taken");
        EXPECT_EQ(publicVar.VelmoranFolder, folder.filePath(QStringLiteral("data")));
        EXPECT_EQ(window->overrideVelmoranFolder, QStringLiteral("/earlier"));
        QFile::remove(source);
    }
}

TEST_F(OpenDatabaseTest, ACopyThatFailsIsReportedAndNothingIsOpened)
{
    // A database is open beforehand, so the checks at the end show that the failed copy also
    // closes it and brings back the open page.
    openDatabase();
    const QString source = makeFile(outside(QStringLiteral("Herd.qbx")), completeSettings(programVersion));
    const QByteArray original = testfiles::readFile(source);
    // A data folder that is a file takes no copy, whoever runs the test.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    testfiles::writeFile(blocked, "a file, not a folder");
    publicVar.VelmoranFolder = blocked;

    ScriptedMessages msgs;
    msgs.answer(messages::Answer::No);
    window->OpenFile(source, true);
    ASSERT_EQ(msgs.shown().size(), 2u);
    // Only the beginning is compared, up to the source path; whatever follows it is left open and
    // is printed if the check fails.
    EXPECT_TRUE(msgs.shown().at(1).text.startsWith(QStringLiteral("The file could not be copied to your Velmoran folder.\n")
                                                   + source))
        << msgs.shown().at(1).text.toStdString();
    EXPECT_FALSE(msgs.texts().join(QLatin1Char('|')).contains(copyMessage));
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_FALSE(fileOpen());
    EXPECT_TRUE(window->isOpenPageShown());
    EXPECT_EQ(testfiles::readFile(source), original);
}

TEST_F(OpenDatabaseTest, WorkingWhereTheFileLiesMakesItsFolderTheDataFolder)
{
    // The answer to the default question decides only which folder is recorded for the next start.
    // In both cases the file's folder becomes the data folder of the session.
    struct Case {
        messages::Answer makeDefault;
        bool recordsFileFolder;
    };
    for (const Case& c : {Case{messages::Answer::Yes, true}, Case{messages::Answer::No, false}}) {
        SCOPED_TRACE(c.recordsFileFolder);
        // Each round has its own file name because the file of the first round still lies in the
        // same folder during the second.
        const QString name = c.recordsFileFolder ? QStringLiteral("Kept.qbx") : QStringLiteral("Visited.qbx");
        const QString previous = folder.filePath(QStringLiteral("data"));
        // The first round ended with the data folder moved to "elsewhere", where the second file
        // would open without any question.
        publicVar.VelmoranFolder = previous;
        // Written to the folder that is about to be left; after the switch its text must be found
        // in appDataFolder.
        testfiles::writeFile(QDir(previous).filePath(QStringLiteral("language.csv")), "English,Norsk\n");
        const QString source = makeFile(outside(name), completeSettings(programVersion));

        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes);
        msgs.answer(c.makeDefault);
        window->OpenFile(source, true);
        ASSERT_EQ(msgs.shown().size(), 2u);
        EXPECT_EQ(msgs.shown().at(1).text, defaultQuestion);
        EXPECT_EQ(msgs.shown().at(1).title, QStringLiteral("Set Default folder"));
        const QString fileFolder = folder.filePath(QStringLiteral("elsewhere"));
        EXPECT_EQ(publicVar.VelmoranFolder, fileFolder);
        // Yes records the file's folder. No keeps the folder used before, so this visit doesn't
        // change what the next start uses.
        EXPECT_EQ(window->overrideVelmoranFolder, c.recordsFileFolder ? fileFolder : previous);
        EXPECT_EQ(openFilePath(), source);
        // A folder that held nothing but the database gets the whole set of subfolders once it
        // becomes the data folder.
        for (const char* child : {"Pictures", "HTML", "Import", "Export", "Backups", "Backgrounds", "Docfiles"})
            EXPECT_TRUE(QFileInfo(QDir(fileFolder).filePath(QLatin1String(child))).isDir()) << child;
        EXPECT_EQ(publicVar.imageFolder, QDir(fileFolder).filePath(QStringLiteral("Pictures")));
        EXPECT_EQ(testfiles::readFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("language.csv"))),
                  "English,Norsk\n");
        EXPECT_EQ(window->openPage().lblVelmoranFolder->text().contains(fileFolder), true);
    }
}

// Working on an outside file where it lies, then opening another file of
// that folder, by the roads a user takes to it: what the next start uses is
// the folder the configuration file names at close, and only the user's Yes
// to the default question makes it the outside folder.
TEST_F(OpenDatabaseTest, TheNextStartKeepsTheHerdsFolderUnlessTheUserMadeTheOutsideFolderTheDefault)
{
    // A way to open the second file, with the name that goes into the failure trace. An ASSERT
    // inside `open` leaves only that function, so the checks after the call still run.
    struct Road {
        const char* name;
        std::function<void(const QString& second)> open;
    };
    const std::vector<Road> roads{
        {"Home, then a click on its name on the open page",
         [this](const QString& second) {
             QAction* home = mainwindowtest::item(window, QStringLiteral("btnOpen"));
             ASSERT_NE(home, nullptr);
             QWidget* button = window->mainToolbar().Toolbar11->widgetForAction(home);
             ASSERT_NE(button, nullptr);
             QTest::mouseClick(button, Qt::LeftButton);
             // No event loop runs here, so what the click posted is delivered by hand before the
             // page is looked at.
             QCoreApplication::sendPostedEvents();
             ASSERT_TRUE(window->isOpenPageShown());
             const QString name = QFileInfo(second).fileName();
             // Rows are searched by their text, starting at index 1. Reaching the end without a
             // match fails with the name that was missing.
             for (size_t k = 1; k < window->openPage().link.size(); ++k) {
                 Label* row = window->openPage().link[k];
                 if (row->text() != name) continue;
                 // After the click, posted work is delivered first and deferred deletions
                 // separately, because a general sendPostedEvents call leaves those for the return
                 // to the event loop.
                 QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(3, 3));
                 QCoreApplication::sendPostedEvents();
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 return;
             }
             FAIL() << "not listed: " << name.toStdString();
         }},
        {"the open dialog",
         [this](const QString& second) {
             chosenFile = second;
             window->OpenFile(QString(), false);
         }},
    };
    struct Case {
        messages::Answer makeDefault;
        bool recordsOutsideFolder;
    };
    for (const Road& road : roads) {
        for (const Case& c : {Case{messages::Answer::No, false}, Case{messages::Answer::Yes, true}}) {
            SCOPED_TRACE(std::string(road.name) + (c.recordsOutsideFolder ? ", made the default" : ", declined"));
            // The previous round closed the window and had it deleted, so the fixture's pointer is
            // stale until a new instance is made.
            if (!frmTree::existing()) {
                window = frmTree::instance();
                window->show();
            }
            // Set again on each round, since the one before ended with "elsewhere" as the data
            // folder. It is kept in a variable because dataFile() follows the change.
            const QString herds = folder.filePath(QStringLiteral("data"));
            publicVar.VelmoranFolder = herds;
            if (!QFileInfo::exists(dataFile(QStringLiteral("Herd.qbx"))))
                makeFile(dataFile(QStringLiteral("Herd.qbx")), completeSettings(programVersion));
            {
                // This recorder lives only for the opening of the herd, so its messages don't add
                // to the count of two expected below.
                ScriptedMessages quiet;
                // Opening a file of the data folder first records that folder. This is the value a
                // No to the default question has to preserve.
                window->OpenFile(QStringLiteral("Herd.qbx"), false);
                ASSERT_EQ(openFilePath(), dataFile(QStringLiteral("Herd.qbx")));
            }
            // Both files are made before the first is opened, and the folder is removed at the end
            // of the round, so each round starts with new ones.
            const QString first = makeFile(outside(QStringLiteral("First.qbx")), completeSettings(programVersion));
            const QString second = makeFile(outside(QStringLiteral("Second.qbx")), completeSettings(programVersion));
            const QString elsewhere = QFileInfo(first).absolutePath();

            ScriptedMessages msgs;
            msgs.answer(messages::Answer::Yes);  // work on it in its present location
            msgs.answer(c.makeDefault);
            window->OpenFile(first, true);
            ASSERT_EQ(msgs.shown().size(), 2u);
            ASSERT_EQ(publicVar.VelmoranFolder, elsewhere);
            road.open(second);
            // The count is still that of the first opening: the second file lies in what is now
            // the data folder, so neither question comes again.
            EXPECT_EQ(msgs.shown().size(), 2u) << "a file of the data folder opens without a question";
            EXPECT_EQ(openFilePath(), second);
            EXPECT_EQ(publicVar.VelmoranFolder, elsewhere) << "the folder stays the data folder of the session";

            window->close();
            // Closing only schedules the deletion. It is carried out here so that
            // frmTree::existing() is empty when the next round asks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const std::optional<configFile::Values> values = configFile::read(configFile::path(publicVar.appDataFolder));
            ASSERT_TRUE(values.has_value());
            // The session worked in "elsewhere" either way, yet after a No the file names the
            // herd's folder, because the recorded folder is written in preference to the current
            // one.
            EXPECT_EQ(values->dataFolder, c.recordsOutsideFolder ? elsewhere : herds);
            QDir(elsewhere).removeRecursively();
        }
    }
}

TEST_F(OpenDatabaseTest, AFailedConnectionIsReportedAndLoggedAndReturnsToTheOpenPage)
{
    // The file is named once by its bare name, which is looked up in the data folder, and once by
    // its full path. Both must fail in the same way.
    for (const bool fullPath : {false, true}) {
        SCOPED_TRACE(fullPath);
        openDatabase();
        ASSERT_FALSE(window->isOpenPageShown());
        const QString notes = dataFile(QStringLiteral("Notes.qbx"));
        testfiles::writeFile(notes, "not a database");
        // What the window shows while the message is up: one face, never the
        // search pane over the open page.
        struct Seen {
            QString text;
            bool openPage;
            bool searchPane;
        };
        std::vector<Seen> seen;
        // Stands in for the message boxes and looks at the window while one would be up. A
        // question is recorded like a plain message and answered No, so an unexpected one would
        // also break the count of one.
        class Watcher final : public messages::Handler {
        public:
            Watcher(frmTree* window, std::vector<Seen>& seen) : window_(window), seen_(seen) {}
            void show(const QString& text, const QString&, messages::Icon) override
            {
                seen_.push_back({text, window_->openPage().grpOpenDatabase->isVisible(),
                                 window_->searchPane().fmeSearch->isVisible()});
            }
            messages::Answer askYesNo(const QString& text, const QString& title, messages::Icon icon) override
            {
                show(text, title, icon);
                return messages::Answer::No;
            }

        private:
            frmTree* window_;
            std::vector<Seen>& seen_;
        };
        // The watcher refers to the local list `seen`, so the handler it replaced is put back
        // before the round ends and that list is gone.
        auto previous = messages::setHandler(std::make_unique<Watcher>(window, seen));
        window->OpenFile(fullPath ? notes : QStringLiteral("Notes.qbx"), fullPath);
        messages::setHandler(std::move(previous));

        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.front().text, QStringLiteral("Cannot connect to database\n") + notes
                                         + QStringLiteral("\nThe file is damaged or not a database."));
        EXPECT_FALSE(seen.front().searchPane) << "the database view is not shown before the file is connected";
        EXPECT_TRUE(window->isOpenPageShown());
        EXPECT_TRUE(window->openPage().grpOpenDatabase->isVisible());
        EXPECT_TRUE(openFilePath().isEmpty());
        EXPECT_FALSE(fileOpen());
        EXPECT_EQ(testfiles::readFile(notes), QByteArray("not a database"));
        // The log is read from the data folder. The same failure has to appear there as well as on
        // the screen.
        const QByteArray log = testfiles::readFile(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("log.txt")));
        EXPECT_TRUE(log.contains("Cannot connect to database")) << log.constData();
        window->overrideVelmoranFolder.clear();
        QFile::remove(notes);
        // Removed so that openDatabase() in the second round doesn't meet the file left by the
        // first.
        QFile::remove(dataFile(QStringLiteral("Herd.qbx")));
    }
}

// A plain SQLite file whose tables are not a herd file's (a bare "tree"):
// the open page refuses it and the file is left as it was, plain and
// unchanged; nothing of it is encrypted or upgraded first.
TEST_F(OpenDatabaseTest, APlainFileWithABareTreeIsRefusedAndLeftAsItWas)
{
    // The second table has columns for a parent and a depth besides the name and is refused just
    // the same, so a few more columns don't turn a table called "tree" into a herd file.
    const struct {
        const char* name;
        QStringList statements;
    } cases[] = {
        {"a bare tree",
         {QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar)"),
          QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")}},
        {"a tree of its own kind",
         {QStringLiteral("CREATE TABLE tree (id integer PRIMARY KEY, name Varchar, parent integer, depth integer)"),
          QStringLiteral("INSERT INTO tree (name, parent, depth) VALUES ('Rex', 0, 1)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openDatabase();
        const QString path = dataFile(QStringLiteral("Bare.qbx"));
        QFile::remove(path);
        {
            // The connection lives in its own block and is closed before the bytes are read, so
            // `before` is the finished file.
            db::Connection plain;
            ASSERT_TRUE(plain.open(path, QByteArray(), true));
            for (const QString& sql : c.statements) ASSERT_TRUE(plain.exec(sql)) << sql.toStdString();
        }
        const QByteArray before = testfiles::readFile(path);
        ScriptedMessages msgs;

        window->OpenFile(QStringLiteral("Bare.qbx"), false);

        // Comparing the whole list also shows that no question was asked and that no second
        // message followed.
        EXPECT_EQ(msgs.texts(), (QStringList{QStringLiteral("Cannot connect to database\n") + path +
                                             QStringLiteral("\nThe file is not a herd file of this program.")}));
        // Bytes are compared and not only rows, since an encryption or an added column could leave
        // the one name readable and still have changed the file.
        EXPECT_EQ(testfiles::readFile(path), before);
        EXPECT_EQ(valueIn(path, QStringLiteral("SELECT name FROM tree"), QByteArray()), QStringLiteral("Rex"))
            << "still a plain file";
        // SQLite keeps a rollback journal under this name while it writes. One left behind would
        // mean that a change to the refused file had been started.
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
        EXPECT_TRUE(window->isOpenPageShown());
        EXPECT_TRUE(openFilePath().isEmpty());
        EXPECT_FALSE(fileOpen());
        window->overrideVelmoranFolder.clear();
    }
}

// What each repair leaves, in a file whose stored version is `stored`.
struct RepairFixture {
    // The row number of the seeded animal, needed both for its heat entry and for the folder of
    // its documents.
    qint64 animalId = 0;
    // The folder named by the animal's number, as files below 80701 keep it. The repair replaces
    // it by one named by prefix and name, "Pre_Star*" for instance.
    QString documentsById;
};

RepairFixture seedOldFile(const QString& path)
{
    // Plants something for each repair the versioned test checks: a coded name, an undivided group
    // list, a document folder by number, a logo file and so on. publicVar.imageFolder must be set
    // before the call, because the logo is saved there.
    RepairFixture seeded;
    db::Connection c;
    EXPECT_TRUE(c.open(path, programSettings::databaseKey()));
    // Each value has its repair: -chr42- stands for the character with code 42, the asterisk, the
    // slash in the colour goes the other way to -chr47-, and the two spellings of false, one in
    // capitals and one with blanks around it, must both be emptied.
    EXPECT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, prefix, colour, grouped, sold, deceased, proestrusDate) "
                                      "VALUES ('Star-chr42-', 'Pre', 'Black/White', 'Show team,Sale', 'FALSE', "
                                      "' false ', '2020-01-02')")));
    // Has to be read straight after the insert, as the next insert replaces the connection's last
    // row number.
    seeded.animalId = c.lastInsertId();
    // '1' is the number of the animal above, the first row of a new table; the vaccinations below
    // refer to it in the same way.
    EXPECT_TRUE(c.exec(QStringLiteral("INSERT INTO shows (nameId, judge) VALUES ('1', 'Judy')")));
    EXPECT_TRUE(c.exec(QStringLiteral("INSERT INTO print (Name, gen0, gen5) VALUES ('Mine', 'old', 'old')")));
    EXPECT_TRUE(c.exec(QStringLiteral("INSERT INTO vaccinations (nameId, done) VALUES ('1', ' Y '), ('1', 'n')")));
    // The Docfiles of the data folder the file is opened from.
    seeded.documentsById =
        QDir(QFileInfo(path).dir().filePath(QStringLiteral("Docfiles"))).filePath(QString::number(seeded.animalId));
    testfiles::writeFile(QDir(seeded.documentsById).filePath(QStringLiteral("papers.pdf")), "pdf");
    // Saved as JPEG on purpose: the repair stores the logo as PNG, so a plain copy of the file's
    // bytes would be noticed.
    QImage logo(12, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QDir().mkpath(publicVar.imageFolder);
    EXPECT_TRUE(logo.save(QDir(publicVar.imageFolder).filePath(QStringLiteral("logo.jpg")), "JPEG"));
    return seeded;
}

// One stored version a test: each opening upgrades a whole file, and all of
// them in one test would take most of a test's time limit on a busy machine.
class StoredVersionOpening : public OpenDatabaseTest, public ::testing::WithParamInterface<qint64> {};

TEST_P(StoredVersionOpening, GetsItsRepairsAndTheProgramsVersion)
{
    // Set before the seeding, which writes the logo into this folder, and before the opening,
    // whose repair looks for it.
    publicVar.imageFolder = dataFile(QStringLiteral("Pictures"));
    // The versions mostly come in pairs around a repair's number. A file stored as 80604 gets the
    // repair of names, one stored as 80605 doesn't, which catches a comparison that is off by one.
    const qint64 stored = GetParam();
    const QString path = makeFile(dataFile(QStringLiteral("Old%1.qbx").arg(stored)), completeSettings(stored));
    const RepairFixture seeded = seedOldFile(path);
    // Any size other than the 1024 by 640 an upgrade sets would do; it makes the reset visible,
    // and its absence too.
    window->resize(900, 700);

    ScriptedMessages msgs;  // the Finance question is answered No
    window->OpenFile(QFileInfo(path).fileName(), false);
    ASSERT_EQ(openFilePath(), path);
    // A file without a stored number is never upgraded.
    const auto below = [stored](qint64 number) { return stored != 0 && stored < number; };
    const QString id = QString::number(seeded.animalId);

    // 42 is the code of the asterisk, so "Star-chr42-" becomes "Star*" below 80605 and keeps its
    // code from there on.
    EXPECT_EQ(value(QStringLiteral("SELECT name FROM tree")), below(80605) ? "Star*" : "Star-chr42-");
    // Either folder name is accepted because two repairs with different numbers meet here. At
    // 80000 the name is decoded first and the folder is "Pre_Star*"; at 80700 the name keeps its
    // code and the folder is "Pre_Star-chr42-".
    EXPECT_EQ(QFileInfo(dataFile(QStringLiteral("Docfiles/Pre_Star*"))).isDir()
                  || QFileInfo(dataFile(QStringLiteral("Docfiles/Pre_Star-chr42-"))).isDir(),
              below(80701));
    EXPECT_EQ(QFileInfo(seeded.documentsById).isDir(), !below(80701));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM contacts WHERE name = 'Judy' AND category = 'Judge'")),
              below(80701) ? "1" : "0");
    EXPECT_EQ(value(QStringLiteral("SELECT gen5 FROM print")),
              below(80701) ? validate::rma(repair::defaultFieldChoices(5)) : QStringLiteral("old"));
    EXPECT_EQ(msgs.texts().contains(financeQuestion), below(80902));
    // The entry comes from the proestrusDate seeded on the animal; files from 90708 on are
    // expected to need no such transfer.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM heat WHERE nameId = '%1'").arg(id)),
              below(90708) ? "1" : "0");
    // The value is the start of the PNG signature in hexadecimal. Without the repair logoPic holds
    // nothing, and hex() of that is an empty text.
    EXPECT_EQ(value(QStringLiteral("SELECT hex(substr(logoPic, 1, 4)) FROM settings")),
              below(90802) ? "89504E47" : "")
        << "stored as PNG";
    EXPECT_EQ(value(QStringLiteral("SELECT grouped FROM tree")),
              below(100505) ? "(Show team),(Sale)" : "Show team,Sale");
    // The size is reset by any upgrade, whichever repairs it includes: 100908 lacks only the last
    // one and is still reset, while 0, 100909 and 100910 keep the window as it was.
    EXPECT_EQ(window->size(), below(programVersion) ? QSize(1024, 640) : QSize(900, 700));
    EXPECT_EQ(value(QStringLiteral("SELECT colour FROM tree")), below(100603) ? "Black-chr47-White" : "Black/White");
    // Blanks and case are ignored when the answers are spelled out: " Y " becomes yes and "n"
    // becomes no.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(done, '|') FROM vaccinations")),
              below(100603) ? "yes|no" : " Y |n");
    // Joining the two columns tells empty text from NULL. Two empty texts give "|", while a NULL
    // in either would make the whole result NULL.
    EXPECT_EQ(value(QStringLiteral("SELECT sold || '|' || deceased FROM tree")),
              below(100909) ? "|" : "FALSE| false ");

    // Holds for each stored number, including 0, which gets no repairs, and 100910, which is above
    // the program's.
    EXPECT_EQ(value(QStringLiteral("SELECT Version FROM settings")), QString::number(programVersion));
    EXPECT_FALSE(msgs.texts().contains(settingsMessage));
    EXPECT_FALSE(frmSettings::existing() && frmSettings::existing()->isVisible());
}

// Which stored versions each repair is for: it runs below its number.
INSTANTIATE_TEST_SUITE_P(EachOlderVersionRange, StoredVersionOpening,
                         ::testing::Values(0, 80000, 80604, 80605, 80700, 80701, 80902, 90708, 90801, 90802, 100504,
                                           100505, 100602, 100603, 100908, 100909, 100910),
                         [](const ::testing::TestParamInfo<qint64>& info) {
                             // GoogleTest wants a unique name of letters, digits or underscores
                             // for each value; 80604 gives Stored80604, which also says at once
                             // which version failed.
                             return "Stored" + std::to_string(info.param);
                         });

TEST_F(OpenDatabaseTest, AFailedUpgradeStepKeepsTheVersionAndTheNextOpeningCompletesTheUpgrade)
{
    publicVar.imageFolder = dataFile(QStringLiteral("Pictures"));
    // At 100000 three of the checked repairs are still due, those of groups (100505), colours
    // (100603) and sold marks (100909), so there is one to refuse and others behind it.
    const QString path = makeFile(dataFile(QStringLiteral("Old.qbx")), completeSettings(100000));
    seedOldFile(path);
    {
        // The group step (below 100505) is refused once.
        db::Connection c;
        ASSERT_TRUE(c.open(path, programSettings::databaseKey()));
        // Only updates of the column `grouped` are refused. The colour step could still succeed,
        // so finding the colour unchanged shows that the upgrade stopped and didn't skip the
        // failed step.
        ASSERT_TRUE(c.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF grouped ON tree "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    ScriptedMessages msgs;
    window->OpenFile(QStringLiteral("Old.qbx"), false);
    // A failed repair doesn't keep the file from opening; it only leaves the upgrade for another
    // time.
    ASSERT_EQ(openFilePath(), path);
    // The stored number is what tells the next opening which repairs are due. Were it raised now,
    // the refused step would not be tried again.
    EXPECT_EQ(value(QStringLiteral("SELECT Version FROM settings")), QStringLiteral("100000"));
    EXPECT_EQ(value(QStringLiteral("SELECT grouped FROM tree")), QStringLiteral("Show team,Sale"));
    EXPECT_EQ(value(QStringLiteral("SELECT colour FROM tree")), QStringLiteral("Black/White")) << "the later steps wait";
    EXPECT_TRUE(testfiles::readFile(Error::logFilePath()).contains("AddBracketsToGroupNames failed"));

    // Done through the window's own connection, since the file is open in it.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("DROP TRIGGER refuse")));
    // The same file is opened again while it is open. That is enough to run the remaining steps,
    // which now all succeed.
    window->OpenFile(QStringLiteral("Old.qbx"), false);
    EXPECT_EQ(value(QStringLiteral("SELECT grouped FROM tree")), QStringLiteral("(Show team),(Sale)"));
    EXPECT_EQ(value(QStringLiteral("SELECT colour FROM tree")), QStringLiteral("Black-chr47-White"));
    EXPECT_EQ(value(QStringLiteral("SELECT sold FROM tree")), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT Version FROM settings")), QString::number(programVersion));
}

TEST_F(OpenDatabaseTest, TheFinanceQuestionAnsweredYesAddsTheMissingSalesAndPurchases)
{
    // 80000 is below 80902, the number under which the Finance question is asked.
    const QString path = makeFile(dataFile(QStringLiteral("Old.qbx")), completeSettings(80000));
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, programSettings::databaseKey()));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Sold one')")));
        // The sale and the purchase both belong to animal 1, the single row inserted above, and
        // neither has an entry in expenditure yet.
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES ('1', '2020-05-01', '40')")));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price) VALUES ('1', '2019-05-01', '25')")));
    }
    ScriptedMessages msgs;
    // The answers are used in the order they are given, so this order has to follow that of the
    // questions.
    msgs.answer(messages::Answer::Yes);  // update the Finance page
    msgs.answer(messages::Answer::No);   // no backup first
    window->OpenFile(QStringLiteral("Old.qbx"), false);
    // Only the questions are collected, so plain messages between them don't disturb the positions
    // checked below.
    const QStringList questions = [&] {
        QStringList list;
        for (const auto& shown : msgs.shown())
            if (shown.question) list << shown.text;
        return list;
    }();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.at(0), financeQuestion);
    EXPECT_EQ(msgs.shown().front().title, QString());
    // One sale and one purchase were missing, so two entries are expected.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM expenditure")), "2");
}

TEST_F(OpenDatabaseTest, ANewDatabaseGetsTheVersionAndOpensTheSettingsWindow)
{
    makeFile(dataFile(QStringLiteral("New.qbx")));
    window->resize(900, 700);
    ScriptedMessages msgs;
    window->OpenFile(QStringLiteral("New.qbx"), false);
    // The whole list is compared: a file without settings isn't asked the Finance question,
    // although it has no current version either.
    EXPECT_EQ(msgs.texts(), QStringList{settingsMessage});
    // The row with id 1 didn't come from makeFile, so the opening itself has to create it to hold
    // the version.
    EXPECT_EQ(value(QStringLiteral("SELECT Version FROM settings WHERE id = 1")), QString::number(programVersion));
    EXPECT_EQ(window->size(), QSize(900, 700)) << "a file without settings is not reset";
    frmSettings* settings = frmSettings::existing();
    // An ASSERT, because the checks that follow go through this pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(settings->promptOnSave);
    EXPECT_FALSE(window->isOpenPageShown());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New.qbx"));
    EXPECT_EQ(publicVar.activeTab, herdSettings().animalType);
}

TEST_F(OpenDatabaseTest, TheUndoCopyIsTheFileAsItWasBeforeTheOpeningEncryptedAndRepairedIt)
{
    // A plain file of an old version: the opening encrypts it, repairs it and
    // writes its version; the undo copy must hold none of that.
    const QString path = makeFile(dataFile(QStringLiteral("Plain.qbx")), completeSettings(80000), QByteArray());
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, QByteArray()));
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, sold) VALUES ('Old', 'False')")));
    }
    ScriptedMessages msgs;
    window->OpenFile(QStringLiteral("Plain.qbx"), false);
    ASSERT_EQ(openFilePath(), path);
    // The two reads belong together: the file opens under the program's key and no longer without
    // one.
    EXPECT_EQ(valueIn(path, QStringLiteral("SELECT Version FROM settings")), QString::number(programVersion));
    EXPECT_EQ(valueIn(path, QStringLiteral("SELECT Version FROM settings"), QByteArray()), "<no database>")
        << "the file is encrypted now";

    // There is no wait for the worker here. The opening has already written to the file, and such
    // writes wait until the copy is complete, as the next test checks.
    const QString copy = undoData::copyPathFor(path, publicVar.appDataFolder);
    ASSERT_TRUE(QFileInfo::exists(copy));
    // Opening the copy without a key shows that it was taken before the encryption, and the old
    // version with the unrepaired "False" shows that it was taken before the repairs.
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT Version FROM settings"), QByteArray()), "80000");
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT sold FROM tree"), QByteArray()), "False");
}

// The copy is made beside the opening: held on its worker, everything after
// it that changes the file waits, and the copy keeps the file as it was.
TEST_F(OpenDatabaseTest, WhileTheUndoCopyIsMadeTheOpeningsAndLaterWritesWaitForIt)
{
    struct Case {
        const char* name;
        qint64 storedVersion;
        bool plain;
        // After the opening, while the copy is still held; none: the opening itself writes.
        std::function<void()> after;
    };
    // The first two files are changed by their opening, so the opening itself has to wait. The
    // last two are current and open while the copy is still held; the wait falls on a later save
    // or on the close.
    const std::vector<Case> cases{
        {"Plain.qbx", 80000, true, {}},  // encrypted in place, then repaired
        {"Old.qbx", 80000, false, {}},   // repaired, its version written
        {"Saved.qbx", programVersion, false,
         [this] { ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE settings SET Breeder = 'Ann' WHERE id = 1"))); }},
        // Its close trims the list of recent animals.
        {"Closed.qbx", programVersion, false, [this] { closeFile(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeFile(dataFile(QString::fromLatin1(c.name)), completeSettings(c.storedVersion),
                                      c.plain ? QByteArray() : programSettings::databaseKey());
        if (c.storedVersion == programVersion) {
            db::Connection file;
            ASSERT_TRUE(file.open(path, programSettings::databaseKey()));
            // The loop includes its upper bound and adds keptOnClose + 1 rows, one more than a
            // close keeps, so the close has something to delete.
            for (int n = 0; n <= recent::keptOnClose; ++n)
                ASSERT_TRUE(file.exec(QStringLiteral("INSERT INTO recent (nameId, dateAdded) VALUES (?, '2020-01-01')"), {n}));
        }
        // Read as raw bytes after the connection is closed and before the window sees the file;
        // all later comparisons are made with this state.
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();

        bool waited = false;
        QByteArray whileHeld;
        // Runs while the copy is held. It waits until a writer is queued and then reads the file,
        // so a write that slipped past the wait would show in whileHeld. It refers to locals of
        // this round, so the previous hook is put back before they end.
        const auto previous = undoData::setOpeningCopyPause([&] {
            // Without a limit, a writer that never queued would hang the test. After 20 seconds
            // the hook goes on, `waited` stays false and the check below reports it.
            const QDeadlineTimer deadline(20000);
            while (fileCopies::waitingWriters() == 0 && !deadline.hasExpired()) QThread::msleep(1);
            waited = fileCopies::waitingWriters() == 1;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) whileHeld = file.readAll();
        });
        ScriptedMessages msgs;
        // 80902 is the number of the Finance question, so only the files of version 80000 need an
        // answer scripted.
        const bool repaired = c.storedVersion < 80902;
        if (repaired) msgs.answer(messages::Answer::No);
        window->OpenFile(QString::fromLatin1(c.name), false);
        ASSERT_EQ(openFilePath(), path);
        EXPECT_EQ(msgs.texts(), repaired ? QStringList{financeQuestion} : QStringList{});
        if (c.after) c.after();
        // The hook sets `waited` and `whileHeld` from the worker's side. They may be read here
        // only after the worker has finished.
        undoData::waitForFinished();
        (void)undoData::setOpeningCopyPause(previous);

        EXPECT_TRUE(waited) << "a write waited for the copy";
        EXPECT_EQ(whileHeld, before) << "nothing reached the file while the copy was held";
        QFile copy(undoData::copyPathFor(path, publicVar.appDataFolder));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), before) << "the undo copy is the file as it was before the opening";
        QFile now(path);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        // Shows that something was really written. Without it, a copy equal to `before` would
        // prove nothing about the order.
        EXPECT_NE(now.readAll(), before) << "the write came after the copy";
    }
}

TEST_F(OpenDatabaseTest, ANewerFilesVersionIsOverwrittenWithoutRepairs)
{
    // The number is above the program's, so no repair is due, but it is still replaced by the
    // program's own: 200000 becomes 100909.
    const QString path = makeFile(dataFile(QStringLiteral("Newer.qbx")), completeSettings(200000));
    {
        db::Connection c;
        ASSERT_TRUE(c.open(path, programSettings::databaseKey()));
        // A repair would empty this "False", as it does below 100909, so its survival shows that
        // none ran.
        ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO tree (name, sold) VALUES ('New', 'False')")));
    }
    window->resize(900, 700);
    window->OpenFile(QStringLiteral("Newer.qbx"), false);
    EXPECT_EQ(value(QStringLiteral("SELECT sold FROM tree")), "False");
    EXPECT_EQ(value(QStringLiteral("SELECT Version FROM settings")), QString::number(programVersion));
    EXPECT_EQ(window->size(), QSize(900, 700));
}

// ---- Data folder ----

class DataFolderTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The opener is replaced by one that only notes the folder and answers true, so a click
        // starts no file manager during the test.
        previousOpener = frmTree::setFolderOpener([this](const QString& f) {
            opened << f;
            return true;
        });
    }
    void TearDown() override
    {
        // The replacement refers to this fixture, so the earlier opener returns before the fixture
        // is gone.
        frmTree::setFolderOpener(previousOpener);
        MainWindowFixture::TearDown();
    }
    QStringList opened;
    frmTree::FolderOpener previousOpener;
};

TEST_F(DataFolderTest, TheResetButtonMakesVelmoranInDocumentsTheDataFolderOnRelease)
{
    publicVar.sysDocs = folder.filePath(QStringLiteral("Documents"));
    QDir().mkpath(publicVar.sysDocs);
    // The recorded folder is written to the configuration first, so the file names "/kept" and a
    // reset that forgot to rewrite it would be noticed.
    window->overrideVelmoranFolder = QStringLiteral("/kept");
    window->writeConfigToFile();  // an earlier start chose another folder
    const QString defaultFolder = QDir(publicVar.sysDocs).filePath(QStringLiteral("Velmoran"));
    testfiles::writeFile(QDir(defaultFolder).filePath(QStringLiteral("Cavies.qbx")), "listed");

    PictureButton* button = window->openPage().btnDefaultFolder;
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button->picture().isNull()) << "held down, the button shows nothing";
    EXPECT_EQ(publicVar.VelmoranFolder, folder.filePath(QStringLiteral("data"))) << "nothing happens on the press";
    // The release counts even at a point off the button, so once pressed the reset can't be called
    // off by moving away.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 80));  // released off the button
    // Equal cache keys mean the same picture data, so the home picture itself is back, not merely
    // some picture.
    EXPECT_EQ(button->picture().cacheKey(), pictures::home_16().cacheKey());
    EXPECT_EQ(publicVar.VelmoranFolder, defaultFolder);
    for (const char* child : {"Pictures", "HTML", "Import", "Export", "Backups", "Backgrounds", "Docfiles"})
        EXPECT_TRUE(QFileInfo(QDir(defaultFolder).filePath(QLatin1String(child))).isDir()) << child;
    EXPECT_EQ(publicVar.backupFolder, QDir(defaultFolder).filePath(QStringLiteral("Backups")));
    EXPECT_TRUE(window->openPage().lblVelmoranFolder->text().contains(defaultFolder));
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);

    // The next start keeps it: the configuration names it at once, and the
    // close writes it again rather than the folder kept before.
    const auto named = [] {
        const std::optional<configFile::Values> values = configFile::read(configFile::path(publicVar.appDataFolder), nullptr);
        return values ? values->dataFolder : QString();
    };
    EXPECT_EQ(named(), defaultFolder) << "the configuration names it at once";
    // A recorded folder wins over the current one when the configuration is written. It has to be
    // empty, or the close would bring back "/kept".
    EXPECT_TRUE(window->overrideVelmoranFolder.isEmpty());
    window->writeConfigToFile();
    EXPECT_EQ(named(), defaultFolder);
}

TEST_F(DataFolderTest, TheFolderLabelOpensTheDataFolderAndShowsItsHover)
{
    QTest::mouseClick(window->openPage().lblVelmoranFolder, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{publicVar.VelmoranFolder});

    Label* label = window->openPage().lblVelmoranFolder;
    // The label's own signals are sent instead of moving a pointer, so the result doesn't depend
    // on where the pointer is.
    Q_EMIT label->mouseMove(3, 3);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->cursor().shape(), Qt::OpenHandCursor);
    Q_EMIT label->mouseExit();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);

    QPalette dark = window->palette();
    // The colour after the hover depends on the window's background: blue on the light one, white
    // on this dark one, where blue would be hard to read.
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    window->setPalette(dark);
    Q_EMIT label->mouseMove(3, 3);
    Q_EMIT label->mouseExit();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(DataFolderTest, ADroppedDatabasesCompanionsAreCopiedIntoTheProgramsFolders)
{
    publicVar.imageFolder = folder.filePath(QStringLiteral("data/Pictures"));
    // The data folder's Docfiles, where the dropped file keeps its documents once it opens.
    ASSERT_EQ(publicVar.VelmoranFolder, folder.filePath(QStringLiteral("data")));
    const QString documentFolder = folder.filePath(QStringLiteral("data/Docfiles"));
    QDir().mkpath(publicVar.imageFolder);
    // A file already in the animal's folder must survive when the dropped folder brings documents
    // for the same animal.
    testfiles::writeFile(QDir(documentFolder).filePath(QStringLiteral("Pre_Star/kept.txt")), "kept");

    const QString nothing = folder.filePath(QStringLiteral("nothing"));
    testfiles::writeFile(QDir(nothing).filePath(QStringLiteral("Herd.qbx")), "db");
    {
        ScriptedMessages msgs;
        // The folder holds a database and no companions. That is no failure: nothing is copied and
        // no message appears.
        window->copydatabaseFolders(nothing);
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_TRUE(QDir(publicVar.imageFolder).isEmpty());
    }

    const QString inUse = QDir(publicVar.appDataFolder).filePath(QStringLiteral("language.csv"));
    testfiles::writeFile(inUse, "English,Deutsch\n");
    const QString dropped = folder.filePath(QStringLiteral("usb/2024-03-05(0)"));
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("language.csv")), "English,Dansk\n");
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("Pictures/Star.jpg")), "star");
    // The dropped folder writes DocFiles and the data folder Docfiles. On a file system that tells
    // case apart these are two names, so the copy has to go from one to the other.
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("DocFiles/Pre_Star/papers.pdf")), "papers");
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("DocFiles/Other/x.txt")), "x");
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("DocFiles/loose.txt")), "loose");
    ScriptedMessages msgs;
    window->copydatabaseFolders(dropped);
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(testfiles::readFile(inUse), "English,Dansk\n");
    EXPECT_EQ(testfiles::readFile(QDir(publicVar.appDataFolder).filePath(startup::datedLanguageName(inUse))),
              "English,Deutsch\n")
        << "the language file it replaced stays beside it";
    EXPECT_EQ(testfiles::readFile(QDir(publicVar.imageFolder).filePath(QStringLiteral("Star.jpg"))), "star");
    const QDir documents(documentFolder);
    EXPECT_EQ(testfiles::readFile(documents.filePath(QStringLiteral("Pre_Star/papers.pdf"))), "papers");
    EXPECT_EQ(testfiles::readFile(documents.filePath(QStringLiteral("Pre_Star/kept.txt"))), "kept");
    EXPECT_EQ(testfiles::readFile(documents.filePath(QStringLiteral("Other/x.txt"))), "x");
    // Only what lies in a folder below DocFiles is copied; a file directly in it belongs to no
    // such folder and stays behind.
    EXPECT_FALSE(QFileInfo::exists(documents.filePath(QStringLiteral("loose.txt"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(dropped).filePath(QStringLiteral("Pictures/Star.jpg")))) << "nothing is moved";
}

TEST_F(DataFolderTest, ACopyFailureSaysSoAndStopsWhereItFailed)
{
    // A picture folder under a file cannot be made, whoever runs the test.
    testfiles::writeFile(folder.filePath(QStringLiteral("plain")), "file");
    publicVar.imageFolder = folder.filePath(QStringLiteral("plain/Pictures"));
    ASSERT_EQ(publicVar.VelmoranFolder, folder.filePath(QStringLiteral("data")));
    const QString documentFolder = folder.filePath(QStringLiteral("data/Docfiles"));
    const QString dropped = folder.filePath(QStringLiteral("usb"));
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("language.csv")), "English,Suomi\n");
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("Pictures/Star.jpg")), "star");
    testfiles::writeFile(QDir(dropped).filePath(QStringLiteral("DocFiles/Pre_Star/papers.pdf")), "papers");

    ScriptedMessages msgs;
    window->copydatabaseFolders(dropped);
    // One failure gives one message, even though the documents after it are not copied either.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Copy failed")});
    // The order is language file, pictures, documents. The language file was copied before the
    // failure and stays; the documents come after it and are not begun.
    EXPECT_EQ(testfiles::readFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("language.csv"))),
              "English,Suomi\n");
    EXPECT_FALSE(QFileInfo::exists(QDir(documentFolder).filePath(QStringLiteral("Pre_Star"))));
}

// ---- Configuration file ----

class ConfigFileTest : public MainWindowFixture {
protected:
    void place(int left, int top, int width, int height)
    {
        window->resize(width, height);
        window->move(left, top);
    }
    void setUpdateCheck(bool on)
    {
        // The blocker works until the end of the function, so the box changes without its handlers
        // being told.
        const QSignalBlocker quiet(window->openPage().chkUpdates);  // no update check from a test
        window->openPage().chkUpdates->setChecked(on);
    }
};

TEST_F(ConfigFileTest, ClosingWritesTheTenLines)
{
    struct Case {
        int fontSize;
        bool updates;
        bool calendar;
        bool splashtop;
        QByteArray fontLine;
    };
    // In the third case the slider stands at 14 and the written size is 11, the one the close
    // before it saved.
    const std::vector<Case> cases = {
        {13, true, false, false, "13"},
        {11, false, true, false, "11"},
        {14, false, false, true, "11"},  // Splashtop's enlarged size is not kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        if (!frmTree::existing()) {
            window = frmTree::instance();
            window->show();
        }
        place(40, 25, 900, 700);
        window->sldFontSize->setValue(c.fontSize);
        setUpdateCheck(c.updates);
        publicVar.showCalendarOnStartup = c.calendar;
        publicVar.splashtopMode = c.splashtop;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // These flags are global and would carry over into the next round. They are put back only
        // after the window is gone, since the close reads them.
        publicVar.splashtopMode = false;
        publicVar.showCalendarOnStartup = false;

        // Position and size are written top, left, height, width: place(40, 25, 900, 700) gives
        // 25, 40, 700, 900. Comparing the whole text fixes the order of the lines and their
        // number.
        const QByteArray expected = "25\n40\n700\n900\n" + c.fontLine + "\n" + publicVar.VelmoranFolder.toUtf8() + "\n"
                                    + (c.updates ? "True" : "False") + "\nFalse\n" + (c.calendar ? "True" : "False")
                                    + "\nFalse\n";
        EXPECT_EQ(testfiles::readFile(configFile::path(publicVar.appDataFolder)), expected);
    }
}

TEST_F(ConfigFileTest, TheFolderAnOpeningRecordedWinsOverTheDataFolderOfTheClose)
{
    openDatabase();
    const QString opened = publicVar.VelmoranFolder;
    // Opening a file of the data folder records that folder, which is the value the next write
    // must prefer.
    EXPECT_EQ(window->overrideVelmoranFolder, opened);
    publicVar.VelmoranFolder = folder.filePath(QStringLiteral("reset later"));
    window->writeConfigToFile();
    EXPECT_EQ(configFile::read(configFile::path(publicVar.appDataFolder))->dataFolder, opened);

    // With nothing recorded, the write falls back to the data folder as it is at that moment.
    window->overrideVelmoranFolder.clear();
    window->writeConfigToFile();
    EXPECT_EQ(configFile::read(configFile::path(publicVar.appDataFolder))->dataFolder, publicVar.VelmoranFolder);
}

TEST_F(ConfigFileTest, FullScreenIsWrittenWithItsBounds)
{
    window->showFullScreen();
    window->writeConfigToFile();
    const auto values = configFile::read(configFile::path(publicVar.appDataFolder));
    ASSERT_TRUE(values.has_value());
    EXPECT_TRUE(values->fullScreen);
    // Compared with the window's own size in full screen, so no screen size is assumed.
    EXPECT_EQ(values->width, window->width());
    EXPECT_EQ(values->height, window->height());
}

TEST_F(ConfigFileTest, AFailedWriteLeavesThePreviousFileWhole)
{
    const QByteArray previous = "1\n2\n700\n900\n12\n/previous/folder\nTrue\nFalse\nFalse\n";
    testfiles::writeFile(configFile::path(publicVar.appDataFolder), previous);
    // The limit set below holds for the whole process, so a worker still writing a copy would fail
    // along with the configuration.
    undoData::waitForFinished();

    // A file size limit makes every write of more than a few bytes fail,
    // whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write goes past the limit. Ignored, it lets
    // the write fail with an error the program can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    window->writeConfigToFile();
    // Lifted before the checks, because their own output may go to a file and would hit the same
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The old text is compared whole, so a file that had been cut short or emptied before the
    // failed write would be noticed.
    EXPECT_EQ(testfiles::readFile(configFile::path(publicVar.appDataFolder)), previous);
    EXPECT_EQ(QDir(publicVar.appDataFolder).entryList(QDir::Files), QStringList{QStringLiteral("config")})
        << "no temporary file is left behind";
}

// ---- Backup on close ----

class BackupOnCloseTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        publicVar.backupFolder = folder.filePath(QStringLiteral("data/Backups"));
        QDir().mkpath(publicVar.backupFolder);
        herdFile = makeDatabase();
    }
    // The dated folders of a backup root (beside its shared Pictures and DocFiles).
    static QStringList datedIn(const QString& root)
    {
        return QDir(root).entryList({QStringLiteral("\?\?\?\?-\?\?-\?\?(*)")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The (0) marks the first backup of a day. The rounds below delete earlier ones, so each of
    // them expects this name again.
    static QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("(0)"); }

    // The database the cases with settings open, whose settings they set.
    QString herdFile;
};

TEST_F(BackupOnCloseTest, TheSettingsOfTheLastDatabaseDecideWhetherAndWhereToBackUp)
{
    const QString usb = folder.filePath(QStringLiteral("usb"));
    QDir().mkpath(usb);
    // Chosen is the path from the settings, Local the program's own backup folder, and Nowhere
    // means that no dated folder may appear in either.
    enum class Where { Nowhere, Chosen, Local };
    struct Case {
        const char* name;
        // False leaves out the opening, so the window closes without having had a database.
        bool settings;
        QString autoBackup;
        QString backupPath;
        Where where;
        QStringList messages;
        // The file was closed to the open page before the program closed.
        bool closedFirst = false;
    };
    const QString missing = QStringLiteral("Backup path in Settings doesn't exist on this computer.\n"
                                           "Saving to local backup folder.");
    const QString share = QStringLiteral("Invalid backup path - not a local drive");
    // The switch counts in either spelling, True or true. A path with two backslashes, at its
    // start or further in, is refused without a local backup; a missing folder falls back to the
    // local one with a message; an empty path does so silently.
    const std::vector<Case> cases = {
        {"no database opened", false, {}, {}, Where::Nowhere, {}},
        {"off", true, QStringLiteral("False"), usb, Where::Nowhere, {}},
        {"on from the settings window", true, QStringLiteral("True"), usb, Where::Chosen, {}},
        {"on from the backup question", true, QStringLiteral("true"), usb, Where::Chosen, {}},
        {"a network share", true, QStringLiteral("True"), QStringLiteral("\\\\server\\share"), Where::Nowhere, {share}},
        {"two backslashes inside", true, QStringLiteral("True"), usb + QStringLiteral("\\\\x"), Where::Nowhere, {share}},
        {"a drive no longer attached", true, QStringLiteral("True"), folder.filePath(QStringLiteral("gone")),
         Where::Local, {missing}},
        {"no path", true, QStringLiteral("True"), QString(), Where::Local, {}},
        {"on, the file closed before", true, QStringLiteral("True"), usb, Where::Chosen, {}, true},
        {"off, the file closed before", true, QStringLiteral("False"), usb, Where::Nowhere, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier backups are removed in both places. One left over would give the next the name
        // (1), or be taken for the result of this round.
        QDir(QDir(usb).filePath(QStringLiteral("Velmoran Backups"))).removeRecursively();
        for (const QString& dated : datedIn(publicVar.backupFolder))
            QDir(QDir(publicVar.backupFolder).filePath(dated)).removeRecursively();
        if (!frmTree::existing()) {
            window = frmTree::instance();
            window->show();
        }
        if (c.settings) {
            window->OpenFile(herdFile, true);
            ASSERT_TRUE(window->openHerd());
            // The values are set on the open herd's user in memory and not written to the file
            // here, so the close has to take them from the running program.
            User& settings = window->openHerd()->user();
            settings.autoBackup = c.autoBackup;
            settings.backupPath = c.backupPath;
            // Going back to the open page gives up the herd, so the settings that decide on the
            // backup must have been kept elsewhere until the window closes.
            if (c.closedFirst) {
                mainwindowtest::press(window, QStringLiteral("btnOpen"));
                ASSERT_FALSE(window->openHerd());
            }
        }
        // Created after the opening, so the list holds only what the close itself shows.
        ScriptedMessages msgs;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(msgs.texts(), c.messages);
        const QStringList chosen = datedIn(QDir(usb).filePath(QStringLiteral("Velmoran Backups")));
        const QStringList local = datedIn(publicVar.backupFolder);
        EXPECT_EQ(chosen, c.where == Where::Chosen ? QStringList{today()} : QStringList());
        EXPECT_EQ(local, c.where == Where::Local ? QStringList{today()} : QStringList());
        if (c.where == Where::Local) {
            EXPECT_TRUE(QFileInfo::exists(QDir(publicVar.backupFolder).filePath(today() + QStringLiteral("/Herd.qbx"))));
        }
        EXPECT_TRUE(QFileInfo::exists(configFile::path(publicVar.appDataFolder))) << "the configuration is written in every case";
        // Removed so that finding the file in the next round proves that round's close wrote it.
        QFile::remove(configFile::path(publicVar.appDataFolder));
    }
}

} // namespace
