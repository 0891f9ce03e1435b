#include "base/graphics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <tuple>
#include <cmath>
#include <vector>

namespace {

constexpr double pointsPerInch = 72.0;
// The ink of a full stop is about a ninth of its text size.
constexpr double fullStopInk = 0.11;

// The segment from its smaller end, so a segment and its reverse are alike.
QLineF oneWay(const QLineF& segment)
{
    const bool reversed = std::tuple(segment.x2(), segment.y2()) < std::tuple(segment.x1(), segment.y1());
    return reversed ? QLineF(segment.p2(), segment.p1()) : segment;
}

} // namespace

double laidOutHeight(const QFontMetricsF& metrics, const QString& text, double wrapWidth)
{
    const QString lines = textLines(text).join(QLatin1Char('\n'));
    const double width = wrapWidth > 0 ? wrapWidth : 1e9;
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, lines).height();
}

QStringList textLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'));
}

void Graphics::drawText(const QString& text, double x, double y)
{
    const QStringList lines = textLines(text);
    const double step = lines.size() > 1 ? lineSpacing() : 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!lines.at(i).isEmpty()) drawString(lines.at(i), x, y + static_cast<double>(i) * step);
}

double Graphics::textWidth(const QString& text) const
{
    double widest = 0;
    for (const QString& line : textLines(text)) widest = std::max(widest, line.isEmpty() ? 0.0 : stringWidth(line));
    return widest;
}

double markDiameter(double textSize)
{
    return std::max(0.0, textSize) * fullStopInk;
}

PainterGraphics::PainterGraphics(QPainter& painter, std::optional<QSizeF> sizeInPoints)
    : painter_(painter), family_(painter.font().family())
{
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiX() : 0;
    scale_ = dpi > 0 ? dpi / pointsPerInch : 1.0;
    size_ = sizeInPoints.value_or(device ? QSizeF(device->width() / scale_, device->height() / scale_) : QSizeF());
}

bool PainterGraphics::raster() const
{
    const QPaintEngine* engine = painter_.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

void PainterGraphics::usePen(bool antialiased)
{
    const double width = penWidth() * scale_;
    const bool thin = raster() && width < hairline;
    QPen pen(foreColor(), thin ? 0.0 : width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(thin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.setRenderHint(QPainter::Antialiasing, antialiased && !thin);
}

QFont PainterGraphics::font() const
{
    QFont font(fontName().isEmpty() ? family_ : fontName());
    font.setPointSizeF(std::max(0.1, textSize()));
    font.setBold(bold());
    font.setItalic(italic());
    font.setUnderline(underline());
    return font;
}

void PainterGraphics::useFont()
{
    const QFont wanted = font();
    if (painter_.font() != wanted) painter_.setFont(wanted);
    painter_.setPen(foreColor());
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void PainterGraphics::drawRect(double x, double y, double width, double height)
{
    const double inset = penWidth() / 2;
    painter_.setPen(QPen(foreColor(), penWidth() * scale_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.drawRect(QRectF(onDevice(x + inset, y + inset),
                             onDevice(x + width - inset, y + height - inset)));
}

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    usePen(false);
    painter_.drawLine(onDevice(x1, y1), onDevice(x2, y2));
}

void PainterGraphics::drawPolylines(const QList<QPolygonF>& polylines)
{
    usePen(true);
    if (painter_.pen().isCosmetic()) {
        // Hairlines go to the device in one batch of segments. An opaque
        // segment drawn again over itself changes no pixel: a herd's many
        // alike records are drawn once.
        std::vector<QLineF> segments;
        for (const QPolygonF& line : polylines)
            for (qsizetype i = 1; i < line.size(); ++i)
                segments.push_back(oneWay(QLineF(onDevice(line.at(i - 1)), onDevice(line.at(i)))));
        if (foreColor().alpha() == 255) {
            const auto key = [](const QLineF& l) { return std::tuple(l.x1(), l.y1(), l.x2(), l.y2()); };
            std::sort(segments.begin(), segments.end(),
                      [&](const QLineF& a, const QLineF& b) { return key(a) < key(b); });
            segments.erase(std::unique(segments.begin(), segments.end()), segments.end());
        }
        painter_.drawLines(segments.data(), static_cast<int>(segments.size()));
        return;
    }
    QPolygonF onPage;
    for (const QPolygonF& line : polylines) {
        if (line.size() < 2) continue;
        onPage.resize(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) onPage[i] = onDevice(line.at(i));
        painter_.drawPolyline(onPage);
    }
}

void PainterGraphics::drawString(const QString& text, double x, double y)
{
    useFont();
    painter_.drawText(onDevice(x, y), text);
}

const QPixmap& PainterGraphics::dot()
{
    const double diameter = markDiameter(textSize()) * scale_;
    if (!dot_.isNull() && dotColour_ == foreColor() && dotDiameter_ == diameter) return dot_;
    const int side = static_cast<int>(std::ceil(diameter)) + 2;
    dot_ = QPixmap(side, side);
    dot_.fill(Qt::transparent);
    QPainter painter(&dot_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(foreColor());
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), diameter / 2, diameter / 2);
    dotColour_ = foreColor();
    dotDiameter_ = diameter;
    return dot_;
}

void PainterGraphics::drawMarks(const QPolygonF& centres)
{
    if (centres.isEmpty()) return;
    // Pixmaps belong to the GUI thread; elsewhere, and on vector devices
    // (paper, PDF), each mark is a round dot of its own.
    const bool guiThread = QCoreApplication::instance()
                           && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (raster() && guiThread) {
        const QPixmap& picture = dot();
        const QRectF source(0, 0, picture.width(), picture.height());
        std::vector<QPainter::PixmapFragment> fragments;
        fragments.reserve(static_cast<size_t>(centres.size()));
        for (const QPointF& centre : centres)
            fragments.push_back(QPainter::PixmapFragment::create(onDevice(centre), source));
        painter_.drawPixmapFragments(fragments.data(), static_cast<int>(fragments.size()), picture);
        return;
    }
    const double radius = markDiameter(textSize()) * scale_ / 2;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(foreColor());
    painter_.setRenderHint(QPainter::Antialiasing, true);
    for (const QPointF& centre : centres) painter_.drawEllipse(onDevice(centre), radius, radius);
    painter_.setBrush(Qt::NoBrush);
}

QFontMetricsF PainterGraphics::metrics() const
{
    QPaintDevice* device = painter_.device();
    return device ? QFontMetricsF(font(), device) : QFontMetricsF(font());
}

double PainterGraphics::stringWidth(const QString& text) const
{
    return metrics().horizontalAdvance(text) / scale_;
}

void PainterGraphics::fillRect(double x, double y, double width, double height)
{
    if (width <= 0 || height <= 0) return;
    painter_.fillRect(QRectF(onDevice(x, y), onDevice(x + width, y + height)), foreColor());
}

void PainterGraphics::drawPicture(const QImage& picture, const QRectF& target, const QRectF& source, double opacity)
{
    if (picture.isNull() || target.width() <= 0 || target.height() <= 0 || opacity <= 0) return;
    const QRectF from = source.isEmpty() ? QRectF(picture.rect()) : source;
    const double previous = painter_.opacity();
    painter_.setOpacity(std::min(1.0, opacity) * previous);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRectF(onDevice(target.topLeft()), onDevice(target.bottomRight())), picture, from);
    painter_.setOpacity(previous);
}

double PainterGraphics::lineSpacing() const
{
    return metrics().lineSpacing() / scale_;
}

double PainterGraphics::textHeight(const QString& text, double wrapWidth) const
{
    return laidOutHeight(metrics(), text, wrapWidth * scale_) / scale_;
}

double PainterGraphics::ascent() const
{
    return metrics().ascent() / scale_;
}
