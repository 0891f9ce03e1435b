#pragma once
// The support request: the message prefilled with the installation's facts,
// the form the maker's support page receives, and its asynchronous post.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace supportRequest {

// The message as the window opens: the platform, version and country lines,
// a dotted row and the (translated) prompt, each line ended.
QString prefilledMessage(const QString& osName, const QString& version, const QString& country,
                         const QString& prompt);

// An address is taken when it holds an "@" anywhere; nothing else is checked.
bool addressAccepted(const QString& address);

// The message without the first occurrence of the prompt, in any letter case.
QString messageBody(const QString& message, const QString& prompt);

// What the support form receives, as typed.
struct Form {
    QString recipient;  // "display name <address>"
    QString address;    // the user's
    QString subject;
    QString message;
    QString prompt;     // removed once from the message
};

// The form's fields to, title, email, body and action, in that order, as
// application/x-www-form-urlencoded text. Names and values are fully
// percent-encoded: a bare "+" would reach the form as a blank.
QByteArray encodedForm(const Form& form);

} // namespace supportRequest

// One post of the support form. Runs on the event loop (nothing waits for it),
// reports once whether the form took the message and deletes itself. It is
// the application's child while it runs, so it ends even when the window that
// started it has gone.
class supportPost : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl form;
        std::chrono::milliseconds timeout{5000};  // for the whole request
    };
    // The program's own: the support form address setting, 5 s.
    static Options programOptions();

    // Starts a post of `body` and returns it; connect to finished() at once.
    static supportPost* start(const QByteArray& body, const Options& options);

Q_SIGNALS:
    // True only when the form answered with an HTTP 2xx status.
    void finished(bool sent);

private:
    supportPost(const QByteArray& body, const Options& options);
    void answered(QNetworkReply* reply);

    QNetworkAccessManager* manager_ = nullptr;
};
