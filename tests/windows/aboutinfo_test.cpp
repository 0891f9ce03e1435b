/*
 * Builds the about panel and compares its labels with the places, words and fonts of the design,
 * then gives it a version text. The labels are checked as they come from the constructor; the
 * version text goes in afterwards through a separate function.
 */
#include "windows/aboutinfo.h"
#include "base/pictures.h"

#include <QLabel>

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(AboutPanel, ShowsTheProductWordsAtTheirPlacesAndTakesTheVersionTextAsPlainText)
{
    aboutInfo panel;
    EXPECT_STREQ(panel.metaObject()->className(), "aboutInfo");

    // The label's name is checked along with its geometry, so exchanged members show up as well as
    // misplaced ones.
    struct Case {
        QLabel* label;
        const char* name;
        QRect geometry;
    };
    for (const Case& c : {Case{panel.picLogo, "picLogo", QRect(0, 0, 96, 96)},
                          Case{panel.lblVelmoran, "lblVelmoran", QRect(108, 0, 135, 37)},
                          Case{panel.lblProduct, "lblProduct", QRect(108, 30, 151, 26)},
                          Case{panel.lblVersion, "lblVersion", QRect(108, 56, 318, 106)}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.label->geometry(), c.geometry);
    }
    EXPECT_EQ(panel.lblVelmoran->text(), QStringLiteral("Velmoran"));
    EXPECT_TRUE(panel.lblVelmoran->font().bold());
    // 28 points, or the largest size under it at which the word fits its box.
    EXPECT_LE(panel.lblVelmoran->font().pointSize(), 28);
    EXPECT_LE(QFontMetrics(panel.lblVelmoran->font()).horizontalAdvance(panel.lblVelmoran->text()),
              panel.lblVelmoran->width());
    EXPECT_EQ(panel.lblProduct->text(), QStringLiteral("Ostrevane"));
    EXPECT_EQ(panel.lblProduct->font().pointSize(), 14);
    // Equal cache keys mean both pixmaps share the same contents, so the logo is shown unscaled.
    EXPECT_EQ(panel.picLogo->pixmap().cacheKey(), pictures::logo_full().cacheKey());

    // The text holds a tag and a line break on purpose. A label left to detect the format itself
    // could take it for rich text and drop the tags.
    const QString text = QStringLiteral("Version - 1.2.3 <b>(Linux)</b>\nScreen note");
    aboutPanel::setVersionText(panel, text);
    EXPECT_EQ(panel.lblVersion->text(), text);
    EXPECT_EQ(panel.lblVersion->textFormat(), Qt::PlainText);
    EXPECT_TRUE(panel.lblVersion->wordWrap());
}

} // namespace
