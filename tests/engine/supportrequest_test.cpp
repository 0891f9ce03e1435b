#include "engine/supportrequest.h"

#include "base/basevar.h"
#include "base/programsettings.h"

#include "support/basevarguard.h"
#include "support/localhttpserver.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The fields as a web form reads them: pairs split at "&" and "=", "+" read
// as a blank, then the percent escapes undone.
std::vector<std::pair<QString, QString>> readAsTheFormDoes(const QByteArray& body)
{
    const auto decode = [](QByteArray part) {
        return QUrl::fromPercentEncoding(part.replace('+', ' '));
    };
    std::vector<std::pair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.emplace_back(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return fields;
}

const QString prompt = QStringLiteral("Enter your message here >>>");

TEST(SupportRequest, TheBodyLosesOnlyTheFirstPromptInAnyLetterCase)
{
    struct Case {
        const char* name;
        QString message;
        QString prompt;
        QString body;
    };
    const std::vector<Case> cases{
        {"typed below the prompt", QStringLiteral("Facts\n....\nEnter your message here >>>\nHelp me"), prompt,
         QStringLiteral("Facts\n....\n\nHelp me")},
        {"prompt deleted", QStringLiteral("Facts\nHelp me"), prompt, QStringLiteral("Facts\nHelp me")},
        {"prompt twice", QStringLiteral("Enter your message here >>>\nA\nEnter your message here >>>"), prompt,
         QStringLiteral("\nA\nEnter your message here >>>")},
        {"another letter case", QStringLiteral("x ENTER YOUR message HERE >>> y"), prompt, QStringLiteral("x  y")},
        {"prompt cut short", QStringLiteral("Enter your message here >>"), prompt,
         QStringLiteral("Enter your message here >>")},
        {"translated prompt", QStringLiteral("Fakten\nSchreiben Sie hier >>>\nHilfe"),
         QStringLiteral("schreiben sie hier >>>"), QStringLiteral("Fakten\n\nHilfe")},
        {"empty message", QString(), prompt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(supportRequest::messageBody(c.message, c.prompt), c.body);
    }
}

TEST(SupportRequest, AnAddressNeedsOnlyAnAt)
{
    const std::vector<std::pair<const char*, bool>> cases{
        {"breeder@example.org", true}, {"@", true},       {"a b@c", true},    {" @ ", true},
        {"breeder.example.org", false}, {"", false},      {"breeder(at)x", false},
    };
    for (const auto& [address, accepted] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(supportRequest::addressAccepted(QString::fromUtf8(address)), accepted);
    }
}

TEST(SupportRequest, TheFormHoldsItsFiveFieldsInOrderAndEveryCharacterArrives)
{
    struct Case {
        const char* name;
        supportRequest::Form form;
        std::vector<std::pair<QString, QString>> read;
    };
    const QString recipient = QStringLiteral("Herd Help <help@example.org>");
    const std::vector<Case> cases{
        {"plain",
         {recipient, QStringLiteral("ann@example.org"), QStringLiteral("Crash"),
          QStringLiteral("Facts\nEnter your message here >>>\nIt stops."), prompt},
         {{"to", "Herd Help <help@example.org>,ann@example.org"},
          {"title", "Crash"},
          {"email", "ann@example.org"},
          {"body", "Facts\n\nIt stops."},
          {"action", "submit"}}},
        {"characters a form reads otherwise",
         {recipient, QStringLiteral(" a+b@x=y "), QStringLiteral("C++ & 100%"),
          QStringLiteral("Müller; 1+1=2 & a%20b #7?"), prompt},
         {{"to", "Herd Help <help@example.org>, a+b@x=y "},
          {"title", "C++ & 100%"},
          {"email", " a+b@x=y "},
          {"body", QStringLiteral("Müller; 1+1=2 & a%20b #7?")},
          {"action", "submit"}}},
        {"all empty but the address",
         {recipient, QStringLiteral("@"), QString(), QString(), prompt},
         {{"to", "Herd Help <help@example.org>,@"}, {"title", ""}, {"email", "@"}, {"body", ""}, {"action", "submit"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray encoded = supportRequest::encodedForm(c.form);
        EXPECT_EQ(readAsTheFormDoes(encoded), c.read);
        // Nothing but the unreserved characters stands unescaped.
        for (const char character : encoded) {
            const bool plain = QByteArrayView("-._~%=&").contains(character) || std::isalnum(static_cast<unsigned char>(character));
            EXPECT_TRUE(plain) << "unescaped " << character;
        }
    }
}

TEST(SupportRequest, TheMessageStartsWithTheFactsAndThePrompt)
{
    EXPECT_EQ(supportRequest::prefilledMessage(QStringLiteral("Debian 12"), QStringLiteral("1.2.3"),
                                               QStringLiteral("Norway"), QStringLiteral("Write >>>")),
              QStringLiteral("Platform: Debian 12\nVersion: Ostrevane - 1.2.3\nCountry: Norway\n")
                  + QString(69, QLatin1Char('.')) + QStringLiteral("\nWrite >>>\n"));
}

// Posts one form and waits for the outcome.
std::optional<bool> post(const QUrl& form, int timeoutMs, const QByteArray& body = "to=x")
{
    supportPost* started = supportPost::start(body, {form, std::chrono::milliseconds(timeoutMs)});
    QSignalSpy finished(started, &supportPost::finished);
    if (!finished.wait(10000)) return std::nullopt;
    EXPECT_EQ(finished.size(), 1);
    return finished.first().first().toBool();
}

TEST(SupportRequest, OnlyAnHttpSuccessCountsAsSent)
{
    struct Case {
        int status;
        bool sent;
    };
    const std::vector<Case> cases{{200, true}, {201, true}, {204, true}, {404, false}, {500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server;
        ASSERT_TRUE(server.isListening());
        server.setPage(QStringLiteral("/email.php"), {c.status, "thanks"});
        EXPECT_EQ(post(server.url(QStringLiteral("/email.php")), 5000, "to=a%2Bb&action=submit"), c.sent);
        ASSERT_EQ(server.requests().size(), 1);
        const LocalHttpServer::Request& request = server.requests().first();
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        EXPECT_EQ(request.body, QByteArray("to=a%2Bb&action=submit"));
    }
}

TEST(SupportRequest, NoAnswerCountsAsNotSent)
{
    // A closed port refuses the connection.
    QUrl closedPort;
    {
        LocalHttpServer gone;
        closedPort = gone.url(QStringLiteral("/email.php"));
    }
    EXPECT_EQ(post(closedPort, 5000), false);

    // A server that takes the request and never answers: the time-out ends it.
    LocalHttpServer silent(true);
    EXPECT_EQ(post(silent.url(QStringLiteral("/email.php")), 300), false);
    EXPECT_EQ(silent.requested(), QStringList{QStringLiteral("/email.php")});
}

TEST(SupportRequest, TheProgramPostsToTheSupportFormSetting)
{
    BaseVarGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    baseVar().appDataFolder = dir.path();
    programSettings::setSupportFormUrl(QUrl(QStringLiteral("https://help.example.org/form")));
    EXPECT_EQ(supportPost::programOptions().form, QUrl(QStringLiteral("https://help.example.org/form")));
    EXPECT_EQ(supportPost::programOptions().timeout, std::chrono::milliseconds(5000));
}

} // namespace
