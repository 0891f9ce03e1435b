#include "base/contrast.h"

#include "support/wcag.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(Contrast, RatiosAsTheGuidelinesMeasureThem)
{
    EXPECT_NEAR(contrast::ratio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrast::ratio(QColor(0x77, 0x77, 0x77), Qt::white), wcag::contrast(QColor(0x77, 0x77, 0x77), Qt::white),
                0.01);
    EXPECT_NEAR(contrast::ratio(Qt::red, Qt::red), 1.0, 1e-9);
}

// Every colour of a coarse sweep, on the grounds of light and dark lists.
TEST(Contrast, EveryColourIsMadeReadableAndAReadableOneKept)
{
    const QColor grounds[] = {Qt::white, Qt::black, QColor(45, 45, 45), QColor(255, 255, 204), QColor(0x30, 0x8c, 0xc6)};
    for (const QColor& ground : grounds) {
        for (int r = 0; r <= 255; r += 51)
            for (int g = 0; g <= 255; g += 51)
                for (int b = 0; b <= 255; b += 51) {
                    const QColor text(r, g, b);
                    const QColor shown = contrast::readableOn(text, ground);
                    EXPECT_GE(wcag::contrast(shown, ground), wcag::textMinimum)
                        << text.name().toStdString() << " on " << ground.name().toStdString();
                    if (wcag::contrast(text, ground) >= wcag::textMinimum + 0.01) {
                        EXPECT_EQ(shown, text);
                    }
                }
    }
    EXPECT_FALSE(contrast::readableOn(QColor(), Qt::white).isValid()) << "the list's own colour stays its own";
    EXPECT_EQ(contrast::readableOn(Qt::yellow, QColor()), QColor(Qt::yellow));
}

TEST(Contrast, TheSelectionIsTheOneRoleSet)
{
    QPalette desktop;
    desktop.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    desktop.setColor(QPalette::HighlightedText, Qt::white);
    const QPalette selection = contrast::readableSelection(desktop);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        EXPECT_GE(wcag::contrast(selection.color(group, QPalette::Highlight), Qt::white), wcag::textMinimum);
    EXPECT_TRUE(selection.isBrushSet(QPalette::Active, QPalette::Highlight));
    EXPECT_FALSE(selection.isBrushSet(QPalette::Active, QPalette::Base));
    EXPECT_FALSE(selection.isBrushSet(QPalette::Active, QPalette::HighlightedText));
}

} // namespace
