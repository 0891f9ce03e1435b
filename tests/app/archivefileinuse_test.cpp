// The online archive's jobs on a herd the user opens again while they run:
// an upload sends one whole state of the file and the user works on; a
// restore keeps the file it replaces from being opened until it is in place.
#include "windows/archive/archivewindowfixture.h"

#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "base/backgroundrun.h"
#include "support/scriptedmessages.h"
#include "support/secondlaunch.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QThread>

#include <atomic>

namespace {

using namespace archivetest;

// Holds the archive's worker at its first progress text of a transfer
// part-way ("Uploading 37% ..." or "Downloading 37%"), inside the transfer,
// until the test lets it go: the file is then half sent or half received
// whatever the machine's speed.
class HeldTransfer {
public:
    explicit HeldTransfer(const QString& verb) : state_(std::make_shared<State>())
    {
        previous_ = background::setReportPause([state = state_, verb](const background::Progress& progress) {
            static const QRegularExpression partWay(QStringLiteral("^(\\w+) (\\d+)%"));
            const QRegularExpressionMatch match = partWay.match(progress.message);
            if (!match.hasMatch() || match.captured(1) != verb) return;
            const int percent = match.captured(2).toInt();
            if (percent < 1 || percent > 90 || state->reached.exchange(true)) return;
            while (!state->open.load()) QThread::msleep(1);
        });
    }
    ~HeldTransfer()
    {
        letGo();
        background::setReportPause(std::move(previous_));
    }
    bool reached() const { return state_->reached.load(); }
    void letGo() { state_->open.store(true); }

private:
    struct State {
        std::atomic<bool> reached{false};
        std::atomic<bool> open{false};
    };
    std::shared_ptr<State> state_;
    background::ReportPause previous_;
};

const QString bigNote(700 * 1024, QLatin1Char('n'));

class ArchiveFileInUse : public ArchiveWindow {
protected:
    void SetUp() override
    {
        ArchiveWindow::SetUp();
        // A held transfer stalls: no time limit ends it while the test holds it.
        programSettings::setArchiveTimeouts({30, 300, 300, 1024 * 1024});
    }

    // A herd of `animals` named "Animal <n>" with a note each, made aside
    // from the window.
    QString makeHerd(const QString& path, int animals, const QString& prefix = QStringLiteral("Animal"))
    {
        db::Connection connection;
        EXPECT_TRUE(connection.open(path, programSettings::databaseKey(), true));
        EXPECT_TRUE(dataConnect::makeFields(connection)) << connection.lastError().toStdString();
        EXPECT_EQ(testSettings::writeCompleteSettings(connection), QString());
        db::Transaction transaction(connection);
        for (int n = 1; n <= animals; ++n)
            EXPECT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, ?)"),
                                        {prefix + QStringLiteral(" %1").arg(n), QString(180, QLatin1Char('a' + n % 26))}));
        EXPECT_TRUE(transaction.commit());
        return path;
    }

    // The user saves animal 42 with a new name and a long note: the file grows.
    static void saveAnimal()
    {
        db::Transaction transaction(herdConnection());
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET name = ?, notes = ? WHERE id = 42"),
                                          {QStringLiteral("Renamed"), bigNote}))
            << herdConnection().lastError().toStdString();
        ASSERT_TRUE(transaction.commit());
    }

    struct Read {
        QString integrity;
        QString name;     // of animal 42
        qint64 noteSize = -1;
        qint64 animals = -1;
    };
    // A file as the sqlcipher shell would read it, under the program's key.
    static Read readBack(const QString& path)
    {
        Read read;
        db::Connection connection;
        if (!connection.openReadOnly(path, programSettings::databaseKey())) {
            read.integrity = connection.lastError();
            return read;
        }
        db::Statement check = connection.prepare(QStringLiteral("PRAGMA integrity_check"));
        QStringList lines;
        while (check.step() == db::Statement::Step::Row) lines << check.text(0);
        read.integrity = lines.join(QLatin1Char('\n'));
        db::Statement animal = connection.prepare(QStringLiteral("SELECT name, length(notes) FROM tree WHERE id = 42"));
        if (animal.step() == db::Statement::Step::Row) {
            read.name = animal.text(0);
            read.noteSize = animal.text(1).toLongLong();
        }
        db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        if (count.step() == db::Statement::Step::Row) read.animals = count.text(0).toLongLong();
        return read;
    }

    void clickListed(const QString& name)
    {
        window->openPage().removeDatabaseList();
        window->openPage().listDatabases();
        for (size_t k = 1; k < window->openPage().link.size(); ++k) {
            Label* link = window->openPage().link[k];
            if (link->text() != name) continue;
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
            QCoreApplication::sendPostedEvents();
            return;
        }
        ADD_FAILURE() << "no row for " << name.toStdString();
    }

    static QString logText()
    {
        QFile log(Error::logFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

enum class OpenedBy { SecondLaunch, OpenPage };

const char* openedByName(OpenedBy by) { return by == OpenedBy::SecondLaunch ? "a second launch" : "the open page"; }

TEST_F(ArchiveFileInUse, AnUploadSendsTheHerdAsItBeganWhileItIsOpenedAgainAndAnAnimalSaved)
{
    for (const OpenedBy by : {OpenedBy::SecondLaunch, OpenedBy::OpenPage}) {
        SCOPED_TRACE(openedByName(by));
        const QString path = makeHerd(dataFile(QStringLiteral("Herd.qbx")), 9000);
        window->OpenFile(path, true);
        ASSERT_EQ(openFilePath(), path);
        setBreeder(QStringLiteral("Green Acres"));
        ScriptedMessages msgs;
        HeldTransfer held(QStringLiteral("Uploading"));
        window->mnuBackupOnline->trigger();
        frmFtp* ftp = frmFtp::existing();
        ASSERT_NE(ftp, nullptr);
        ASSERT_TRUE(testwait::until([&] { return held.reached(); }, "the upload part-way"));
        // The upload closed the herd; the user opens it again and works on.
        EXPECT_TRUE(openFilePath().isEmpty());
        if (by == OpenedBy::SecondLaunch) {
            launchAgainWith(path);
        } else {
            clickListed(QStringLiteral("Herd.qbx"));
            ASSERT_TRUE(testwait::until([&] { return openFilePath() == path; }, "the herd to open again"));
        }
        ASSERT_NO_FATAL_FAILURE(saveAnimal());
        held.letGo();
        waitIdle(ftp);

        const QString stored = userFolder() + QLatin1Char('/') + today() + QStringLiteral("_Herd.qbx");
        EXPECT_FALSE(ftp->txtMessage->toPlainText().startsWith(QStringLiteral("Upload failed")))
            << ftp->txtMessage->toPlainText().toStdString();
        EXPECT_EQ(tags(ftp->lstRestore), QStringList{today() + QStringLiteral("_Herd.qbx")});
        // The archived copy is the herd as the upload began: whole, the
        // animal as it was.
        const Read archived = readBack(stored);
        EXPECT_EQ(archived.integrity, QStringLiteral("ok"));
        EXPECT_EQ(archived.name, QStringLiteral("Animal 42"));
        EXPECT_EQ(archived.noteSize, 180);
        EXPECT_EQ(archived.animals, 9000);
        // The herd itself holds the save.
        const Read own = readBack(path);
        EXPECT_EQ(own.integrity, QStringLiteral("ok"));
        EXPECT_EQ(own.name, QStringLiteral("Renamed"));
        EXPECT_EQ(own.noteSize, bigNote.size());
        // The copy sent went, logged; nothing else of the data folder did.
        EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden),
                  QStringList());
        EXPECT_TRUE(logText().contains(QStringLiteral("Removed the copy made for sending: ")
                                       + QDir::toNativeSeparators(path) + QLatin1Char('.')))
            << logText().toStdString();
        EXPECT_TRUE(msgs.shown().empty()) << msgs.texts().join(QLatin1Char('|')).toStdString();

        ScriptedMessages closing;
        ftp->close();
        delete ftp;
        ASSERT_TRUE(window->closeOpenFile());
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::remove(stored));
    }
}

TEST_F(ArchiveFileInUse, ARestoreKeepsTheFileItReplacesFromBeingOpenedUntilItIsInPlace)
{
    for (const OpenedBy by : {OpenedBy::SecondLaunch, OpenedBy::OpenPage}) {
        SCOPED_TRACE(openedByName(by));
        setBreeder(QStringLiteral("Green Acres")); // the herd open last names the folder
        ASSERT_TRUE(QDir().mkpath(userFolder()));
        const QString archivedPath = userFolder() + QStringLiteral("/Herd.qbx");
        makeHerd(archivedPath, 6000, QStringLiteral("Archived"));
        const QByteArray archived = readBytes(archivedPath);
        const QString path = makeHerd(dataFile(QStringLiteral("Herd.qbx")), 50, QStringLiteral("Local"));
        server->stop();
        server->setSendLimit(512 * 1024);
        ASSERT_TRUE(server->start()) << server->log().toStdString();

        // A file opened once the restore has ended closes the idle window.
        QPointer<frmFtp> ftp = pressRestore();
        ASSERT_NE(ftp, nullptr);
        ASSERT_EQ(tags(ftp->lstRestore), QStringList{QStringLiteral("Herd.qbx")});
        QStringList told;
        QObject::connect(ftp->txtMessage, &QTextEdit::textChanged, ftp, [&] { told << ftp->txtMessage->toPlainText(); });
        HeldTransfer held(QStringLiteral("Downloading"));
        ScriptedMessages msgs;
        msgs.answer(messages::Answer::Yes); // overwrite
        clickRow(ftp->lstRestore, 0);
        click(ftp->cmdRestore);
        ASSERT_TRUE(testwait::until([&] { return held.reached(); }, "the download part-way"));

        std::unique_ptr<SecondLaunch> handOver;
        const QString busy = QStringLiteral("The database is busy. Please try again once the work under way is done.");
        if (by == OpenedBy::SecondLaunch) {
            handOver = std::make_unique<SecondLaunch>(path);
            ASSERT_TRUE(testwait::until([&] { return handOver->received(); }, "the hand-over"));
            // It waits for the restore.
            EXPECT_TRUE(openFilePath().isEmpty());
        } else {
            clickListed(QStringLiteral("Herd.qbx"));
            EXPECT_TRUE(openFilePath().isEmpty());
            // The program's close is refused alike, the transfer going on.
            EXPECT_FALSE(window->close());
            EXPECT_EQ(msgs.texts().mid(1), (QStringList{busy, busy}));
        }
        held.letGo();
        ASSERT_TRUE(testwait::until([&] { return !ftp || !ftp->busy(); }, "the restore to end"));
        ASSERT_FALSE(told.isEmpty());
        EXPECT_TRUE(told.last().startsWith(QStringLiteral("Download complete: "))) << told.last().toStdString();
        EXPECT_TRUE(readBytes(path) == archived);
        EXPECT_EQ(readBack(path).integrity, QStringLiteral("ok"));
        if (by == OpenedBy::SecondLaunch) {
            // The file handed over opens once the restore has ended: the
            // restored herd, and what is saved now is saved in it.
            ASSERT_TRUE(testwait::until([&] { return openFilePath() == path; }, "the handed-over file to open"));
            db::Statement first = herdConnection().prepare(QStringLiteral("SELECT name FROM tree WHERE id = 42"));
            ASSERT_EQ(first.step(), db::Statement::Step::Row);
            EXPECT_EQ(first.text(0), QStringLiteral("Archived 42"));
            ASSERT_NO_FATAL_FAILURE(saveAnimal());
            EXPECT_EQ(readBack(path).name, QStringLiteral("Renamed"));
            ASSERT_TRUE(window->closeOpenFile());
        }
        EXPECT_EQ(msgs.shown().size(), by == OpenedBy::SecondLaunch ? 1u : 3u);

        ScriptedMessages closing;
        if (ftp) ftp->close();
        delete ftp.data();
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::remove(archivedPath));
    }
}

} // namespace
