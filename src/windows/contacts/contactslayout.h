#pragma once
// The contacts window as data, at its design size 1024 x 608 below its
// toolbar: the filter and search boxes above the contacts list, OK and
// Cancel of the picker below it, kept at its bottom right corner as the
// window is fitted to a smaller screen; and its typed members, in creation
// order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_CONTACTS_CONTROLS(X) \
    X(RecordList, lstContacts) \
    X(ComboBox, cboContactCategory) \
    X(Label, StaticText15) \
    X(TextField, txtSearch) \
    X(Label, Label01) \
    X(Toolbar1, Toolbar11) \
    X(QPushButton, cmdOk) \
    X(QPushButton, cmdCancel)

namespace contactswindow {

constexpr int designWidth = 1024;
constexpr int designHeight = 608;

const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames contactsControls{OSTREVANE_CONTACTS_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace contactswindow
