/*
 * Records drawing calls as items, in call order, instead of painting them. Each item copies the
 * colour and the pen or font state in force at that moment, so later state changes leave it alone.
 * Text is measured with real Qt font metrics at a fixed 72 dpi, which keeps the results
 * independent of the screen's resolution.
 */
#include "base/recordinggraphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

RecordingGraphics::RecordingGraphics(double width, double height) : width_(width), height_(height) {}

void RecordingGraphics::drawRect(double x, double y, double width, double height)
{
    items_.push_back({.kind = Kind::Rect, .colour = foreColor(), .size = penWidth(),
                      .rect = QRectF(x, y, width, height)});
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    items_.push_back({.kind = Kind::Line, .colour = foreColor(), .size = penWidth(),
                      .points = QPolygonF({QPointF(x1, y1), QPointF(x2, y2)})});
}

void RecordingGraphics::drawPolylines(const QList<QPolygonF>& polylines)
{
    for (const QPolygonF& line : polylines) {
        // Fewer than two points make no line, so nothing is recorded.
        if (line.size() < 2) continue;
        items_.push_back({.kind = Kind::Polyline, .colour = foreColor(), .size = penWidth(), .points = line});
    }
}

void RecordingGraphics::drawString(const QString& text, double x, double y)
{
    items_.push_back({.kind = Kind::Text, .colour = foreColor(), .size = textSize(), .text = text,
                      .position = QPointF(x, y), .fontName = fontName(), .bold = bold(), .italic = italic()});
}

void RecordingGraphics::drawMarks(const QPolygonF& centres)
{
    // Each mark becomes an item of its own with a single point; its size is the text size, not the
    // pen width.
    for (const QPointF& centre : centres)
        items_.push_back({.kind = Kind::Mark, .colour = foreColor(), .size = textSize(), .points = QPolygonF({centre})});
}

namespace {

// A point is a pixel on a 72-dpi picture.
QFontMetricsF at72(const QFont& font)
{
    // 72 dots an inch are 72 / 0.0254 = 2834.6 dots a metre, rounded to 2835. The one-pixel image
    // only lends its resolution to the metrics.
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setDotsPerMeterX(2835);
    picture.setDotsPerMeterY(2835);
    return QFontMetricsF(font, &picture);
}

} // namespace

QFont RecordingGraphics::font() const
{
    QFont font;
    // With no name set, the family of the application's default font stays.
    if (!fontName().isEmpty()) font.setFamily(fontName());
    // Qt refuses a point size of zero or less, hence the lower bound.
    font.setPointSizeF(std::max(0.1, textSize()));
    font.setBold(bold());
    font.setItalic(italic());
    font.setUnderline(underline());
    return font;
}

double RecordingGraphics::stringWidth(const QString& text) const
{
    return at72(font()).horizontalAdvance(text);
}

void RecordingGraphics::fillRect(double x, double y, double width, double height)
{
    items_.push_back({.kind = Kind::Fill, .colour = foreColor(), .rect = QRectF(x, y, width, height)});
}

void RecordingGraphics::drawPicture(const QImage& picture, const QRectF& target, const QRectF& source, double opacity)
{
    // Only the picture's size and cache key are kept, not its pixels; the key still tells whether
    // two items drew the same picture. An empty source is recorded as the whole picture.
    items_.push_back({.kind = Kind::Picture, .colour = foreColor(), .rect = target, .pictureSize = picture.size(),
                      .source = source.isEmpty() ? QRectF(picture.rect()) : source, .opacity = opacity,
                      .pictureKey = picture.cacheKey()});
}

double RecordingGraphics::lineSpacing() const
{
    return at72(font()).lineSpacing();
}

double RecordingGraphics::textHeight(const QString& text, double wrapWidth) const
{
    return laidOutHeight(at72(font()), text, wrapWidth);
}

double RecordingGraphics::ascent() const
{
    return at72(font()).ascent();
}

// Returns copies in drawing order; drawing more afterwards does not change them.
std::vector<RecordingGraphics::Item> RecordingGraphics::itemsOf(Kind kind) const
{
    std::vector<Item> result;
    for (const Item& item : items_)
        if (item.kind == kind) result.push_back(item);
    return result;
}

QStringList RecordingGraphics::texts() const
{
    QStringList result;
    for (const Item& item : items_)
        if (item.kind == Kind::Text) result << item.text;
    return result;
}

// Gives the first text item that matches exactly, letter case included, or null. The pointer
// refers to the recorded item itself, not to a copy.
const RecordingGraphics::Item* RecordingGraphics::findText(const QString& text) const
{
    for (const Item& item : items_)
        if (item.kind == Kind::Text && item.text == text) return &item;
    return nullptr;
}
