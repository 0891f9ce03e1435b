#include "base/lostfilesearch.h"

#include "base/language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#include <dirent.h>

namespace {

// errno of opening the folder for reading, 0 when it can be read.
int folderOpenError(const QString& folder)
{
    if (folder.isEmpty()) return ENOENT;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return errno != 0 ? errno : EIO;
    ::closedir(dir);
    return 0;
}

} // namespace

LostFileSearch::LostFileSearch(QObject* parent) : QObject(parent) {}

bool LostFileSearch::start(const QString& rootFolder, const QString& pattern, int timeoutMs)
{
    if (isRunning()) return false;
    // Each run has its own token: a stop of an earlier run never ends this one.
    stopRequested_ = false;
    const QDeadlineTimer deadline(timeoutMs);
    run_ = background::run<Result>(
        this,
        [rootFolder, pattern, deadline](const std::atomic<bool>& stop, const background::Report&) {
            return walk(rootFolder, pattern, stop, deadline);
        },
        {}, [this](background::Outcome<Result> outcome) { deliver(std::move(outcome)); });
    return true;
}

void LostFileSearch::stop()
{
    if (!isRunning()) return;
    stopRequested_ = true;
    run_.stop();
}

// Running until the result is delivered: a walk that is done but not yet
// reported can still be stopped, and a new one cannot start.
bool LostFileSearch::isRunning() const { return run_.isRunning(); }

void LostFileSearch::deliver(background::Outcome<Result> outcome)
{
    Result result;
    // A stopped walk's result says so itself, with what it found until then.
    if (outcome.failed()) result.errorCode = EIO;  // the walk itself failed
    else result = std::move(*outcome.evenIfStopped());
    // A stop asked for while the walk was already done still counts as a stop.
    result.stopped = result.stopped || stopRequested_;
    Q_EMIT finished(result);
}

LostFileSearch::Result LostFileSearch::walk(const QString& rootFolder, const QString& pattern,
                                            const std::atomic<bool>& stopToken, QDeadlineTimer deadline)
{
    Result result;
    result.errorCode = folderOpenError(rootFolder);
    if (result.errorCode != 0) return result;

    const QRegularExpression match = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);

    // Folders are listed too so that the stop token is looked at between any
    // two entries, not only between two matches.
    QDirIterator it(rootFolder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (stopToken.load()) {
            result.stopped = true;
            break;
        }
        if (deadline.hasExpired()) {
            result.stopped = true;
            result.timedOut = true;
            break;
        }
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isFile()) continue;
        if (!match.match(info.fileName()).hasMatch()) continue;
        result.files.append({info.absoluteFilePath(), info.lastModified(), info.size()});
    }

    std::sort(result.files.begin(), result.files.end(), [](const FoundFile& a, const FoundFile& b) {
        return a.path.compare(b.path, Qt::CaseInsensitive) < 0;
    });
    return result;
}

QString LostFileSearch::describe(const FoundFile& file)
{
    const QLocale locale;
    return QDir::toNativeSeparators(file.path) + QLatin1Char('\t')
           + locale.toString(file.lastModified, QLocale::ShortFormat) + QLatin1Char('\t')
           + locale.toString(file.size) + QLatin1Char(' ') + language::gl(QStringLiteral("bytes"));
}
