#include "widgets/windowplacement.h"

#include "data/publicvar.h"
#include "widgets/designscroll.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mysystem {

namespace {

QMargins marginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool hasPlatformWindow(const QWidget* window) { return window && window->testAttribute(Qt::WA_WState_Created); }

// The title bar and borders the window gets: its own once it has been
// shown; before that those of the window it is placed by, or of the main
// window (also while hidden), as the desktop decorates them alike.
QMargins frameMargins(const QWidget* window, const QWidget* reference)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (hasPlatformWindow(window)) return marginsOf(window);
    for (const QWidget* known : {reference, static_cast<const QWidget*>(mainWindow())}) {
        if (known != window && hasPlatformWindow(known)) return marginsOf(known);
    }
    return {};
}

QSize extentOf(const QMargins& margins)
{
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

bool fitsIn(const QSize& size, const QSize& area)
{
    return size.width() <= area.width() && size.height() <= area.height();
}

} // namespace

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
    const QSize extra = extentOf(frameMargins(window, reference));
    const QSize frameSize = window->size() + extra;
    if (!available.isEmpty() && !fitsIn(window->minimumSize() + extra, available.size()))
        scrollDesignContent(window);
    const QRect kept = keptWithin(QRect(topLeft, frameSize), window->minimumSize() + extra, available);
    if (kept.size() != frameSize) window->resize(kept.size() - extra);
    window->move(kept.topLeft());
}

void placeOver(QWidget* window, const QWidget* opener, bool remoteDesktop)
{
    if (!window || !opener) return;
    settleSize(window);
    placeWithinScreen(window, placementOver(opener->geometry(), window->size(), remoteDesktop), opener);
}

void centreOnScreen(QWidget* window)
{
    if (!window) return;
    settleSize(window);
    const QRect available = availableArea(window);
    const QSize frameSize = window->size() + extentOf(frameMargins(window, nullptr));
    const QPoint centred(available.left() + (available.width() - frameSize.width()) / 2,
                         available.top() + (available.height() - frameSize.height()) / 2);
    placeWithinScreen(window, centred);
}

void centreMe(QWidget* window, bool modal)
{
    if (!window) return;
    if (const QWidget* main = mainWindow(); main && main != window) {
        placeOver(window, main, publicVar.splashtopMode);
    } else if (window->isVisible() || window->testAttribute(Qt::WA_Moved)) {
        placeWithinScreen(window, window->pos());
    }
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (window->windowModality() != modality) {
        // Qt takes a new modality only when the window is shown anew.
        const bool wasVisible = window->isVisible();
        if (wasVisible) window->hide();
        window->setWindowModality(modality);
    }
    window->show();
    // Shown, the window's own title bar and borders are known: a frame they
    // took past the screen's edge comes back inside.
    const QWidget* main = mainWindow();
    if (!availableArea(main ? main : window).contains(window->frameGeometry()))
        placeWithinScreen(window, window->pos(), main);
    window->raise();
    window->activateWindow();
}

} // namespace mysystem
