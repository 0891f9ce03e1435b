#include "app/startup.h"

#include "app/publicvar.h"
#include "core/language.h"

#include <QDir>
#include <QStandardPaths>

namespace startup {

void appOpen()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    publicVar.appDataFolder = QDir(appData).filePath(QStringLiteral("Velmoran"));
    QDir().mkpath(publicVar.appDataFolder);
    language::loadLanguageFile();
}

} // namespace startup
