#pragma once
// The reminder window's controls as data, at its design size 498 x 233, and
// as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_REMINDER_CONTROLS(X) \
    X(QPushButton, cmdDelete) \
    X(GroupBox, Frame1) \
    X(TextField, txtID) \
    X(QCheckBox, chkDone) \
    X(TextField, txtReminder) \
    X(TextField, txtDate) \
    X(Label, Label2) \
    X(Label, Label1) \
    X(PictureButton, btnDatePicker) \
    X(Label, lblInfo) \
    X(PictureButton, Canvas1) \
    X(QPushButton, cmdSave)

namespace reminderwindow {

constexpr int designWidth = 498;
constexpr int designHeight = 233;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames reminderControls{OSTREVANE_REMINDER_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace reminderwindow
