#include "widgets/colourswatch.h"

#include "widgets/controls/picturebutton.h"

#include "support/scriptedcolour.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Look = ColourSwatch::EmptyLook;

// The swatch's look on a transparent 16 x 16 square: the colour at the
// centre and at the middle of the left edge.
struct Painted {
    QColor centre;
    QColor edge;
};

Painted paint(const QString& text, Look look)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ColourSwatch::paintColour(painter, image.size(), text, look);
    painter.end();
    return {image.pixelColor(8, 8), image.pixelColor(0, 8)};
}

TEST(ColourSwatchLook, ADiscInTheLabelsColourOrTheMembersEmptyLook)
{
    const QColor none(0, 0, 0, 0);
    struct Case {
        QString text;
        Look look;
        QColor centre;
        QColor edge;  // alpha ignored, channels within 2: the edge is antialiased
    };
    const std::vector<Case> cases{
        {"255,0,0", Look::BlackRing, QColor(255, 0, 0), QColor(255, 0, 0)},
        {"0,128,255", Look::BlueRing, QColor(0, 128, 255), QColor(0, 128, 255)},
        {"", Look::BlackRing, none, QColor(0, 0, 0)},
        {"", Look::BlueRing, none, QColor(0, 0, 255)},
        {"", Look::RedDisc, QColor(255, 0, 0), QColor(255, 0, 0)},
        {"  ", Look::BlueRing, QColor(0, 0, 0), QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' look %2").arg(c.text).arg(int(c.look)).toStdString());
        const Painted painted = paint(c.text, c.look);
        EXPECT_EQ(painted.centre, c.centre);
        EXPECT_GT(painted.edge.alpha(), 0);
        EXPECT_NEAR(painted.edge.red(), c.edge.red(), 2);
        EXPECT_NEAR(painted.edge.green(), c.edge.green(), 2);
        EXPECT_NEAR(painted.edge.blue(), c.edge.blue(), 2);
    }
}

class ColourSwatchPress : public ::testing::Test {
protected:
    void SetUp() override
    {
        label.setText(QStringLiteral("0,0,0"));
        canvas.resize(16, 16);
    }
    void press() { QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(8, 8)); }

    QLabel label;
    PictureButton canvas;
    ColourSwatch& swatch = *new ColourSwatch(&canvas, &label);
};

TEST_F(ColourSwatchPress, AChosenColourBecomesTheLabelsTextAndIsAnnounced)
{
    ScriptedColour colour(QColor(255, 0, 0));
    QSignalSpy chosen(&swatch, &ColourSwatch::colourChosen);
    press();
    EXPECT_EQ(label.text(), QStringLiteral("255,0,0"));
    EXPECT_EQ(chosen.count(), 1);
    ASSERT_EQ(colour.starts().size(), 1u);
    EXPECT_EQ(colour.starts().front(), QColor(165, 25, 102));
    EXPECT_EQ(colour.prompts(), QStringList{QStringLiteral("Select a Color")});
    EXPECT_EQ(canvas.grab().toImage().pixelColor(8, 8).rgb(), QColor(255, 0, 0).rgb());
}

TEST_F(ColourSwatchPress, CancellingChangesNothing)
{
    label.setText(QStringLiteral("0,66,66"));
    ScriptedColour colour{QColor()};
    QSignalSpy chosen(&swatch, &ColourSwatch::colourChosen);
    press();
    press();
    EXPECT_EQ(label.text(), QStringLiteral("0,66,66"));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(colour.starts(), (std::vector<QColor>{QColor(165, 25, 102), QColor(165, 25, 102)}));
}

} // namespace
