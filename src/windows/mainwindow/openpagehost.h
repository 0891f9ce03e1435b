#pragma once
// What the open page asks of the rest of the main window. The window implements it;
// the open page reaches nothing else of the window.

namespace mainwindow {

class OpenPageHost {
public:
protected:
    ~OpenPageHost() = default;
};

} // namespace mainwindow
