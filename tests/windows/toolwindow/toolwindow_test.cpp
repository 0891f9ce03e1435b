// The tool-window base over small windows of its own: the frame each kind
// of content gets from its Spec, and the shared window's rule of release.
#include "windows/toolwindow/toolwindow.h"

#include "widgets/menuaddedit.h"
#include "windows/layout/layoutbuilder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using layout::ControlSpec;
using layout::Kind;

// A function rather than a plain table because a Spec stores the function and calls it when the
// rows are wanted. The static is built on the first call, so the specs below do not depend on
// initialisation order.
const std::vector<ControlSpec>& buttonRows()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdOK", .kind = Kind::PushButton, .left = 10, .top = 20, .width = 80, .height = 24,
         .text = "OK"},
    };
    return rows;
}

// The button has to stay the last row, since SampleWindow looks up its button by the name in the
// last one. It has the same place as in buttonRows, so one expected rectangle serves every window.
const std::vector<ControlSpec>& toolbarRows()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 2, .name = "cmdOK", .kind = Kind::PushButton, .left = 10, .top = 20, .width = 80, .height = 24,
         .text = "OK"},
    };
    return rows;
}

// The design size shared by the specs and the expectations. It is larger than the 120 by 90
// minimum of growingSpec, which leaves that window room to shrink.
constexpr int width = 300;
constexpr int height = 200;

// Sets neither content, menuBar nor release, so the tests on it also pin down the defaults of
// Spec.
const toolwindow::Spec growingSpec{.name = "frmGrowing", .title = "Growing", .layout = toolbarRows,
                                   .designWidth = width, .designHeight = height, .leastContent = QSize(120, 90),
                                   .texts = toolwindow::Texts::AsLaidOut};
// Unlike growingSpec it is released on deletion, which the last test relies on to tell the two
// rules apart.
const toolwindow::Spec fixedSpec{.name = "frmFixed", .title = "Fixed", .layout = buttonRows, .designWidth = width,
                                 .designHeight = height, .content = toolwindow::Content::Fixed,
                                 .texts = toolwindow::Texts::AsLaidOut, .release = toolwindow::Release::OnDelete};
// Has the same fixed content as fixedSpec but is used over a plain QWidget, which has no central
// widget or menu bar of its own.
const toolwindow::Spec columnSpec{.name = "frmColumn", .title = "Column", .layout = buttonRows, .designWidth = width,
                                  .designHeight = height, .content = toolwindow::Content::Fixed,
                                  .texts = toolwindow::Texts::AsLaidOut};
// The flags are spelled out in full because expectFrame compares them whole. It masks the system
// menu hint out of the window's flags only, so a spec that named that hint would fail the
// comparison.
const toolwindow::Spec onWindowSpec{.name = "frmOnWindow", .title = "On the window", .layout = buttonRows,
                                    .designWidth = width, .designHeight = height,
                                    .content = toolwindow::Content::OnWindow, .menuBar = false,
                                    .texts = toolwindow::Texts::AsLaidOut, .release = toolwindow::Release::OnDelete,
                                    .flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                             | Qt::CustomizeWindowHint,
                                    .deleteOnClose = false};

// The spec is a template argument, not a constructor one, so each pairing of Qt class and spec is
// a type with its own ToolWindow base, and the window can be created without arguments.
template <class QtWindow, const toolwindow::Spec& spec>
class SampleWindow : public toolwindow::ToolWindow<SampleWindow<QtWindow, spec>, QtWindow> {
    using Base = toolwindow::ToolWindow<SampleWindow<QtWindow, spec>, QtWindow>;

public:
    SampleWindow() : Base(spec, nullptr, nullptr)
    {
        // The registry is already filled once the base constructor has run. The word template is
        // required because the registry's type depends on the template parameters; without it the
        // angle bracket would parse as less-than.
        ok = this->registry().template get<QPushButton>(QLatin1String(spec.layout().back().name));
        this->finishFrame();
    }
    static SampleWindow* shared()
    {
        // The lambda runs only when no window is being held; otherwise the held one is returned.
        return Base::sharedWindow([] { return new SampleWindow; });
    }
    QWidget* area() const { return this->content(); }
    // Not owned here: the button belongs to its Qt parent and goes with it.
    QPushButton* ok = nullptr;
};

using Growing = SampleWindow<QMainWindow, growingSpec>;
using Fixed = SampleWindow<QMainWindow, fixedSpec>;
using Column = SampleWindow<QWidget, columnSpec>;
using OnWindow = SampleWindow<QDialog, onWindowSpec>;

// The frame every window takes from its spec.
template <class Window>
void expectFrame(const Window& window, const toolwindow::Spec& spec)
{
    EXPECT_EQ(window.objectName(), QLatin1String(spec.name));
    EXPECT_EQ(window.windowTitle(), QLatin1String(spec.title));
    EXPECT_EQ(window.windowFlags() & ~Qt::WindowSystemMenuHint, spec.flags); // Qt adds the system menu
    EXPECT_EQ(window.testAttribute(Qt::WA_DeleteOnClose), spec.deleteOnClose);
    EXPECT_EQ(window.menu() != nullptr, spec.menuBar);
    // Leaves only this helper, not the calling test, and keeps the next line from reading a null
    // button.
    ASSERT_TRUE(window.ok);
    EXPECT_EQ(window.ok->geometry(), QRect(10, 20, 80, 24)); // in the area's coordinates
}

// The window is neither shown nor given events, so every size here must be in place when the
// constructor returns. The height adds up: with a menu bar of 22 and a toolbar of 30, the window
// would be 300 by 252 around an area of 300 by 200.
TEST(ToolWindowBase, AGrowingWindowStartsAtItsDesignBelowItsMenuBarAndToolbar)
{
    auto window = std::make_unique<Growing>();
    expectFrame(*window, growingSpec);
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar11"));
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(window->size(), QSize(width, height + window->menuBar()->sizeHint().height()
                                              + toolbar->sizeHint().height()));
    EXPECT_EQ(window->centralWidget(), window->area());
    EXPECT_EQ(window->area()->size(), QSize(width, height));
    EXPECT_EQ(window->area()->minimumSize(), QSize(120, 90));
    EXPECT_EQ(window->ok->parentWidget(), window->area());
}

// Both windows get an area whose minimum and maximum are equal, and a layout that holds the window
// to its size hint. The unique_ptr owns each window, so the test must not close it: deletion on
// close would free it a second time.
TEST(ToolWindowBase, AFixedAreaKeepsTheDesignSizeUnderTheMenuBarOfAMainWindowOrAPlainOne)
{
    auto main = std::make_unique<Fixed>();
    expectFrame(*main, fixedSpec);
    EXPECT_EQ(main->centralWidget(), main->area());
    EXPECT_EQ(main->area()->minimumSize(), QSize(width, height));
    EXPECT_EQ(main->area()->maximumSize(), QSize(width, height));
    EXPECT_EQ(main->layout()->sizeConstraint(), QLayout::SetFixedSize);

    auto plain = std::make_unique<Column>();
    expectFrame(*plain, columnSpec);
    ASSERT_TRUE(plain->layout());
    EXPECT_EQ(plain->layout()->sizeConstraint(), QLayout::SetFixedSize);
    // A layout keeps its menu bar apart from its items, which is why the area is still item 0 on
    // the next line.
    EXPECT_EQ(plain->layout()->menuBar(), plain->menu());
    EXPECT_EQ(plain->layout()->indexOf(plain->area()), 0);
    EXPECT_EQ(plain->area()->maximumSize(), QSize(width, height));
}

// There is no separate area in this case, so the size limits fall on the dialog itself and the
// button is its direct child.
TEST(ToolWindowBase, ControlsOnTheWindowItselfKeepItAtTheDesignSize)
{
    auto window = std::make_unique<OnWindow>();
    expectFrame(*window, onWindowSpec);
    EXPECT_EQ(window->area(), window.get());
    EXPECT_EQ(window->minimumSize(), QSize(width, height));
    EXPECT_EQ(window->maximumSize(), QSize(width, height));
    EXPECT_EQ(window->ok->parentWidget(), window.get());
}

// Closing only schedules deletion, so a closed window stays a valid object until the deferred
// deletions are sent. The test uses that gap to separate release on close from release on
// deletion.
TEST(ToolWindowBase, TheSharedWindowIsLetGoOfAsItClosesOrOnlyOnceItIsDeleted)
{
    Growing* released = Growing::shared();
    EXPECT_EQ(Growing::shared(), released);
    released->show();
    released->close();
    EXPECT_EQ(Growing::windowIfOpen(), nullptr); // at once, before its deletion
    // The first window still exists, so its address cannot have been reused and a different
    // pointer proves that a new window was made.
    EXPECT_NE(Growing::shared(), released);
    // This second window was never shown, yet windowIfOpen returns it: the call reports the window
    // being held, not a visible one.
    Growing::windowIfOpen()->close();

    Fixed* kept = Fixed::shared();
    kept->show();
    kept->close();
    EXPECT_EQ(Fixed::windowIfOpen(), kept); // until it is deleted
    // Deletes all the windows closed above at once, the two Growing ones and the Fixed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fixed::windowIfOpen(), nullptr);
    EXPECT_EQ(Growing::windowIfOpen(), nullptr);
}

// Checked while compiling, so a wrong answer for a known or an unknown name stops the build
// instead of failing a test run.
static_assert(toolwindow::toolWindows.holds("frmCage"));
static_assert(!toolwindow::toolWindows.holds("frmNoSuchWindow"));

} // namespace
