#include "widgets/publicvar.h"

#include <gtest/gtest.h>

TEST(PublicVarTest, StartValues)
{
    const PublicVar v;
    EXPECT_EQ(v.ArrayPrintSettings.size(), 47u);
    for (qint64 x : v.ArrayPrintSettings) EXPECT_EQ(x, 0);
    EXPECT_EQ(v.publicUploadFolder.size(), 3u);
    for (const QString& s : v.publicUploadFolder) EXPECT_TRUE(s.isEmpty());
    for (const QColor& c : {v.FontM, v.FontF, v.drawColor, v.darkFill, v.lightFill}) EXPECT_EQ(c, QColor(Qt::black));
    EXPECT_EQ(v.gIntFontSize, 11);
    EXPECT_EQ(v.wrapPoint, 45);
    EXPECT_EQ(v.frmTop, 0);
    EXPECT_EQ(v.frmLeft, 0);
    EXPECT_EQ(v.frmHeight, 768);
    EXPECT_EQ(v.frmWidth, 1024);
    EXPECT_EQ(v.CSVb.usedRows(), 0);
}
