#pragma once
// Placing windows: secondary windows over the main window, every window
// within the screen's available area.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mysystem {

// Centres the window over the main window (or puts it at the main window's
// top-left corner in remote-desktop mode) and shows it, brought to the front
// and made the active window (unless it shows without activating).
// The window is placed with the size it will show with, and kept within the
// available area of the main window's screen (see placeWithinScreen).
// A modal window is made application-modal, so it blocks the rest of the
// program while it is open, but the call itself returns at once: nothing here
// waits on a nested event loop, and callers rely on that. A window that is
// already shown is only moved and brought forward (its modality is changed by
// hiding and showing it again, which Qt requires).
// Without a main window (or for the main window itself) the window is shown
// where it stands, kept within its screen.
void centreMe(QWidget* window, bool modal = false);

// Where centreMe puts a window of this size over a main window with this
// geometry before the screen is taken into account: centred, computed in
// double precision and truncated toward zero (a window larger than the main
// window may get a negative position); the main window's top-left corner in
// remote-desktop mode.
QPoint placementOver(const QRect& mainGeometry, const QSize& windowSize, bool remoteDesktop);

// The rule that keeps a window on the screen, on its frame rectangle (title
// bar and borders included): a frame larger than the available area becomes
// no larger than the area, but not smaller than `minimumFrame`; it is then
// moved to lie inside the area, and a frame that still cannot fit keeps its
// top-left corner inside, so its title bar stays within reach. An empty area
// (no screen) changes nothing.
QRect keptWithin(const QRect& frame, const QSize& minimumFrame, const QRect& available);

// The title bar and borders a decorated window is reckoned to get while the
// desktop has not said (before the window manager frames it, or with none).
inline constexpr QMargins assumedFrame{4, 30, 4, 6};

// The frame margins a window is placed with: those the desktop reports for
// it, else those of `reference` or of the main window, else assumedFrame.
// None for a frameless window or a child.
QMargins frameMarginsOf(const QWidget* window, const QWidget* reference = nullptr);

// The window's rectangle with those margins: what must lie on the screen.
QRect frameRect(const QWidget* window, const QWidget* reference = nullptr);

// Makes a window that is not shown yet one the desktop keeps in front of
// the window `opener` belongs to (a child or an owned window is left alone).
void keepInFrontOf(QWidget* window, const QWidget* opener);

// The window the user works in, that a message, a question or a wait
// window stands on: the active window; while the focus passes between
// windows (one just closed, the desktop not yet told which comes next), the
// one last active that is still shown, else the window that one stood on.
// Never the wait window: it only passes. The main window when none is known;
// null without a shown one.
QWidget* workingWindow();

// The available geometry (the screen less the desktop's panels) of the
// screen `reference` stands on; the primary screen's without one.
QRect availableArea(const QWidget* reference);

// Gives a window that is not shown yet the size it will show with: its
// layout's size and, for a window nobody sized, its size hint, as showing it
// would. Placing by the size before that puts a window off its centre.
void settleSize(QWidget* window);

// Puts the window's frame with its top-left corner at `topLeft` and keeps it
// within the available area of the screen `reference` stands on (the
// window's own screen without one). A window larger than the area shrinks
// where it can: a resizable one to the area, one made of a fixed-size design
// area by putting that area into a scroll area first.
void placeWithinScreen(QWidget* window, const QPoint& topLeft, const QWidget* reference = nullptr);

// Gives a window that is not shown yet the frame `frame` (top-left corner
// and size with the frame it is reckoned to get), kept within the available
// area of the screen that holds the frame's centre, else of the window's own
// screen (see keptWithin). A window the desktop has not made yet is placed
// by its frame's corner, where the desktop then puts its frame whatever the
// frame's size. Returns the frame it was given.
QRect placeFrame(QWidget* window, const QRect& frame);

// The window centred over `opener` by placementOver, with its settled size,
// and kept within the opener's screen. Does not show it.
void placeOver(QWidget* window, const QWidget* opener, bool remoteDesktop = false);

// The window centred in the available area of its screen (the main window's
// own place when it opens) and kept within it. Does not show it.
void centreOnScreen(QWidget* window);

// From now on every window of the application that is shown (not the main
// window, which places itself) stands in front of the window it was opened
// from (the working window, else the main window) and lies within the
// screen with its frame: centred over the main window when nobody placed
// it. It also keeps track of the window last active for workingWindow.
// Once, as the application starts.
void installWindowKeeper();

// The main window, found by its object name "frmTree"; null before it exists.
QWidget* mainWindow();

} // namespace mysystem
