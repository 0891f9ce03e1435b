#pragma once
// What the search pane asks of the rest of the main window. The window implements it;
// the search pane reaches nothing else of the window.

namespace mainwindow {

class SearchPaneHost {
public:
protected:
    ~SearchPaneHost() = default;
};

} // namespace mainwindow
