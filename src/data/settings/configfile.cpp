#include "data/settings/configfile.h"

#include "base/atomicfile.h"

#include "base/mysystem_numbers.h"
#include "base/textnumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <cmath>

namespace configFile {
namespace {

// A number line: the number at the start, fraction dropped; 0 for none.
qint64 numberLine(const QString& line)
{
    const double value = textnumbers::plainReading(line);
    if (!std::isfinite(value)) return 0;
    constexpr double limit = 9.0e18;
    if (value >= limit) return static_cast<qint64>(limit);
    if (value <= -limit) return static_cast<qint64>(-limit);
    return static_cast<qint64>(std::trunc(value));
}

bool switchLine(const QString& line)
{
    return mysystem::CBool(QVariant(line));
}

QString trueFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QString path(const QString& appDataFolder)
{
    return appDataFolder.isEmpty() ? QString() : QDir(appDataFolder).filePath(QStringLiteral("config"));
}

std::optional<Values> read(const QString& file, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return std::nullopt;
    }
    QStringDecoder decode(QStringConverter::Utf8);
    const QString text = decode(in.readAll());
    // Line ends of any platform are accepted.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
    const auto line = [&lines](int number) {
        return number <= lines.size() ? lines.at(number - 1) : QString();
    };

    Values v;
    v.top = numberLine(line(1));
    v.left = numberLine(line(2));
    v.height = numberLine(line(3));
    v.width = numberLine(line(4));
    v.fontSize = numberLine(line(5));
    v.dataFolder = line(6);
    v.checkForUpdates = switchLine(line(7));
    v.fullScreen = switchLine(line(8));
    v.calendarAtStart = switchLine(line(9));
    v.maximized = switchLine(line(10));
    return v;
}

QByteArray format(const Values& values)
{
    const QStringList lines = {
        QString::number(values.top),
        QString::number(values.left),
        QString::number(values.height),
        QString::number(values.width),
        QString::number(values.fontSize),
        QDir::toNativeSeparators(values.dataFolder),
        trueFalse(values.checkForUpdates),
        trueFalse(values.fullScreen),
        trueFalse(values.calendarAtStart),
        trueFalse(values.maximized),
    };
    QByteArray bytes;
    for (const QString& l : lines) {
        bytes += l.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

bool write(const QString& file, const Values& values)
{
    if (file.isEmpty()) return false;
    // The old file stays whole unless the new one is written completely.
    return static_cast<bool>(atomicFile::writeFile(file, format(values)));
}

bool writeDataFolder(const QString& file, const QString& folder)
{
    if (file.isEmpty()) return false;
    if (!QFileInfo::exists(file)) return true;
    std::optional<Values> values = read(file);
    if (!values) return false;
    values->dataFolder = folder;
    return write(file, *values);
}

} // namespace configFile
