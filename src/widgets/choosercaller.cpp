#include "widgets/choosercaller.h"

#include <QWidget>

QString chooserCallerName(const QWidget* chooser)
{
    const QWidget* host = chooser->window();
    QString windowName = host && host != chooser ? host->objectName() : QString();
    if (windowName.isEmpty() && host && host != chooser) windowName = QLatin1String(host->metaObject()->className());
    return QLatin1Char('_') + windowName + QStringLiteral("._wrapper_") + chooser->objectName();
}
