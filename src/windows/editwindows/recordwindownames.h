#pragma once
// The names of the program's record windows (their objectName), checked while
// compiling as the tool windows' names are: a window's spec and windowName,
// and any table that names a record window as a text (the record bar's Add
// rows), write it through recordWindows("frmAddHeat"), and a name this list
// lacks does not compile. The layer check fails on a listed name that is no
// window on the record-window base.

#include "windows/layout/controlnames.h"

#include <string_view>

#define OSTREVANE_RECORD_WINDOWS(X) \
    X(frmJournal) \
    X(frmAddShow) \
    X(frmaddAwards) \
    X(frmAddWeight) \
    X(frmAddHeat) \
    X(frmAddBreed) \
    X(frmAddClutch) \
    X(frmAddBulkMating) \
    X(frmAddVaccination) \
    X(frmAddDiet) \
    X(frmAddHealth) \
    X(frmAddPurchase) \
    X(frmAddSold) \
    X(frmAddProduce) \
    X(frmAddExpenditure) \
    X(frmAddWaiting) \
    X(frmAddReminder) \
    X(frmAddContact)

namespace editwindows {

#define OSTREVANE_RECORD_WINDOW_NAME(name) std::string_view(#name),

// The same check as a window's control names: a name the list lacks does not compile.
inline constexpr layout::ControlNames recordWindows{OSTREVANE_RECORD_WINDOWS(OSTREVANE_RECORD_WINDOW_NAME)};

#undef OSTREVANE_RECORD_WINDOW_NAME

} // namespace editwindows
