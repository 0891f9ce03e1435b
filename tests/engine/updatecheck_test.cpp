#include "base/basevar.h"
#include "base/desktop.h"
#include "base/programsettings.h"
#include "engine/updatecheck.h"
#include "base/mysystem_dates.h"

#include "support/localhttpserver.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QDate builtOn(2024, 3, 31);

checkUpdate::Options optionsFor(const QUrl& versionPage, const QUrl& newsPage, int timeoutMs = 5000)
{
    checkUpdate::Options options;
    options.versionPage = versionPage;
    options.newsPage = newsPage;
    options.timeout = std::chrono::milliseconds(timeoutMs);
    options.runningPlain = QStringLiteral("100909");
    options.runningDotted = QStringLiteral("10.09.09 (beta)");
    options.builtOn = builtOn;
    return options;
}

// Runs one check to its end and returns what it published.
QString runCheck(const checkUpdate::Options& options)
{
    QPointer<checkUpdate> check = new checkUpdate(options);
    QSignalSpy finished(check.data(), &checkUpdate::finished);
    check->Run();
    EXPECT_TRUE(finished.isEmpty()) << "the text comes from the event loop, not from Run";
    if (finished.isEmpty()) finished.wait(10000);
    EXPECT_EQ(finished.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(check.isNull()) << "a finished check deletes itself";
    return finished.isEmpty() ? QString() : finished.first().at(0).toString();
}

QString latestText(const QString& news)
{
    return QStringLiteral("You installed the latest version on ")
           + mysystem::cShortDate(QDateTime(builtOn, QTime(0, 0)))
           + QStringLiteral("\nCheck below for minor fixes since release and download the same version again if it "
                            "will enhance your program use.\n\n")
           + news;
}

const QString failed = QStringLiteral("Check for update failed.");

TEST(UpdateCheck, AnswersOfTheVersionAndNewsPages)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> version;  // none: the page is missing (404, empty body)
        std::optional<QByteArray> news;
        QString expected;
        QString retrieved;  // internet::retrievedVersion afterwards
        bool newsAsked;
    };
    const QString newer = QStringLiteral(
        "Version 10.10.00 is now available for download. You are using version 10.09.09 (beta).\n\n");
    const std::vector<Case> cases{
        {"newer version with a note", QByteArray("10.10.00$$Fixes the calendar."), QByteArray("unused"),
         newer + QStringLiteral("10.10.00\nFixes the calendar."), QStringLiteral("101000"), false},
        {"newer version with CR LF lines", QByteArray("10.10.00\r\nOne\r\nTwo"), std::nullopt,
         newer + QStringLiteral("10.10.00\nOne\nTwo"), QStringLiteral("101000"), false},
        {"same version with news", QByteArray("10.09.09"), QByteArray("Line one\r\nLine two$$Line three"),
         latestText(QStringLiteral("Line one\nLine two\nLine three")), QStringLiteral("100909"), true},
        {"running version newer", QByteArray(" 9.12.31 notes"), QByteArray("News"),
         latestText(QStringLiteral("News")), QStringLiteral("91231"), true},
        {"error page reads as version 0", QByteArray("<html>Gone</html>"), QByteArray("News"),
         latestText(QStringLiteral("News")), QStringLiteral("<html>Go"), true},
        {"same version, no news page", QByteArray("10.09.09"), std::nullopt, latestText(QString()),
         QStringLiteral("100909"), true},
        {"empty version page", QByteArray(""), QByteArray("News"), failed, QStringLiteral("before"), false},
        {"missing version page", std::nullopt, QByteArray("News"), failed, QStringLiteral("before"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseVarGuard guard;
        internet::setRetrievedVersion(QStringLiteral("before"));
        LocalHttpServer server;
        ASSERT_TRUE(server.isListening());
        if (c.version) server.setPage(QStringLiteral("/macversion"), {200, *c.version});
        if (c.news) server.setPage(QStringLiteral("/news"), {200, *c.news});

        EXPECT_EQ(runCheck(optionsFor(server.url(QStringLiteral("/macversion")), server.url(QStringLiteral("/news")))),
                  c.expected);
        EXPECT_EQ(internet::retrievedVersion(), c.retrieved);
        EXPECT_EQ(server.requested().contains(QStringLiteral("/news")), c.newsAsked);
    }
    internet::setRetrievedVersion(QString());
}

TEST(UpdateCheck, UnreachableAndSilentServersFail)
{
    BaseVarGuard guard;
    internet::setRetrievedVersion(QStringLiteral("before"));

    // A closed port: the connection is refused.
    QUrl closedPort;
    {
        LocalHttpServer gone;
        closedPort = gone.url(QStringLiteral("/macversion"));
    }
    EXPECT_EQ(runCheck(optionsFor(closedPort, closedPort)), failed);

    // A server that takes the request and never answers: the time-out ends it.
    LocalHttpServer silent(true);
    EXPECT_EQ(runCheck(optionsFor(silent.url(QStringLiteral("/macversion")), silent.url(QStringLiteral("/news")), 200)),
              failed);
    EXPECT_EQ(silent.requested(), QStringList{QStringLiteral("/macversion")});
    EXPECT_EQ(internet::retrievedVersion(), QStringLiteral("before"));
    internet::setRetrievedVersion(QString());
}

TEST(UpdateCheck, ASecondCheckReplacesTheFirstResult)
{
    BaseVarGuard guard;
    LocalHttpServer server;
    server.setPage(QStringLiteral("/macversion"), {200, "10.10.00"});
    const auto options = optionsFor(server.url(QStringLiteral("/macversion")), server.url(QStringLiteral("/news")));
    ASSERT_TRUE(runCheck(options).startsWith(QStringLiteral("Version 10.10.00")));

    // The next check publishes its own answer, not the first one's.
    EXPECT_EQ(runCheck(optionsFor(QUrl(QStringLiteral("http://127.0.0.1:1/none")), QUrl(), 5000)), failed);
    internet::setRetrievedVersion(QString());
}

// The checks the application owns, that is, those started and still running.
QList<checkUpdate*> runningChecks()
{
    return QCoreApplication::instance()->findChildren<checkUpdate*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST(UpdateCheck, OneCheckRunsAtATime)
{
    BaseVarGuard guard;
    LocalHttpServer silent(true);
    const auto waiting = optionsFor(silent.url(QStringLiteral("/macversion")), silent.url(QStringLiteral("/news")));

    checkUpdate* first = checkUpdate::start(waiting);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.requested().size() == 1; }, 10000));
    EXPECT_EQ(checkUpdate::start(waiting), nullptr);
    ASSERT_EQ(runningChecks(), QList<checkUpdate*>{first});
    delete first;

    // Once a check has published, the next one starts.
    LocalHttpServer server;
    server.setPage(QStringLiteral("/macversion"), {200, "10.10.00"});
    const auto answered = optionsFor(server.url(QStringLiteral("/macversion")), server.url(QStringLiteral("/news")));
    checkUpdate* second = checkUpdate::start(answered);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(runningChecks(), QList<checkUpdate*>{second});
    QSignalSpy finished(second, &checkUpdate::finished);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(runningChecks().isEmpty());
    checkUpdate* third = checkUpdate::start(answered);
    ASSERT_NE(third, nullptr);
    QSignalSpy again(third, &checkUpdate::finished);
    ASSERT_TRUE(again.wait(10000));
    EXPECT_TRUE(again.first().at(0).toString().startsWith(QStringLiteral("Version 10.10.00")));
    EXPECT_EQ(server.requested().size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    internet::setRetrievedVersion(QString());
}

TEST(UpdateCheck, LineBreaksBecomeThePlatformLineEnding)
{
    struct Case {
        QString in;
        QString out;
    };
    const std::vector<Case> cases{
        {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},       {QStringLiteral("a\rb\nc"), QStringLiteral("a\nb\nc")},
        {QStringLiteral("a$$b"), QStringLiteral("a\nb")},         {QStringLiteral("a\r\n\r\nb"), QStringLiteral("a\n\nb")},
        {QStringLiteral("a$$$b"), QStringLiteral("a\n$b")},       {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(internet::withLineBreaks(c.in), c.out);
    }
    EXPECT_EQ(internet::publishedDigits(QStringLiteral(" 10.09.09 and more")), QStringLiteral("10090"));
    EXPECT_TRUE(internet::buildDate().isValid());
}

TEST(UpdateCheck, AddressesAreSettingsWithDefaults)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder = dir.path();
    EXPECT_EQ(programSettings::versionPageUrl().path(), QStringLiteral("/macversion"));
    EXPECT_EQ(programSettings::newsPageUrl().path(), QStringLiteral("/news"));
    EXPECT_EQ(programSettings::helpDocumentUrl().path(), QStringLiteral("/Help.pdf"));
    EXPECT_EQ(programSettings::versionPageUrl().scheme().left(4), QStringLiteral("http"));

    const QUrl local(QStringLiteral("http://127.0.0.1:8080/v"));
    programSettings::setVersionPageUrl(local);
    programSettings::setHelpDocumentUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/h.pdf")));
    EXPECT_EQ(programSettings::versionPageUrl(), local);
    EXPECT_EQ(checkUpdate::programOptions().versionPage, local);
    EXPECT_EQ(checkUpdate::programOptions().timeout, std::chrono::milliseconds(5000));

    // A value that is no web address falls back to the default.
    programSettings::setNewsPageUrl(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(programSettings::newsPageUrl().path(), QStringLiteral("/news"));

    QList<QUrl> opened;
    internet::showHelp([&opened](const QUrl& url) {
        opened << url;
        return false;  // a failure is ignored
    });
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:8080/h.pdf"))});
}

TEST(UpdateCheck, HelpThatNoBrowserOpensNamesItsAddress)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder = dir.path();
    const QUrl address(QStringLiteral("http://127.0.0.1:8080/h.pdf"));
    programSettings::setHelpDocumentUrl(address);
    ScriptedMessages messages;
    const ClosedDesktop closed;
    internet::showHelp(&desktop::openAddress);
    EXPECT_EQ(closed.urls, QList<QUrl>{address});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The address could not be opened: http://127.0.0.1:8080/h.pdf")});
}

} // namespace
