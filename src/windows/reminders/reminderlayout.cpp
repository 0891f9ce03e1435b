#include "windows/reminders/reminderlayout.h"

#include "base/pictures.h"

namespace reminderwindow {

using namespace layout;

// The fields inside the group across the lower part; places in window
// coordinates.
const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdDelete", .kind = Kind::PushButton, .left = 406, .top = 38, .width = 80,
         .height = 22, .anchors = LockLeftTop, .visible = false, .text = "Delete", .props = {.tabIndex = 1}},
        {.order = 2, .name = "Frame1", .kind = Kind::GroupBox, .left = 8, .top = 90, .width = 482, .height = 138,
         .anchors = LockLeftTop, .text = "Reminder", .props = {.tabIndex = 2}},
        {.order = 3, .name = "txtID", .kind = Kind::TextField, .parent = "Frame1", .left = 420, .top = 114,
         .width = 40, .height = 22, .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true}},
        {.order = 4, .name = "chkDone", .kind = Kind::CheckBox, .parent = "Frame1", .left = 380, .top = 196,
         .width = 96, .height = 24, .anchors = LockLeftTop, .text = "Done", .props = {.tabIndex = 2}},
        {.order = 5, .name = "txtReminder", .kind = Kind::TextField, .parent = "Frame1", .left = 100, .top = 158,
         .width = 376, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 6, .name = "txtDate", .kind = Kind::TextField, .parent = "Frame1", .left = 100, .top = 120,
         .width = 124, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 0}},
        {.order = 7, .name = "Label2", .kind = Kind::Label, .parent = "Frame1", .left = 16, .top = 158, .width = 78,
         .height = 26, .anchors = LockLeftTop, .text = "Reminder", .props = {.align = Align::Right}},
        {.order = 8, .name = "Label1", .kind = Kind::Label, .parent = "Frame1", .left = 16, .top = 120, .width = 78,
         .height = 26, .anchors = LockLeftTop, .text = "Date", .props = {.align = Align::Right}},
        {.order = 9, .name = "btnDatePicker", .kind = Kind::Canvas, .parent = "Frame1", .left = 228, .top = 120,
         .width = 21, .height = 25, .anchors = LockLeftTop, .tooltip = "Choose a date using a date picker",
         .props = {.picture = pictures::calendar_16, .tabIndex = 3}},
        {.order = 10, .name = "lblInfo", .kind = Kind::Label, .left = 48, .top = 6, .width = 352, .height = 80,
         .anchors = LockLeftTop, .props = {.multiline = true}},
        {.order = 11, .name = "Canvas1", .kind = Kind::Canvas, .left = 8, .top = 8, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::calendar, .noFocus = true}},
        {.order = 12, .name = "cmdSave", .kind = Kind::PushButton, .left = 406, .top = 8, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 0}},
    };
    return rows;
}

} // namespace reminderwindow
