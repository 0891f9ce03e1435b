#pragma once
// What the toolbar asks of the rest of the main window. The window implements it;
// the toolbar reaches nothing else of the window.

namespace mainwindow {

class MainToolbarHost {
public:
protected:
    ~MainToolbarHost() = default;
};

} // namespace mainwindow
