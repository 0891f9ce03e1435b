#pragma once
// The mating window and its egg-layer twin, the clutch window, as the main
// window's registry of record windows makes them, and the mating window
// opened from the calendar.

#include "windows/breeding/breedingwindow.h"

namespace editwindows {
class EditWindowRegistry;
}

namespace breeding {

class frmAddBreed : public BreedingWindow {
    Q_OBJECT
public:
    frmAddBreed(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The calendar's Add: a new mating window, adding (the open one closes
    // first, asking where it holds typing), which then rebuilds and shows the calendar when it closes
    // instead of refilling the main window's list; the calendar hides
    // meanwhile.
    static frmAddBreed* openFromCalendar(editwindows::EditWindowRegistry& windows);

private:
    void backToCalendar() const;
};

class frmAddClutch : public BreedingWindow {
    Q_OBJECT
public:
    frmAddClutch(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);
};

// Registers the factories of both windows with the registry, under their
// names; each window is made on the herd `openHerd` gives then.
void registerWindows(editwindows::EditWindowRegistry& windows, editwindows::TabListOwner& lists,
                     std::function<std::shared_ptr<Herd>()> openHerd, QWidget* parent);

} // namespace breeding
