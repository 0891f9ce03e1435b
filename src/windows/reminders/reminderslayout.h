#pragma once
// The reminders list window as data, at its design size 738 x 608 below its
// toolbar, and its typed members.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_REMINDERS_CONTROLS(X) \
    X(Toolbar1, Toolbar11) \
    X(PictureButton, Canvas1) \
    X(Label, lblRemindersDirections) \
    X(RecordList, lstReminders)
// The done filter: 0 all reminders, 1 not done.
#define OSTREVANE_REMINDERS_SETS(X) X(QRadioButton, optReminderDone)

namespace reminderswindow {

constexpr int designWidth = 738;
constexpr int designHeight = 608;

// The list's columns.
enum Column { IdColumn = 0, DateColumn = 1, TextColumn = 2, DoneColumn = 3 };
constexpr int allOption = 0;
constexpr int notDoneOption = 1;

const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames remindersControls{
    OSTREVANE_REMINDERS_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_REMINDERS_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace reminderswindow
