#pragma once
// What the Animal section asks of the rest of the main window. The window implements it;
// the Animal section reaches nothing else of the window.

namespace mainwindow {

class AnimalSectionHost {
public:
protected:
    ~AnimalSectionHost() = default;
};

} // namespace mainwindow
