#pragma once
// What the record bar and the tab record commands asks of the rest of the main window. The window implements it;
// the record bar and the tab record commands reaches nothing else of the window.

namespace mainwindow {

class RecordBarHost {
public:
protected:
    ~RecordBarHost() = default;
};

} // namespace mainwindow
