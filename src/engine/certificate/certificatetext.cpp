#include "engine/certificate/certificatetext.h"

#include "base/graphics.h"

namespace certificate {

double getStringWidth(const Graphics& g, const QString& text)
{
    return text.isEmpty() ? 0 : g.textWidth(text);
}

double getStringHeight(const Graphics&, const QString&, bool)
{
    return 0;
}

QString TrimLeadingLineEndings(const QString& text)
{
    return text;
}

QString getFieldsBeforeName(const QString&)
{
    return {};
}

QString getFieldsafterName(const QString&)
{
    return {};
}

bool checkOtherFieldsInName(const QString&)
{
    return false;
}

QImage makePrintTitleName(const QString&, const QString&, const TitleNameColours&, int, QImage picture)
{
    return picture;
}

} // namespace certificate
