#include "widgets/frmnamepicker.h"
#include "widgets/namechooser.h"
#include "widgets/picturechooser.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(RecordContainers, NameChooserSignalsEachChangeOnceAndClears)
{
    nameChooser chooser{HerdSource{}};  // no file open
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
