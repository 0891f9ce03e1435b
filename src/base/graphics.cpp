#include "base/graphics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace {

constexpr double pointsPerInch = 72.0;
// The ink of a full stop is about a ninth of its text size.
constexpr double fullStopInk = 0.11;

// A hairline's segment in points, from its smaller end, so a segment and its
// reverse are alike.
struct Segment {
    QPointF from;
    QPointF to;

    static Segment between(const QPointF& a, const QPointF& b)
    {
        return std::tuple(b.x(), b.y()) < std::tuple(a.x(), a.y()) ? Segment{b, a} : Segment{a, b};
    }
    // Its ends' exact bits: only segments alike to the last bit share them.
    std::array<quint64, 4> bits() const
    {
        return {std::bit_cast<quint64>(from.x()), std::bit_cast<quint64>(from.y()), std::bit_cast<quint64>(to.x()),
                std::bit_cast<quint64>(to.y())};
    }
};

// Whether the segment from a to b lies wholly beyond one side of the area.
bool outside(const QPointF& a, const QPointF& b, const QRectF& area)
{
    return (a.x() < area.left() && b.x() < area.left()) || (a.x() > area.right() && b.x() > area.right())
           || (a.y() < area.top() && b.y() < area.top()) || (a.y() > area.bottom() && b.y() > area.bottom());
}

// A hash of a segment's bits. Whole numbers differ in their high bits only:
// each word is mixed down (the finaliser of splitmix64), so the table's low
// bits differ too.
size_t hashOf(const std::array<quint64, 4>& bits)
{
    const auto mix = [](quint64 x) {
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        return x ^ (x >> 31);
    };
    quint64 h = 0;
    for (const quint64 word : bits) h = mix(h ^ word);
    return static_cast<size_t>(h);
}

// The distinct segments of a drawing in the order first met, found through
// a hash table of indices that grows with them: a herd's many alike records
// cost neither a sort nor memory of their own.
class DistinctSegments {
public:
    void add(const Segment& segment)
    {
        if (2 * (segments_.size() + 1) > slots_.size()) grow();
        const size_t slot = slotOf(segment.bits());
        if (slots_[slot] != free) return;
        slots_[slot] = static_cast<quint32>(segments_.size());
        segments_.push_back(segment);
    }
    const std::vector<Segment>& segments() const { return segments_; }

private:
    static constexpr quint32 free = std::numeric_limits<quint32>::max();

    // The slot of a segment with these bits, or the free slot it would take.
    size_t slotOf(const std::array<quint64, 4>& bits) const
    {
        const size_t mask = slots_.size() - 1;
        size_t slot = hashOf(bits) & mask;
        while (slots_[slot] != free && segments_[slots_[slot]].bits() != bits) slot = (slot + 1) & mask;
        return slot;
    }
    void grow()
    {
        slots_.assign(std::max<size_t>(64, 2 * slots_.size()), free);
        for (size_t i = 0; i < segments_.size(); ++i) slots_[slotOf(segments_[i].bits())] = static_cast<quint32>(i);
    }

    std::vector<quint32> slots_;
    std::vector<Segment> segments_;
};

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
        drawHairlines(polylines);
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

// Hairlines go to the device in one batch of segments. An opaque hairline
// changes no pixel where it is drawn again over itself or where the device
// does not reach: a herd's many alike records, and those out of sight, are
// left out.
void PainterGraphics::drawHairlines(const QList<QPolygonF>& polylines)
{
    std::vector<QLineF> onScreen;
    const auto place = [&](const Segment& segment) {
        onScreen.emplace_back(onDevice(segment.from), onDevice(segment.to));
    };
    if (foreColor().alpha() == 255) {
        const std::optional<QRectF> area = inSight();
        DistinctSegments distinct;
        for (const QPolygonF& line : polylines) {
            for (qsizetype i = 1; i < line.size(); ++i)
                if (!area || !outside(line.at(i - 1), line.at(i), *area))
                    distinct.add(Segment::between(line.at(i - 1), line.at(i)));
        }
        onScreen.reserve(distinct.segments().size());
        for (const Segment& segment : distinct.segments()) place(segment);
    } else {
        for (const QPolygonF& line : polylines)
            for (qsizetype i = 1; i < line.size(); ++i) place(Segment::between(line.at(i - 1), line.at(i)));
    }
    painter_.drawLines(onScreen.data(), static_cast<int>(onScreen.size()));
}

std::optional<QRectF> PainterGraphics::inSight() const
{
    const QPaintDevice* device = painter_.device();
    const QTransform toDevice = painter_.combinedTransform();
    if (!device || toDevice.type() > QTransform::TxScale || !toDevice.isInvertible()) return std::nullopt;
    // A widget measures in its own pixels, a picture in device pixels, which
    // are as many or more: the area of either holds all the device shows.
    const QRectF reach = toDevice.inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    const double margin = sightMargin / std::min(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
    const QRectF wide = reach.adjusted(-margin, -margin, margin, margin);
    return QRectF(wide.topLeft() / scale_, wide.bottomRight() / scale_);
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
