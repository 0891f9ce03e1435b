#include "app/programsettings.h"

#include "app/publicvar.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace programSettings {
namespace {

const char* const keyName = "database/key";
const QByteArray defaultKey = QByteArrayLiteral("mulbertona");

QString settingsFile()
{
    return publicVar.appDataFolder.isEmpty()
               ? QString()
               : QDir(publicVar.appDataFolder).filePath(QStringLiteral("ostrevane.ini"));
}

} // namespace

QByteArray databaseKey()
{
    const QString file = settingsFile();
    if (file.isEmpty()) return defaultKey;
    const QSettings settings(file, QSettings::IniFormat);
    const QByteArray key = settings.value(QLatin1String(keyName)).toByteArray();
    return key.isEmpty() ? defaultKey : key;
}

void setDatabaseKey(const QByteArray& key)
{
    const QString file = settingsFile();
    if (file.isEmpty()) return;
    QSettings settings(file, QSettings::IniFormat);
    if (key.isEmpty() || key == defaultKey) {
        settings.remove(QLatin1String(keyName));
    } else {
        settings.setValue(QLatin1String(keyName), key);
    }
    settings.sync();
    // The key opens every database file: only the user may read it.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace programSettings
