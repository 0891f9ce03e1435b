#pragma once
// The main window's import commands (menu items and toolbar button) alike.
#include <functional>
#include <memory>

class Herd;

namespace importwindow {

// With a database open: the import window on `herd` centred over the main
// window, not modal, its closing running `searchAgain`; otherwise the
// message that a database must be opened first. True: the command was handled.
bool openImportWindow(std::shared_ptr<Herd> herd, std::function<void()> searchAgain);

} // namespace importwindow
