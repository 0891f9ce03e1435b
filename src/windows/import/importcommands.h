#pragma once
// The main window's import commands (menu items and toolbar button) alike.
#include <functional>

namespace importwindow {

// With a database open: the import window centred over the main window, not
// modal, its closing running `searchAgain`; otherwise the message that a
// database must be opened first. True: the command was handled.
bool openImportWindow(std::function<void()> searchAgain);

} // namespace importwindow
