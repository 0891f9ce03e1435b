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

#include <functional>
#include <memory>

namespace {

const QColor red(255, 0, 0);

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
    QImage at72 = picture(72, QSize(690, 229));
    QImage at144 = picture(144, QSize(1380, 458));
    QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
    pdf.setResolution(1200);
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
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setForeColor(red);
        g.setPenWidth(3);
        g.drawRect(0, 0, g.width(), g.height());
        g.setPenWidth(1);
        g.setForeColor(Qt::blue);
        g.drawLine(10, 30, 90, 30);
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
    EXPECT_EQ(g.items()[1].points.size(), 3);
    EXPECT_EQ(g.items()[1].size, 4);
    const auto* text = g.findText(QStringLiteral("Birth"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->position, QPointF(4, 12));
    EXPECT_EQ(text->size, 8);
    EXPECT_EQ(text->colour, red);
    EXPECT_EQ(g.itemsOf(Kind::Mark).size(), 2u);
    EXPECT_EQ(g.itemsOf(Kind::Mark)[1].points.first(), QPointF(3, 4));
    EXPECT_GT(g.stringWidth(QStringLiteral("Birth")), 0);
}

} // namespace
