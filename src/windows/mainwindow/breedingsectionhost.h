#pragma once
// What the Breeding section asks of the rest of the main window. The window implements it;
// the Breeding section reaches nothing else of the window.

namespace mainwindow {

class BreedingSectionHost {
public:
protected:
    ~BreedingSectionHost() = default;
};

} // namespace mainwindow
