#include "widgets/windowplacement.h"

#include "data/publicvar.h"
#include "support/publicvarguard.h"

#include <QApplication>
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
    EXPECT_EQ(window.pos(), QPoint(399, 259));
}

TEST_F(CentreMeTest, RemoteDesktopModePutsTheWindowAtTheMainWindowsCorner)
{
    publicVar.splashtopMode = true;
    QWidget window;
    window.resize(300, 200);
    mysystem::centreMe(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(100, 60));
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
    mysystem::centreMe(&window, false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

TEST(WindowPlacementNoMainTest, WithoutAMainWindowTheWindowIsShownWhereItStands)
{
    QWidget window;
    window.move(17, 23);
    mysystem::centreMe(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(17, 23));
    mysystem::centreMe(nullptr);
}

} // namespace
