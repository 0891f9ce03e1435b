#pragma once
// The program's one drawing surface: charts, certificates and report pages
// draw on it the same way on the screen, on paper, into PDF and into
// pictures. Every measure is in points (72 to the inch) on every device, so
// a text of size 10 is 10 points tall in the window, on the page and in the
// PDF. The origin is the top left corner; y grows downwards.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QPixmap>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <optional>

class QFontMetricsF;
class QPainter;

class Graphics {
public:
    virtual ~Graphics() = default;

    // The surface's size in points.
    virtual double width() const = 0;
    virtual double height() const = 0;

    // The colour of everything drawn from now on.
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& colour) { foreColor_ = colour; }
    // The thickness of lines and outlines, in points.
    double penWidth() const { return penWidth_; }
    void setPenWidth(double width) { penWidth_ = width; }
    // The size of text and marks, in points.
    double textSize() const { return textSize_; }
    void setTextSize(double size) { textSize_ = size; }
    // The font family of text; empty: the surface's own default family.
    const QString& fontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    bool italic() const { return italic_; }
    void setItalic(bool italic) { italic_ = italic; }
    bool underline() const { return underline_; }
    void setUnderline(bool underline) { underline_ = underline; }
    // Colour, font and style stay set until changed: a step that sets none
    // draws with what the step before it left.

    // The outline of the rectangle; the pen lies inside it, so a border of
    // the whole surface shows its full width.
    virtual void drawRect(double x, double y, double width, double height) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Each polyline: joined lines through its points in order (nothing for
    // fewer than two); no line joins one polyline to the next.
    virtual void drawPolylines(const QList<QPolygonF>& polylines) = 0;
    void drawPolyline(const QPolygonF& points) { drawPolylines({points}); }
    // One line of text whose baseline starts at (x, y).
    virtual void drawString(const QString& text, double x, double y) = 0;
    // A full stop of the text size sitting on each point: a round dot
    // centred on it.
    virtual void drawMarks(const QPolygonF& centres) = 0;
    // The width of the text at the text size, measured on the device drawn on.
    virtual double stringWidth(const QString& text) const = 0;

    // The rectangle filled with the colour.
    virtual void fillRect(double x, double y, double width, double height) = 0;
    // The part `source` of the picture (in its pixels; an empty rectangle
    // for the whole picture) scaled into the rectangle `target`, its
    // proportions not kept, at an opacity from 0 (invisible) to 1.
    virtual void drawPicture(const QImage& picture, const QRectF& target, const QRectF& source = QRectF(),
                             double opacity = 1.0) = 0;
    // The distance from one baseline to the next in the current font.
    virtual double lineSpacing() const = 0;
    // The height of the text laid out in the current font, broken into lines
    // at its line ends and, where wider than `wrapWidth`, between words
    // (0: no width limit).
    virtual double textHeight(const QString& text, double wrapWidth) const = 0;
    // The distance from the top of a line to its baseline in the current
    // font: a text whose line begins at y stands on the baseline y + ascent.
    virtual double ascent() const = 0;

    // A text that may hold line ends (CR LF, CR or LF): its first line on the
    // baseline at (x, y), each further line one line spacing lower. Empty
    // lines draw nothing but take their place.
    void drawText(const QString& text, double x, double y);
    // The width of the widest line of such a text.
    double textWidth(const QString& text) const;

private:
    QColor foreColor_ = Qt::black;
    double penWidth_ = 1;
    double textSize_ = 12;
    QString fontName_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

// A text's lines: CR LF, CR and LF each end one.
QStringList textLines(const QString& text);

// The width of a mark's dot for a text size: the ink of a full stop.
double markDiameter(double textSize);

// The height of a text laid out with these metrics: broken at its line ends
// and, within `wrapWidth` (0: none), between words. In the metrics' units.
double laidOutHeight(const QFontMetricsF& metrics, const QString& text, double wrapWidth);

// Draws with a painter on its device: a widget, a picture, a printer page or
// a PDF page. The painter's current transform places the surface, so a page
// writer can translate to a frame and give the frame's size; without a size
// the surface is the whole device.
class PainterGraphics final : public Graphics {
public:
    explicit PainterGraphics(QPainter& painter, std::optional<QSizeF> sizeInPoints = std::nullopt);

    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }
    void drawRect(double x, double y, double width, double height) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawPolylines(const QList<QPolygonF>& polylines) override;
    void drawString(const QString& text, double x, double y) override;
    void drawMarks(const QPolygonF& centres) override;
    double stringWidth(const QString& text) const override;
    void fillRect(double x, double y, double width, double height) override;
    void drawPicture(const QImage& picture, const QRectF& target, const QRectF& source = QRectF(),
                     double opacity = 1.0) override;
    double lineSpacing() const override;
    double textHeight(const QString& text, double wrapWidth) const override;
    double ascent() const override;

    // Device units per point.
    double scale() const { return scale_; }

private:
    // Lines thinner than this many device pixels are drawn as hairlines on
    // screens and pictures: a herd's comparison lines stay quick to draw.
    static constexpr double hairline = 2.0;

    // Lines nearer than this many device pixels to the device's edge count as
    // in sight.
    static constexpr double sightMargin = 2.0;

    bool raster() const;
    void drawHairlines(const QList<QPolygonF>& polylines);
    // The surface's part, in points, that the device can show, with a margin;
    // none when the painter turns or shears it.
    std::optional<QRectF> inSight() const;
    QFontMetricsF metrics() const;
    void usePen(bool antialiased);
    void useFont();
    QFont font() const;
    QPointF onDevice(double x, double y) const { return QPointF(x * scale_, y * scale_); }
    QPointF onDevice(const QPointF& point) const { return point * scale_; }
    const QPixmap& dot();

    QPainter& painter_;
    double scale_ = 1;
    QSizeF size_;
    QString family_;
    // The dot of the marks, drawn once per colour and size.
    QPixmap dot_;
    QColor dotColour_;
    double dotDiameter_ = 0;
};
