// The archive's login goes only where the user accepted it: against real FTP
// servers on 127.0.0.1, one refusing TLS and one with a self-signed
// certificate.
#include "engine/archive/serverapproval.h"

#include "base/programsettings.h"
#include "support/answersthroughmessages.h"
#include "support/basevarguard.h"
#include "support/ftpserver.h"
#include "support/scriptedmessages.h"
#include "support/testcertificate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Built before the first test and kept until the program ends, so libcurl's process-wide state
// outlives the clients that the fixtures create.
const archive::CurlGlobal curl;

// Gives each test its own settings folder, server root and server. What the user accepted travels
// through the stored settings only: approve() writes it, and the next client() reads it back.
// Tests therefore call startWith() first, then examine or approve, and list last.
class ServerApproval : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Redirected before anything can be accepted, so that the answers given in a test go to
        // the temporary folder and not to the settings of whoever runs it.
        baseVar().appDataFolder = folder.filePath(QStringLiteral("app"));
        ASSERT_TRUE(QDir().mkpath(baseVar().appDataFolder));
        root = folder.filePath(QStringLiteral("root"));
        // The folder that list() and the upload address; without it a listing could fail for a
        // reason that has nothing to do with approval.
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/archive/A")));
        server = std::make_unique<FtpServer>(root);
    }
    // Stops the server first, so a test can call this again to bring it back with another
    // certificate. A null certificate leaves the server as it was made, without TLS.
    void startWith(const TestCertificate* certificate)
    {
        server->stop();
        if (certificate) server->setCertificate(certificate->certificateFile, certificate->keyFile);
        ASSERT_TRUE(server->start()) << server->log().toStdString();
    }

    // A new client, as a new job makes one, with what the user accepted.
    archive::Client client() const
    {
        // The accepted protection is looked up when the client is made. An answer given later does
        // not reach an existing client, which is why approve() and list() each make a new one.
        const archive::Account account{server->address(), QLatin1String(FtpServer::user),
                                       QLatin1String(FtpServer::password), archive::acceptedProtection(server->address())};
        return archive::Client(account, limits, stop, {});
    }
    // The window's steps before a job: examine the server, approve it.
    archive::Approval approve() const { return archive::approveServer(server->address(), client().examine(), &confirmThroughMessages); }
    archive::Client::Listing list() const { return client().list(archive::folderAddress(server->address(), "A")); }
    qsizetype logins() const
    {
        // Counts the user name as well as the password, so 0 proves that neither reached the
        // server, and one full login adds 2.
        return server->logLines(QStringLiteral("<- USER")).size() + server->logLines(QStringLiteral("<- PASS")).size();
    }
    // Reads from disk on each call, so a test sees what was really stored and not a value held in
    // memory.
    QString settingsText() const
    {
        QFile file(QDir(baseVar().appDataFolder).filePath(QStringLiteral("ostrevane.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Must have the same form as serverIdentity() gives, host and port, because the settings are
    // looked up by this text.
    QString identity() const { return QStringLiteral("127.0.0.1:%1").arg(server->port()); }

    // As the first member it is built before SetUp() changes baseVar() and destroyed after all the
    // others.
    BaseVarGuard baseVarGuard;
    QTemporaryDir folder;
    QString root;
    // Declared after the folder, so the server is gone before the directory it serves is removed.
    std::unique_ptr<FtpServer> server;
    archive::Limits limits{5, 5, 5, 0};
    std::atomic<bool> stop{false};
};

// What libcurl did by itself: TLS where offered, else the login in clear.
TEST_F(ServerApproval, NothingAcceptedNoLoginGoesToAServerWithoutTls)
{
    startWith(nullptr);
    // Made by hand and not through client(), so that the empty protection is plain to see and does
    // not depend on stored settings.
    const archive::Client plain({server->address(), QLatin1String(FtpServer::user), QLatin1String(FtpServer::password), {}},
                                limits, stop, {});
    const archive::Client::Listing listing = plain.list(archive::folderAddress(server->address(), "A"));
    EXPECT_FALSE(listing.outcome.ok);
    EXPECT_FALSE(listing.outcome.reason.isEmpty());
    // A failed listing alone would not be enough, since it could also fail after the password was
    // sent. The server's log settles it.
    EXPECT_EQ(logins(), 0) << server->log().toStdString();
}

// What libcurl did by itself: a certificate the system does not trust is no use.
TEST_F(ServerApproval, AnAcceptedSelfSignedCertificateCarriesTheTransfers)
{
    const TestCertificate certificate = TestCertificate::make(folder.path(), QStringLiteral("one"));
    ASSERT_TRUE(certificate.valid());
    startWith(&certificate);
    // Stores the acceptance directly, without a question, so this test depends on the transfers
    // alone. The leading false keeps the unencrypted login forbidden: success has to come from the
    // pinned certificate.
    programSettings::setArchiveServerTrust(identity(), {false, certificate.pin, certificate.fingerprint});
    QFile file(folder.filePath(QStringLiteral("Herd.qbx")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(70000, 'h')), 70000);
    // Closing writes out what QFile still buffers; otherwise the upload could read fewer than
    // 70000 bytes.
    file.close();
    const archive::Outcome sent =
        client().upload(file.fileName(), archive::folderAddress(server->address(), "A"), QStringLiteral("Herd.qbx"));
    ASSERT_TRUE(sent.ok) << sent.reason.toStdString();
    const archive::Client::Listing listing = list();
    ASSERT_TRUE(listing.outcome.ok) << listing.outcome.reason.toStdString();
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].bytes, 70000);
    EXPECT_FALSE(server->logLines(QStringLiteral("<- AUTH")).isEmpty());
    // AUTH protects the control connection with the login, and PROT P the data connection. Without
    // the second, the file itself would travel in clear.
    EXPECT_FALSE(server->logLines(QStringLiteral("<- PROT P")).isEmpty());
}

TEST_F(ServerApproval, AServerWithoutTlsGetsThePasswordOnlyAfterAYesKeptForIt)
{
    startWith(nullptr);
    const QString question = identity() + QStringLiteral(
                                 " does not offer an encrypted connection. Send the password unencrypted?");
    ScriptedMessages msgs;
    // Examining must find out about TLS without logging in, because it runs before the user has
    // agreed to anything.
    const archive::Encryption found = client().examine();
    EXPECT_EQ(found.kind, archive::Encryption::Kind::Absent);
    EXPECT_EQ(logins(), 0);

    // No: refused, and nothing of the login went.
    msgs.answer(messages::Answer::No);
    const archive::Approval refused = archive::approveServer(server->address(), found, &confirmThroughMessages);
    EXPECT_FALSE(refused.allowed);
    EXPECT_FALSE(refused.refusal.isEmpty());
    EXPECT_FALSE(list().outcome.ok);
    EXPECT_EQ(logins(), 0) << server->log().toStdString();
    // A No is not stored as an answer, so the next approval puts the question again.
    EXPECT_FALSE(archive::acceptedProtection(server->address()).unencryptedLogin);

    // Asked again; Yes sends, and is kept for the server.
    msgs.answer(messages::Answer::Yes);
    EXPECT_TRUE(approve().allowed);
    const archive::Client::Listing listing = list();
    EXPECT_TRUE(listing.outcome.ok) << listing.outcome.reason.toStdString();
    // One password for the one listing: the examination inside approve() adds none.
    EXPECT_EQ(server->logLines(QStringLiteral("<- PASS")).size(), 1);
    EXPECT_EQ(msgs.texts(), (QStringList{question, question}));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Online Archive"));

    // A new client (a later job, a later run) asks no more.
    EXPECT_TRUE(approve().allowed);
    EXPECT_TRUE(list().outcome.ok);
    // Still two questions after a third approval, so the stored Yes was used.
    EXPECT_EQ(msgs.shown().size(), 2u);
    EXPECT_TRUE(archive::acceptedProtection(QStringLiteral("127.0.0.1:%1").arg(server->port())).unencryptedLogin);
    // Another port is another server.
    EXPECT_FALSE(archive::acceptedProtection(QStringLiteral("127.0.0.1:%1").arg(server->port() + 1)).unencryptedLogin);
    EXPECT_FALSE(settingsText().contains(QLatin1String(FtpServer::password)));
}

// Follows one server through refusal, acceptance and a change of certificate. The pin is what the
// transfers check, while the fingerprint is what the user gets to see and compare.
TEST_F(ServerApproval, AnUntrustedCertificateIsUsedOnlyOnceAcceptedAndAChangedOneAsksAgain)
{
    const TestCertificate first = TestCertificate::make(folder.path(), QStringLiteral("first"));
    const TestCertificate second = TestCertificate::make(folder.path(), QStringLiteral("second"));
    ASSERT_TRUE(first.valid());
    ASSERT_TRUE(second.valid());
    startWith(&first);
    ScriptedMessages msgs;
    const archive::Encryption found = client().examine();
    EXPECT_EQ(found.kind, archive::Encryption::Kind::Untrusted);
    EXPECT_EQ(found.fingerprint, first.fingerprint);
    EXPECT_EQ(found.certificatePin, first.pin);
    EXPECT_EQ(logins(), 0);

    // Refused: nothing sent, nothing kept.
    msgs.answer(messages::Answer::No);
    EXPECT_FALSE(archive::approveServer(server->address(), found, &confirmThroughMessages).allowed);
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_EQ(msgs.texts()[0], QStringLiteral("The certificate of ") + identity()
                                   + QStringLiteral(" is not trusted by the system.\nSHA-256 fingerprint:\n")
                                   + first.fingerprint + QStringLiteral("\nAccept this certificate and connect?"));
    EXPECT_FALSE(list().outcome.ok);
    EXPECT_EQ(logins(), 0) << server->log().toStdString();
    // A refused certificate must leave no pin behind, or the next job would connect without
    // asking.
    EXPECT_TRUE(archive::acceptedProtection(server->address()).certificatePin.isEmpty());

    // Accepted: pinned for the server, used by the transfers, asked no more.
    msgs.answer(messages::Answer::Yes);
    EXPECT_TRUE(approve().allowed);
    EXPECT_TRUE(list().outcome.ok);
    const programSettings::ArchiveServerTrust kept = programSettings::archiveServerTrust(identity());
    EXPECT_EQ(kept.certificatePin, first.pin);
    EXPECT_EQ(kept.certificateFingerprint, first.fingerprint);
    EXPECT_FALSE(kept.unencryptedLogin);
    EXPECT_TRUE(approve().allowed);
    EXPECT_EQ(msgs.shown().size(), 2u);

    // The server comes back with another certificate: the pinned transfers
    // stop before the login, and the next approval asks again.
    startWith(&second);
    // Earlier listings have logged in, so the count is taken afresh here and must not grow,
    // instead of being compared with 0.
    const qsizetype before = logins();
    EXPECT_FALSE(list().outcome.ok);
    EXPECT_EQ(logins(), before);
    msgs.answer(messages::Answer::Yes);
    EXPECT_TRUE(approve().allowed);
    ASSERT_EQ(msgs.texts().size(), 3);
    EXPECT_TRUE(msgs.texts()[2].startsWith(QStringLiteral("The certificate of ") + identity()
                                           + QStringLiteral(" has changed since it was accepted.\n")));
    EXPECT_TRUE(msgs.texts()[2].contains(second.fingerprint));
    EXPECT_TRUE(list().outcome.ok);
    // The new pin replaces the old one, so the first certificate is no longer accepted for this
    // server.
    EXPECT_EQ(programSettings::archiveServerTrust(identity()).certificatePin, second.pin);
    EXPECT_FALSE(settingsText().contains(QLatin1String(FtpServer::password)));
}

// Spaces around the name are dropped, letters are lowered and a missing port becomes 21, so
// different spellings of one server share one stored answer. In an IPv6 address the colons inside
// the brackets belong to the host, and only one after the closing bracket starts a port.
TEST_F(ServerApproval, ServerNamesAreKeptAsHostAndPort)
{
    const struct {
        const char* given;
        const char* identity;
    } cases[] = {
        {"ftp.example.com", "ftp.example.com:21"},
        {" FTP.Example.com:2121 ", "ftp.example.com:2121"},
        {"[::1]", "[::1]:21"},
        {"[::1]:990", "[::1]:990"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(archive::serverIdentity(QString::fromUtf8(c.given)), QString::fromUtf8(c.identity)) << c.given;
}

} // namespace
