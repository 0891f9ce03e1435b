#pragma once
// What the Breeding section asks of the rest of the main window. The window implements it;
// the Breeding section reaches nothing else of the window.

#include "data/herd/herd.h"
#include "windows/mainwindow/windowparts.h"

#include <QStringList>

class QItemSelectionModel;

namespace mainwindow {

class BreedingSectionHost : public OpenHerd {
public:
    // The section reads from openHerd(): none while no file is open.
    // The record bar offers these buttons for the page, left to right.
    virtual void showRecordButtons(const RecordButtons& buttons) = 0;
    // The rows chosen in the search list; each names its animal by the id in
    // its row tag. A group is made of these.
    virtual QItemSelectionModel* searchListSelection() const = 0;
    // The ids of the animals chosen in the search list, in its row order.
    virtual QStringList chosenSearchAnimals() const = 0;

protected:
    ~BreedingSectionHost() = default;
};

} // namespace mainwindow
