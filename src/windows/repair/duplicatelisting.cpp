#include "windows/repair/duplicatelisting.h"

#include "windows/records/recordevents.h"

#include <QStringList>

namespace duplicateListing {

void showInSearchList(const QStringList& ids, const QStringList& names)
{
    Q_EMIT RecordEvents::instance().animalsListed(ids, names);
}

} // namespace duplicateListing
