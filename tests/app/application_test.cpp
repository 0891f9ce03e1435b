/*
 * Runs the program's start, document opening, error logging and close inside the test process,
 * then checks the windows, the publicVar globals and the files on disk. The tests that start the
 * program or open its windows construct a FreshHome first and take their paths from it.
 * ScriptedMessages is set up before the calls that may ask the user something, since its answers
 * have to be waiting by then. Windows that may be deleted are held in a QPointer, which turns null
 * when the object goes.
 */
#include "app/application.h"
#include "data/settings/configfile.h"
#include "widgets/publicvar.h"
#include "app/startup.h"
#include "data/db/databaseevents.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/openpage.h"
#include "windows/records/frmaddrecord.h"
#include "windows/printdesigner/frmreposition.h"
#include "support/scriptedmessages.h"
#include "support/completesettings.h"
#include "data/herd/herd.h"
#include "data/db/schema.h"
#include "data/db/database.h"
#include "base/programsettings.h"
#include "freshhome.h"
#include "windows/startvalues.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

// Sets the program folder and the stage and leaves the other options at their defaults. Callers
// pass the path of a QTemporaryDir, which has to stay in scope while the program uses it, because
// its destructor removes the folder.
startup::Options quietOptions(const QString& programFolder)
{
    startup::Options o;
    o.programFolder = programFolder;
    o.stage = App::Stage::Final;
    return o;
}

} // namespace

// The desktop's file goes straight to the main window's open step by its
// clean full path: worked on where it lies, it is the window's open herd.
TEST(ApplicationTest, OpenDocumentOpensTheFileByItsFullPathInTheMainWindow)
{
    FreshHome home;
    ScriptedMessages msgs;
    const QString path = QDir(home.home()).filePath(QStringLiteral("Herd.qbx"));
    {
        // The inner block ends this connection's life before the program opens the same file.
        db::Connection connection;
        ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), true));
        ASSERT_TRUE(dataConnect::makeFields(connection)) << connection.lastError().toStdString();
        ASSERT_EQ(testSettings::writeCompleteSettings(connection), QString());
    }
    msgs.answer(messages::Answer::Yes); // worked on in its present location

    // The test makes no folder "sub", so the detour can only be resolved as text, "sub/.."
    // cancelling out. Asking the file system for this path as it stands would fail.
    application::eventOpenDocument(QDir(home.home()).filePath(QStringLiteral("sub/../Herd.qbx")));

    ASSERT_NE(frmTree::existing(), nullptr);
    const std::shared_ptr<Herd> herd = frmTree::existing()->openHerd();
    ASSERT_NE(herd, nullptr) << msgs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(herd->path(), QDir::toNativeSeparators(path));
}

TEST(ApplicationTest, UnhandledExceptionAddsOneLogEntryAndIsNotDealtWith)
{
    FreshHome home;
    QTemporaryDir program;
    ScriptedMessages msgs;
    startup::appOpen(quietOptions(program.path()));
    const QString log = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("log.txt"));
    // The start itself logs two lines, so the entry for the exception must be the third, at index
    // 2.
    ASSERT_EQ(fileLines(log).size(), 2);

    EXPECT_FALSE(application::eventUnhandledException(QStringLiteral("division by zero")));

    const QStringList lines = fileLines(log);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(2), QStringLiteral("App.Unhandled Exception: division by zero"));
}

TEST(ApplicationTest, CommandLineNamesDocuments)
{
    EXPECT_EQ(application::documentsFromArguments({"ostrevane", "/home/a/Herd.qbx"}), QStringList{"/home/a/Herd.qbx"});
    // Of an option and its value one entry is left; the check is on the count alone, not on which
    // of the two it is.
    EXPECT_EQ(application::documentsFromArguments({"ostrevane", "-platform", "offscreen"}).size(), 1);
    EXPECT_TRUE(application::documentsFromArguments({"ostrevane"}).isEmpty());
}

// The windows are told apart while all are showing: main, record and arrange must stay visible,
// and a plain top-level widget named frmContacts must not.
TEST(ApplicationTest, CloseAllFormsSparesMainRecordAndArrangeWindows)
{
    FreshHome home;
    frmTree* main = frmTree::instance();
    main->show();
    QPointer<frmAddRecord> record = frmAddRecord::shared(main->openHerd());
    QPointer<frmReposition> arrange = designer::frmReposition();
    // On the stack, which works because a widget is only hidden by close() unless WA_DeleteOnClose
    // is set.
    QWidget contacts;
    contacts.setObjectName(QStringLiteral("frmContacts"));
    for (QWidget* w : std::initializer_list<QWidget*>{record.data(), arrange.data(), &contacts}) w->show();

    startup::closeAllForms();

    EXPECT_TRUE(main->isVisible());
    ASSERT_FALSE(record.isNull());
    EXPECT_TRUE(record->isVisible());
    ASSERT_FALSE(arrange.isNull());
    EXPECT_TRUE(arrange->isVisible());
    EXPECT_FALSE(contacts.isVisible());

    // With only the main window left nothing happens.
    delete record.data();
    // Hidden, not deleted, because the window is still needed for the close at the end.
    arrange->hide();
    startup::closeAllForms();
    EXPECT_TRUE(main->isVisible());
    // No designer is arranging: the arrange window closes when asked.
    arrange->close();
}

TEST(ApplicationTest, ClosingMainWindowWritesConfigurationThatReadsBack)
{
    struct Case {
        const char* name;
        bool updates;
        bool calendar;
        int fontSize;
        // Legal as a member name: `override` has a special meaning only after a member function's
        // declarator.
        bool override;
    };
    // Every setting differs between the two cases, so a value written as a constant fails in one
    // of them.
    const std::vector<Case> cases = {
        {"switches on", true, true, 14, false},
        {"switches off, own default folder", false, false, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome home;
        QTemporaryDir program;
        QTemporaryDir chosen;
        ScriptedMessages msgs;
        ASSERT_TRUE(application::eventOpen(quietOptions(program.path())));
        QPointer<frmTree> main = frmTree::existing();
        ASSERT_TRUE(main);
        main->openPage().chkUpdates->setChecked(c.updates);
        main->sldFontSize->setValue(c.fontSize);
        publicVar.showCalendarOnStartup = c.calendar;
        if (c.override) main->overrideVelmoranFolder = chosen.path();
        main->setGeometry(40, 50, 900, 700);
        // Read back from the window, since the size and place asked for need not be granted, and
        // taken before the close, after which the window is gone.
        const QRect frame(main->x(), main->y(), main->width(), main->height());

        main->close();
        // Deferred deletions wait for an event loop, and none runs here; without this call the
        // window would still exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(main);

        const QStringList lines = fileLines(home.configPath());
        ASSERT_EQ(lines.size(), 10);
        // The position is written y before x and the size height before width: a window that kept
        // 40, 50, 900, 700 gives 50, 40, 700, 900.
        EXPECT_EQ(lines.at(0), QString::number(frame.y()));
        EXPECT_EQ(lines.at(1), QString::number(frame.x()));
        EXPECT_EQ(lines.at(2), QString::number(frame.height()));
        EXPECT_EQ(lines.at(3), QString::number(frame.width()));
        EXPECT_EQ(lines.at(4), QString::number(c.fontSize));
        EXPECT_EQ(lines.at(5), c.override ? chosen.path() : home.dataFolder());
        EXPECT_EQ(lines.at(6), c.updates ? "True" : "False");
        EXPECT_EQ(lines.at(7), QStringLiteral("False"));
        EXPECT_EQ(lines.at(8), c.calendar ? "True" : "False");
        EXPECT_EQ(lines.at(9), QStringLiteral("False")) << "not maximised";

        // The next start reads the same values back.
        PublicVar fresh;
        // Just the two folders are carried over. The rest starts from defaults, so the values
        // checked below cannot be leftovers of the run before.
        fresh.appDataFolder = publicVar.appDataFolder;
        fresh.sysDocs = publicVar.sysDocs;
        publicVar = fresh;
        ASSERT_TRUE(startvalues::readConfiguration());
        EXPECT_EQ(publicVar.gIntFontSize, c.fontSize);
        EXPECT_EQ(publicVar.checkForUpdates, c.updates);
        EXPECT_EQ(publicVar.showCalendarOnStartup, c.calendar);
        EXPECT_EQ(publicVar.VelmoranFolder, c.override ? chosen.path() : home.dataFolder());
    }
}

TEST(ApplicationTest, ClosingTheMainWindowEndsTheProgramsLoopAfterWhatWasAlreadyWaiting)
{
    FreshHome home;
    QTemporaryDir program;
    ScriptedMessages msgs;
    ASSERT_TRUE(application::eventOpen(quietOptions(program.path())));
    QPointer<frmTree> main = frmTree::existing();
    ASSERT_TRUE(main);
    bool waitingRan = false;
    bool ranAfterTheClose = false;
    QTimer::singleShot(0, main.data(), [&] {
        // Queued before the close, so it stands ahead of anything the close itself posts to the
        // application.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { waitingRan = true; }, Qt::QueuedConnection);
        main->close();
        // The close returns before the loop ends: the program's windows may
        // still finish what they were doing.
        ranAfterTheClose = true;
    });
    const QObject guard;  // a loop that does not end fails, not hangs
    // The guard is the timer's context object: when the test ends and the guard goes, the pending
    // timer goes with it and cannot stop a later test's loop. If it does fire, exec() returns 1
    // and the check for 0 fails.
    QTimer::singleShot(60000, &guard, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(ranAfterTheClose);
    EXPECT_TRUE(waitingRan) << "what was waiting ran before the end";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main);
}

TEST(ApplicationTest, ConfigurationOpensMainWindowWithItsFontSizeAndUpdateCheck)
{
    FreshHome home;
    QTemporaryDir program;
    ScriptedMessages msgs;
    // The same order as the close writes, but nine lines instead of ten: y, x, height and width,
    // font size 16, an empty folder line, the update switch on, and two more switches off. The
    // line for the maximised state is absent, and the file must still be accepted.
    testfiles::writeFile(home.configPath(), "0\n0\n700\n900\n16\n\nTrue\nFalse\nFalse\n");
    ASSERT_TRUE(application::eventOpen(quietOptions(program.path())));
    frmTree* main = frmTree::existing();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->sldFontSize->value(), 16);
    EXPECT_TRUE(main->openPage().chkUpdates->isChecked());
    EXPECT_EQ(main->openPage().lblUpdate->text(), QStringLiteral("Checking for update ."));
}

TEST(ApplicationTest, FailedConfigurationWriteKeepsOldFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("config"));
    testfiles::writeFile(file, "old\n");
    // The folder loses its write permission while the file keeps its own. Overwriting in place
    // would therefore succeed, so the failure expected below shows that writing needs a new file
    // in the folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    configFile::Values v;
    v.fontSize = 12;
    EXPECT_FALSE(configFile::write(file, v));
    // Given back so that the file can be removed along with the temporary folder when `dir` goes
    // out of scope.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(testfiles::readFile(file), QByteArray("old\n"));
}

