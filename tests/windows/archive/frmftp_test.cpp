// The online archive window driven by clicks against a real FTP server on
// 127.0.0.1.
#include "windows/archive/archivewindowfixture.h"

#include "base/programsettings.h"
#include "data/db/user.h"
#include "support/deadwriter.h"
#include "support/ftpserver.h"
#include "data/db/database.h"
#include "data/db/lockwait.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/testcertificate.h"
#include "support/waitfor.h"
#include "windows/closeallforms.h"
#include "base/desktop.h"
#include "engine/archive/archivenames.h"
#include "widgets/messageboxes.h"

#include <QDirIterator>
#include <QProcess>
#include <sqlite3.h>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QRandomGenerator>

#include <map>

namespace {

using namespace archivetest;

TEST_F(ArchiveWindow, ANewWindowShowsItsEmptyListAndWaitsForARowClick)
{
    // Without a breeder name there is no folder to list, so the window stays as it is when new.
    setBreeder(QString());
    ScriptedMessages msgs;
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    EXPECT_EQ(ftp->windowTitle(), QStringLiteral("Online Archive"));
    EXPECT_EQ(ftp->size(), QSize(578, 520));
    EXPECT_EQ(ftp->lstRestore->headings(), (QStringList{"File", "Size", "Last Modified"}));
    EXPECT_EQ(ftp->lstRestore->rowCount(), 0);
    // Delete and Restore need a row to work on and stay disabled until one is clicked; Select all
    // does not.
    EXPECT_FALSE(ftp->cmdDelete->isEnabled());
    EXPECT_FALSE(ftp->cmdRestore->isEnabled());
    EXPECT_TRUE(ftp->cmdSelectAll->isEnabled());
    EXPECT_TRUE(ftp->lblHelp->text().startsWith(QStringLiteral("Closing the program before uploads")));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ArchiveWindow, TheBreederNameNamesTheFolderMadeOnTheServer)
{
    const struct {
        const char* breeder;
        // Apostrophes are dropped and each space becomes an underscore, so two spaces give two; a
        // # stays. A name with nothing left, such as a lone apostrophe, or one with a slash, can't
        // name a folder, and then no command goes out.
        const char* mkd; // nullptr: nothing is sent
    } cases[] = {
        {"Green Acres", "MKD Green_Acres"},
        {"O'Brien's Kennel", "MKD OBriens_Kennel"},
        {"Hill  Top", "MKD Hill__Top"},
        {"Lake #2", "MKD Lake_#2"},
        {"", nullptr},
        {"'", nullptr},
        {"Smith/Jones", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breeder);
        setBreeder(QString::fromUtf8(c.breeder));
        // The server runs on through all cases and its log grows, so the lines of this case are
        // those after the count taken here.
        const qsizetype before = server->logLines(QStringLiteral("<- MKD")).size();
        ScriptedMessages msgs;
        frmFtp* ftp = pressRestore();
        ASSERT_NE(ftp, nullptr);
        const QStringList sent = server->logLines(QStringLiteral("<- MKD")).mid(before);
        if (c.mkd) {
            ASSERT_EQ(sent.size(), 1);
            EXPECT_TRUE(sent[0].endsWith(QString::fromUtf8(c.mkd))) << sent[0].toStdString();
        } else {
            EXPECT_TRUE(sent.isEmpty());
            // An empty host name shows that the window gave up before it prepared a connection;
            // the message then points to the breeder name.
            EXPECT_TRUE(ftp->ftpHostname.isEmpty());
            EXPECT_TRUE(ftp->txtMessage->toPlainText().contains(QStringLiteral("breeder name")));
        }
        EXPECT_TRUE(msgs.shown().empty());
        ftp->close();
        // Deleted at once so that the next case starts with a new window instead of this one.
        delete ftp;
    }
    // No database opened yet in this run: no settings record, no folder.
    window->close();
    // Carries out the pending deletion of the closed main window, so that the instance asked for
    // next is a new one that has had no file open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = frmTree::instance();
    window->show();
    const qsizetype before = server->logLines(QStringLiteral("<- MKD")).size();
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    EXPECT_EQ(server->logLines(QStringLiteral("<- MKD")).size(), before);
    EXPECT_TRUE(ftp->ftpHostname.isEmpty());
}

TEST_F(ArchiveWindow, AnUploadedHerdComesBackByteIdenticalBesideItselfAsTwoThenThree)
{
    // 3 MiB, that is 3145728 bytes. The list counts in thousands and shows 3146 kb, while the
    // message after the download gives the exact number.
    const QByteArray herd = randomBytes(3 * 1024 * 1024, 7);
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), herd);
    makeDatabase(QStringLiteral("Live.qbx"));
    // A second database is opened so that the upload has one to close; the file uploaded is
    // another one.
    window->OpenFile(dataFile(QStringLiteral("Live.qbx")), true);
    ASSERT_FALSE(openFilePath().isEmpty());
    setBreeder(QStringLiteral("Green Acres")); // the settings of the file opened
    ScriptedMessages msgs;
    chooseFromName(QStringLiteral("Herd.qbx"), QStringLiteral("Upload to private archive"));
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    // The open database was closed for the upload (once the window had
    // examined the server); the main window shows its open page.
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_TRUE(window->isOpenPageShown());
    // The archive puts the day of the upload before the file's name. That is also the name the
    // file comes back under, so the first restore doesn't meet the local Herd.qbx.
    const QString stored = today() + QStringLiteral("_Herd.qbx");
    EXPECT_EQ(readBytes(userFolder() + QLatin1Char('/') + stored), herd);
    EXPECT_EQ(tags(ftp->lstRestore), QStringList{stored});
    // The shown text has a leading space that the row's tag lacks.
    EXPECT_EQ(ftp->lstRestore->cell(0, 0), QLatin1Char(' ') + stored);
    EXPECT_EQ(ftp->lstRestore->cell(0, 1), QStringLiteral("3146 kb"));
    EXPECT_EQ(ftp->windowTitle(), QStringLiteral("Online Archive"));

    click(ftp->cmdSelectAll);
    click(ftp->cmdRestore);
    waitIdle(ftp);
    EXPECT_EQ(readBytes(dataFile(stored)), herd);
    EXPECT_TRUE(ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Download complete: 3145728")));
    EXPECT_TRUE(openPageNames().contains(stored));
    EXPECT_TRUE(msgs.shown().empty());

    // Taken: No keeps the file and restores beside it.
    const QString question = QStringLiteral("The file '") + stored
                             + QStringLiteral("' already exists.\nDo you want to overwrite it?");
    for (const char* beside : {"_Herd(2).qbx", "_Herd(3).qbx"}) {
        SCOPED_TRACE(beside);
        ScriptedMessages asks;
        // No means keeping the file that is there. The first round then writes Herd(2); in the
        // second that name is taken as well and the result is Herd(3). The question names the
        // archived file both times.
        asks.answer(messages::Answer::No);
        click(ftp->cmdSelectAll);
        click(ftp->cmdRestore);
        waitIdle(ftp);
        ASSERT_EQ(asks.shown().size(), 1u);
        EXPECT_EQ(asks.shown()[0].text, question);
        EXPECT_EQ(asks.shown()[0].title, QStringLiteral("Overwrite file"));
        EXPECT_EQ(readBytes(dataFile(today() + QLatin1String(beside))), herd);
        EXPECT_TRUE(openPageNames().contains(today() + QLatin1String(beside)));
    }
    // Neither No may have touched the copy from the first restore.
    EXPECT_EQ(readBytes(dataFile(stored)), herd);

    // The password went nowhere: no file of the test's folders and home, no
    // server log line, no message.
    expectNoPasswordBelow(folder.path());
    // The home folder is searched as well, because settings kept there would be the likeliest
    // place for a password to end up.
    expectNoPasswordBelow(QDir::homePath());
    EXPECT_FALSE(server->log().contains(QLatin1String(FtpServer::password)));
    for (const QString& text : msgs.texts()) EXPECT_FALSE(text.contains(QLatin1String(FtpServer::password)));
    EXPECT_FALSE(ftp->txtMessage->toPlainText().contains(QLatin1String(FtpServer::password)));
}

TEST_F(ArchiveWindow, DeleteSendsOneDeleteARowInRowOrderAndCountsWhatTheServerAccepted)
{
    const struct {
        const char* gone; // removed from the server after the listing
        // The second case loses b.qbx behind the window's back. Its DELE still goes out and is
        // refused, so the message counts 2 although three rows were selected.
        const char* message;
    } cases[] = {
        {nullptr, "Deleted 3 online files"},
        {"b.qbx", "Deleted 2 online files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        seed({QStringLiteral("a.qbx"), QStringLiteral("b.qbx"), QStringLiteral("c.qbx"), QStringLiteral("d.qbx")});
        frmFtp* ftp = pressRestore();
        ASSERT_NE(ftp, nullptr);
        ASSERT_EQ(tags(ftp->lstRestore), (QStringList{"a.qbx", "b.qbx", "c.qbx", "d.qbx"}));
        clickRow(ftp->lstRestore, 0);
        clickRow(ftp->lstRestore, 1, Qt::ControlModifier);
        // Rows are added with Control; a plain click would replace the selection.
        clickRow(ftp->lstRestore, 2, Qt::ControlModifier);
        ASSERT_EQ(ftp->lstRestore->selectedRows(), (QList<int>{0, 1, 2}));
        if (c.gone) {
            // Removed only now, after the listing, so that the window still has a row for it.
            ASSERT_TRUE(QFile::remove(userFolder() + QLatin1Char('/') + QLatin1String(c.gone)));
        }
        // Both counts are taken before the click, because the first listing has already added to
        // the log.
        const qsizetype dele = server->logLines(QStringLiteral("<- DELE")).size();
        const qsizetype mlsd = server->logLines(QStringLiteral("<- MLSD")).size();
        ScriptedMessages msgs;
        click(ftp->cmdDelete);
        waitIdle(ftp);
        const QStringList sent = server->logLines(QStringLiteral("<- DELE")).mid(dele);
        ASSERT_EQ(sent.size(), 3) << server->log().toStdString();
        EXPECT_TRUE(sent[0].endsWith(QStringLiteral("DELE a.qbx")));
        EXPECT_TRUE(sent[1].endsWith(QStringLiteral("DELE b.qbx")));
        EXPECT_TRUE(sent[2].endsWith(QStringLiteral("DELE c.qbx")));
        // The list is fetched again once after the whole batch, not after each file.
        EXPECT_EQ(server->logLines(QStringLiteral("<- MLSD")).size() - mlsd, 1);
        EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(c.message)});
        // The row of the file already gone disappears as well, since the new listing comes from
        // the server.
        EXPECT_EQ(tags(ftp->lstRestore), QStringList{QStringLiteral("d.qbx")});
        // Still enabled, nothing selected: Restore then fetches nothing.
        EXPECT_TRUE(ftp->cmdRestore->isEnabled());
        ftp->close();
        delete ftp;
        ASSERT_TRUE(QFile::remove(userFolder() + QStringLiteral("/d.qbx")));
    }
}

TEST_F(ArchiveWindow, MoreThanThirtyFilesGiveTheAdviceOnce)
{
    // The limit itself is still fine: 30 files give no advice, 31 do.
    for (const int files : {30, 31}) {
        SCOPED_TRACE(files);
        // Each round begins with an empty server folder, so the number of rows is the number
        // seeded.
        QDir(userFolder()).removeRecursively();
        QStringList names;
        for (int i = 0; i < files; ++i) names << QStringLiteral("Herd%1.qbx").arg(i);
        seed(names);
        ScriptedMessages msgs;
        frmFtp* ftp = pressRestore();
        ASSERT_NE(ftp, nullptr);
        EXPECT_EQ(ftp->lstRestore->rowCount(), files);
        EXPECT_EQ(msgs.texts(), files > 30 ? QStringList{QStringLiteral("Please limit online storage to maximum 30 files.")}
                                           : QStringList());
        // Newest first.
        EXPECT_EQ(ftp->lstRestore->rowTag(0).toString(), QStringLiteral("Herd0.qbx"));
        ftp->close();
        delete ftp;
    }
}

TEST_F(ArchiveWindow, AWrongPasswordSaysSoAndAsksForTheAccountAgain)
{
    seed({QStringLiteral("Herd.qbx")});
    // Overwrites the password SetUp() stored, so that the server refuses the first login.
    kept[archive::secretKey(QLatin1String(FtpServer::user), server->address())] = QStringLiteral("wrong-one");
    // The answer to the question that follows, with the right password this time.
    accountAnswer = archive::Account{server->address(), QLatin1String(FtpServer::user), QLatin1String(FtpServer::password), {}};
    ScriptedMessages msgs;
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    ASSERT_EQ(asked.size(), 1u);
    // Marks the question as coming after a refused login, unlike the one for a first use.
    EXPECT_TRUE(asked[0].refused);
    EXPECT_EQ(asked[0].prefill.user, QLatin1String(FtpServer::user));
    // The account's name is offered again, but the refused password is not.
    EXPECT_TRUE(asked[0].prefill.password.isEmpty());
    EXPECT_TRUE(messagesWhenAsked.value(0).startsWith(QStringLiteral("Cannot connect to archive: ")));
    // Something has to follow the prefix: the message must give a reason and not just say that it
    // failed.
    EXPECT_GT(messagesWhenAsked.value(0).size(), QStringLiteral("Cannot connect to archive: ").size());
    // The new password is kept, and the listing worked with it.
    EXPECT_EQ(kept[archive::secretKey(QLatin1String(FtpServer::user), server->address())],
              QLatin1String(FtpServer::password));
    EXPECT_EQ(tags(ftp->lstRestore), QStringList{QStringLiteral("Herd.qbx")});
    EXPECT_TRUE(msgs.shown().empty());
    expectNoPasswordBelow(folder.path());
}

TEST_F(ArchiveWindow, WithoutAnAccountTheFirstUseAsksAndACancelSendsNothing)
{
    programSettings::setArchiveServer(QString());
    // With neither server nor user in the settings there is nothing to try, so the question comes
    // before a connection.
    programSettings::setArchiveUserName(QString());
    ScriptedMessages msgs;
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    // accountAnswer was left unset, so this one question was cancelled, and the window did not ask
    // a second time.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].refused);
    // The question stands in front of the archive window, and that one in
    // front of the main window (a dialog: what the desktop keeps in front).
    EXPECT_EQ(asked[0].over, ftp);
    EXPECT_EQ(ftp->windowType(), Qt::Dialog);
    // The native window has to exist before its parent can be asked for.
    ASSERT_NE(ftp->windowHandle(), nullptr);
    EXPECT_EQ(ftp->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_TRUE(ftp->ftpHostname.isEmpty());
    // The server saw no login at all, which shows that the cancel came into effect before anything
    // was sent.
    EXPECT_TRUE(server->logLines(QStringLiteral("<- USER")).isEmpty());
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ArchiveWindow, AServerStoppedMidDownloadLeavesTheOldFileAndNoPartFile)
{
    seed({QStringLiteral("Herd.qbx")});
    // Replaces the small seeded file by one of 3 MiB, large enough that the transfer is still
    // going on when the server stops.
    writeBytes(userFolder() + QStringLiteral("/Herd.qbx"), randomBytes(3 * 1024 * 1024, 3));
    const QByteArray old = randomBytes(5000, 11);
    // The local file has a different size and different bytes, so a partial overwrite would show.
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), old);
    // The server itself sends slowly, so the file cannot reach the loopback
    // buffers whole before it is stopped.
    server->stop();
    // The limit is set while the server is stopped and holds from the next start.
    server->setSendLimit(256 * 1024);
    ASSERT_TRUE(server->start()) << server->log().toStdString();
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes); // overwrite
    click(ftp->cmdSelectAll);
    click(ftp->cmdRestore);
    // Waits for the progress text, so that the stop below hits a download that is under way and
    // not one still connecting.
    ASSERT_TRUE(testwait::until([&] { return ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Downloading ")); },
                                "download progress"));
    EXPECT_TRUE(ftp->busy());
    // While a job runs the three buttons are disabled, so no second job can be started on the same
    // list.
    EXPECT_FALSE(ftp->cmdDelete->isEnabled());
    EXPECT_FALSE(ftp->cmdRestore->isEnabled());
    EXPECT_FALSE(ftp->cmdSelectAll->isEnabled());
    server->stop();
    waitIdle(ftp);
    EXPECT_TRUE(ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Download failed: ")))
        << ftp->txtMessage->toPlainText().toStdString();
    EXPECT_EQ(readBytes(dataFile(QStringLiteral("Herd.qbx"))), old);
    // Hidden files are included, as a temporary file could be one. After the failure nothing of
    // the broken download may remain beside the old file.
    EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden),
              QStringList());
    EXPECT_TRUE(ftp->cmdRestore->isEnabled());
    // The overwrite question was the only box; the failure itself is told in the window's message
    // field.
    EXPECT_EQ(msgs.shown().size(), 1u);
}

TEST_F(ArchiveWindow, ARestoreLeavesTheUsersOwnPartFileAlone)
{
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    const QByteArray archived = randomBytes(300000, 21);
    writeBytes(userFolder() + QStringLiteral("/Herd.qbx"), archived);
    const QByteArray users = randomBytes(7000, 22);
    // The user's file has just the name that appending .part to the target would give. A download
    // using that name would destroy it.
    writeBytes(dataFile(QStringLiteral("Herd.qbx.part")), users);
    // The order of the rounds matters: the first needs the name to be free and leaves the file
    // that the second could replace.
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "over an existing Herd.qbx" : "a new Herd.qbx");
        // Short contents stand in the way this time, so success can be told by the archived bytes
        // having replaced them.
        if (replacing) writeBytes(dataFile(QStringLiteral("Herd.qbx")), "old");
        else ASSERT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("Herd.qbx"))));
        frmFtp* ftp = pressRestore();
        ASSERT_NE(ftp, nullptr);
        ASSERT_EQ(tags(ftp->lstRestore), QStringList{QStringLiteral("Herd.qbx")});
        ScriptedMessages msgs;
        if (replacing) msgs.answer(messages::Answer::Yes);
        clickRow(ftp->lstRestore, 0);
        click(ftp->cmdRestore);
        waitIdle(ftp);
        EXPECT_EQ(ftp->txtMessage->toPlainText(), QStringLiteral("Download complete: 300000"));
        EXPECT_TRUE(readBytes(dataFile(QStringLiteral("Herd.qbx"))) == archived);
        // Neither the group nor others may read the restored file, whether it was made new or took
        // the place of one with wider permissions.
        EXPECT_EQ(QFile::permissions(dataFile(QStringLiteral("Herd.qbx"))) & (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions())
            << "the restored herd is its owner's alone";
        EXPECT_TRUE(readBytes(dataFile(QStringLiteral("Herd.qbx.part"))) == users);
        const QDir data(publicVar.VelmoranFolder);
        // Lists whatever begins with the file's name, hidden files included. Exactly two may be
        // there, so the download's own temporary file is gone.
        EXPECT_EQ(data.entryList({QStringLiteral("Herd.qbx*")}, QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("Herd.qbx"), QStringLiteral("Herd.qbx.part")}));
        EXPECT_EQ(msgs.shown().size(), replacing ? 1u : 0u);
        ftp->close();
        delete ftp;
    }
}

TEST_F(ArchiveWindow, ClosingTheBusyWindowAsksAndStopsWhileClosingOtherWindowsLeavesIt)
{
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(4 * 1024 * 1024, 5));
    programSettings::setArchiveTimeouts({5, 5, 5, 256 * 1024});
    ScriptedMessages msgs;
    chooseFromName(QStringLiteral("Herd.qbx"), QStringLiteral("Upload to private archive"));
    // The pointer turns null when the window is deleted, which is how the test tells later whether
    // the window is still there.
    QPointer<frmFtp> ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    // The progress text shows that the file is being sent; closing before that would test a window
    // that is still connecting.
    ASSERT_TRUE(testwait::until([&] { return ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Uploading ")); },
                                "upload progress"));
    EXPECT_EQ(ftp->windowTitle(), QStringLiteral("Uploading"));
    EXPECT_FALSE(ftp->cmdSelectAll->isEnabled());
    startup::closeAllForms();
    // Runs deletions already scheduled. Without this a window that was marked for deletion would
    // still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ftp.isNull());
    EXPECT_TRUE(ftp->isVisible());
    EXPECT_TRUE(msgs.shown().empty());

    const QString question = QStringLiteral(
        "A transfer with the online archive is still running.\nStop it and close the window?");
    // No refuses the close: close() returns false and the upload goes on undisturbed.
    msgs.answer(messages::Answer::No);
    EXPECT_FALSE(ftp->close());
    EXPECT_TRUE(ftp->busy());
    msgs.answer(messages::Answer::Yes);
    EXPECT_TRUE(ftp->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the stop is confirmed the window closes and deletes itself, so the test doesn't delete
    // it.
    EXPECT_TRUE(ftp.isNull());
    EXPECT_EQ(msgs.texts(), (QStringList{question, question}));
    // The stopped upload left no whole copy.
    EXPECT_LT(QFileInfo(userFolder() + QLatin1Char('/') + today() + QStringLiteral("_Herd.qbx")).size(),
              4 * 1024 * 1024);
}

TEST_F(ArchiveWindow, QuittingWhileATransferRunsAsksStopsAndWaits)
{
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(4 * 1024 * 1024, 5));
    programSettings::setArchiveTimeouts({5, 5, 5, 256 * 1024});
    ScriptedMessages msgs;
    chooseFromName(QStringLiteral("Herd.qbx"), QStringLiteral("Upload to private archive"));
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    // The question is asked only for a running transfer, so the test waits until there is one.
    ASSERT_TRUE(testwait::until([&] { return ftp->busy(); }, "the upload"));
    msgs.answer(messages::Answer::No);
    // False tells the caller not to quit; the transfer keeps running after a No.
    EXPECT_FALSE(frmFtp::settleBeforeQuit());
    EXPECT_TRUE(ftp->busy());
    msgs.answer(messages::Answer::Yes);
    // After a Yes the transfer is stopped, and true means quitting may go on.
    EXPECT_TRUE(frmFtp::settleBeforeQuit());
    EXPECT_EQ(msgs.texts().value(0),
              QStringLiteral("A transfer with the online archive is still running.\nStop it and quit?"));
    EXPECT_EQ(msgs.shown().size(), 2u);
}

TEST_F(ArchiveWindow, ANameThatWouldLeaveTheDataFolderIsRefused)
{
    seed({QStringLiteral("Herd.qbx")});
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    // The server can't easily be made to list such a name, so a row is added by hand. The row's
    // tag is the name that Restore works with; the cell's text is only what is shown.
    const int row = ftp->lstRestore->addRow({QStringLiteral(" ../x.qbx"), QStringLiteral("1 kb"), QString()});
    ftp->lstRestore->setRowTag(row, QStringLiteral("../x.qbx"));
    clickRow(ftp->lstRestore, row);
    ScriptedMessages msgs;
    click(ftp->cmdRestore);
    waitIdle(ftp);
    // The refusal names the file as tagged, without the cell's leading space, and no overwrite
    // question comes first.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Failed to create file: ../x.qbx")});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("x.qbx"))));
}

TEST_F(ArchiveWindow, AnUploadThatFailsSaysWhyAndTheWindowStays)
{
    ScriptedMessages msgs;
    // A file gone after the command was chosen.
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), "x");
    window->openPage().removeDatabaseList();
    window->openPage().listDatabases();
    // The file is removed after the page listed it, as happens when another program deletes it
    // while the menu is open.
    ASSERT_TRUE(QFile::remove(dataFile(QStringLiteral("Herd.qbx"))));
    // Called directly, since rebuilding the page's list on the way to the menu would drop the row
    // of the missing file.
    frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    EXPECT_TRUE(ftp->isVisible());
    // The message names the file before the reason, which matters where several are uploaded
    // together.
    EXPECT_TRUE(ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Upload failed: Herd.qbx: ")))
        << ftp->txtMessage->toPlainText().toStdString();
    EXPECT_EQ(ftp->windowTitle(), QStringLiteral("Online Archive"));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ArchiveWindow, AnUploadTheServerBreaksOffKeepsTheDaysEarlierCopyListed)
{
    const QString stored = today() + QStringLiteral("_Herd.qbx");
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    const QByteArray good = randomBytes(3 * 1024 * 1024, 31);
    // This copy already has the name the new upload will get, as if the herd had been uploaded
    // once before on the same day.
    writeBytes(userFolder() + QLatin1Char('/') + stored, good);
    // Same size as the stored copy but another seed: only comparing the bytes can tell which of
    // the two is there.
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(3 * 1024 * 1024, 32));
    server->stop();
    // The connection breaks after 195 KiB of 3 MiB, well inside the file's data.
    server->setDropAfter(195 * 1024);
    ASSERT_TRUE(server->start()) << server->log().toStdString();
    ScriptedMessages msgs;
    frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    EXPECT_TRUE(ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Upload failed: Herd.qbx: ")))
        << ftp->txtMessage->toPlainText().toStdString();
    // The new data must have gone to a name of its own first; written straight onto the stored
    // name, it would have cut the good copy short.
    EXPECT_TRUE(readBytes(userFolder() + QLatin1Char('/') + stored) == good);
    // What the broken upload may have left on the server is not offered as an archived file.
    EXPECT_EQ(tags(ftp->lstRestore), QStringList{stored});
    EXPECT_EQ(ftp->lstRestore->cell(0, 1), QStringLiteral("3146 kb"));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ArchiveWindow, OnAServerWithStricterRulesAnUploadSucceedsOrSaysTheRule)
{
    const QString stored = today() + QStringLiteral("_Herd.qbx");
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    writeBytes(userFolder() + QLatin1Char('/') + stored, randomBytes(300000, 41));
    const QByteArray upload = randomBytes(300000, 42);
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), upload);
    // No name beginning with a dot and no rename onto an existing name; then
    // the visible temporary name refused as well (the second changing command).
    for (const int refusedAt : {0, 2}) {
        SCOPED_TRACE(refusedAt);
        // The rules are changed while the server is stopped, and it starts again with them.
        server->stop();
        server->setRefuseDotNames(true);
        server->setRefuseRenameOntoExisting(true);
        // At 0 no command is hit and the upload goes through; at 2 the second changing command is
        // refused.
        server->setFaultAt(refusedAt, FtpServer::Fault::Refuse);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        ScriptedMessages msgs;
        frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
        frmFtp* ftp = frmFtp::existing();
        ASSERT_NE(ftp, nullptr);
        waitIdle(ftp);
        const QString message = ftp->txtMessage->toPlainText();
        // Compares two truths: the failure text has to appear in the round with the fault and must
        // not in the other.
        EXPECT_EQ(message.startsWith(QStringLiteral("Upload failed: Herd.qbx: ")), refusedAt != 0) << message.toStdString();
        if (refusedAt != 0) {
            // The server's own reply has to reach the user, as it is what tells which rule was
            // broken.
            EXPECT_TRUE(message.contains(QStringLiteral("553 Prohibited file name"))) << message.toStdString();
            screenshots::saveScreen(QStringLiteral("archive-upload-refused"));
        }
        // Holds in both rounds for different reasons. The first puts the new bytes in place of the
        // old copy; the second fails and has to leave the copy from the first alone.
        EXPECT_TRUE(readBytes(userFolder() + QLatin1Char('/') + stored) == upload);
        EXPECT_EQ(tags(ftp->lstRestore), QStringList{stored});
        // No temporary or moved-aside name may remain, neither after the success nor after the
        // refusal.
        EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{stored});
        EXPECT_TRUE(msgs.shown().empty());
    }
}

// On a server that will not rename onto an existing name the day's earlier
// copy moves aside for the upload's last rename. The server gone once it
// moved it: the message names the aside, the listing offers it under the
// archived name, and Restore brings it back under that name.
TEST_F(ArchiveWindow, ACopyLeftAsideByACutOffUploadIsNamedListedAndRestored)
{
    const QString stored = today() + QStringLiteral("_Herd.qbx");
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    const QByteArray good = randomBytes(300000, 51);
    writeBytes(userFolder() + QLatin1Char('/') + stored, good);
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(300000, 52));
    // STOR part, RNFR part, RNTO name (refused), RNFR name, RNTO aside.
    server->stop();
    // The refusal forces the longer way: the stored copy has to be moved out of the way before the
    // new one can take its name.
    server->setRefuseRenameOntoExisting(true);
    // The fifth changing command is the one that moves the stored copy. The server carries it out
    // and is then gone, so the copy is left under the other name and the window can't move it
    // back.
    server->setFaultAt(5, FtpServer::Fault::VanishAfter);
    ASSERT_TRUE(server->start()) << server->log().toStdString();
    ScriptedMessages msgs;
    frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
    QPointer<frmFtp> ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    // Looks at the server's folder directly, with hidden files, because the window has no
    // connection left to list it.
    const QStringList left = QDir(userFolder()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.filter(QStringLiteral(".old-")).size(), 1) << left.join(QLatin1Char(' ')).toStdString();
    const QString aside = left.filter(QStringLiteral(".old-")).first();
    EXPECT_FALSE(left.contains(stored));
    const QString message = ftp->txtMessage->toPlainText();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Upload failed: Herd.qbx: The connection to the server was lost while "
                                                  "the copy stored before was moved aside")))
        << message.toStdString();
    // The user has to be told the name the copy now has, since the usual name no longer exists on
    // the server.
    EXPECT_TRUE(message.contains(aside)) << message.toStdString();
    screenshots::saveScreen(QStringLiteral("archive-upload-aside"));
    // From here on a newer script takes the boxes. The job has ended, so closing may not ask
    // anything, which the last line checks.
    ScriptedMessages closing;
    ftp->close();
    // The old window has to be gone before Restore is pressed, or the test would go on with the
    // window that failed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    server->stop();
    // Position 0 switches the fault off, so the server now answers as usual; the rule about
    // renaming stays.
    server->setFaultAt(0, FtpServer::Fault::Refuse);
    ASSERT_TRUE(server->start()) << server->log().toStdString();
    ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    // The row keeps the real name on the server as its tag, which the download needs, while its
    // text shows the archived name. Other leftovers of the upload get no row.
    ASSERT_EQ(tags(ftp->lstRestore), QStringList{aside});
    EXPECT_EQ(ftp->lstRestore->cell(0, 0), QStringLiteral(" ") + stored);
    screenshots::saveScreen(QStringLiteral("archive-aside-listed"));
    clickRow(ftp->lstRestore, 0);
    click(ftp->cmdRestore);
    waitIdle(ftp);
    EXPECT_EQ(ftp->txtMessage->toPlainText(), QStringLiteral("Download complete: 300000"));
    // The earlier contents come back, not those of the upload that was cut off.
    EXPECT_TRUE(readBytes(dataFile(stored)) == good);
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_TRUE(closing.shown().empty());
}

// Closing the window raises Stop: where it ends the step that moves the
// earlier copy aside, the copy is back under its name.
TEST_F(ArchiveWindow, ClosingTheWindowAsTheEarlierCopyGoesAsideLeavesItUnderItsName)
{
    const QString stored = today() + QStringLiteral("_Herd.qbx");
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    const QByteArray good = randomBytes(300000, 61);
    writeBytes(userFolder() + QLatin1Char('/') + stored, good);
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(300000, 62));
    server->stop();
    server->setRefuseRenameOntoExisting(true);
    // At the same fifth command the server does the rename but holds back its reply, which keeps
    // the window waiting in the middle of that step.
    server->setFaultAt(5, FtpServer::Fault::Hold);
    ASSERT_TRUE(server->start()) << server->log().toStdString();
    ScriptedMessages msgs;
    frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
    QPointer<frmFtp> ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    // The log line shows that the command has arrived, so the close below falls between the rename
    // and its reply.
    ASSERT_TRUE(testwait::until([&] { return !server->logLines(QStringLiteral("fault hold")).isEmpty(); },
                                "the server holding its reply"));
    // Makes sure the stored name is really free at this moment; otherwise the check at the end
    // would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(userFolder() + QLatin1Char('/') + stored) == false);
    msgs.answer(messages::Answer::Yes);
    // The close has to wait for the copy to be renamed back, since deleting the window ends the
    // connection.
    EXPECT_TRUE(ftp->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ftp.isNull());
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral(
                                "A transfer with the online archive is still running.\nStop it and close the window?")});
    EXPECT_TRUE(readBytes(userFolder() + QLatin1Char('/') + stored) == good);
    // The part uploaded so far is removed as well, so the folder is as it was before the upload.
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{stored});
}

TEST_F(ArchiveWindow, RestoringOverTheOpenDatabaseClosesItFirst)
{
    makeDatabase(QStringLiteral("Live.qbx"));
    window->OpenFile(dataFile(QStringLiteral("Live.qbx")), true);
    ASSERT_EQ(openFilePath(), dataFile(QStringLiteral("Live.qbx")));
    // Set again after opening, because the breeder is read from the settings of the open file, and
    // this one is new.
    setBreeder(QStringLiteral("Green Acres"));
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    const QByteArray archived = randomBytes(40000, 9);
    writeBytes(userFolder() + QStringLiteral("/Live.qbx"), archived);
    // The toolbar shows the database's items: the command the Restore item runs.
    frmFtp::showRestore();
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    ScriptedMessages msgs;
    // Answers the overwrite question, as the open database's file has the archived name.
    msgs.answer(messages::Answer::Yes);
    clickRow(ftp->lstRestore, 0);
    click(ftp->cmdRestore);
    // Checked before waiting: the database is closed during the click itself, ahead of the
    // download that replaces its file.
    EXPECT_TRUE(openFilePath().isEmpty());
    EXPECT_TRUE(window->isOpenPageShown());
    waitIdle(ftp);
    EXPECT_EQ(readBytes(dataFile(QStringLiteral("Live.qbx"))), archived);
    EXPECT_EQ(msgs.shown().size(), 1u);
}

TEST_F(ArchiveWindow, RestoreLocalBackupSaysWhatToDoAndOpensTheBackupsFolder)
{
    // This command needs no server, so the window is opened without a folder to list.
    setBreeder(QString());
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    QList<QUrl> opened;
    // Notes the folder to be opened instead of starting the desktop's file manager; true reports
    // that it was opened.
    const desktop::Opener previous = desktop::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    ScriptedMessages msgs;
    click(ftp->btnLocal);
    // Put back straight after the click, since the replacement refers to a local list of this
    // test.
    desktop::setOpener(previous);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Velmoran will now open your local backups folder\n"
                                                       "Drag a database file to your database list to restore.")});
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(publicVar.backupFolder)});
    EXPECT_TRUE(ftp->isVisible());
}

TEST_F(ArchiveWindow, AListingThatCannotConnectSaysWhy)
{
    // The settings still hold the address, but nothing listens there any more, so connecting
    // fails.
    server->stop();
    ScriptedMessages msgs;
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    const QString prefix = QStringLiteral("Cannot connect to archive: ");
    const QString text = ftp->txtMessage->toPlainText();
    EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
    // More than three characters have to follow the prefix, so a bare full stop or blank doesn't
    // pass for a reason.
    EXPECT_GT(text.size(), prefix.size() + 3) << text.toStdString();
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(ArchiveWindow, TheListingAfterAnUploadSaysItIsListing)
{
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(200000, 41));
    ScriptedMessages msgs;
    frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    QStringList texts;
    // Records each text the message field takes from here on. The job reports while waitIdle()
    // runs, so connecting after the upload was started is early enough.
    QObject::connect(ftp->txtMessage, &QTextEdit::textChanged, ftp, [&] { texts << ftp->txtMessage->toPlainText(); });
    waitIdle(ftp);
    EXPECT_EQ(tags(ftp->lstRestore), QStringList{today() + QStringLiteral("_Herd.qbx")});
    // Splits the record at the first text that is exactly the listing one: the finished upload has
    // to come before it.
    const qsizetype listing = texts.indexOf(QStringLiteral("Listing..."));
    ASSERT_GE(listing, 0) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.mid(0, listing).join(QLatin1Char('|')).contains(QStringLiteral("Uploading 100% 200000 of 200000")))
        << texts.join(QLatin1Char('|')).toStdString();
    // The listing is a transfer too, but it may not be reported to the user as a download.
    for (const QString& text : texts) EXPECT_FALSE(text.startsWith(QStringLiteral("Downloading"))) << text.toStdString();
    // Once the list is there, nothing says it is still being made.
    EXPECT_NE(ftp->txtMessage->toPlainText(), QStringLiteral("Listing..."));
    EXPECT_TRUE(msgs.shown().empty());
}

// Starts from a server the user hasn't accepted anything for yet, so that the questions about
// encryption and certificates come up.
class ArchiveWindowSecurity : public ArchiveWindow {
protected:
    void SetUp() override
    {
        ArchiveWindow::SetUp();
        // Overwrites the acceptance the base fixture stored with an empty one; without this no
        // question would be asked.
        programSettings::setArchiveServerTrust(identity(), {});
        seed({QStringLiteral("Herd.qbx")});
    }
    QString identity() const { return archive::serverIdentity(server->address()); }
    void restartWith(const TestCertificate& certificate)
    {
        ASSERT_TRUE(certificate.valid());
        server->stop();
        // The certificate is set between stop and start, and serves the connections after the
        // restart.
        server->setCertificate(certificate.certificateFile, certificate.keyFile);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
    }
    // Counts both halves of a login. An unchanged number shows that neither the name nor the
    // password was sent.
    qsizetype logins() const
    {
        return server->logLines(QStringLiteral("<- USER")).size() + server->logLines(QStringLiteral("<- PASS")).size();
    }
    // The window opened by Restore and closed again; what it showed.
    struct Opened {
        QStringList listed;
        QString message;
    };
    Opened openAndClose()
    {
        frmFtp* ftp = pressRestore();
        if (!ftp) return {};
        // List and message are copied out before the window is deleted.
        Opened opened{tags(ftp->lstRestore), ftp->txtMessage->toPlainText()};
        ftp->close();
        delete ftp;
        return opened;
    }
    QString noTlsQuestion() const
    {
        return identity() + QStringLiteral(" does not offer an encrypted connection. Send the password unencrypted?");
    }
};

TEST_F(ArchiveWindowSecurity, AServerWithoutTlsIsAskedForOnceAndANoSendsNoPassword)
{
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::No);
    const Opened refused = openAndClose();
    EXPECT_EQ(msgs.texts(), QStringList{noTlsQuestion()});
    EXPECT_TRUE(refused.listed.isEmpty());
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("Cannot connect to archive: "))) << refused.message.toStdString();
    // The question comes before the login: after a No not even the user's name has reached the
    // server.
    EXPECT_EQ(logins(), 0) << server->log().toStdString();

    // A No is not kept: the next window asks again; a Yes is kept.
    msgs.answer(messages::Answer::Yes);
    EXPECT_EQ(openAndClose().listed, QStringList{QStringLiteral("Herd.qbx")});
    EXPECT_EQ(msgs.texts(), (QStringList{noTlsQuestion(), noTlsQuestion()}));
    EXPECT_GT(server->logLines(QStringLiteral("<- PASS")).size(), 0);
    // No further answer is scripted for this third opening; the acceptance stored by the Yes has
    // to be enough, and the number of boxes stays at 2.
    EXPECT_EQ(openAndClose().listed, QStringList{QStringLiteral("Herd.qbx")});
    EXPECT_EQ(msgs.shown().size(), 2u);
    expectNoPasswordBelow(folder.path());
}

TEST_F(ArchiveWindowSecurity, AnUntrustedCertificateShowsItsFingerprintAndAChangedOneAsksAgain)
{
    // Two certificates for the same server, so that one can be accepted and then exchanged for the
    // other.
    const TestCertificate first = TestCertificate::make(folder.path(), QStringLiteral("first"));
    const TestCertificate second = TestCertificate::make(folder.path(), QStringLiteral("second"));
    restartWith(first);
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    EXPECT_EQ(openAndClose().listed, QStringList{QStringLiteral("Herd.qbx")});
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts()[0].startsWith(QStringLiteral("The certificate of ") + identity()
                                           + QStringLiteral(" is not trusted by the system.")));
    // The fingerprint has to be in the question, as it is what the user can compare before
    // accepting.
    EXPECT_TRUE(msgs.texts()[0].contains(first.fingerprint));
    // Accepting stores this certificate's pin for the server, and later connections are checked
    // against it.
    EXPECT_EQ(programSettings::archiveServerTrust(identity()).certificatePin, first.pin);

    // Pinned: an upload goes over TLS without a question.
    writeBytes(dataFile(QStringLiteral("Herd.qbx")), randomBytes(100000, 43));
    frmFtp::uploadFiles({dataFile(QStringLiteral("Herd.qbx"))});
    frmFtp* ftp = frmFtp::existing();
    ASSERT_NE(ftp, nullptr);
    waitIdle(ftp);
    EXPECT_EQ(readBytes(userFolder() + QLatin1Char('/') + today() + QStringLiteral("_Herd.qbx")),
              readBytes(dataFile(QStringLiteral("Herd.qbx"))));
    // Still the one question from the first opening: the upload relied on the stored pin.
    EXPECT_EQ(msgs.shown().size(), 1u);
    ftp->close();
    delete ftp;

    // Another certificate: asked again; No sends nothing.
    restartWith(second);
    // Earlier logins are in the log already, so the refusal is judged by this number not growing.
    const qsizetype before = logins();
    msgs.answer(messages::Answer::No);
    const Opened refused = openAndClose();
    ASSERT_EQ(msgs.texts().size(), 2);
    // The words differ from the first question: here a certificate had been accepted before, and
    // the user has to learn that it is another one now.
    EXPECT_TRUE(msgs.texts()[1].contains(QStringLiteral(" has changed since it was accepted.")));
    EXPECT_TRUE(msgs.texts()[1].contains(second.fingerprint));
    EXPECT_TRUE(refused.listed.isEmpty());
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("Cannot connect to archive: ")));
    EXPECT_EQ(logins(), before);
    // A No keeps the old pin, so the server's new certificate remains unaccepted.
    EXPECT_EQ(programSettings::archiveServerTrust(identity()).certificatePin, first.pin);
}

// The program's own message boxes, answered Yes by a click once pictured.
class PicturedQuestions {
public:
    // Takes over from the scripted messages for the object's lifetime. The handler and asker in
    // place are kept first, then the program's real boxes are installed. The names are used for
    // the pictures in the order the boxes appear.
    explicit PicturedQuestions(QStringList pictures) : pictures_(std::move(pictures))
    {
        previousAsker_ = messages::setTextAsker({});
        previous_ = messages::setHandler(nullptr);
        messageBoxes::install();
        // A modal box runs its own event loop, in which the test can't go on but a timer still
        // fires. Looking every 50 ms for an open box is what lets it be answered at all.
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start();
    }
    // Gives the hooks back to whoever had them, so an object made later finds the earlier state
    // again.
    ~PicturedQuestions()
    {
        messages::setHandler(std::move(previous_));
        messages::setTextAsker(std::move(previousAsker_));
    }
    // The timer's function holds a pointer to this object, so a copy would be answered for by the
    // wrong one.
    PicturedQuestions(const PicturedQuestions&) = delete;
    PicturedQuestions& operator=(const PicturedQuestions&) = delete;

    QStringList asked;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The flag keeps a second timer shot from answering the same box again if events are
        // handled while the picture is taken.
        if (!box || !box->isVisible() || busy_) return;
        busy_ = true;
        asked << box->text();
        // The box over the archive window, as a person sees them.
        if (frmFtp* ftp = frmFtp::existing()) ftp->raise();
        // Raised after the archive window, so that the box ends up on top in the picture.
        box->raise();
        // The box just noted is the last one, so the first box takes the name at index 0. A box
        // beyond the given names gets the general one.
        screenshots::saveScreen(pictures_.value(asked.size() - 1, QStringLiteral("archive-question")));
        // The click comes last, because it ends the box that the picture should show.
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        busy_ = false;
    }

    QStringList pictures_;
    QTimer timer_;
    bool busy_ = false;
    std::unique_ptr<messages::Handler> previous_;
    messages::TextAsker previousAsker_;
};

TEST_F(ArchiveWindowSecurity, ScreenshotsOfTheServerQuestions)
{
    {
        // Lives in its own block so that its hooks are put back before the second object takes
        // over.
        PicturedQuestions boxes({QStringLiteral("archive-no-tls-question")});
        EXPECT_EQ(openAndClose().listed, QStringList{QStringLiteral("Herd.qbx")});
        EXPECT_EQ(boxes.asked, QStringList{noTlsQuestion()});
    }
    const TestCertificate certificate = TestCertificate::make(folder.path(), QStringLiteral("shown"));
    // The Yes to the unencrypted connection was stored for this server, yet the certificate it now
    // shows still has to be asked about.
    restartWith(certificate);
    PicturedQuestions boxes({QStringLiteral("archive-certificate-question")});
    EXPECT_EQ(openAndClose().listed, QStringList{QStringLiteral("Herd.qbx")});
    ASSERT_EQ(boxes.asked.size(), 1);
    EXPECT_TRUE(boxes.asked[0].contains(certificate.fingerprint));
}

TEST_F(ArchiveWindow, ScreenshotWithAListing)
{
    // Pictures the window once with a small and once with a large font, where texts are most
    // likely to be cut off.
    for (const int size : {11, 16}) {
        publicVar.gIntFontSize = size;
        // The names carry days that match the file times seed() gives, and one holds a # to show
        // that it is listed as it is.
        seed({QStringLiteral("2024-03-20_Herd.qbx"), QStringLiteral("2024-03-19_My_Herd.qbx"),
              QStringLiteral("2024-03-18_Lake_#2.qbx")});
        frmFtp* ftp = pressRestore();
        ASSERT_NE(ftp, nullptr);
        EXPECT_EQ(ftp->lstRestore->rowCount(), 3);
        // A selected row puts the highlight and the enabled buttons into the picture.
        clickRow(ftp->lstRestore, 1);
        screenshots::saveScreen(QStringLiteral("archive-window-%1").arg(size));
        ftp->close();
        delete ftp;
    }
}

} // namespace


// The local herd was left with a hot journal by a writer killed mid-write;
// the archived copy restored over it is the herd afterwards, whole: the old
// journal was played back into the old file before the download took its
// place, not into the download.
TEST_F(ArchiveWindow, ARestoreOverAHerdLeftWithAJournalIsTheRestoredHerdWhole)
{
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    // The archived herd has 2000 animals named Restored, the local one 3000 named Local, so the
    // content read at the end tells which file it came from.
    deadWriter::makeHerdOf(userFolder() + QStringLiteral("/Herd.qbx"), programSettings::databaseKey(), QStringLiteral("Restored"), 2000);
    const QString local = dataFile(QStringLiteral("Herd.qbx"));
    deadWriter::makeHerdOf(local, programSettings::databaseKey(), QStringLiteral("Local"), 3000);
    // The statement changes every row, so the journal holds pages from all over the old file.
    // SQLite plays such a journal back into whatever database has the matching name when it is
    // next opened; left in place, it would write old pages into the download.
    ASSERT_TRUE(deadWriter::leaveHotJournal(local, programSettings::databaseKey(),
                                            QStringLiteral("UPDATE tree SET notes = hex(randomblob(300))")));
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    ASSERT_EQ(tags(ftp->lstRestore), QStringList{QStringLiteral("Herd.qbx")});
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes); // overwrite
    clickRow(ftp->lstRestore, 0);
    click(ftp->cmdRestore);
    waitIdle(ftp);
    EXPECT_TRUE(ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Download complete: ")))
        << ftp->txtMessage->toPlainText().toStdString();
    // With no journal beside the restored file, opening it below has nothing to play back.
    EXPECT_FALSE(QFileInfo::exists(local + QStringLiteral("-journal")));
    // The leading ok together with the full 2000 rows shows a herd that is neither damaged nor
    // mixed with the old one.
    EXPECT_EQ(deadWriter::herdContent(local, programSettings::databaseKey()), QStringLiteral("ok\n2000/Restored 0"));
}

// While another program is writing the herd, the restore does not put the
// download in its place: it says the file is in use, and the herd stays.
TEST_F(ArchiveWindow, ARestoreOverAHerdAnotherProgramWritesIsRefusedAsBusy)
{
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    deadWriter::makeHerdOf(userFolder() + QStringLiteral("/Herd.qbx"), programSettings::databaseKey(), QStringLiteral("Restored"), 200);
    const QString local = dataFile(QStringLiteral("Herd.qbx"));
    deadWriter::makeHerdOf(local, programSettings::databaseKey(), QStringLiteral("Local"), 300);
    db::Connection writer;
    ASSERT_TRUE(writer.open(local, programSettings::databaseKey()));
    // Takes SQLite's write lock without changing anything yet. Others may still read the file, but
    // no one else can begin to write.
    ASSERT_EQ(sqlite3_exec(writer.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    frmFtp* ftp = pressRestore();
    ASSERT_NE(ftp, nullptr);
    ScriptedMessages msgs;
    // The user agrees to overwrite, so what stops the restore is the lock and not the answer.
    msgs.answer(messages::Answer::Yes); // overwrite
    clickRow(ftp->lstRestore, 0);
    click(ftp->cmdRestore);
    waitIdle(ftp);
    // The download reports the same words the program uses elsewhere when it gives up waiting for
    // a lock.
    EXPECT_EQ(ftp->txtMessage->toPlainText(), QStringLiteral("Download failed: ") + db::lockWait::stoppedWords());
    // The lock is released and the connection closed before the herd is read, so the check sees
    // the file as the restore left it.
    ASSERT_EQ(sqlite3_exec(writer.handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    writer.close();
    // All 300 local animals are still there, so nothing of the archived herd reached the file.
    EXPECT_EQ(deadWriter::herdContent(local, programSettings::databaseKey()), QStringLiteral("ok\n300/Local 0"));
}
