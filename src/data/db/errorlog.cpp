#include "data/db/errorlog.h"

#include "base/basevar.h"
#include "base/version.h"
#include "base/language.h"
#include "base/mysystem_dates.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>

namespace Error {

QString logFilePath()
{
    if (baseVar().VelmoranFolder.isEmpty()) return {};
    return QDir(baseVar().VelmoranFolder).filePath(QStringLiteral("log.txt"));
}

void clearLog()
{
    const QString path = logFilePath();
    if (path.isEmpty()) return;
    const QDateTime now = QDateTime::currentDateTime();
    // A log that stays (the folder refuses the removal) is emptied instead:
    // appending to it would keep the last run's entries under the new header.
    const bool removed = QFile::remove(path) || !QFileInfo::exists(path);
    QFile file(path);
    const QIODevice::OpenMode mode = removed ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file.open(mode)) {
        qWarning().noquote() << "The error log could not be begun afresh:" << path << file.errorString();
        return;
    }
    const QString version = QStringLiteral("%1.%2.%3").arg(App::majorVersion).arg(App::minorVersion).arg(App::patchVersion);
    const QString header = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char(' ') + version
                           + QLatin1Char('\n') + language::gl(QStringLiteral("Program start")) + QStringLiteral(" - ")
                           + mysystem::cShortDate(now) + QLatin1Char(' ')
                           + QLocale().toString(now.time(), QLocale::ShortFormat) + QLatin1Char('\n');
    const QByteArray bytes = header.toLocal8Bit();
    if (file.write(bytes) != bytes.size())
        qWarning().noquote() << "The error log's header could not be written:" << path << file.errorString();
}

LogTarget logTarget() { return {logFilePath(), baseVar().languageEncoding.value_or(QStringConverter::Utf8)}; }

namespace {

QByteArray entryBytes(QStringConverter::Encoding encoding, const QString& source, const QString& message)
{
    const QString entry = (source.isEmpty() ? QString() : source + QStringLiteral(": ")) + message + QLatin1Char('\n');
    QStringEncoder encode(encoding);
    return encode(entry);
}

// One opening of the log for all of `messages`.
bool appendEntries(const LogTarget& target, const QString& source, const QStringList& messages)
{
    if (messages.isEmpty()) return true;
    if (target.path.isEmpty()) return false;
    QFile file(target.path);
    if (!file.open(QIODevice::Append)) return false;
    QByteArray bytes;
    for (const QString& message : messages) bytes += entryBytes(target.encoding, source, message);
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written;
}

} // namespace

bool writeErrorLog(const LogTarget& target, const QString& source, const QString& message)
{
    return appendEntries(target, source, QStringList{message});
}

bool writeErrorLog(const QString& source, const QString& message)
{
    return appendEntries(logTarget(), source, QStringList{message});
}

bool writeErrorLogLines(const QString& source, const QStringList& messages)
{
    return appendEntries(logTarget(), source, messages);
}

} // namespace Error
