#include "widgets/windowplacement.h"

#include "widgets/publicvar.h"
#include "widgets/designscroll.h"
#include "widgets/frmwait.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace mysystem {

namespace {

QMargins marginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// What the desktop has said of a window's decorations: a frame counts once
// it has a title bar, taller than its side borders. Until the window
// manager answers (some time after the window is mapped), and on platforms
// without one, the reported frame is none or a thin line.
std::optional<QMargins> toldFrame(const QWidget* window)
{
    if (!window || !window->testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    const QMargins margins = marginsOf(window);
    if (margins.top() <= std::max(margins.left(), margins.right())) return std::nullopt;
    return margins;
}

QSize extentOf(const QMargins& margins)
{
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

bool fitsIn(const QSize& size, const QSize& area)
{
    return size.width() <= area.width() && size.height() <= area.height();
}

// A design cut in one direction gets a scroll bar across the other: the
// window grows by it where the screen has room, so that direction is not
// cut as well.
QSize withRoomForScrollBars(const QWidget* window, QSize frameSize, const QSize& room)
{
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const bool tooTall = frameSize.height() > room.height();
    const bool tooWide = frameSize.width() > room.width();
    if (tooTall && !tooWide) frameSize.setWidth(std::min(room.width(), frameSize.width() + bar));
    if (tooWide && !tooTall) frameSize.setHeight(std::min(room.height(), frameSize.height() + bar));
    return frameSize;
}

} // namespace

QMargins frameMarginsOf(const QWidget* window, const QWidget* reference)
{
    if (!window || !window->isWindow() || window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    for (const QWidget* known : {window, reference, static_cast<const QWidget*>(mainWindow())}) {
        if (const std::optional<QMargins> margins = toldFrame(known)) return *margins;
    }
    return assumedFrame;
}

QRect frameRect(const QWidget* window, const QWidget* reference)
{
    if (!window) return {};
    return window->geometry().marginsAdded(frameMarginsOf(window, reference));
}

QWidget* mainWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == QLatin1String("frmTree")) return w;
    }
    return nullptr;
}

QPoint placementOver(const QRect& mainGeometry, const QSize& windowSize, bool remoteDesktop)
{
    if (remoteDesktop) return mainGeometry.topLeft();
    // static_cast truncates toward zero, as the placement has always done.
    const int left = static_cast<int>(mainGeometry.width() / 2.0 + mainGeometry.left() - windowSize.width() / 2.0);
    const int top = static_cast<int>(mainGeometry.height() / 2.0 + mainGeometry.top() - windowSize.height() / 2.0);
    return {left, top};
}

QRect keptWithin(const QRect& frame, const QSize& minimumFrame, const QRect& available)
{
    if (available.isEmpty()) return frame;
    const auto shrunk = [](int length, int room, int least) {
        return length <= room ? length : std::max(room, std::min(least, length));
    };
    QRect kept(frame.topLeft(), QSize(shrunk(frame.width(), available.width(), minimumFrame.width()),
                                      shrunk(frame.height(), available.height(), minimumFrame.height())));
    // The far edges first: a frame too large for the area ends with its
    // top-left corner inside.
    if (kept.right() > available.right()) kept.moveRight(available.right());
    if (kept.bottom() > available.bottom()) kept.moveBottom(available.bottom());
    if (kept.left() < available.left()) kept.moveLeft(available.left());
    if (kept.top() < available.top()) kept.moveTop(available.top());
    return kept;
}

QRect availableArea(const QWidget* reference)
{
    const QScreen* screen = reference ? reference->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void settleSize(QWidget* window)
{
    if (!window || window->isVisible()) return;
    window->ensurePolished();
    if (QLayout* layout = window->layout(); layout && layout->isEnabled()) layout->activate();
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
        // Still unsized as far as showing is concerned, which sizes it alike.
        window->setAttribute(Qt::WA_Resized, false);
    }
}

void placeWithinScreen(QWidget* window, const QPoint& topLeft, const QWidget* reference)
{
    if (!window) return;
    const QRect available = availableArea(reference ? reference : window);
    const QMargins margins = frameMarginsOf(window, reference);
    const QSize extra = extentOf(margins);
    QSize frameSize = window->size() + extra;
    if (!available.isEmpty() && !fitsIn(window->minimumSize() + extra, available.size()) &&
        scrollDesignContent(window))
        frameSize = withRoomForScrollBars(window, frameSize, available.size());
    const QRect kept = keptWithin(QRect(topLeft, frameSize), window->minimumSize() + extra, available);
    // The window's own area, inside the frame: a window manager that has not
    // framed it yet would put the title bar above a frame position.
    window->setGeometry(kept.marginsRemoved(margins));
}

QRect placeFrame(QWidget* window, const QRect& frame)
{
    if (!window) return {};
    const QMargins margins = frameMarginsOf(window);
    const QSize extra = extentOf(margins);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    const QRect available = screen ? screen->availableGeometry() : availableArea(window);
    const QRect kept = keptWithin(frame, window->minimumSize() + extra, available);
    if (window->testAttribute(Qt::WA_WState_Created)) {
        window->setGeometry(kept.marginsRemoved(margins));
    } else {
        // Qt takes the position of a window not made yet as its frame's.
        window->resize(kept.size() - extra);
        window->move(kept.topLeft());
    }
    return kept;
}

void placeOver(QWidget* window, const QWidget* opener, bool remoteDesktop)
{
    if (!window || !opener) return;
    settleSize(window);
    // The window's own area goes over the opener's; its frame around it.
    const QMargins margins = frameMarginsOf(window, opener);
    placeWithinScreen(window,
                      placementOver(opener->geometry(), window->size(), remoteDesktop) - QPoint(margins.left(), margins.top()),
                      opener);
}

void centreOnScreen(QWidget* window)
{
    if (!window) return;
    settleSize(window);
    const QRect available = availableArea(window);
    const QSize frameSize = window->size() + extentOf(frameMarginsOf(window, nullptr));
    const QPoint centred(available.left() + (available.width() - frameSize.width()) / 2,
                         available.top() + (available.height() - frameSize.height()) / 2);
    placeWithinScreen(window, centred);
}

void keepInFrontOf(QWidget* window, const QWidget* opener)
{
    if (!window || !opener || window == opener || !window->isWindow() || window->parentWidget()) return;
    QWidget* openerWindow = opener->window();
    if (!openerWindow->windowHandle()) return;
    if (!window->windowHandle()) window->createWinId();
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(openerWindow->windowHandle());
}

namespace {

QPointer<QWidget>& lastActive()
{
    static QPointer<QWidget> window;
    return window;
}

// The window `window` stands on: its parent's, else the one the desktop
// keeps it in front of.
QWidget* standsOn(const QWidget* window)
{
    if (!window) return nullptr;
    if (QWidget* parent = window->parentWidget()) return parent->window();
    const QWindow* handle = window->windowHandle();
    const QWindow* under = handle ? handle->transientParent() : nullptr;
    if (!under) return nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows) {
        if (candidate->windowHandle() == under) return candidate;
    }
    return nullptr;
}

bool worksIn(const QWidget* window)
{
    return window && window->isVisible() && !qobject_cast<const frmWait*>(window);
}

// Whether `window` is `base` or stands on it, directly or through others.
bool standsOnOrIs(const QWidget* window, const QWidget* base)
{
    // Bounded: a chain of windows is short, and a wrong one must not hang.
    for (int step = 0; window && step < 32; ++step, window = standsOn(window)) {
        if (window == base) return true;
    }
    return false;
}

// The window a window being shown stands in front of: the one the user
// works in, unless that one stands on the window itself.
QWidget* openerOf(const QWidget* window)
{
    QWidget* working = workingWindow();
    if (working && !standsOnOrIs(working, window)) return working;
    QWidget* main = mainWindow();
    return main != window ? main : nullptr;
}

} // namespace

QWidget* workingWindow()
{
    QWidget* start = QApplication::activeWindow();
    if (!start || !start->isVisible()) start = lastActive() ? lastActive().data() : start;
    QWidget* window = start;
    for (int step = 0; window && step < 32; ++step, window = standsOn(window)) {
        if (worksIn(window)) return window;
    }
    QWidget* main = mainWindow();
    return main && main->isVisible() ? main : nullptr;
}

namespace {

// Every window of the program as it is shown, whoever shows it: before the
// desktop maps it (Qt sends the show event first), it is made to stand in
// front of the window it comes from and put within the screen with its frame;
// centred over the main window when nobody placed it.
class WindowKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow()) keepOnScreen(window);
        }
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            // A window already gone may still be told of an activation it asked for.
            if (window->isWindow() && window->isVisible()) lastActive() = window;
        }
        // A box or wait window that goes hands the place to the window it
        // stood on, before it is gone with what it stood on.
        if (event->type() == QEvent::Hide && watched == lastActive().data())
            lastActive() = standsOn(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void keepOnScreen(QWidget* window)
    {
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog) return;
        if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
        QWidget* main = mainWindow();
        // The main window places itself as it opens.
        if (!main || main == window || !main->isVisible()) return;
        keepInFrontOf(window, openerOf(window));
        if (window->testAttribute(Qt::WA_Moved)) placeWithinScreen(window, frameRect(window, main).topLeft(), main);
        else placeOver(window, main, publicVar.splashtopMode);
    }
};

} // namespace

void installWindowKeeper()
{
    static QPointer<WindowKeeper> keeper;
    if (keeper || !qApp) return;
    keeper = new WindowKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void centreMe(QWidget* window, bool modal)
{
    if (!window) return;
    QWidget* main = mainWindow();
    const QWidget* reference = main && main != window ? main : nullptr;
    if (reference) {
        placeOver(window, main, publicVar.splashtopMode);
        // Before it is shown: the desktop reads whom it belongs to when it maps it.
        if (!window->isVisible()) keepInFrontOf(window, openerOf(window));
    } else if (window->isVisible() || window->testAttribute(Qt::WA_Moved)) {
        // Moved but not shown yet, its position is its frame's.
        placeWithinScreen(window, window->isVisible() ? frameRect(window).topLeft() : window->pos());
    }
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (window->windowModality() != modality) {
        // Qt takes a new modality only when the window is shown anew.
        const bool wasVisible = window->isVisible();
        if (wasVisible) window->hide();
        window->setWindowModality(modality);
    }
    window->show();
    // Shown, the window's own title bar and borders may be known: a frame
    // they took past the screen's edge comes back inside.
    const QRect frame = frameRect(window, reference);
    if (!availableArea(reference ? reference : window).contains(frame)) placeWithinScreen(window, frame.topLeft(), reference);
    window->raise();
    // A window that leaves the focus where it is (a wait with nothing to
    // click) is not made the active one either.
    if (!window->testAttribute(Qt::WA_ShowWithoutActivating)) window->activateWindow();
}

} // namespace mysystem
