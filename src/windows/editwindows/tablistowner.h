#pragma once
// What a record window asks of the window that holds the sub-tab lists: the
// option chosen for its list when it opens, the list refilled and its chosen
// row forgotten when it closes.

#include "windows/editwindows/windowspec.h"

class QString;

namespace editwindows {

class TabListOwner {
public:
    // The chosen row of an option combo by its name; 0 for a name it lacks.
    virtual int optionIndex(const QString& comboName) const = 0;
    virtual void refillTabList(TabList list, int option) = 0;
    virtual void clearTabRowId(TabList list) = 0;
    // Draws the Weight page's chart anew (its weighings may have changed).
    virtual void repaintWeightChart() {}

protected:
    ~TabListOwner() = default;
};

} // namespace editwindows
