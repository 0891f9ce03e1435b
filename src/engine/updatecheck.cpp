#include "engine/updatecheck.h"

#include "base/programsettings.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/herd/connectdata.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace internet {
namespace {

const QString platformLineEnd = QStringLiteral("\n");

QString& retrievedVersionStore()
{
    static QString digits;
    return digits;
}

// A failure below HTTP (refused, unreachable, timed out, aborted) gives no
// answer at all; an HTTP error page still has a body, which counts as one.
bool noAnswer(QNetworkReply::NetworkError error)
{
    const int code = error;
    return (code > 0 && code < QNetworkReply::ContentAccessDenied)
           || (code >= QNetworkReply::ProtocolUnknownError && code <= QNetworkReply::ProtocolFailure);
}

} // namespace

QString retrievedVersion() { return retrievedVersionStore(); }
void setRetrievedVersion(const QString& digits) { retrievedVersionStore() = digits; }

QDate buildDate()
{
    // __DATE__ is "Mmm dd yyyy" with a blank before a one-digit day.
    return QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
}

QString publishedDigits(const QString& answer)
{
    return answer.left(8).remove(QLatin1Char('.')).trimmed();
}

QString newVersionText(const QString& answer, const QString& runningDotted)
{
    return language::gl(QStringLiteral("Version")) + QLatin1Char(' ') + answer.left(8) + QLatin1Char(' ')
           + language::gl(QStringLiteral("is now available for download. You are using version"))
           + QLatin1Char(' ') + runningDotted + QLatin1Char('.') + QStringLiteral("\n\n") + answer;
}

QString latestVersionText(const QString& buildDateText, const QString& news)
{
    return language::gl(QStringLiteral("You installed the latest version on ")) + buildDateText + QLatin1Char('\n')
           + language::gl(QStringLiteral("Check below for minor fixes since release and download the same "
                                         "version again if it will enhance your program use."))
           + QStringLiteral("\n\n") + news;
}

QString withLineBreaks(const QString& text)
{
    static const QRegularExpression lineEnding(QStringLiteral("\r\n|\r|\n"));
    QString result = text;
    result.replace(lineEnding, QStringLiteral("$$"));
    result.replace(QStringLiteral("$$"), platformLineEnd);
    return result;
}

void showHelp(const UrlOpener& open)
{
    if (open) open(programSettings::helpDocumentUrl());
}

} // namespace internet

checkUpdate::Options checkUpdate::programOptions()
{
    Options options;
    options.versionPage = programSettings::versionPageUrl();
    options.newsPage = programSettings::newsPageUrl();
    options.runningPlain = dataConnect::getVersion(false);
    options.runningDotted = dataConnect::getVersion(true);
    options.builtOn = internet::buildDate();
    return options;
}

checkUpdate::checkUpdate(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), manager_(new QNetworkAccessManager(this))
{
}

checkUpdate* checkUpdate::start() { return start(programOptions()); }

checkUpdate* checkUpdate::start(Options options)
{
    QCoreApplication* application = QCoreApplication::instance();
    // A check started here is the application's child until it publishes.
    if (application->findChild<checkUpdate*>(QString(), Qt::FindDirectChildrenOnly)) return nullptr;
    auto* check = new checkUpdate(std::move(options), application);
    check->Run();
    return check;
}

void checkUpdate::Run() { getUpdateInfo(); }

void checkUpdate::getUpdateInfo()
{
    get(options_.versionPage, [this](const QString& answer) { versionAnswered(answer); });
}

void checkUpdate::versionAnswered(const QString& answer)
{
    if (answer.isEmpty()) {
        publish(language::gl(QStringLiteral("Check for update failed.")));
        return;
    }
    internet::setRetrievedVersion(internet::publishedDigits(answer));
    const double running = textnumbers::plainReading(options_.runningPlain);
    const double published = textnumbers::plainReading(internet::retrievedVersion());
    if (published > running) {
        publish(internet::withLineBreaks(internet::newVersionText(answer, options_.runningDotted)));
        return;
    }
    get(options_.newsPage, [this](const QString& news) { newsAnswered(news); });
}

void checkUpdate::newsAnswered(const QString& news)
{
    const QString built = mysystem::cShortDate(QDateTime(options_.builtOn, QTime(0, 0)));
    publish(internet::withLineBreaks(internet::latestVersionText(built, news)));
}

void checkUpdate::publish(const QString& text)
{
    setParent(nullptr);  // done: the next start may run a new check
    Q_EMIT finished(text);
    deleteLater();
}

void checkUpdate::get(const QUrl& url, std::function<void(const QString&)> done)
{
    QNetworkRequest request(url);
    QNetworkReply* reply = manager_->get(request);
    // A whole-request limit: the transfer time-out alone restarts on every byte.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(options_.timeout);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        const QString body = internet::noAnswer(reply->error()) ? QString() : QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        done(body);
    });
}
