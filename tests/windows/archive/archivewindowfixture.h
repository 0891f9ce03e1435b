/*
 * Sets up everything an archive test needs and takes it down again. Starting order matters: the
 * main window comes first, then the server, whose address then goes into the settings and into the
 * key of the stored password. The window's secret store and its account question are replaced by
 * objects that work on the fixture's own members, so a test steers them by changing those members
 * and reads back what was asked. Most helpers act through clicks, menu actions and signals, then
 * wait until the window's job has ended.
 */
#pragma once
// The online archive window over the real main window, against a real FTP
// server on 127.0.0.1 started for each test, with the account and password
// the window reads set up for it.

#include "windows/archive/frmftp.h"
#include "support/openfile.h"

#include "windows/mainwindow/mainwindowfixture.h"

#include "base/programsettings.h"
#include "data/db/user.h"
#include "support/ftpserver.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"
#include "engine/archive/archivenames.h"

#include <QDirIterator>
#include <QMenu>
#include <QRandomGenerator>

#include <map>

namespace archivetest {

// The same seed gives the same bytes again, so contents can be told apart by seed. The array may
// start uninitialized because the loop fills it whole.
inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>(generator.bounded(256));
    return bytes;
}

// A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, so a comparison with non-empty contents fails
// instead of stopping the test.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the test's password in memory and counts what it was asked.
class TestSecrets final : public archive::SecretStore {
public:
    // Keeps a reference to the caller's map, which therefore has to outlive this object. A test
    // can change a password there, or look at one the window stored.
    explicit TestSecrets(std::map<QString, QString>& kept) : kept_(kept) {}
    void read(const QString& key, std::function<void(const QString&)> done) override
    {
        const auto found = kept_.find(key);
        // Answers before read() returns, with an empty string for a key that isn't kept.
        done(found == kept_.end() ? QString() : found->second);
    }
    void write(const QString& key, const QString& secret) override { kept_[key] = secret; }

private:
    std::map<QString, QString>& kept_;
};

class ArchiveWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The server's files lie in a folder of their own below the test's folder, which the
        // search for the password can then leave out.
        root = folder.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive")));
        server = std::make_unique<FtpServer>(root);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        // The address is asked for once the server has started, and the trust setting and the
        // password's key below are built from the same address.
        programSettings::setArchiveServer(server->address());
        programSettings::setArchiveUserName(QLatin1String(FtpServer::user));
        programSettings::setArchiveTimeouts({5, 5, 5, 0});
        // The test server offers no TLS; the user accepted that for it.
        programSettings::setArchiveServerTrust(archive::serverIdentity(server->address()), {true, {}, {}});
        kept[archive::secretKey(QLatin1String(FtpServer::user), server->address())] = QLatin1String(FtpServer::password);
        previousSecrets = frmFtp::setSecrets(std::make_unique<TestSecrets>(kept));
        previousAsker = frmFtp::setAccountAsker([this](const archive::Account& prefill, bool refused, QWidget* over) {
            asked.push_back({prefill, refused, over});
            // Notes what the window says at the moment of asking, since a later step of the job
            // replaces that text.
            messagesWhenAsked << (frmFtp::existing() ? frmFtp::existing()->txtMessage->toPlainText() : QString());
            std::optional<archive::Account> answer = accountAnswer;
            // An answer serves for one question. Asked again, the window gets none, which counts
            // as a cancel, so a refused account can't loop for ever.
            accountAnswer.reset();
            return answer;
        });
        setBreeder(QStringLiteral("Green Acres"));
    }
    void TearDown() override
    {
        if (frmFtp* ftp = frmFtp::existing()) {
            ScriptedMessages closing;
            // A window still busy when the test ends asks whether to stop; the Yes lets it close
            // instead of leaving a question open.
            closing.answer(messages::Answer::Yes);
            ftp->close();
            delete ftp;
        }
        // The window has to be gone before the hooks it works with are put back.
        frmFtp::setSecrets(std::move(previousSecrets));
        frmFtp::setAccountAsker(std::move(previousAsker));
        MainWindowFixture::TearDown();
    }

    // The breeder in the settings the archive reads: those of the file the
    // window holds, or, with none open, of a file opened and closed again,
    // which the window keeps as the file open last.
    void setBreeder(const QString& breeder)
    {
        // With a file open the breeder goes straight into that file's settings.
        if (fileOpen()) {
            herdSettings().breeder = breeder;
            return;
        }
        const QString last = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Last.qbx"));
        // Clears away what an earlier call in the same test left under this name before the
        // database is made anew.
        QFile::remove(last);
        window->OpenFile(makeDatabase(QStringLiteral("Last.qbx")), true);
        ASSERT_TRUE(fileOpen());
        herdSettings().breeder = breeder;
        window->closeOpenFile();
        ASSERT_FALSE(fileOpen());
    }
    // The server folder for the breeder "Green Acres" that SetUp() sets; tests with another
    // breeder can't use it.
    QString userFolder() const { return root + QStringLiteral("/archive/Green_Acres"); }
    QString dataFile(const QString& name) const { return QDir(publicVar.VelmoranFolder).filePath(name); }
    static QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

    // The main window's Restore item, pressed; the listing awaited.
    frmFtp* pressRestore()
    {
        QAction* restore = mainwindowtest::item(window, QStringLiteral("btnRestore"));
        EXPECT_NE(restore, nullptr);
        if (!restore) return nullptr;
        restore->trigger();
        frmFtp* ftp = frmFtp::existing();
        EXPECT_NE(ftp, nullptr);
        waitIdle(ftp);
        return ftp;
    }
    static void waitIdle(frmFtp* ftp)
    {
        // Both conditions are needed: the window has to be settled and no longer busy before its
        // list and message are final.
        EXPECT_TRUE(testwait::until([ftp] { return ftp->settled() && !ftp->busy(); }, "the archive job to end"));
    }
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // visualRect() is in the coordinates of the viewport, so the click goes there and not to the
    // list itself. Keys such as Control extend the selection.
    static void clickRow(RecordList* list, int row, Qt::KeyboardModifiers keys = {})
    {
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, cell.center());
    }
    // Gives the names the rows stand for, in row order. They can differ from the text shown in the
    // first column.
    static QStringList tags(const RecordList* list)
    {
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row) names << list->rowTag(row).toString();
        return names;
    }
    // A database file's row on the open page chooses a command of its menu.
    void chooseFromName(const QString& name, const QString& caption)
    {
        // The list is rebuilt first so that files written since it was last made have a row.
        window->openPage().removeDatabaseList();
        window->openPage().listDatabases();
        // Counting starts at 1; the entry at index 0 is not treated as a file's row.
        for (size_t k = 1; k < window->openPage().link.size(); ++k) {
            Label* link = window->openPage().link[k];
            if (link->text() != name) continue;
            QMenu menu;
            // The menu is filled by whoever handles this signal, so the test gets the same
            // commands a right click would offer.
            Q_EMIT link->constructContextualMenu(&menu, 0, 0);
            for (QAction* action : menu.actions()) {
                if (action->text() != caption) continue;
                Q_EMIT link->contextualMenuAction(action);
                return;
            }
        }
        ADD_FAILURE() << "no " << caption.toStdString() << " for " << name.toStdString();
    }
    QStringList openPageNames() const
    {
        QStringList names;
        for (size_t k = 1; k < window->openPage().link.size(); ++k)
            if (window->openPage().link[k]->isVisible()) names << window->openPage().link[k]->text();
        return names;
    }
    // Archived files with their modification days, oldest last.
    void seed(const QStringList& names)
    {
        ASSERT_TRUE(QDir().mkpath(userFolder()));
        for (int i = 0; i < names.size(); ++i) {
            const QString path = userFolder() + QLatin1Char('/') + names[i];
            // Sizes and contents differ by position: the first file has 1000 bytes from seed 0,
            // the second 1001 from seed 1.
            writeBytes(path, randomBytes(1000 + i, static_cast<quint32>(i)));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Each file is a day older than the one before it: the first is of 20 March 2024, the
            // third of 18 March. A listing with the newest first thus keeps the order of the names
            // given.
            ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 20).addDays(-i), QTime(10, 0)),
                                         QFileDevice::FileModificationTime));
        }
    }
    // No file below `folder` holds the password.
    static void expectNoPasswordBelow(const QString& folderPath)
    {
        // Hidden files are searched too, since a temporary or settings file could be one.
        QDirIterator files(folderPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.startsWith(folderPath + QStringLiteral("/server"))) continue; // the server's own files
            EXPECT_FALSE(readBytes(path).contains(FtpServer::password)) << path.toStdString();
        }
    }

    QString root;
    std::unique_ptr<FtpServer> server;
    // The stored passwords by key, shared by reference with the TestSecrets object in use.
    std::map<QString, QString> kept;
    std::unique_ptr<archive::SecretStore> previousSecrets;
    frmFtp::AccountAsker previousAsker;
    struct Asked {
        archive::Account prefill;
        bool refused;
        QWidget* over; // the window the question stands in front of
    };
    // One entry for each time the account was asked for; messagesWhenAsked has the window's
    // message at the same index.
    std::vector<Asked> asked;
    QStringList messagesWhenAsked;
    // What the next account question is answered with. Left unset, the question is cancelled.
    std::optional<archive::Account> accountAnswer;
};

} // namespace archivetest
