#include "engine/certificate/certificatepictures.h"

namespace certificate {

QImage backgroundPicture(const PrintSettings&, bool, const QString&, const QString&)
{
    return {};
}

QImage backgroundPicture(const PrintSettings&)
{
    return {};
}

QImage overlayPicture(const PrintSettings&)
{
    return {};
}

} // namespace certificate
