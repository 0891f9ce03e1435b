// The archive's transfers against a real FTP server on 127.0.0.1.
#include "engine/archive/archiveclient.h"

#include "support/ftpserver.h"
#include "support/testcertificate.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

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
        // The size is checked by MLSD only where SIZE is missing (the
        // listing after the rename is the upload's tidying).
        const QStringList commands = server->logLines(QStringLiteral("<- "));
        const auto at = [&](const QString& command) {
            for (qsizetype i = 0; i < commands.size(); ++i)
                if (commands[i].contains(command)) return i;
            return qsizetype(-1);
        };
        const QStringList checks = commands.mid(at(QStringLiteral("<- STOR ")), at(QStringLiteral("<- RNFR ")) - at(QStringLiteral("<- STOR ")));
        EXPECT_EQ(checks.filter(QStringLiteral("<- MLSD")).isEmpty(), withSize) << checks.join(QLatin1Char('\n')).toStdString();
    }
}

// The names of the upload's work files the server holds in the folder.
QStringList workFiles(const QString& folder)
{
    QStringList work;
    for (const QString& name : held(folder))
        if (archive::isUploadPartName(name)) work << name;
    return work;
}

struct ServerRules {
    const char* rules;
    bool refuseDotNames;
    bool refuseRenameOntoExisting;
};

constexpr ServerRules strictServers[] = {
    {"names beginning with a dot refused", true, false},
    {"no rename onto an existing name", false, true},
    {"both", true, true},
};

TEST_F(ArchiveClientTest, UploadsSucceedOnServersWithStricterRules)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    for (const ServerRules& rules : strictServers) {
        SCOPED_TRACE(rules.rules);
        QFile::remove(folder + QLatin1Char('/') + name);
        server->stop();
        server->setRefuseDotNames(rules.refuseDotNames);
        server->setRefuseRenameOntoExisting(rules.refuseRenameOntoExisting);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        // The day's first upload, then one over it.
        for (const int seed : {3, 4}) {
            const QByteArray bytes = filled(1024 * 1024 + seed, seed);
            write(local + QStringLiteral("/Herd.qbx"), bytes);
            const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"),
                                                          folderAddress(QStringLiteral("A")), name);
            ASSERT_TRUE(sent.ok) << sent.reason.toStdString();
            EXPECT_TRUE(read(folder + QLatin1Char('/') + name) == bytes);
            EXPECT_EQ(held(folder), QStringList{name});
            const archive::Client::Listing listing = client().list(folderAddress(QStringLiteral("A")));
            ASSERT_TRUE(listing.outcome.ok);
            ASSERT_EQ(listing.files.size(), 1u);
            EXPECT_EQ(listing.files[0].bytes, bytes.size());
        }
        // The server's rules were met, and worked around.
        EXPECT_EQ(server->logLines(QStringLiteral("553 Prohibited file name")).isEmpty(), !rules.refuseDotNames);
        EXPECT_EQ(server->logLines(QStringLiteral("553 Rename refused")).isEmpty(), !rules.refuseRenameOntoExisting);
    }
}

TEST_F(ArchiveClientTest, ARuleTheUploadCannotWorkAroundIsNamedInTheMessage)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(300000, 1);
    write(folder + QLatin1Char('/') + name, good);
    write(local + QStringLiteral("/Herd.qbx"), filled(300000, 2));
    const struct {
        const char* refused;
        int faultAt; // the changing command refused besides the server's rule
        const char* said;
        const char* unsaid; // an earlier step's refusal
    } cases[] = {
        // The changing commands: STOR .part (refused: a dot), STOR part, RNFR
        // part, RNTO name (refused: it exists), RNFR name, RNTO aside, RNFR
        // part, RNTO name, DELE aside.
        {"the visible temporary name too", 2, "553 Prohibited file name", "553 Rename refused"},
        {"the copy stored before moved aside", 5, "550 Fault injected", "553 Rename refused"},
        {"the copy stored before given the aside name", 6, "550 Fault injected", "553 Rename refused"},
        {"the new copy into place after the old went aside", 7, "550 Fault injected", "553 Rename refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        server->stop();
        server->setRefuseDotNames(true);
        server->setRefuseRenameOntoExisting(true);
        server->setFaultAt(c.faultAt, FtpServer::Fault::Refuse);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"),
                                                      folderAddress(QStringLiteral("A")), name);
        EXPECT_FALSE(sent.ok);
        EXPECT_TRUE(sent.reason.contains(QLatin1String(c.said))) << sent.reason.toStdString();
        EXPECT_FALSE(sent.reason.contains(QLatin1String(c.unsaid))) << sent.reason.toStdString();
        EXPECT_TRUE(read(folder + QLatin1Char('/') + name) == good);
        EXPECT_EQ(held(folder), QStringList{name});
    }
}

// The server goes away before each command of the upload that changes a
// file: what it holds then is what stood between two steps.
TEST_F(ArchiveClientTest, AWholeCopyStandsAfterEveryStepOfAnUpload)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(2 * 1024 * 1024, 1);
    const QByteArray upload = filled(2 * 1024 * 1024 + 5, 2);
    write(local + QStringLiteral("/Herd.qbx"), upload);
    for (const ServerRules& rules : strictServers) {
        SCOPED_TRACE(rules.rules);
        for (int step = 1;; ++step) {
            SCOPED_TRACE(step);
            for (const QString& work : workFiles(folder)) QFile::remove(folder + QLatin1Char('/') + work);
            write(folder + QLatin1Char('/') + name, good);
            server->stop();
            server->setRefuseDotNames(rules.refuseDotNames);
            server->setRefuseRenameOntoExisting(rules.refuseRenameOntoExisting);
            server->setFaultAt(step, FtpServer::Fault::Vanish);
            ASSERT_TRUE(server->start()) << server->log().toStdString();
            const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"),
                                                          folderAddress(QStringLiteral("A")), name);
            // Past the last step the server stays and the upload is done.
            if (sent.ok) {
                EXPECT_TRUE(read(folder + QLatin1Char('/') + name) == upload);
                EXPECT_GE(step, 3);
                break;
            }
            QList<QByteArray> whole;
            for (const QString& file : held(folder)) {
                const QByteArray bytes = read(folder + QLatin1Char('/') + file);
                if (file == name || archive::uploadWorkOf(file).value_or(archive::UploadWork{}).aside)
                    whole << bytes;
                if (file == name) {
                    EXPECT_TRUE(bytes == good || bytes == upload);
                }
            }
            EXPECT_TRUE(whole.contains(good) || whole.contains(upload)) << held(folder).join(QLatin1Char(' ')).toStdString();
            ASSERT_LT(step, 20);
        }
    }
}

// The archived name's row of a listing: the file itself, or a copy moved
// aside that stands in for it; nothing when the listing has neither.
std::optional<archive::ListedFile> listedAs(const archive::Client::Listing& listing, const QString& name)
{
    for (const archive::ListedFile& file : listing.files)
        if (file.fileCell.trimmed() == name) return file;
    return std::nullopt;
}

// The step of an upload that moves the copy stored before aside ends without
// a reply, on a server that will not rename onto an existing name: a Stop
// raised while the server holds its reply, the connection cut after the
// server acted, the server gone after it acted or before. At every step
// after that a whole copy stands under the name, or an aside that the
// listing offers under the name and the message names.
TEST_F(ArchiveClientTest, AStopOrALostConnectionAtEveryStepLeavesACopyTheListingOffers)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(1024 * 1024, 1);
    const QByteArray upload = filled(1024 * 1024 + 5, 2);
    write(local + QStringLiteral("/Herd.qbx"), upload);
    const struct {
        const char* fault;
        FtpServer::Fault kind;
        bool stop; // raised while the server holds its reply
        bool gone; // the server is to be started again
    } faults[] = {
        {"a Stop while the reply is held", FtpServer::Fault::Hold, true, false},
        {"the connection cut after the server acted", FtpServer::Fault::Cut, false, false},
        {"the server gone after it acted", FtpServer::Fault::VanishAfter, false, true},
        {"the server gone before it acted", FtpServer::Fault::Vanish, false, true},
    };
    // The changing commands: STOR part, RNFR part, RNTO name (refused: it
    // exists), RNFR name, RNTO aside, RNFR part, RNTO name, DELE aside.
    for (const auto& f : faults) {
        SCOPED_TRACE(f.fault);
        // Step 9 is past the last: nothing comes between.
        for (int step = 1; step <= 9; ++step) {
            SCOPED_TRACE(step);
            for (const QString& file : held(folder)) QFile::remove(folder + QLatin1Char('/') + file);
            write(folder + QLatin1Char('/') + name, good);
            server->stop();
            server->setRefuseRenameOntoExisting(true);
            server->setFaultAt(step, f.kind);
            ASSERT_TRUE(server->start()) << server->log().toStdString();
            stop = false;
            std::future<archive::Outcome> running = std::async(std::launch::async, [&] {
                return client().upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), name);
            });
            if (f.stop) {
                while (running.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
                    if (!server->logLines(QStringLiteral("fault hold")).isEmpty()) stop = true;
            }
            const archive::Outcome sent = running.get();
            stop = false;
            // A rename done whose reply did not come is found done.
            EXPECT_EQ(sent.ok, step >= 8 || (step == 7 && !f.gone)) << sent.reason.toStdString();
            if (sent.ok) {
                EXPECT_TRUE(read(folder + QLatin1Char('/') + name) == upload);
                // A Stop too late to keep the copy stored before leaves none aside.
                if (!f.gone) {
                    EXPECT_EQ(held(folder), QStringList{name});
                }
                continue;
            }
            if (f.gone) {
                server->stop();
                server->setFaultAt(0, FtpServer::Fault::Refuse);
                ASSERT_TRUE(server->start()) << server->log().toStdString();
            }
            const QString& reason = sent.reason;
            EXPECT_FALSE(reason.isEmpty());
            const archive::Client::Listing listing = client().list(folderAddress(QStringLiteral("A")));
            ASSERT_TRUE(listing.outcome.ok) << listing.outcome.reason.toStdString();
            const std::optional<archive::ListedFile> offered = listedAs(listing, name);
            ASSERT_TRUE(offered.has_value()) << held(folder).join(QLatin1Char(' ')).toStdString();
            const QByteArray stands = read(folder + QLatin1Char('/') + offered->name);
            EXPECT_TRUE(stands == good || stands == upload) << held(folder).join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(offered->bytes, stands.size());
            if (offered->name != name) {
                // An aside, named in the message, taken back by a download.
                EXPECT_FALSE(QFile::exists(folder + QLatin1Char('/') + name));
                EXPECT_TRUE(reason.contains(offered->name)) << reason.toStdString();
                const QString part = local + QStringLiteral("/restored.part");
                const archive::Outcome got = client().download(folderAddress(QStringLiteral("A")), offered->name, part);
                ASSERT_TRUE(got.ok) << got.reason.toStdString();
                EXPECT_TRUE(read(part) == stands);
            }
            // A Stop and a server that stays leave the name as it stood.
            if (!f.gone) {
                EXPECT_EQ(offered->name, name) << reason.toStdString();
            }
        }
    }
}

// The words after a failed upload: the refusing command's whole reply, no
// earlier refusal of another command (the test server refuses AUTH), a lost
// connection said as one with the step it was lost at, and a refusal of
// rights not told as a rule about names.
TEST_F(ArchiveClientTest, AFailedUploadSaysWhatEndedItAndWhere)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(300000, 1);
    write(local + QStringLiteral("/Herd.qbx"), filled(300000, 2));
    const struct {
        const char* failure;
        std::function<void(FtpServer&)> rules;
        QStringList says;
        QStringList saysNot;
    } cases[] = {
        {"a full disk answered in three lines",
         [](FtpServer& s) {
             s.setRoom(100000);
             s.setFullDiskInLines(true);
         },
         {QStringLiteral("451 Error during write to file; Transfer aborted; 0.007 seconds (measured here), 213.92 Mbytes per second")},
         {QStringLiteral("AUTH")}},
        {"no reply to the upload's data",
         [](FtpServer& s) { s.setFaultAt(1, FtpServer::Fault::Cut); },
         {QStringLiteral("The connection to the server was lost while the upload was sent")},
         {QStringLiteral("AUTH"), QStringLiteral("500 ")}},
        {"the server gone as the upload began",
         [](FtpServer& s) { s.setFaultAt(1, FtpServer::Fault::Vanish); },
         {QStringLiteral("The connection to the server was lost while the upload was sent")},
         {QStringLiteral("AUTH"), QStringLiteral("500 ")}},
        {"the server gone as the copy stored before went aside",
         [](FtpServer& s) {
             s.setRefuseRenameOntoExisting(true);
             s.setFaultAt(4, FtpServer::Fault::Vanish);
         },
         {QStringLiteral("The connection to the server was lost while the copy stored before was moved aside")},
         {QStringLiteral("AUTH"), QStringLiteral("refuses")}},
        {"the server gone as the upload took its name",
         [](FtpServer& s) { s.setFaultAt(3, FtpServer::Fault::Vanish); },
         {QStringLiteral("The connection to the server was lost while the upload was given its name")},
         {QStringLiteral("AUTH"), QStringLiteral("refuses")}},
        {"an account that may not store",
         [](FtpServer& s) { s.setReadOnly(true); },
         {QStringLiteral("The server refuses to store the upload"), QStringLiteral("550 Not enough privileges.")},
         {QStringLiteral("name"), QStringLiteral("AUTH")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        for (const QString& file : held(folder)) QFile::remove(folder + QLatin1Char('/') + file);
        write(folder + QLatin1Char('/') + name, good);
        server->stop();
        server = std::make_unique<FtpServer>(root);
        c.rules(*server);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), name);
        ASSERT_FALSE(sent.ok);
        for (const QString& said : c.says) EXPECT_TRUE(sent.reason.contains(said)) << sent.reason.toStdString();
        for (const QString& unsaid : c.saysNot) EXPECT_FALSE(sent.reason.contains(unsaid)) << sent.reason.toStdString();
        const QByteArray stands = read(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(stands == good || stands == filled(300000, 2));
    }
}

// Where the server said why, its reason is told with the step, whatever
// ended the connection after it: a full disk on a server over TLS answers
// 451 and closes the data connection. A server gone right after the copy
// stored before went aside is told as not reached at the naming step, with
// the name that copy is kept under.
TEST_F(ArchiveClientTest, AFailureSaysTheServersReasonAndTheStepOverTlsAndAfterTheCopyWentAside)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(300000, 1);
    const TestCertificate certificate = TestCertificate::make(this->folder.path(), QStringLiteral("server"));
    const struct {
        const char* failure;
        bool tls;
        qsizetype size; // of the upload
        std::function<void(FtpServer&)> rules;
        QStringList says;
        QStringList saysNot;
        bool keptAside; // the copy stored before stands under the name the words give
    } cases[] = {
        // Larger than the loopback's buffers take at once: the data connection
        // breaks while libcurl still sends, and it reads no reply.
        {"a full disk over TLS", true, 8000000,
         [](FtpServer& s) { s.setRoom(100000); },
         {QStringLiteral("The server stopped taking the upload after 100000 of 8000000 bytes while the upload was sent")},
         {QStringLiteral("The connection to the server was lost")},
         false},
        {"a full disk over TLS answered in three lines", true, 300000,
         [](FtpServer& s) {
             s.setRoom(100000);
             s.setFullDiskInLines(true);
         },
         {QStringLiteral("while the upload was sent"), QStringLiteral("451 Error during write to file; Transfer aborted; 0.007 seconds")},
         {QStringLiteral("The connection to the server was lost")},
         false},
        {"the server gone right after the copy stored before went aside", false, 300000,
         [](FtpServer& s) {
             s.setRefuseRenameOntoExisting(true);
             s.setFaultAt(5, FtpServer::Fault::DieAfter);
         },
         {QStringLiteral("The server could not be reached while the upload was given its name"),
          QStringLiteral("the copy stored before stands under its name or as ")},
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        write(local + QStringLiteral("/Herd.qbx"), filled(c.size, 2));
        for (const QString& file : held(folder)) QFile::remove(folder + QLatin1Char('/') + file);
        write(folder + QLatin1Char('/') + name, good);
        server->stop();
        server = std::make_unique<FtpServer>(root);
        if (c.tls) server->setCertificate(certificate.certificateFile, certificate.keyFile);
        c.rules(*server);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        const archive::Protection protection = c.tls ? archive::Protection{false, certificate.pin} : plain;
        const archive::Client sender({server->address(), QLatin1String(FtpServer::user),
                                      QLatin1String(FtpServer::password), protection},
                                     limits, stop, {});
        const archive::Outcome sent = sender.upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), name);
        ASSERT_FALSE(sent.ok);
        for (const QString& said : c.says) EXPECT_TRUE(sent.reason.contains(said)) << sent.reason.toStdString();
        for (const QString& unsaid : c.saysNot) EXPECT_FALSE(sent.reason.contains(unsaid)) << sent.reason.toStdString();
        if (c.keptAside) {
            QString keptAs;
            for (const QString& file : held(folder))
                if (read(folder + QLatin1Char('/') + file) == good) keptAs = file;
            ASSERT_FALSE(keptAs.isEmpty()) << held(folder).join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(sent.reason.contains(keptAs)) << sent.reason.toStdString();
        } else {
            EXPECT_EQ(read(folder + QLatin1Char('/') + name), good);
        }
    }
}

// Every refusal the server gives in several lines, its reason in the first
// (as pure-ftpd and IIS reply), at each step that changes a file: the words
// hold the whole reply from its first line, and the step's own reply, not
// an earlier step's.
TEST_F(ArchiveClientTest, ARefusalInSeveralLinesIsToldFromItsFirstLineAtEveryStep)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(300000, 1);
    write(local + QStringLiteral("/Herd.qbx"), filled(300000, 2));
    const QString rest = QStringLiteral("; %1; %2").arg(QLatin1String(FtpServer::refusalSecondLine),
                                                         QLatin1String(FtpServer::refusalLastLine));
    // The changing commands where the server will not rename onto an
    // existing name: STOR part, RNFR part, RNTO name (refused: it exists),
    // RNFR name, RNTO aside, RNFR part, RNTO name, DELE aside.
    const QString aside = QStringLiteral("while the copy stored before was moved aside: ");
    const struct {
        const char* step;
        std::function<void(FtpServer&)> rules;
        bool remove; // a removal of a file the folder lacks, not an upload
        QStringList says;
        QString saysNot;
    } cases[] = {
        {"STOR by an account that may not store", [](FtpServer& s) { s.setReadOnly(true); }, false,
         {QStringLiteral("550 Not enough privileges.") + rest}, {}},
        {"RNFR of the copy stored before", [](FtpServer& s) { s.setFaultAt(4, FtpServer::Fault::Refuse); }, false,
         {aside, QStringLiteral("550 Fault injected.") + rest}, QStringLiteral("553 ")},
        {"RNTO of the copy stored before", [](FtpServer& s) { s.setFaultAt(5, FtpServer::Fault::Refuse); }, false,
         {aside, QStringLiteral("550 Fault injected.") + rest}, QStringLiteral("553 ")},
        {"RNFR of the upload into place", [](FtpServer& s) { s.setFaultAt(6, FtpServer::Fault::Refuse); }, false,
         {QStringLiteral("550 Fault injected.") + rest}, QStringLiteral("553 ")},
        {"RNTO of the upload into place", [](FtpServer& s) { s.setFaultAt(7, FtpServer::Fault::Refuse); }, false,
         {QStringLiteral("550 Fault injected.") + rest}, QStringLiteral("553 ")},
        {"DELE of a file the folder lacks", [](FtpServer&) {}, true,
         {QStringLiteral("550 No such file or directory.") + rest}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        for (const QString& file : held(folder)) QFile::remove(folder + QLatin1Char('/') + file);
        write(folder + QLatin1Char('/') + name, good);
        server->stop();
        server = std::make_unique<FtpServer>(root);
        server->setRefuseRenameOntoExisting(true);
        server->setRefusalsInLines(true);
        c.rules(*server);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        const archive::Outcome sent =
            c.remove ? client().remove(folderAddress(QStringLiteral("A")), QStringLiteral("gone.qbx"))
                     : client().upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), name);
        ASSERT_FALSE(sent.ok);
        for (const QString& said : c.says) EXPECT_TRUE(sent.reason.contains(said)) << sent.reason.toStdString();
        if (!c.saysNot.isEmpty()) {
            EXPECT_FALSE(sent.reason.contains(c.saysNot)) << sent.reason.toStdString();
        }
        EXPECT_TRUE(read(folder + QLatin1Char('/') + name) == good);
        EXPECT_EQ(held(folder), QStringList{name});
    }
}

// A server that renames nothing (pure-ftpd -G) refuses the upload's own
// rename, and then the move aside of a copy that is not there: where no copy
// stands under the name, the first refusal is the reason, not the second.
TEST_F(ArchiveClientTest, ARenameRefusedWhereNoCopyStandsIsToldAsTheUploadsOwnStep)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    write(local + QStringLiteral("/Herd.qbx"), filled(300000, 2));
    const QString rest = QStringLiteral("; %1; %2").arg(QLatin1String(FtpServer::refusalSecondLine),
                                                         QLatin1String(FtpServer::refusalLastLine));
    // The changing commands: STOR part, RNFR part, RNTO name.
    const struct {
        const char* step;
        int faultAt;
    } cases[] = {{"RNFR of the upload", 2}, {"RNTO of the upload", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        server->stop();
        server = std::make_unique<FtpServer>(root);
        server->setRefusalsInLines(true);
        server->setFaultAt(c.faultAt, FtpServer::Fault::Refuse);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        const archive::Outcome sent =
            client().upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), name);
        ASSERT_FALSE(sent.ok);
        EXPECT_EQ(sent.ending, archive::Outcome::Ending::Refused);
        EXPECT_TRUE(sent.reason.startsWith(QStringLiteral("The server refused it while the upload was given its name: ")))
            << sent.reason.toStdString();
        EXPECT_TRUE(sent.reason.contains(QStringLiteral("550 Fault injected.") + rest)) << sent.reason.toStdString();
        EXPECT_FALSE(sent.reason.contains(QStringLiteral("No such file"))) << sent.reason.toStdString();
        EXPECT_TRUE(held(folder).isEmpty()) << held(folder).join(QLatin1Char(' ')).toStdString();
    }
}

// A server that takes the STOR and then says nothing, not even its first
// reply, took none of the upload: the words say it fell silent, not that it
// stopped taking the data after the empty file it made.
TEST_F(ArchiveClientTest, AServerSilentAfterTheUploadsCommandIsToldSilentNotShort)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const QString name = QStringLiteral("2024-03-15_Herd.qbx");
    const QByteArray good = filled(300000, 1);
    write(folder + QLatin1Char('/') + name, good);
    write(local + QStringLiteral("/Herd.qbx"), filled(3000000, 2));
    server->stop();
    server->setFaultAt(1, FtpServer::Fault::Mute);
    ASSERT_TRUE(server->start()) << server->log().toStdString();
    // The limit is what ends the wait: the server never answers.
    limits.replySeconds = 1;
    const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), name);
    ASSERT_FALSE(sent.ok);
    EXPECT_EQ(server->logLines(QStringLiteral("fault mute")).size(), 1);
    EXPECT_TRUE(sent.reason.startsWith(QStringLiteral("The server fell silent before it took any of the upload")))
        << sent.reason.toStdString();
    EXPECT_FALSE(sent.reason.contains(QStringLiteral("stopped taking"))) << sent.reason.toStdString();
    EXPECT_TRUE(read(folder + QLatin1Char('/') + name) == good);
    EXPECT_EQ(held(folder), QStringList{name});
}

// A server that takes the connection and never greets (or a login that
// never ends, as a slow password check on a busy pure-ftpd) was asked
// nothing: the words say it could not be reached, not that it fell silent
// over the upload.
TEST_F(ArchiveClientTest, AServerSilentBeforeTheLoginEndsIsToldUnreached)
{
    QTcpServer mute; // listens, and accepts nothing: the system takes the connection
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(mute.serverPort());
    write(local + QStringLiteral("/Herd.qbx"), filled(3000, 2));
    limits.connectSeconds = 1;
    const archive::Client silent({address, QLatin1String(FtpServer::user), QLatin1String(FtpServer::password), plain},
                                 limits, stop, {});
    const QString folder = archive::folderAddress(address, QStringLiteral("A"));
    const struct {
        const char* what;
        std::function<archive::Outcome()> run;
        QString says;
    } cases[] = {
        {"upload", [&] { return silent.upload(local + QStringLiteral("/Herd.qbx"), folder, QStringLiteral("x.qbx")); },
         QStringLiteral("The server could not be reached while the upload was sent (")},
        {"listing", [&] { return silent.list(folder).outcome; }, {}},
        {"removal", [&] { return silent.remove(folder, QStringLiteral("x.qbx")); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const archive::Outcome outcome = c.run();
        ASSERT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.ending, archive::Outcome::Ending::Unreached) << outcome.reason.toStdString();
        EXPECT_TRUE(outcome.reason.startsWith(c.says)) << outcome.reason.toStdString();
        EXPECT_FALSE(outcome.reason.contains(QStringLiteral("fell silent"))) << outcome.reason.toStdString();
    }
}

// A name is one part of a path: one that reaches out of the folder, or is
// none, is refused before anything is sent.
TEST_F(ArchiveClientTest, ANameOfMoreOrLessThanOnePathPartIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString file = local + QStringLiteral("/x.qbx");
    write(file, filled(1000));
    write(root + QStringLiteral("/archive/kept.qbx"), filled(10));
    for (const QString& name : {QStringLiteral("../x.qbx"), QStringLiteral("../../x.qbx"), QStringLiteral("B/x.qbx"),
                                QStringLiteral("..\\x.qbx"), QStringLiteral(".."), QStringLiteral("."), QString(),
                                QStringLiteral("x\nDELE kept.qbx")}) {
        SCOPED_TRACE(name.toStdString());
        const QString address = folderAddress(QStringLiteral("A"));
        const archive::Outcome sent = client().upload(file, address, name);
        EXPECT_FALSE(sent.ok);
        EXPECT_EQ(sent.ending, archive::Outcome::Ending::Unreached);
        EXPECT_FALSE(sent.reason.isEmpty());
        EXPECT_FALSE(client().download(address, name, local + QStringLiteral("/got.part")).ok);
        EXPECT_FALSE(client().remove(address, name).ok);
    }
    EXPECT_TRUE(server->logLines(QStringLiteral("<- STOR")).isEmpty()) << server->log().toStdString();
    EXPECT_TRUE(server->logLines(QStringLiteral("<- RETR")).isEmpty());
    EXPECT_TRUE(server->logLines(QStringLiteral("<- DELE")).isEmpty());
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/archive/x.qbx")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/x.qbx")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/archive/kept.qbx")));
    EXPECT_TRUE(held(root + QStringLiteral("/archive/A")).isEmpty());
}

TEST_F(ArchiveClientTest, AnUploadTidiesTheWorkFilesThatCutOffUploadsLeft)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    const QString folder = root + QStringLiteral("/archive/A");
    const auto path = [&](const QString& file) { return folder + QLatin1Char('/') + file; };
    const QString today = QStringLiteral("2024-03-15_Herd.qbx");
    const QString earlier = QStringLiteral("2024-03-14_Herd.qbx");
    const QString older = QStringLiteral("2024-03-13_Herd.qbx");
    const QByteArray good = filled(100000, 1);
    const auto age = [&](const QString& file, qint64 seconds) {
        QFile f(path(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
    };
    const struct {
        QString stored;
        qint64 age;
        bool stays; // under its own name
    } planted[] = {
        {archive::uploadPartName(today, QStringLiteral("00000001")), 3600, false},
        {archive::uploadPartName(today, QStringLiteral("00000002"), archive::Visibility::Visible), 20 * 60, false},
        // An upload of another program that runs now.
        {archive::uploadPartName(today, QStringLiteral("00000003")), 10, true},
        // Cut off between its two renames: its name is held by a later copy.
        {archive::uploadAsideName(older, QStringLiteral("00000004")), 3600, false},
        // ... or by none, when the copy aside takes it back.
        {archive::uploadAsideName(earlier, QStringLiteral("00000005"), archive::Visibility::Visible), 3600, false},
        // Alike, but not of the program's making.
        {QStringLiteral("2024-03-13_Herd.qbx.part-1234"), 3600, true},
        {QStringLiteral(".2024-03-13_Herd.qbx.part"), 3600, true},
    };
    write(path(older), good);
    for (const auto& p : planted) {
        write(path(p.stored), good);
        age(p.stored, p.age);
    }
    write(local + QStringLiteral("/Herd.qbx"), filled(200000, 2));
    const archive::Outcome sent = client().upload(local + QStringLiteral("/Herd.qbx"), folderAddress(QStringLiteral("A")), today);
    ASSERT_TRUE(sent.ok) << sent.reason.toStdString();
    QStringList expected{today, older, earlier};
    for (const auto& p : planted)
        if (p.stays) expected << p.stored;
    expected.sort();
    EXPECT_EQ(held(folder), expected);
    EXPECT_TRUE(read(path(earlier)) == good);
    EXPECT_TRUE(read(path(today)) == filled(200000, 2));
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

// A login the server refuses is told as the login refused, with the
// server's words, whatever code it answers with: a 553 at the login is no
// refusal to store the upload, and no second name is tried.
TEST_F(ArchiveClientTest, ALoginRefusedWithAnyCodeIsToldAsTheLoginRefused)
{
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
    write(local + QStringLiteral("/Herd.qbx"), filled(1000));
    const struct {
        const char* refusal;
        QString serverReply; // empty: the server's own answer to a wrong password
        QString password;
        QString says;
    } cases[] = {
        {"an account suspended", QStringLiteral("553 Account suspended."), QLatin1String(FtpServer::password),
         QStringLiteral("The server refuses the login: 553 Account suspended.")},
        {"a wrong password", {}, QStringLiteral("not-the-Pw-9271"),
         QStringLiteral("The server refuses the login: 530 Authentication failed.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        server->stop();
        server = std::make_unique<FtpServer>(root);
        server->setLoginRefusal(c.serverReply);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
        const archive::Outcome sent = client(c.password).upload(local + QStringLiteral("/Herd.qbx"),
                                                                folderAddress(QStringLiteral("A")),
                                                                QStringLiteral("2024-03-15_Herd.qbx"));
        const archive::Client::Listing listing = client(c.password).list(folderAddress(QStringLiteral("A")));
        for (const archive::Outcome& outcome : {sent, listing.outcome}) {
            EXPECT_FALSE(outcome.ok);
            EXPECT_TRUE(outcome.loginRefused);
            EXPECT_EQ(outcome.reason, c.says);
            EXPECT_TRUE(outcome.surelyUndone());
        }
        EXPECT_EQ(server->logLines(QStringLiteral("<- PASS")).size(), 2) << "one login for each, never tried again";
        EXPECT_TRUE(server->logLines(QStringLiteral("STOR")).isEmpty());
        EXPECT_TRUE(held(root + QStringLiteral("/archive/A")).isEmpty());
    }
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
