#include "widgets/rowpainting.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PaintRowsTest, AlternatingColoursInLightAndDarkMode)
{
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    struct Case {
        const char* name;
        const QPalette& palette;
        int row;
        QColor expected;
    };
    const std::vector<Case> cases{
        {"light even", light, 0, Qt::white},
        {"light odd", light, 1, QColor(243, 247, 251)},
        {"dark even", dark, 2, QColor(15, 15, 15)},
        {"dark odd", dark, 3, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        displayGraphics::paintRows(&painter, QRect(0, 0, 10, 10), c.row, c.palette);
        painter.end();
        EXPECT_EQ(image.pixelColor(5, 5), c.expected);
        EXPECT_EQ(image.pixelColor(9, 9), c.expected);
    }
}

} // namespace
