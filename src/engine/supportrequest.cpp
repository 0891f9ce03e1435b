#include "engine/supportrequest.h"

#include "base/programsettings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

namespace supportRequest {
namespace {

const QString lineEnd = QStringLiteral("\n");

QByteArray field(const char* name, const QString& value)
{
    return QUrl::toPercentEncoding(QString::fromLatin1(name)) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

QString prefilledMessage(const QString& osName, const QString& version, const QString& country,
                         const QString& prompt)
{
    return QStringLiteral("Platform: ") + osName + lineEnd + QStringLiteral("Version: Ostrevane - ") + version
           + lineEnd + QStringLiteral("Country: ") + country + lineEnd + QString(69, QLatin1Char('.')) + lineEnd
           + prompt + lineEnd;
}

bool addressAccepted(const QString& address) { return address.contains(QLatin1Char('@')); }

QString messageBody(const QString& message, const QString& prompt)
{
    if (prompt.isEmpty()) return message;
    const qsizetype at = message.indexOf(prompt, 0, Qt::CaseInsensitive);
    if (at < 0) return message;
    QString body = message;
    return body.remove(at, prompt.size());
}

QByteArray encodedForm(const Form& form)
{
    const QList<QByteArray> fields{
        field("to", form.recipient + QLatin1Char(',') + form.address),
        field("title", form.subject),
        field("email", form.address),
        field("body", messageBody(form.message, form.prompt)),
        field("action", QStringLiteral("submit")),
    };
    return fields.join('&');
}

} // namespace supportRequest

supportPost::Options supportPost::programOptions()
{
    Options options;
    options.form = programSettings::supportFormUrl();
    return options;
}

supportPost* supportPost::start(const QByteArray& body, const Options& options)
{
    return new supportPost(body, options);  // the application's child until it reports
}

supportPost::supportPost(const QByteArray& body, const Options& options)
    : QObject(QCoreApplication::instance()), manager_(new QNetworkAccessManager(this))
{
    QNetworkRequest request(options.form);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = manager_->post(request, body);
    // A whole-request limit: the transfer time-out alone restarts on every byte.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(options.timeout);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
}

void supportPost::answered(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool sent = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    reply->deleteLater();
    deleteLater();
    Q_EMIT finished(sent);
}
