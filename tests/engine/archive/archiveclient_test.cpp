// The archive's transfers against a real FTP server on 127.0.0.1.
#include "engine/archive/archiveclient.h"

#include "support/ftpserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const archive::CurlGlobal curl;

QByteArray filled(qsizetype size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + seed) % 251);
    return bytes;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ArchiveClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        root = folder.filePath(QStringLiteral("root"));
        local = folder.filePath(QStringLiteral("local"));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive")));
        ASSERT_TRUE(QDir().mkpath(local));
        server = std::make_unique<FtpServer>(root);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
    }

    // The test server offers no TLS; the user accepted that.
    archive::Client client(const QString& password = QLatin1String(FtpServer::password)) const
    {
        return archive::Client({server->address(), QLatin1String(FtpServer::user), password, plain}, limits, stop, {});
    }
    QString folderAddress(const QString& folder) const { return archive::folderAddress(server->address(), folder); }

    QTemporaryDir folder;
    QString root;
    QString local;
    std::unique_ptr<FtpServer> server;
    archive::Limits limits{5, 5, 5, 0};
    std::atomic<bool> stop{false};
    const archive::Protection plain{true, {}};
};

TEST_F(ArchiveClientTest, AFolderWithAddressCharactersIsMadeAndFilledUnderItsOwnName)
{
    const QString folder = QStringLiteral("Lake_#2");
    EXPECT_TRUE(client().makeUserDir(folder).ok);
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/archive/Lake_#2")).isDir());
    EXPECT_EQ(server->logLines(QStringLiteral("<- MKD Lake_#2")).size(), 1);
    // Made again: the server refuses, which the caller need not show.
    EXPECT_FALSE(client().makeUserDir(folder).ok);

    const QString file = local + QStringLiteral("/Lake #2.qbx");
    write(file, filled(70000));
    const QString name = archive::archivedName(QStringLiteral("Lake #2.qbx"), QDate(2024, 3, 15));
    const archive::Outcome sent = client().upload(file, folderAddress(folder), name);
    ASSERT_TRUE(sent.ok) << sent.reason.toStdString();
    EXPECT_EQ(read(root + QStringLiteral("/archive/Lake_#2/2024-03-15_Lake_#2.qbx")), filled(70000));

    const archive::Client::Listing listing = client().list(folderAddress(folder));
    ASSERT_TRUE(listing.outcome.ok);
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].name, QStringLiteral("2024-03-15_Lake_#2.qbx"));
    EXPECT_EQ(listing.files[0].bytes, 70000);
}

// Every file the server holds in the folder, hidden ones included.
QStringList held(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_F(ArchiveClientTest, AnUploadTheServerBreaksOffLeavesTheEarlierCopyAsItWas)
{
    const struct {
        const char* fault;
        qint64 dropAfter;
        qint64 room;
        bool quiet;
    } cases[] = {
        {"the data connection dropped after 195 KB", 195 * 1024, -1, false},
        {"the disk full after 195 KB", 0, 195 * 1024, false},
        {"the disk full after 195 KB, the transfer still reported complete", 0, 195 * 1024, true},
    };
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QString stored = root + QStringLiteral("/archive/A/") + name;
    const QByteArray good = filled(3 * 1024 * 1024, 1);
    write(local + QStringLiteral("/Herd.qbx"), filled(3 * 1024 * 1024, 2));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        write(stored, good);
        server->stop();
        server->setDropAfter(c.dropAfter);
        server->setRoom(c.room, c.quiet);
        ASSERT_TRUE(server->start()) << server->log().toStdString();

        const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"),
                                                      folderAddress(QStringLiteral("A")), name);
        EXPECT_FALSE(sent.ok);
        EXPECT_FALSE(sent.reason.isEmpty());
        EXPECT_TRUE(read(stored) == good);
        EXPECT_EQ(held(root + QStringLiteral("/archive/A")), QStringList{name});
        const archive::Client::Listing listing = client().list(folderAddress(QStringLiteral("A")));
        ASSERT_TRUE(listing.outcome.ok);
        ASSERT_EQ(listing.files.size(), 1u);
        EXPECT_EQ(listing.files[0].name, name);
        EXPECT_EQ(listing.files[0].bytes, good.size());
    }
}

TEST_F(ArchiveClientTest, AWholeUploadReplacesTheEarlierCopyAndLeavesNoPart)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray upload = filled(3 * 1024 * 1024 + 17, 2);
    write(local + QStringLiteral("/Herd.qbx"), upload);
    // A server without SIZE gives the stored size in its MLSD listing.
    for (const bool withSize : {true, false}) {
        SCOPED_TRACE(withSize ? "SIZE" : "MLSD");
        write(root + QStringLiteral("/archive/A/") + name, filled(3 * 1024 * 1024, 1));
        if (!withSize) {
            server->stop();
            server->setUnknownCommands({QStringLiteral("SIZE")});
            ASSERT_TRUE(server->start()) << server->log().toStdString();
        }
        const qsizetype before = server->logLines(QStringLiteral("<- STOR ")).size();
        const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"),
                                                      folderAddress(QStringLiteral("A")), name);
        ASSERT_TRUE(sent.ok) << sent.reason.toStdString();
        EXPECT_EQ(sent.bytes, upload.size());
        EXPECT_TRUE(read(root + QStringLiteral("/archive/A/") + name) == upload);
        EXPECT_EQ(held(root + QStringLiteral("/archive/A")), QStringList{name});
        // Stored aside first, then renamed over the earlier copy.
        const QStringList stor = server->logLines(QStringLiteral("<- STOR ")).mid(before);
        ASSERT_EQ(stor.size(), 1);
        const QString part = stor[0].mid(stor[0].indexOf(QStringLiteral("<- STOR ")) + 8).trimmed();
        EXPECT_TRUE(archive::isUploadPartName(part)) << part.toStdString();
        EXPECT_EQ(server->logLines(QStringLiteral("<- RNFR ") + part).size(), 1);
        EXPECT_EQ(server->logLines(QStringLiteral("<- RNTO ") + name).size(), 1);
        EXPECT_EQ(server->logLines(QStringLiteral("<- MLSD")).isEmpty(), withSize);
    }
}

TEST_F(ArchiveClientTest, ADownloadGoesIntoThePartFileWhole)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    write(root + QStringLiteral("/archive/A/x?y.qbx"), filled(123456));
    const QString part = local + QStringLiteral("/x.part");
    const archive::Outcome got = client().download(folderAddress(QStringLiteral("A")), QStringLiteral("x?y.qbx"), part);
    ASSERT_TRUE(got.ok) << got.reason.toStdString();
    EXPECT_EQ(got.bytes, 123456);
    EXPECT_EQ(read(part), filled(123456));
}

TEST_F(ArchiveClientTest, OnlyDeletionsTheServerAcceptedSucceed)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    write(root + QStringLiteral("/archive/A/a.qbx"), "a");
    EXPECT_TRUE(client().remove(folderAddress(QStringLiteral("A")), QStringLiteral("a.qbx")).ok);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/archive/A/a.qbx")));
    EXPECT_FALSE(client().remove(folderAddress(QStringLiteral("A")), QStringLiteral("a.qbx")).ok);
    EXPECT_EQ(server->logLines(QStringLiteral("<- DELE a.qbx")).size(), 2);
}

TEST_F(ArchiveClientTest, ARefusedLoginSaysSoWithoutThePassword)
{
    const QString wrong = QStringLiteral("not-the-Pw-9271");
    const archive::Client::Listing listing = client(wrong).list(folderAddress(QStringLiteral("A")));
    EXPECT_FALSE(listing.outcome.ok);
    EXPECT_TRUE(listing.outcome.loginRefused);
    EXPECT_FALSE(listing.outcome.reason.isEmpty());
    EXPECT_FALSE(listing.outcome.reason.contains(wrong));
    EXPECT_FALSE(server->log().contains(wrong));
}

TEST_F(ArchiveClientTest, ARaisedStopTokenEndsTheTransfer)
{
    write(local + QStringLiteral("/big.qbx"), filled(4 * 1024 * 1024));
    limits.bytesPerSecond = 256 * 1024;
    std::atomic<int> reports{0};
    const archive::Client slow({server->address(), QLatin1String(FtpServer::user), QLatin1String(FtpServer::password), plain},
                               limits, stop, [&](qint64, qint64, qint64, qint64 sent) {
                                   if (sent > 0 && ++reports > 2) stop = true;
                               });
    const archive::Outcome sent = slow.upload(local + QStringLiteral("/big.qbx"), archive::rootAddress(server->address()),
                                              QStringLiteral("big.qbx"));
    EXPECT_FALSE(sent.ok);
    EXPECT_FALSE(sent.reason.isEmpty());
}

TEST_F(ArchiveClientTest, NoServerIsAFailureWithItsReason)
{
    server->stop();
    const archive::Client::Listing listing = client().list(folderAddress(QStringLiteral("A")));
    EXPECT_FALSE(listing.outcome.ok);
    EXPECT_FALSE(listing.outcome.loginRefused);
    EXPECT_FALSE(listing.outcome.reason.isEmpty());
}

} // namespace
