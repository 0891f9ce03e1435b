#pragma once
// What the Health section asks of the rest of the main window. The window implements it;
// the Health section reaches nothing else of the window.

namespace mainwindow {

class HealthSectionHost {
public:
protected:
    ~HealthSectionHost() = default;
};

} // namespace mainwindow
