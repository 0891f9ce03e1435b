#include "windows/reminders/reminderslayout.h"

#include "base/pictures.h"

namespace reminderswindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 2, .name = "Canvas1", .kind = Kind::Canvas, .left = 13, .top = 11, .width = 33, .height = 35,
         .anchors = LockLeftTop, .props = {.transparent = true, .picture = pictures::reminder, .noFocus = true}},
        {.order = 3, .name = "lblRemindersDirections", .kind = Kind::Label, .left = 160, .top = 11, .width = 343,
         .height = 20, .anchors = LockLeftTop, .text = "Double-click a record to view details or edit.",
         .props = {.align = Align::Right, .transparent = true}},
        {.order = 4, .name = "optReminderDone", .index = 0, .kind = Kind::RadioButton, .left = 549, .top = 8,
         .width = 180, .height = 22, .anchors = LockLeftTop, .text = "All Reminders", .props = {.tabIndex = 0}},
        {.order = 5, .name = "optReminderDone", .index = 1, .kind = Kind::RadioButton, .left = 549, .top = 32,
         .width = 180, .height = 22, .anchors = LockLeftTop, .text = "Not Done",
         .props = {.checked = true, .tabIndex = 1}},
        {.order = 6, .name = "lstReminders", .kind = Kind::ListBox, .left = 20, .top = 59, .width = 712,
         .height = 529, .anchors = LockAll, .tooltip = "Click on a record to view details or edit.",
         .props = {.tabIndex = 2, .scrollBars = true}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    static const std::vector<ListSpec> specs = {
        {.name = "lstReminders",
         .columns = 4,
         .widths = "0,80,500,*",
         .headings = {"id", "Date", "Reminder", "Done"},
         .gridLines = GridLines::Solid,
         .multiSelect = true},
    };
    return specs;
}

} // namespace reminderswindow
