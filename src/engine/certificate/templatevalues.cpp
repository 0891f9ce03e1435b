#include "engine/certificate/templatevalues.h"

#include <QLatin1Char>

#include <limits>

namespace certificate {

qint64 TemplateValues::leadingNumber(const QString& text)
{
    // Digits at the start; a fraction after them is cut off.
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10) break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

qint64 TemplateValues::pictureSize() const
{
    if (picsize.contains(QLatin1Char('-'))) return leadingNumber(picsize.section(QLatin1Char('-'), 0, 0));
    return leadingNumber(picsize);
}

qint64 TemplateValues::generationPictureSize() const
{
    if (picsize.contains(QLatin1Char('-'))) return leadingNumber(picsize.section(QLatin1Char('-'), 1, 1));
    return leadingNumber(genPicSize);
}

} // namespace certificate
