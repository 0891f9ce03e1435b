/*
 * Builds windows with a bar between neighbouring widgets, moves the bar by call, mouse, docking or
 * release, and compares the resulting geometry and signals with expected numbers. One fixture
 * keeps a fixed vertical layout whose neighbours stand at a distance from the bar; the other can
 * be turned to either axis and records the bar's signals in order. The widgets are children of the
 * window each test holds and go with it. Expected places follow from the start geometry plus the
 * distance moved, so changing a start value means working out the results again.
 */
#include "widgets/controls/uxsplitter.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The search pane's arrangement: a window 1024 wide, the pane before the bar
// and a section panel after it.
class SplitterSearchPane : public ::testing::Test {
protected:
    // The far limit is 1024 - 20 = 1004 and the near one 40. The neighbours do not touch the bar:
    // 2 pixels lie between the pane's end at 277 and the bar at 279, and 7 between the bar's end
    // at 284 and the panel at 291. A move has to keep both gaps.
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
        // delta is measured from 279, not from the last position. At the far limit 1004 it is 725,
        // so the panel stands at 1016 with max(720 - 725, 0) = 0 width.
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
    QSignalSpy moves(bar_, &uxSplitter::SplitterMoved);
    EXPECT_FALSE(bar_->isHorizontalBar());
    EXPECT_EQ(bar_->moveTo(329), 329);
    expectShiftedBy(50);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves[0][0].toInt(), 329);
    EXPECT_EQ(moves[0][1].toInt(), 0);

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
    // Pairs around each limit: 39 is raised to 40 while 40 is taken as it is, and 1005 is cut to
    // 1004 while 1004 stands.
    const Case cases[] = {{10, 40}, {39, 40}, {40, 40}, {500, 500}, {1004, 1004}, {1005, 1004}, {3000, 1004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Returns to the design place so that each delta starts from 279; after a case ending at
        // 1004 this also has to bring the panel back from width 0 to 720.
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
        // Also takes the bar out of the dock the case before may have left it in; a docked bar
        // does not dock again on release.
        bar_->moveTo(279);
        bar_->DockBefore = c.dockBefore;
        bar_->DockAfter = c.dockAfter;
        bar_->DockAfterSize = c.dockAfterSize;
        // The program itself may put the bar beyond the drag limits.
        bar_->move(c.place, 0);
        // Taken after move(), which shifts the bar but not its neighbours. The width is not reset
        // between cases: the first release goes from 15 to 40 and widens the pane from 277 to 302,
        // and the return to 279 makes it 541. Hence only the change is compared.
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
    // A shift of -50: the upper widget ends at 248, still 2 above the bar, and the lower one
    // starts at 260 and gains 50 in height, so its bottom stays at 600.
    EXPECT_EQ(bar->moveTo(250), 250);
    EXPECT_EQ(bar->geometry(), QRect(0, 250, 400, 5));
    EXPECT_EQ(above->geometry(), QRect(5, 0, 390, 248));
    EXPECT_EQ(below->geometry(), QRect(5, 260, 390, 340));

    EXPECT_EQ(bar->moveTo(590), 580); // 20 from the bottom edge
    EXPECT_EQ(below->geometry(), QRect(5, 590, 390, 10));
    EXPECT_EQ(bar->moveTo(0), 40);
    // The least area counts up to the bar, not to the widget's edge: 40 minus the gap of 2 is 38.
    EXPECT_EQ(above->height(), 38);
}

TEST_F(SplitterSearchPane, DragWithTheMouseFollowsThePointer)
{
    window_.show();
    QApplication::processEvents();
    EXPECT_EQ(bar_->cursor().shape(), Qt::SplitHCursor);
    QSignalSpy moves(bar_, &uxSplitter::SplitterMoved);

    // Points are given in the window so they stay put while the bar moves.
    const auto inBar = [&](int windowX) { return bar_->mapFromParent(QPoint(windowX, 300)); };
    // 281 is 2 pixels into the bar, so the bar's place is the pointer's minus 2 for the rest of
    // the drag: 331 gives 329, a shift of 50.
    QTest::mousePress(bar_, Qt::LeftButton, {}, inBar(281));
    QTest::mouseMove(bar_, inBar(331));
    expectShiftedBy(50);
    QTest::mouseMove(bar_, inBar(-400)); // far past the limit in one step
    EXPECT_EQ(bar_->position(), 40);
    // The pointer's overshoot must not count as movement: coming back from -400 to 361, the bar
    // lands at 359 with the grip of 2 kept.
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
    // DrawChildren alone leaves out DrawWindowBackground, so a pixel that changes was painted by
    // the bar itself and not by the widget's usual background fill.
    bar_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(2, 100), QColor(128, 128, 128));

    bar_->HasBackColor = false;
    image.fill(Qt::transparent);
    bar_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(2, 100).alpha(), 0);
}

// The destroyed panel was registered with the bar, which must notice that it is gone; the pane
// goes on following, 277 + 21 = 298.
TEST_F(SplitterSearchPane, DestroyedControlsAreSkipped)
{
    delete after_;
    after_ = nullptr;
    EXPECT_EQ(bar_->moveTo(300), 300);
    EXPECT_EQ(before_->width(), 298);
}

namespace {

// A rectangle given along the bar's axis: `start` and `length` on the axis the
// bar moves on, the full `across` on the other.
QRect alongAxis(bool horizontal, int start, int length, int across)
{
    return horizontal ? QRect(0, start, across, length) : QRect(start, 0, length, across);
}

// A bar in a square window 600 wide with a control before and one after it,
// and a record of what the bar raises.
class BarBetweenTwo {
public:
    static constexpr int extent = 600;
    static constexpr int thickness = 5;

    explicit BarBetweenTwo(bool horizontal)
        : horizontal_(horizontal)
    {
        window_.resize(extent, extent);
        // These connections have no context object, so they last as long as bar_, which window_
        // destroys. Capturing this works because the QWidget member makes the class impossible to
        // copy or move.
        QObject::connect(bar_, &uxSplitter::SplitterMoved, [this](int left, int top) {
            events_.push_back(QStringLiteral("moved %1,%2").arg(left).arg(top));
        });
        QObject::connect(bar_, &uxSplitter::Docked, [this](bool before) {
            events_.push_back(before ? QStringLiteral("docked before") : QStringLiteral("docked after"));
        });
        QObject::connect(bar_, &uxSplitter::Undocked, [this](bool before) {
            events_.push_back(before ? QStringLiteral("undocked before") : QStringLiteral("undocked after"));
        });
        bar_->AddControl(before_, true);
        bar_->AddControl(after_, false);
        place(300);
        window_.show();
    }

    // Places the bar and its neighbours directly, as a holder's layout does.
    void place(int position)
    {
        // At 300 the control before gets 0 to 300, the bar 300 to 305 and the control after the
        // remaining 295. The geometry is set straight on each widget, so a docked bar stays docked
        // wherever it is put.
        bar_->setGeometry(alongAxis(horizontal_, position, thickness, extent));
        before_->setGeometry(alongAxis(horizontal_, 0, position, extent));
        after_->setGeometry(alongAxis(horizontal_, position + thickness, extent - position - thickness, extent));
    }

    // Press, move to `target` (a place of the bar) and release, with the mouse.
    void drag(int target)
    {
        // Aims 2 pixels into the bar's thickness of 5 and maps at the moment of the call, since
        // the bar may move between press and release and a local point taken earlier would then be
        // off.
        const auto atPlace = [this](int place) {
            const QPoint inWindow = horizontal_ ? QPoint(300, place + 2) : QPoint(place + 2, 300);
            return bar_->mapFromParent(inWindow);
        };
        const int from = bar_->position();
        QTest::mousePress(bar_, Qt::LeftButton, {}, atPlace(from));
        // With target equal to the present place this is a plain press and release, which is how
        // the docking cases test a release alone.
        if (target != from) QTest::mouseMove(bar_, atPlace(target));
        QTest::mouseRelease(bar_, Qt::LeftButton, {}, atPlace(target));
    }

    int beforeSize() const { return horizontal_ ? before_->height() : before_->width(); }
    int afterStart() const { return horizontal_ ? after_->y() : after_->x(); }
    int afterSize() const { return horizontal_ ? after_->height() : after_->width(); }

    QWidget window_;
    uxSplitter* bar_ = new uxSplitter(&window_);
    QWidget* before_ = new QWidget(&window_);
    QWidget* after_ = new QWidget(&window_);
    std::vector<QString> events_;

private:
    bool horizontal_;
};

enum class Action { Release, DoubleClick, DockBefore, DockAfter, Drag, MoveNothing };

} // namespace

TEST(SplitterDocking, DocksAndUndocksAsTheCaseAsks)
{
    using State = uxSplitter::uxSplitterIs;
    // The defaults describe a vertical bar released at 300 with nothing happening, so a case names
    // only what differs. Designated initializers have to keep the order of these members.
    struct Case {
        const char* name;
        bool horizontal = false;
        int minBefore = 0;
        int minAfter = 0;
        int doubleClickAction = 0;
        std::optional<bool> dockedFirst = std::nullopt; // docked on that side, then placed at `start` directly
        int start = 300;
        Action action = Action::Release;
        int target = 0; // where a drag takes the bar
        int expected = 300;
        State state = State::NotDocked;
        std::vector<QString> events = {};
    };
    // Dock switches and sizes stay at the bar's defaults, which the cases pin at 40 on either
    // side: 30 docks and 40 stays, and 561, with 39 left to the edge at 600, docks while 560
    // stays. In the case without room the far limit, 600 - 300 = 300, lies before the near one at
    // 400, so the bar docks without moving.
    const Case cases[] = {
        {.name = "a release below the size docks at the least place", .start = 30, .expected = 0,
         .state = State::DockedBefore, .events = {"moved 0,0", "docked before"}},
        {.name = "the same for a horizontal bar", .horizontal = true, .minBefore = 10, .start = 30, .expected = 10,
         .state = State::DockedBefore, .events = {"moved 0,10", "docked before"}},
        {.name = "a release at the size stays", .start = 40, .expected = 40},
        {.name = "a release at the far size stays", .start = 560, .expected = 560},
        {.name = "a release beyond the far size docks at the far limit", .minAfter = 20, .start = 561, .expected = 580,
         .state = State::DockedAfter, .events = {"moved 580,0", "docked after"}},
        {.name = "docking after without a far area leaves the bar at the edge", .action = Action::DockAfter,
         .expected = 600, .state = State::DockedAfter, .events = {"moved 600,0", "docked after"}},
        {.name = "docking where the bar stands moves nothing", .minBefore = 300, .action = Action::DockBefore,
         .expected = 300, .state = State::DockedBefore, .events = {"docked before"}},
        {.name = "docking a bar docked before does nothing", .dockedFirst = true, .action = Action::DockBefore,
         .expected = 300, .state = State::DockedBefore},
        {.name = "docking a bar docked after does nothing", .dockedFirst = false, .action = Action::DockBefore,
         .expected = 300, .state = State::DockedAfter},
        {.name = "a docked bar does not dock on release", .dockedFirst = false, .start = 10, .expected = 10,
         .state = State::DockedAfter},
        {.name = "no room between the limits: docked all the same", .minBefore = 400, .minAfter = 300, .start = 400,
         .action = Action::DockAfter, .expected = 400, .state = State::DockedAfter, .events = {"docked after"}},
        {.name = "a double click docks before", .minBefore = 40, .doubleClickAction = 1, .action = Action::DoubleClick,
         .expected = 40, .state = State::DockedBefore, .events = {"moved 40,0", "docked before"}},
        {.name = "a double click docks after", .minAfter = 20, .doubleClickAction = 2, .action = Action::DoubleClick,
         .expected = 580, .state = State::DockedAfter, .events = {"moved 580,0", "docked after"}},
        {.name = "a double click without an action", .action = Action::DoubleClick},
        {.name = "a double click with an unknown action", .doubleClickAction = 3, .action = Action::DoubleClick},
        {.name = "a double click on a docked bar", .doubleClickAction = 2, .dockedFirst = true,
         .action = Action::DoubleClick, .state = State::DockedBefore},
        {.name = "dragging a docked bar undocks it", .dockedFirst = true, .start = 0, .action = Action::Drag,
         .target = 50, .expected = 50, .events = {"moved 50,0", "undocked before"}},
        {.name = "dragging a bar docked after", .horizontal = true, .dockedFirst = false, .action = Action::Drag,
         .target = 250, .expected = 250, .events = {"moved 0,250", "undocked after"}},
        {.name = "a drag onto the size docks on release", .action = Action::Drag, .target = 39, .expected = 0,
         .state = State::DockedBefore, .events = {"moved 39,0", "moved 0,0", "docked before"}},
        {.name = "a move by nothing", .dockedFirst = true, .action = Action::MoveNothing, .state = State::DockedBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarBetweenTwo fixture(c.horizontal);
        uxSplitter& bar = *fixture.bar_;
        bar.MinBeforeArea = c.minBefore;
        bar.MinAfterArea = c.minAfter;
        bar.DoubleClickAction = c.doubleClickAction;
        // Tests whether a side is given, not which one: an optional holding false passes and docks
        // the bar after.
        if (c.dockedFirst) bar.Dock(*c.dockedFirst);
        // The order matters: Dock() may move the bar, place() then puts it at the start without
        // undocking it, and clearing last drops the signals raised so far.
        fixture.place(c.start);
        fixture.events_.clear();

        switch (c.action) {
        case Action::Release: fixture.drag(c.start); break;
        case Action::DoubleClick: QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(2, 2)); break;
        case Action::DockBefore: bar.Dock(true); break;
        case Action::DockAfter: bar.Dock(false); break;
        case Action::Drag: fixture.drag(c.target); break;
        case Action::MoveNothing: bar.MoveSplitter(0, 0); break;
        }

        EXPECT_EQ(bar.position(), c.expected);
        EXPECT_EQ(bar.IsDockedPosition(), c.state);
        EXPECT_EQ(bar.IsDocked(), c.state != State::NotDocked);
        EXPECT_EQ(fixture.events_, c.events);
        // The neighbours follow the bar by the distance it moved.
        const int moved = c.expected - c.start;
        // For docking after with no far area, moved is 300: the control before is 600 wide, the
        // one after starts at 605, and its size, 600 - 300 - 5 - 300 = -5, is held at 0.
        EXPECT_EQ(fixture.beforeSize(), c.start + moved);
        EXPECT_EQ(fixture.afterStart(), c.start + BarBetweenTwo::thickness + moved);
        // Its far edge stays, unless the bar squeezed it to nothing.
        EXPECT_EQ(fixture.afterSize(), std::max(BarBetweenTwo::extent - c.start - BarBetweenTwo::thickness - moved, 0));
    }
}

TEST(SplitterDocking, HoldersHearOfAMoveBeforeTheControlsFollow)
{
    BarBetweenTwo fixture(false);
    fixture.bar_->Dock(true);
    fixture.place(100);
    fixture.events_.clear();
    std::vector<int> widthsSeen;
    const auto seeWidth = [&] { widthsSeen.push_back(fixture.before_->width()); };
    QObject::connect(fixture.bar_, &uxSplitter::SplitterMoved, seeWidth);
    QObject::connect(fixture.bar_, &uxSplitter::Undocked, seeWidth);

    // The bar is vertical, so only the 30 counts and the 12 is ignored; the signal says 130,0.
    fixture.bar_->MoveSplitter(30, 12);

    EXPECT_EQ(fixture.events_, (std::vector<QString>{"moved 130,0", "undocked before"}));
    // Both signals arrive while the control is still 100 wide; it becomes 130 only after the
    // handlers have returned.
    EXPECT_EQ(widthsSeen, (std::vector<int>{100, 100}));
    EXPECT_EQ(fixture.before_->geometry(), QRect(0, 0, 130, 600));
    EXPECT_FALSE(fixture.bar_->IsDocked());
}

TEST(SplitterShape, ASquareBarMovesSideways)
{
    QWidget window;
    window.resize(600, 600);
    auto* bar = new uxSplitter(&window);
    bar->setGeometry(100, 100, 8, 8);
    Q_EMIT bar->open();
    EXPECT_FALSE(bar->isHorizontalBar());
    EXPECT_EQ(bar->cursor().shape(), Qt::SplitHCursor);
    // With equal sides the bar counts as vertical: x takes the 20, and the 30 in y is dropped.
    bar->MoveSplitter(20, 30);
    EXPECT_EQ(bar->pos(), QPoint(120, 100));
}

TEST(SplitterFollowers, EachRegistrationFollowsTheMoveItsOwnWay)
{
    enum class Registration { Resize, NoResize, Both };
    struct Case {
        const char* name;
        bool horizontal;
        Registration how;
        bool before;
        bool container;
        QRect start;
        int deltaX;
        int deltaY;
        QRect expected;
    };
    // A resized control after the bar keeps its far edge: 210 + 400 = 235 + 375 = 610. The part of
    // the move along the bar, 7 or 3, has no effect. Registered both ways, the control is widened
    // from 185 to 210 and also shifted from 10 to 35.
    const Case cases[] = {
        {"before grows at its far edge", false, Registration::Resize, true, false, {10, 0, 185, 300}, 25, 7, {10, 0, 210, 300}},
        {"after keeps its far edge", false, Registration::Resize, false, false, {210, 0, 400, 300}, 25, 7, {235, 0, 375, 300}},
        {"a panel after moves as a list does", false, Registration::Resize, false, true, {210, 0, 400, 300}, 25, 7, {235, 0, 375, 300}},
        {"no resize before travels", false, Registration::NoResize, true, false, {190, 20, 30, 30}, 25, 7, {215, 20, 30, 30}},
        {"no resize after travels", false, Registration::NoResize, false, false, {190, 20, 30, 30}, 25, 7, {215, 20, 30, 30}},
        {"registered both ways grows and travels", false, Registration::Both, true, false, {10, 0, 185, 300}, 25, 0, {35, 0, 210, 300}},
        {"a move along the bar moves nothing", false, Registration::Resize, false, false, {210, 0, 400, 300}, 0, 7, {210, 0, 400, 300}},
        {"above shrinks from below", true, Registration::Resize, true, false, {0, 0, 400, 300}, 3, -40, {0, 0, 400, 260}},
        {"below keeps its bottom edge", true, Registration::Resize, false, false, {0, 320, 400, 200}, 3, -40, {0, 280, 400, 240}},
        {"no resize below travels up", true, Registration::NoResize, false, true, {5, 330, 50, 20}, 3, -40, {5, 290, 50, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(1000, 800);
        auto* bar = new uxSplitter(&window);
        bar->setGeometry(c.horizontal ? QRect(0, 305, 1000, 12) : QRect(200, 0, 5, 800));
        auto* control = c.container ? new QFrame(&window) : new QWidget(&window);
        if (c.container) new QWidget(control);
        control->setGeometry(c.start);
        // Both passes this condition and the next, so the control is registered twice and each
        // registration acts on its own.
        if (c.how != Registration::NoResize) bar->AddControl(control, c.before);
        if (c.how != Registration::Resize) bar->AddControlNoResize(control, c.before);

        bar->MoveSplitter(c.deltaX, c.deltaY);
        EXPECT_EQ(control->geometry(), c.expected);
        bar->MoveSplitter(-c.deltaX, -c.deltaY);
        EXPECT_EQ(control->geometry(), c.start) << "moving back restores it";
    }
}
