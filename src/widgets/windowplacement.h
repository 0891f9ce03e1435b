#pragma once
// Placing secondary windows over the main window.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mysystem {

// Centres the window over the main window (or puts it at the main window's
// top-left corner in remote-desktop mode) and shows it, brought to the front.
// A modal window is made application-modal, so it blocks the rest of the
// program while it is open, but the call itself returns at once: nothing here
// waits on a nested event loop, and callers rely on that. A window that is
// already shown is only moved and brought forward (its modality is changed by
// hiding and showing it again, which Qt requires).
// Without a main window (or for the main window itself) the window is shown
// where it stands.
void centreMe(QWidget* window, bool modal = false);

// Where centreMe puts a window of this size over a main window with this
// geometry: centred, computed in double precision and truncated toward zero,
// not clamped to the screen (a window larger than the main window may get a
// negative position); the main window's top-left corner in remote-desktop mode.
QPoint placementOver(const QRect& mainGeometry, const QSize& windowSize, bool remoteDesktop);

// The main window, found by its object name "frmTree"; null before it exists.
QWidget* mainWindow();

} // namespace mysystem
