#include "windows/calendar/calendarpage.h"

#include "base/atomicfile.h"
#include "base/desktop.h"
#include "data/db/errorlog.h"

#include <QFile>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>

namespace calendarPage {

void LocalRequestsOnly::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QString scheme = info.requestUrl().scheme();
    if (scheme != QLatin1String("file") && scheme != QLatin1String("data") && scheme != QLatin1String("qrc"))
        info.block(true);
}

bool putInPlace(const QString& finished, const QString& target)
{
    const atomicFile::WriteResult moved = atomicFile::renameFile(finished, target);
    if (!moved) Error::writeErrorLog(QStringLiteral("frmCalendar.btnPdf"), moved.error);
    return moved.ok;
}

bool holdsText(const QString& path)
{
    QFile file(path);
    // Fonts stand in the file's object dictionaries, which are not compressed.
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("/Font");
}

void showPdf(const QString& path)
{
    (void)desktop::showWrittenFile(path); // says where the file is when no viewer takes it
}

} // namespace calendarPage
