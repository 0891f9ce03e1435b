#include "data/errorlog.h"

#include "data/publicvar.h"
#include "base/version.h"
#include "base/language.h"
#include "base/mysystem_dates.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <QUrl>

namespace Error {

QString logFilePath()
{
    if (publicVar.VelmoranFolder.isEmpty()) return {};
    return QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("log.txt"));
}

void clearLog()
{
    const QString path = logFilePath();
    if (path.isEmpty()) return;
    const QDateTime now = QDateTime::currentDateTime();
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::Append)) return;
    const QString version = QStringLiteral("%1.%2.%3").arg(App::majorVersion).arg(App::minorVersion).arg(App::patchVersion);
    const QString header = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char(' ') + version
                           + QLatin1Char('\n') + language::gl(QStringLiteral("Program start")) + QStringLiteral(" - ")
                           + mysystem::cShortDate(now) + QLatin1Char(' ')
                           + QLocale().toString(now.time(), QLocale::ShortFormat) + QLatin1Char('\n');
    file.write(header.toLocal8Bit());
}

void writeErrorLog(const QString& source, const QString& message, bool show)
{
    const QString path = logFilePath();
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::Append)) return;
    const QString entry = (source.isEmpty() ? QString() : source + QStringLiteral(": ")) + message + QLatin1Char('\n');
    QStringEncoder encode(publicVar.languageEncoding.value_or(QStringConverter::Utf8));
    const QByteArray bytes = encode(entry);
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (written && show) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace Error
