#include "widgets/controls/uxsplitter.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The search pane's arrangement: a window 1024 wide, the pane before the bar
// and a section panel after it.
class SplitterSearchPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.resize(1024, 624);
        before_->setGeometry(0, 35, 277, 580);
        bar_->setGeometry(279, 0, 5, 624);
        after_->setGeometry(291, 10, 720, 600);
        bar_->MinBeforeArea = 40;
        bar_->MinAfterArea = 20;
        bar_->DockBefore = true;
        bar_->DockBeforeSize = 40;
        bar_->DockAfter = true;
        bar_->DockAfterSize = 0;
        bar_->AddControl(before_, true);
        bar_->AddControl(after_, false);
    }

    // The controls as the bar's movement from its design place should leave them.
    void expectShiftedBy(int delta)
    {
        EXPECT_EQ(bar_->geometry(), QRect(279 + delta, 0, 5, 624));
        EXPECT_EQ(before_->geometry(), QRect(0, 35, 277 + delta, 580));
        // Squeezed to nothing at the far limit; the width comes back on the way back.
        EXPECT_EQ(after_->geometry(), QRect(291 + delta, 10, std::max(720 - delta, 0), 600));
    }

    QWidget window_;
    QWidget* before_ = new QWidget(&window_);
    uxSplitter* bar_ = new uxSplitter(&window_);
    QWidget* after_ = new QWidget(&window_);
};

} // namespace

TEST_F(SplitterSearchPane, MovingWidensBeforeAndMovesAfter)
{
    QSignalSpy moves(bar_, &uxSplitter::moved);
    EXPECT_FALSE(bar_->isHorizontalBar());
    EXPECT_EQ(bar_->moveTo(329), 329);
    expectShiftedBy(50);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves[0][0].toInt(), 329);

    EXPECT_EQ(bar_->moveTo(229), 229);
    expectShiftedBy(-50);
    EXPECT_EQ(bar_->position(), 229);

    EXPECT_EQ(bar_->moveTo(229), 229); // no movement, no signal
    EXPECT_EQ(moves.count(), 2);
}

TEST_F(SplitterSearchPane, MovesStopAtTheLimits)
{
    struct Case {
        int target;
        int taken;
    };
    const Case cases[] = {{10, 40}, {39, 40}, {40, 40}, {500, 500}, {1004, 1004}, {1005, 1004}, {3000, 1004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        bar_->moveTo(279);
        EXPECT_EQ(bar_->moveTo(c.target), c.taken);
        expectShiftedBy(c.taken - 279);
    }
}

TEST_F(SplitterSearchPane, ReleaseDocksNearTheEdges)
{
    struct Case {
        int place;
        bool dockBefore;
        bool dockAfter;
        int dockAfterSize;
        int expected;
    };
    const Case cases[] = {
        {15, true, true, 0, 40},      // collapsed pane: back to the limit
        {39, true, true, 0, 40},
        {40, true, true, 0, 40},
        {15, false, true, 0, 15},     // no docking before: stays
        {1010, true, true, 0, 1010},  // a far dock size of 0 never docks
        {1000, true, true, 30, 1004}, // 24 from the far edge, within 30
        {990, true, true, 30, 990},
        {1000, true, false, 30, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        bar_->moveTo(279);
        bar_->DockBefore = c.dockBefore;
        bar_->DockAfter = c.dockAfter;
        bar_->DockAfterSize = c.dockAfterSize;
        // The program itself may put the bar beyond the drag limits.
        bar_->move(c.place, 0);
        const QRect beforeGeometry = before_->geometry();

        bar_->release();
        EXPECT_EQ(bar_->position(), c.expected);
        EXPECT_EQ(before_->width(), beforeGeometry.width() + c.expected - c.place);
    }
}

TEST(SplitterHorizontal, WideBarMovesUpAndDown)
{
    QWidget window;
    window.resize(400, 600);
    auto* above = new QWidget(&window);
    auto* bar = new uxSplitter(&window);
    auto* below = new QWidget(&window);
    above->setGeometry(5, 0, 390, 298);
    bar->setGeometry(0, 300, 400, 5);
    below->setGeometry(5, 310, 390, 290);
    bar->MinBeforeArea = 40;
    bar->MinAfterArea = 20;
    bar->AddControl(above, true);
    bar->AddControl(below, false);

    EXPECT_TRUE(bar->isHorizontalBar());
    EXPECT_EQ(bar->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(bar->moveTo(250), 250);
    EXPECT_EQ(bar->geometry(), QRect(0, 250, 400, 5));
    EXPECT_EQ(above->geometry(), QRect(5, 0, 390, 248));
    EXPECT_EQ(below->geometry(), QRect(5, 260, 390, 340));

    EXPECT_EQ(bar->moveTo(590), 580); // 20 from the bottom edge
    EXPECT_EQ(below->geometry(), QRect(5, 590, 390, 10));
    EXPECT_EQ(bar->moveTo(0), 40);
    EXPECT_EQ(above->height(), 38);
}

TEST_F(SplitterSearchPane, DragWithTheMouseFollowsThePointer)
{
    window_.show();
    QApplication::processEvents();
    EXPECT_EQ(bar_->cursor().shape(), Qt::SplitHCursor);
    QSignalSpy moves(bar_, &uxSplitter::moved);

    // Points are given in the window so they stay put while the bar moves.
    const auto inBar = [&](int windowX) { return bar_->mapFromParent(QPoint(windowX, 300)); };
    QTest::mousePress(bar_, Qt::LeftButton, {}, inBar(281));
    QTest::mouseMove(bar_, inBar(331));
    expectShiftedBy(50);
    QTest::mouseMove(bar_, inBar(-400)); // far past the limit in one step
    EXPECT_EQ(bar_->position(), 40);
    QTest::mouseMove(bar_, inBar(361));
    QTest::mouseRelease(bar_, Qt::LeftButton, {}, inBar(361));
    expectShiftedBy(80);
    EXPECT_EQ(moves.last()[0].toInt(), 359);

    // Moves without a pressed button do nothing.
    QTest::mouseMove(bar_, inBar(500));
    expectShiftedBy(80);
}

TEST_F(SplitterSearchPane, PaintsItsColourOnlyWhenAsked)
{
    bar_->BackColor = QColor(128, 128, 128);
    bar_->HasBackColor = true;
    QImage image(bar_->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bar_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(2, 100), QColor(128, 128, 128));

    bar_->HasBackColor = false;
    image.fill(Qt::transparent);
    bar_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(2, 100).alpha(), 0);
}

TEST_F(SplitterSearchPane, DestroyedControlsAreSkipped)
{
    delete after_;
    after_ = nullptr;
    EXPECT_EQ(bar_->moveTo(300), 300);
    EXPECT_EQ(before_->width(), 298);
}
