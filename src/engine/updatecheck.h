#pragma once
// The update check: compares the running version with the one the maker
// publishes and hands a text for the open page to whoever started it.
// Also opens the online help document.

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace internet {

// The published version as digits, from the last non-empty answer of the
// version page; empty until one arrives. The support request sets it too.
QString retrievedVersion();
void setRetrievedVersion(const QString& digits);

// The date this program was built.
QDate buildDate();

// The texts of one check, free of any network so they can be checked alone.
// The published version's digits: first eight characters, points removed, trimmed.
QString publishedDigits(const QString& answer);
// The text for a newer published version (before the line breaks are converted).
QString newVersionText(const QString& answer, const QString& runningDotted);
// The text for an installed version that is the latest (before conversion).
QString latestVersionText(const QString& buildDateText, const QString& news);
// Every line ending and every "$$" becomes the platform's line ending.
QString withLineBreaks(const QString& text);

// Hands a web address to the desktop's browser; false when it could not.
using UrlOpener = std::function<bool(const QUrl&)>;
// Opens the online help document with the opener the window gives
// (desktop::openAddress, which tells the user the address when the desktop
// cannot open it).
void showHelp(const UrlOpener& open);

} // namespace internet

// One update check. Runs asynchronously on the GUI thread's event loop (the
// requests never block it), publishes its text once, complete (finished()),
// and then deletes itself. Callers keep no reference beyond connecting to
// finished(): checkUpdate::start(), which runs one check at a time.
class checkUpdate : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl versionPage;
        QUrl newsPage;
        std::chrono::milliseconds timeout{5000};
        QString runningPlain;   // "100909"
        QString runningDotted;  // "10.09.09 (beta)"
        QDate builtOn;
    };
    // The program's own: addresses from the settings, 5 s, the running version.
    static Options programOptions();

    explicit checkUpdate(Options options = programOptions(), QObject* parent = nullptr);

    // Creates a check owned by the application and runs it, unless a check
    // started here is still running; null then. The check returned publishes
    // its text through finished(), never before the caller has returned to
    // the event loop.
    static checkUpdate* start();
    static checkUpdate* start(Options options);

    // Starts the check and returns at once; finished() comes from the event loop.
    void Run();

Q_SIGNALS:
    // The check's text for the open page, once complete: the newer version,
    // the latest version's news, or the failure.
    void finished(const QString& text);

private:
    void getUpdateInfo();
    void versionAnswered(const QString& answer);
    void newsAnswered(const QString& news);
    void publish(const QString& text);
    // GET with the time-out; the body as text, empty when the request failed.
    void get(const QUrl& url, std::function<void(const QString&)> done);

    Options options_;
    QNetworkAccessManager* manager_ = nullptr;
};
