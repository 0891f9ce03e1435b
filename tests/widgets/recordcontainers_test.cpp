#include "widgets/frmnamepicker.h"
#include "widgets/namechooser.h"
#include "widgets/picturechooser.h"
#include "widgets/weightchart.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(RecordContainers, WeightChartKeepsItsPropertiesAndComparisonSets)
{
    weightChart chart;
    EXPECT_STREQ(chart.metaObject()->className(), "weightChart");
    EXPECT_EQ(chart.startDay, 1);
    EXPECT_EQ(chart.mode(), QStringLiteral("weight"));
    EXPECT_TRUE(chart.subjectAnimalId.isEmpty());

    // The layout builder sets them by name.
    EXPECT_TRUE(chart.setProperty("mode", QStringLiteral("produce")));
    EXPECT_EQ(chart.mode(), QStringLiteral("produce"));
    EXPECT_TRUE(chart.setProperty("searchCriteria", QStringLiteral("current")));
    EXPECT_EQ(chart.searchCriteria, QStringLiteral("current"));
    chart.setMode(QStringLiteral("weight"));
    EXPECT_EQ(chart.property("mode").toString(), QStringLiteral("weight"));

    struct Case {
        int index;
        const char* criteria;
    };
    // Ticked from code, as the window does; 3 before 0 so each tick is a change.
    for (const Case c : {Case{3, "compareAll"}, Case{0, "current"}, Case{1, "compareLitter"},
                         Case{2, "compareSiblings"}, Case{4, "compareSex"}, Case{0, "current"}}) {
        SCOPED_TRACE(c.index);
        ASSERT_NE(chart.optCompare(c.index), nullptr);
        chart.optCompare(c.index)->setChecked(true);
        EXPECT_EQ(chart.searchCriteria, QLatin1String(c.criteria));
        for (int other = 0; other < 5; ++other) EXPECT_EQ(chart.optCompare(other)->isChecked(), other == c.index);
    }
    EXPECT_EQ(chart.optCompare(5), nullptr);
    EXPECT_EQ(chart.optCompare(-1), nullptr);

    chart.chartWeights();
    chart.chartProduce();
    chart.printChart();
    for (const QSize size : {QSize(703, 293), QSize(10, 10), QSize(0, 0)}) {
        chart.resize(size);
        QImage canvas(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        chart.render(&canvas);
    }
    chart.resize(703, 293);
    EXPECT_TRUE(chart.rect().contains(chart.plotArea()));
}

TEST(RecordContainers, NameChooserSignalsEachChangeOnceAndClears)
{
    nameChooser chooser;
    EXPECT_TRUE(chooser.findSex.isEmpty());
    EXPECT_FALSE(chooser.listMine);
    EXPECT_FALSE(chooser.multiselect);
    EXPECT_TRUE(chooser.setProperty("findSex", QStringLiteral("female")));
    EXPECT_EQ(chooser.findSex, QStringLiteral("female"));
    EXPECT_EQ(chooser.txtName->objectName(), QStringLiteral("txtName"));
    EXPECT_EQ(chooser.btnChoose->objectName(), QStringLiteral("btnChoose"));
    EXPECT_EQ(chooser.btnClear->objectName(), QStringLiteral("btnClear"));

    chooser.resize(337, 27);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_FALSE(chooser.txtId->isVisible());

    QSignalSpy changed(&chooser, &nameChooser::nameChanged);
    // Names are never typed: only the picker, Clear and the host write them.
    QTest::keyClicks(chooser.txtName, QStringLiteral("Ab"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(chooser.txtName->text().isEmpty());
    chooser.txtName->setText(QStringLiteral("A"));
    chooser.txtName->setText(QStringLiteral("Ab"));
    EXPECT_EQ(changed.count(), 2);

    changed.clear();
    chooser.setChosen(QStringLiteral("Bramble"), QStringLiteral("17"));
    EXPECT_EQ(changed.count(), 1);
    chooser.setChosen(QStringLiteral("Bramble"), QStringLiteral("17"));
    EXPECT_EQ(changed.count(), 1);  // no change, no refill
    chooser.txtId->setText(QStringLiteral("18"));
    EXPECT_EQ(changed.count(), 2);

    changed.clear();
    QTest::mouseClick(chooser.btnChoose, Qt::LeftButton);  // opens the picker, which writes nothing yet
    EXPECT_EQ(changed.count(), 0);
    ASSERT_NE(frmNamePicker::current(), nullptr);
    frmNamePicker::current()->close();
    QTest::mouseClick(chooser.btnClear, Qt::LeftButton);
    EXPECT_TRUE(chooser.txtName->text().isEmpty());
    EXPECT_TRUE(chooser.txtId->text().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    chooser.clear();
    EXPECT_EQ(changed.count(), 1);

    // Widening the chooser widens the name field; the buttons keep their size.
    const int nameWidth = chooser.txtName->width();
    const int buttonWidth = chooser.btnClear->width();
    chooser.resize(537, 27);
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser.txtName->width(), nameWidth + 200);
    EXPECT_EQ(chooser.btnClear->width(), buttonWidth);
    EXPECT_LE(chooser.btnClear->geometry().right(), chooser.width() - 1);
}

} // namespace
