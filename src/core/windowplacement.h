#pragma once
// Placing windows over the main window.

class QWidget;

namespace mysystem {

// Centres the window over the main window (or puts it at the main window's
// top-left corner in remote-desktop mode) and shows it. A modal window blocks
// the rest of the program while it is open, but the call itself returns at
// once: nothing here waits on a nested event loop.
void centreMe(QWidget* window, bool modal = false);

// The main window, found by its object name "frmTree"; null before it exists.
QWidget* mainWindow();

} // namespace mysystem
