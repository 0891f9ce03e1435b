#pragma once
// What the Finance section asks of the rest of the main window. The window implements it;
// the Finance section reaches nothing else of the window.

namespace mainwindow {

class FinanceSectionHost {
public:
protected:
    ~FinanceSectionHost() = default;
};

} // namespace mainwindow
