#pragma once
// A drawing surface that draws nothing and keeps a list of what was drawn on
// it, in order, with place, size and colour: what a chart or a page drew can
// be checked item by item. Text is measured as on a 72-dpi picture.

#include "base/graphics.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSize>

#include <vector>

class RecordingGraphics final : public Graphics {
public:
    enum class Kind { Rect, Line, Polyline, Text, Mark, Fill, Picture };

    struct Item {
        Kind kind = Kind::Rect;
        QColor colour{};
        // Rect, Line, Polyline: the pen width; Text, Mark: the text size.
        double size = 0;
        QRectF rect{};        // Rect, Fill, Picture (where it went)
        QPolygonF points{};   // Line (two points), Polyline, Mark (its centre)
        QString text{};       // Text, drawn with its baseline starting at position
        QPointF position{};   // Text
        // Text: the font family (empty: the default), bold and italic.
        QString fontName{};
        bool bold = false;
        bool italic = false;
        // Picture: the picture's size, the part drawn and the opacity.
        QSize pictureSize{};
        QRectF source{};
        double opacity = 1;
        qint64 pictureKey = 0; // QImage::cacheKey of the picture drawn
    };

    RecordingGraphics(double width, double height);

    double width() const override { return width_; }
    double height() const override { return height_; }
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

    const std::vector<Item>& items() const { return items_; }
    // The items of one kind, in drawing order.
    std::vector<Item> itemsOf(Kind kind) const;
    // The texts drawn, in order.
    QStringList texts() const;
    // The first text item with exactly this text; null when there is none.
    const Item* findText(const QString& text) const;

private:
    QFont font() const;

    double width_;
    double height_;
    std::vector<Item> items_;
};
