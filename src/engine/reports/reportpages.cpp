#include "engine/reports/reportpages.h"
#include "data/pictures/picturestore.h"

#include "data/db/user.h"

namespace pdfs {

QColor pageColour(const QString& sex)
{
    return sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0 ? QColor(63, 101, 139) : QColor(176, 89, 171);
}

bool photosStored(const User& user)
{
    return pictureStore::inDatabase(user);
}

ReportPages::ReportPages(pdf::Document& document) : document_(document), text_(document) {}

bool ReportPages::append()
{
    if (!firstPageUsed_) {
        // The document begins with a page: the first section takes it.
        firstPageUsed_ = true;
        if (document_.orientation() != pdf::Orientation::Landscape && !document_.newPage(pdf::Orientation::Landscape))
            return false;
    } else if (!document_.newPage(pdf::Orientation::Landscape)) {
        return false;
    }
    text_.pageBegun();
    return true;
}

} // namespace pdfs
