// The brackets joining each box to its parents' boxes: four filled
// rectangles in the line styles, a stretched ornament in the picture styles.

#include "base/graphics.h"
#include "engine/certificate/certificatepage.h"
#include "engine/certificate/certificatepictures.h"

namespace certificate::detail {
namespace {

constexpr int bracketCount = 31;
const QColor blue(0, 153, 255);
const QColor pink(255, 144, 144);

// The ornament's width factor by the generation of the bracket's box.
int generationFactor(int bracket)
{
    if (bracket == 0) return 5;
    if (bracket <= 2) return 3;
    if (bracket <= 6) return 2;
    return 1;
}

void drawLines(Page& page, qint64 v, bool bluePink)
{
    Graphics& g = page.g;
    g.setForeColor(Page::colour(page.settings.lineColour));
    const double arm = 2.0 * static_cast<double>(v);
    const double thick = static_cast<double>(v);
    for (int i = 0; i < bracketCount; ++i) {
        const LayoutObject& bracket = page.object(charts::Family::Bracket, i);
        if (!bracket.visible) continue;
        const double left = page.x(bracket);
        const double top = page.y(bracket);
        const double height = static_cast<double>(bracket.place.height) * page.scaleY;
        if (!page.reaches(QRectF(left, top, arm, height + thick + 1))) continue;
        if (bluePink) g.setForeColor(blue);
        g.fillRect(left, top, arm, thick + 1);
        g.fillRect(left, top, thick, height * 0.25);
        if (bluePink) g.setForeColor(pink);
        g.fillRect(left, top + height * 0.75, thick, height * 0.25);
        const double bottom = static_cast<double>(charts::addPixels(bracket.place.top, bracket.place.height)) * page.scaleY;
        g.fillRect(left, bottom - thick, arm, thick + 1);
    }
}

void drawOrnaments(Page& page, qint64 v, const QString& style)
{
    const QImage ornament = bracketPicture(style);
    // A style that names no ornament draws no brackets.
    if (ornament.isNull()) return;
    for (int i = 0; i < bracketCount; ++i) {
        const LayoutObject& bracket = page.object(charts::Family::Bracket, i);
        if (!bracket.visible) continue;
        const int m = generationFactor(i);
        const QRectF target(page.x(bracket) - 3.0 * m, page.y(bracket), 2.0 * static_cast<double>(v) * m,
                            static_cast<double>(bracket.place.height) * page.scaleY);
        if (page.reaches(target)) page.g.drawPicture(ornament, target);
    }
}

} // namespace

void drawBrackets(Page& page)
{
    const qint64 v = printSettings::wholeNumber(page.settings.bracketWidth);
    const QString& style = page.settings.bracketType;
    if (style.contains(QLatin1String("Lines"), Qt::CaseInsensitive))
        drawLines(page, v, style.compare(QLatin1String("Lines (blue and pink)"), Qt::CaseInsensitive) == 0);
    else
        drawOrnaments(page, v, style);
}

} // namespace certificate::detail
