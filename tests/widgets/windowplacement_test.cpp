/*
 * Checks where windows are put over the main window and how they are kept on the screen. The first
 * two tests feed plain rectangles to the placement arithmetic; the later ones show real widgets
 * and compare the resulting geometry with that same arithmetic. The fixtures show a main window
 * named frmTree beforehand, because the placement looks it up by that name. The expected values of
 * the screen tests are worked out from the available area at run time, so they hold on differently
 * sized screens.
 */
#include "widgets/windowplacement.h"

#include "widgets/publicvar.h"
#include "support/publicvarguard.h"
#include "support/testscreen.h"
#include "widgets/designscroll.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WindowPlacementTest, PlacementIsTruncatedAndNotClamped)
{
    struct Case {
        const char* name;
        QRect main;
        QSize window;
        bool remote;
        QPoint expected;
    };
    // The window's corner is the main window's corner plus half the difference in size. In the
    // first row x is 100 + (1000 - 401) / 2 = 399.5 and y is 50 + (600 - 201) / 2 = 249.5, cut to
    // 399 and 249. The third row gives x = -3 + 0.5 = -2.5, which becomes -2; rounding down would
    // give -3. A larger window yields a negative corner here, since keeping it on the screen is a
    // separate step.
    const std::vector<Case> cases{
        {"399.5 and 249.5 truncated", {100, 50, 1000, 600}, {401, 201}, false, {399, 249}},
        {"larger than the main window", {0, 0, 800, 600}, {1000, 800}, false, {-100, -100}},
        {"-2.5 truncated toward zero", {-3, 0, 2, 2}, {1, 1}, false, {-2, 0}},
        {"remote desktop", {100, 50, 1000, 600}, {401, 201}, true, {100, 50}},
        {"remote desktop, larger window", {100, 50, 300, 200}, {1000, 900}, true, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mysystem::placementOver(c.main, c.window, c.remote), c.expected);
    }
}

// The frames of windows on the two screens the program must serve: a
// 1024 x 640 one and a 1280 x 800 one, also with a desktop panel along the top.
TEST(WindowPlacementTest, AFrameIsKeptWithinTheAvailableArea)
{
    const QRect small(0, 0, 1024, 640);
    const QRect laptop(0, 0, 1280, 800);
    const QRect paneled(0, 27, 1280, 773);
    struct Case {
        const char* name;
        QRect frame;
        QSize minimum;
        QRect available;
        QRect expected;
    };
    // A frame is first shrunk towards the available size, but not below its minimum, and then
    // moved inside. In the second row the right edge allows x = 1280 - 1020 = 260 and the bottom
    // edge y = 800 - 740 = 60. With a minimum of 900 x 700 on the small screen, 1100 x 800 becomes
    // 1024 x 700. Where a frame is still too large, its left or top edge wins over the opposite
    // one. A null available rectangle leaves the frame as it is.
    const std::vector<Case> cases{
        {"inside stays", {260, 60, 1020, 740}, {1020, 740}, laptop, {260, 60, 1020, 740}},
        {"off the right and bottom edges", {591, 414, 1020, 740}, {1020, 740}, laptop, {260, 60, 1020, 740}},
        {"left of and above the screen", {-100, -40, 500, 300}, {500, 300}, laptop, {0, 0, 500, 300}},
        {"below a panel", {100, 0, 500, 300}, {500, 300}, paneled, {100, 27, 500, 300}},
        {"a resizable main window shrinks", {0, 0, 1028, 704}, {104, 64}, small, {0, 0, 1024, 640}},
        {"shrinks no further than it can", {0, 0, 1100, 800}, {900, 700}, small, {0, 0, 1024, 700}},
        {"a fixed window too tall keeps its title bar inside", {2, -50, 1020, 744}, {1020, 744}, small,
         {2, 0, 1020, 744}},
        {"a fixed window too wide keeps its left edge inside", {300, 100, 1100, 300}, {1100, 300}, small,
         {0, 100, 1100, 300}},
        {"no screen changes nothing", {591, 414, 1020, 740}, {1020, 740}, QRect(), {591, 414, 1020, 740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mysystem::keptWithin(c.frame, c.minimum, c.available), c.expected);
    }
}

// Shows a main window of 1000 x 600 at (100, 60), from which the expected corners in the tests
// below are worked out.
class CentreMeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setObjectName(QStringLiteral("frmTree"));
        main.setGeometry(100, 60, 1000, 600);
        main.show();
    }

    PublicVarGuard guard;
    QWidget main;
};

TEST_F(CentreMeTest, FindsTheMainWindowByName)
{
    EXPECT_EQ(mysystem::mainWindow(), &main);
}

TEST_F(CentreMeTest, CentresAndShowsNonModal)
{
    QWidget window;
    window.resize(401, 201);
    mysystem::centreMe(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    // x is 100 + (1000 - 401) / 2 = 399.5 and y is 60 + (600 - 201) / 2 = 259.5, both cut to whole
    // pixels.
    EXPECT_EQ(window.geometry().topLeft(), QPoint(399, 259));
}

// A window sized by its layout has its size only once the layout has run:
// it is centred by that size, not by the size it had before.
TEST_F(CentreMeTest, CentresAWindowByTheSizeItShowsWith)
{
    QWidget window;
    auto* frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    // With this constraint the layout sets the window's size from its content, so the window was
    // never resized by hand here. The corner expected below follows from 500 x 300: 100 + 250 =
    // 350 and 60 + 150 = 210.
    frame->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(&window);
    content->setFixedSize(500, 300);
    frame->addWidget(content);

    mysystem::centreMe(&window);
    EXPECT_EQ(window.size(), QSize(500, 300));
    EXPECT_EQ(window.geometry().topLeft(), QPoint(350, 210));
}

TEST_F(CentreMeTest, RemoteDesktopModePutsTheWindowAtTheMainWindowsCorner)
{
    // In this mode the main window's size plays no part: the corner is taken over unchanged, where
    // centring would give (450, 260).
    publicVar.splashtopMode = true;
    QWidget window;
    window.resize(300, 200);
    mysystem::centreMe(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry().topLeft(), QPoint(100, 60));
}

TEST_F(CentreMeTest, ModalWindowIsApplicationModalAndTheCallReturnsAtOnce)
{
    QWidget window;
    window.resize(200, 100);
    mysystem::centreMe(&window, true);  // returning at all shows there is no nested loop
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &window);
    window.close();

    // A shown window asked again non-modally loses its modality.
    mysystem::centreMe(&window, true);
    // Qt lets a changed modality take effect only after the window is hidden and shown again, so
    // this case asks for the switch while the window is visible.
    mysystem::centreMe(&window, false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

// Windows of a fixed design, as the program builds them (a main window with
// a menu bar over its "content" area), and resizable ones, placed over the
// main window on the screen the tests run on: ctest runs these on a
// 1024 x 640 and on a 1280 x 800 screen.
class ScreenPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // On the offscreen platform the screen size is chosen by the test run; checking it
            // here stops a run on the wrong size before its results can mislead.
            ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), testSession::requestedScreenSize());
        }
        available = mysystem::availableArea(nullptr);
        main.setObjectName(QStringLiteral("frmTree"));
        // The main window stays smaller than the screen: an available area of 1024 x 640 gives
        // 1014 x 600, one of 1280 x 800 gives 1024 x 600.
        main.resize(std::min(1024, available.width() - 10), std::min(600, available.height() - 40));
        main.move(available.topLeft());
        main.show();
    }
    QRect frameOf(const QWidget& window) const { return mysystem::frameRect(&window); }

    PublicVarGuard guard;
    QWidget main;
    QRect available;
};

TEST_F(ScreenPlacementTest, DesignWindowsLieOnTheScreenAndScrollWhereTheyDoNotFit)
{
    // The sizes run from one that fits small screens to one larger than both screens, so that the
    // fitting and the scrolling branch below both get used.
    for (const QSize design : {QSize(422, 462), QSize(741, 543), QSize(1020, 664), QSize(1020, 740), QSize(1400, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(design.width()).arg(design.height()).toStdString());
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("File"));
        auto* content = new QWidget(&window);
        content->setObjectName(QStringLiteral("content"));
        content->setFixedSize(design);
        window.setCentralWidget(content);
        // This makes the main window's size follow its content, so it can't be resized to fit and
        // has to scroll instead.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);

        mysystem::centreMe(&window);
        // The fixed content lies under the menu bar, so the whole window is taller than the design
        // by the bar's height.
        const QSize full(design.width(), design.height() + window.menuBar()->sizeHint().height());
        EXPECT_TRUE(available.contains(frameOf(window)));
        QScrollArea* scroll = mysystem::designScrollArea(&window);
        // What the window system draws around the window also takes up screen space, so it counts
        // when deciding whether the design fits.
        const QSize decorations = frameOf(window).size() - window.size();
        if (available.width() >= full.width() + decorations.width() && available.height() >= full.height() + decorations.height()) {
            EXPECT_EQ(scroll, nullptr);
            EXPECT_EQ(window.size(), full);
            const QMargins margins = mysystem::frameMarginsOf(&window);
            // The placement speaks of the window without its frame, while keeping it on the screen
            // concerns the frame. The margins are subtracted to get from one corner to the other.
            const QRect centred(mysystem::placementOver(main.geometry(), full, false) - QPoint(margins.left(), margins.top()),
                                frameOf(window).size());
            EXPECT_EQ(frameOf(window).topLeft(), mysystem::keptWithin(centred, centred.size(), available).topLeft());
        } else {
            ASSERT_NE(scroll, nullptr);
            // The design's own widget was moved into the scroll area and kept its full size; it
            // was neither copied nor squeezed.
            EXPECT_EQ(content->parentWidget(), scroll->viewport());
            EXPECT_EQ(content->size(), design);
            const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
            EXPECT_EQ(window.maximumSize(), full + QSize(bar, bar)) << "the whole design and its scroll bars at most";
            // Every part of the design can be scrolled into view.
            EXPECT_EQ(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(), design.width());
            // A scroll bar's maximum is the part of the content that lies beyond the viewport. A
            // viewport 600 high over a design 740 high has to give a maximum of 140; a smaller one
            // would leave the bottom out of reach.
            EXPECT_EQ(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(), design.height());
        }
    }
}

TEST_F(ScreenPlacementTest, AResizableWindowLargerThanTheScreenShrinksToIt)
{
    QWidget window;
    // The small minimum is what lets this window shrink, so it takes the resizing path and gets no
    // scroll area.
    window.setMinimumSize(100, 60);
    window.resize(available.width() + 200, available.height() + 100);
    mysystem::centreMe(&window);
    EXPECT_TRUE(available.contains(frameOf(window)));
    EXPECT_EQ(frameOf(window).size(), available.size());
    EXPECT_EQ(mysystem::designScrollArea(&window), nullptr) << "nothing to scroll: it resizes";
}

TEST(WindowPlacementNoMainTest, WithoutAMainWindowTheWindowIsShownWhereItStands)
{
    QWidget window;
    window.move(17, 23);
    mysystem::centreMe(&window);
    EXPECT_TRUE(window.isVisible());
    // move() places the frame's corner, so it is the frame, not the inner geometry, that has to be
    // found at (17, 23).
    EXPECT_EQ(mysystem::frameRect(&window).topLeft(), QPoint(17, 23));
    // A null window has to be accepted without effect; the test passes by getting past this call.
    mysystem::centreMe(nullptr);
}

} // namespace
