// The drawing surface measures in points on every device: a picture at any
// resolution, a PDF page; and the recording surface lists what was drawn.

#include "base/graphics.h"
#include "base/recordinggraphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QColor red(255, 0, 0);

// The resolution is stored in dots per metre, and an inch is 0.0254 metres: 72 dpi becomes 72 /
// 0.0254 = 2834.6, rounded to 2835. The fill is needed because a new QImage holds undefined
// pixels, which would make probes and comparisons meaningless.
QImage picture(int dpi, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

TEST(Graphics, SizesAndTextAreInPointsOnEveryDevice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both pictures are 690 x 229 points: at 72 dpi a pixel is a point, at 144 dpi two pixels are,
    // so 1380 / 2 = 690.
    QImage at72 = picture(72, QSize(690, 229));
    QImage at144 = picture(144, QSize(1380, 458));
    QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
    pdf.setResolution(1200);
    // With empty margins the paintable area is the whole page, so the surface can be compared with
    // the full A4 size, turned on its side for landscape.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));

    struct Case {
        const char* device;
        QPaintDevice* target;
        QSizeF points;
    };
    const Case cases[] = {
        {"72-dpi picture", &at72, QSizeF(690, 229)},
        {"144-dpi picture", &at144, QSizeF(690, 229)},
        {"PDF page", &pdf, QPageSize(QPageSize::A4).sizePoints().transposed()},
    };
    // Zero means "not measured yet". The first case fills it in, so the 72-dpi picture has to stay
    // first in the table for the others to be compared with it.
    double widthAt72 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        QPainter painter(c.target);
        PainterGraphics g(painter);
        EXPECT_NEAR(g.width(), c.points.width(), 1);
        EXPECT_NEAR(g.height(), c.points.height(), 1);
        g.setTextSize(10);
        g.drawString(QStringLiteral("Bella"), 10, 20);
        // The text drawn is 10 points tall on this device.
        EXPECT_DOUBLE_EQ(painter.font().pointSizeF(), 10);
        // Metrics made for the target count in its device pixels. Dividing by the scale brings
        // them back to points, which can be compared with the 72-dpi picture, where a pixel is a
        // point.
        const QFontMetricsF metrics(painter.font(), c.target);
        EXPECT_NEAR(metrics.height() / g.scale(), QFontMetricsF(painter.font(), &at72).height(), 0.6);
        // And as wide as on the 72-dpi picture, within the rounding of hinting.
        const double width = g.stringWidth(QStringLiteral("Bella ( Gained 0.75 kilograms in 30 days)"));
        if (widthAt72 == 0) widthAt72 = width;
        EXPECT_NEAR(width, widthAt72, widthAt72 * 0.03);
    }
}

TEST(Graphics, PaintsWhereItSaysOnAPicture)
{
    QImage image = picture(72, QSize(100, 60));
    {
        // The inner scope ends the painter before the image is probed below.
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(red);
        g.setPenWidth(3);
        // The outline of pen width 3 has to lie wholly inside the surface. The probes find red at
        // columns 0 and 2 and at 97 and 99, and white at (3, 3), so no part of the line is cut off
        // at an edge.
        g.drawRect(0, 0, g.width(), g.height());
        g.setPenWidth(1);
        g.setForeColor(Qt::blue);
        // A pen of width 1 colours row 30 alone; the probe one row lower has to stay white.
        g.drawLine(10, 30, 90, 30);
        // At this text size the mark covers its centre (50, 15) but must not reach 6 pixels to the
        // right, where (56, 15) is probed as white.
        g.setTextSize(48);
        g.setForeColor(Qt::green);
        g.drawMarks(QPolygonF({QPointF(50, 15)}));
    }
    struct Probe {
        QPoint at;
        QColor colour;
    };
    const Probe probes[] = {
        {{0, 0}, red},       {{2, 30}, red},        {{99, 59}, red},   {{97, 30}, red},
        {{3, 3}, Qt::white}, {{50, 30}, Qt::blue},  {{50, 31}, Qt::white},
        {{50, 15}, Qt::green}, {{56, 15}, Qt::white},
    };
    for (const Probe& p : probes) EXPECT_EQ(image.pixelColor(p.at), p.colour) << p.at.x() << "," << p.at.y();
}

// Hairlines as the plain way draws them: every segment of every polyline on
// its own, in order, with the pen the surface uses for thin lines.
void drawEachSegment(QPainter& painter, double scale, const QColor& colour, const QList<QPolygonF>& polylines)
{
    // A cosmetic pen of width 0 stays one device pixel wide under any transform. The points are
    // therefore scaled by hand below: at 96 dpi the scale is 96 / 72 = 1.333, and x = 100 lands at
    // 133.3.
    QPen pen(colour, 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Segments start at the second point, so a polyline with fewer than two points draws nothing.
    for (const QPolygonF& line : polylines)
        for (qsizetype i = 1; i < line.size(); ++i) painter.drawLine(line.at(i - 1) * scale, line.at(i) * scale);
}

// A herd's hairlines: many alike (also drawn backwards), many out of sight
// on every side, some just beyond an edge, some crossing the whole picture
// from far off, in points on a 100 x 60 point surface.
QList<QPolygonF> herdOfHairlines()
{
    QList<QPolygonF> lines;
    for (int animal = 0; animal < 40; ++animal) {
        QPolygonF line;
        // Depending on the animal, x starts between -20 and 100 and grows by 6 with each record,
        // while y jumps between -15 and 65 in steps of 10. Animal 3 at record 2 gives x = 90 - 20
        // + 12 = 82 and y = (17 % 9) * 10 - 15 = 65, five points below the surface.
        for (int record = 0; record < 25; ++record)
            line << QPointF((animal % 5) * 30 - 20 + record * 6, ((record * 7 + animal) % 9) * 10 - 15);
        // Three equal copies and a reversed one give the surface repeats that it may skip, in both
        // drawing directions.
        lines << line << line;
        std::reverse(line.begin(), line.end());
        lines << line;
    }
    // The first four lines run less than a point outside an edge, where rounding decides whether
    // edge pixels are touched. The last one starts out of sight, crosses the picture with its
    // middle segment and leaves again, so its segments have to be judged one by one.
    lines << QPolygonF({QPointF(-0.6, 5), QPointF(-0.6, 50)}) << QPolygonF({QPointF(100.4, 5), QPointF(100.7, 55)})
          << QPolygonF({QPointF(10, -0.5), QPointF(90, -0.9)}) << QPolygonF({QPointF(10, 60.5), QPointF(90, 60.2)})
          << QPolygonF({QPointF(-5000, -3000), QPointF(6000, 4000)}) << QPolygonF({QPointF(50, -900), QPointF(51, 900)})
          << QPolygonF({QPointF(-300, 20), QPointF(-200, 25), QPointF(400, 30), QPointF(500, 900)});
    return lines;
}

TEST(Graphics, HairlinesLeftOutAsAlikeOrOutOfSightChangeNoPixel)
{
    struct Case {
        const char* surface;
        int dpi;
        double pixelRatio;
        QTransform placing; // where a page writer put the surface
        QColor colour;
    };
    // The placing decides what is in sight: moved left by 23.5, the picture shows points that
    // would otherwise lie beyond its right edge. The translucent case forbids skipping repeats
    // blindly, since painting such a colour twice over a pixel makes it stronger, while an opaque
    // colour stays the same.
    const Case cases[] = {
        {"72-dpi picture", 72, 1, QTransform(), red},
        {"96-dpi picture", 96, 1, QTransform(), red},
        {"picture of pixel ratio 2", 96, 2, QTransform(), red},
        {"moved by a page writer", 96, 1, QTransform::fromTranslate(-23.5, 17.25), red},
        {"scaled down", 72, 1, QTransform::fromScale(0.5, 0.75), red},
        {"turned", 72, 1, QTransform().rotate(20), red},
        {"translucent", 96, 1, QTransform(), QColor(0, 0, 255, 120)},
    };
    const QList<QPolygonF> lines = herdOfHairlines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface);
        // At 96 dpi, 100 x 60 points make 133.3 x 80, rounded to 133 x 80 pixels; a pixel ratio of
        // 2 doubles the unrounded size, giving 267 x 160.
        const QSize pixels = (QSizeF(100, 60) * c.dpi / 72 * c.pixelRatio).toSize();
        QImage drawn = picture(c.dpi, pixels);
        drawn.setDevicePixelRatio(c.pixelRatio);
        // Copied after the pixel ratio is set and before anything is painted, so both ways of
        // drawing start from the same blank picture.
        QImage plain = drawn.copy();
        {
            QPainter painter(&drawn);
            painter.setTransform(c.placing);
            PainterGraphics g(painter);
            g.setForeColor(c.colour);
            g.setPenWidth(1);
            g.drawPolylines(lines);
        }
        {
            QPainter painter(&plain);
            painter.setTransform(c.placing);
            drawEachSegment(painter, c.dpi / 72.0, c.colour, lines);
        }
        EXPECT_NE(drawn, picture(c.dpi, pixels)); // something was drawn
        // Compared pixel for pixel without tolerance: leaving segments out may save time but must
        // not show.
        EXPECT_EQ(drawn, plain);
    }
}

TEST(Graphics, TheRecordingListsEachItemWithPlaceSizeAndColour)
{
    RecordingGraphics g(690, 229);
    g.setForeColor(red);
    g.setPenWidth(4);
    g.drawPolylines({QPolygonF({QPointF(1, 2), QPointF(3, 4)}), QPolygonF({QPointF(5, 6)}),
                     QPolygonF({QPointF(7, 8), QPointF(9, 10), QPointF(11, 12)})});
    g.setTextSize(8);
    g.drawString(QStringLiteral("Birth"), 4, 12);
    g.setTextSize(48);
    g.drawMarks(QPolygonF({QPointF(1, 2), QPointF(3, 4)}));
    using Kind = RecordingGraphics::Kind;
    ASSERT_EQ(g.items().size(), 5u); // a single point draws no line
    EXPECT_EQ(g.items()[0].kind, Kind::Polyline);
    // Index 1 is the third polyline passed in, since the one with a single point takes no place in
    // the list.
    EXPECT_EQ(g.items()[1].points.size(), 3);
    EXPECT_EQ(g.items()[1].size, 4);
    // The pointer is checked with ASSERT, which ends the test before a null result could be
    // dereferenced.
    const auto* text = g.findText(QStringLiteral("Birth"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->position, QPointF(4, 12));
    EXPECT_EQ(text->size, 8);
    EXPECT_EQ(text->colour, red);
    // One call with two points is recorded as two marks, each holding its own point.
    EXPECT_EQ(g.itemsOf(Kind::Mark).size(), 2u);
    EXPECT_EQ(g.itemsOf(Kind::Mark)[1].points.first(), QPointF(3, 4));
    EXPECT_GT(g.stringWidth(QStringLiteral("Birth")), 0);
}

TEST(Graphics, FillsPicturesAndLinesOfTextAlikeOnEverySurface)
{
    QImage image = picture(72, QSize(100, 60));
    QImage stamp(4, 2, QImage::Format_ARGB32);
    stamp.fill(Qt::blue);
    RecordingGraphics recording(100, 60);
    {
        QPainter painter(&image);
        PainterGraphics painted(painter);
        // The same calls go through the base class to a painting and a recording surface; the
        // pixels of one and the items of the other are checked afterwards. The list type is
        // spelled out because the two pointers have different types.
        for (Graphics* g : std::initializer_list<Graphics*>{&painted, &recording}) {
            g->setForeColor(red);
            g->fillRect(10, 10, 20, 5);
            // Stretched without keeping proportions; invisible at opacity 0.
            g->drawPicture(stamp, QRectF(40, 10, 20, 20));
            g->drawPicture(stamp, QRectF(70, 10, 20, 20), QRectF(), 0);
            g->setFontName(QStringLiteral("Liberation Serif"));
            g->setBold(true);
            g->setTextSize(10);
            // This text holds three lines, since \r\n is one line end and the lone \r another:
            // "one", an empty line and "three".
            g->drawText(QStringLiteral("one\r\n\rthree"), 5, 40);
        }
    }
    // The filled area covers columns 10 to 29 and rows 10 to 14, so this is its last pixel and
    // (30, 15) is already outside.
    EXPECT_EQ(image.pixelColor(29, 14), red);
    EXPECT_EQ(image.pixelColor(30, 15), QColor(Qt::white));
    // The 4 x 2 stamp has to fill all of 20 x 20. With its proportions kept it would be 10 high,
    // and row 28 would stay white.
    EXPECT_EQ(image.pixelColor(41, 28), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(80, 20), QColor(Qt::white));

    using Kind = RecordingGraphics::Kind;
    ASSERT_EQ(recording.itemsOf(Kind::Fill).size(), 1u);
    EXPECT_EQ(recording.itemsOf(Kind::Fill)[0].rect, QRectF(10, 10, 20, 5));
    const auto pictures = recording.itemsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    // The first call named no source rectangle, which is recorded as the whole stamp. The picture
    // with opacity 0 is listed as well, although it leaves no pixel.
    EXPECT_EQ(pictures[0].source, QRectF(0, 0, 4, 2));
    EXPECT_EQ(pictures[1].opacity, 0);
    // An empty line keeps its place: the third line lies two line spacings down.
    const auto texts = recording.itemsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, QStringLiteral("three"));
    EXPECT_DOUBLE_EQ(texts[1].position.y(), 40 + 2 * recording.lineSpacing());
    EXPECT_EQ(texts[0].fontName, QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(texts[0].bold);
    // The width of a text of several lines is that of its widest line.
    EXPECT_EQ(recording.textWidth(QStringLiteral("one\nthree")), recording.stringWidth(QStringLiteral("three")));
    // Measures follow the font: bold is wider, and a text wrapped within a
    // narrower width is taller.
    const double boldWidth = recording.stringWidth(QStringLiteral("Bella"));
    recording.setBold(false);
    EXPECT_LT(recording.stringWidth(QStringLiteral("Bella")), boldWidth);
    // A width of 0 means no wrapping. One point less than the text needs forces a break at the
    // blank, hence two line heights below.
    const double oneLine = recording.textHeight(QStringLiteral("Ch Bella"), 0);
    EXPECT_NEAR(recording.textHeight(QStringLiteral("Ch Bella"), recording.stringWidth(QStringLiteral("Ch Bella")) - 1),
                2 * oneLine, 1);
}

} // namespace
