#include "windows/calendar/calendarlayout.h"

namespace calendarwindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    // The list comes before the page view: the view lies above it until
    // "List" hides the view.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 2, .name = "Label1", .kind = Kind::Label, .left = 0, .top = 4, .width = 72, .height = 20,
         .anchors = LockLeftTop, .text = "Filter", .props = {.align = Align::Right, .transparent = true}},
        {.order = 3, .name = "cboFilter", .kind = Kind::ComboBox, .left = 84, .top = 2, .width = 205, .height = 22,
         .anchors = LockLeftTop,
         .props = {.items = {"All Events", "Breeding", "Birthdays", "Health", "Heat", "Reminders"},
                   .editable = true,
                   .listIndex = 0}},
        {.order = 4, .name = "btnCombined", .kind = Kind::PushButton, .left = 310, .top = 4, .width = 185, .height = 20,
         .anchors = LockLeftTop, .text = "Show All Databases",
         .tooltip = "Generate a combined calendar for all databases"},
        {.order = 5, .name = "chkShowOnStartup", .kind = Kind::CheckBox, .left = 713, .top = 4, .width = 191,
         .height = 20, .anchors = LockTop | LockRight, .text = "Show Calendar on startup"},
        {.order = 6, .name = "lstCalendar", .kind = Kind::ListBox, .left = 7, .top = 31, .width = 905, .height = 553,
         .anchors = LockAll, .visible = false, .props = {.fontSize = 11, .scrollBars = true}},
        {.order = 7, .name = "htmlCalendar", .kind = Kind::Custom, .className = pageViewClass, .left = 8, .top = 31,
         .width = 904, .height = 553, .anchors = LockAll},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    static const std::vector<ListSpec> specs = {
        {.name = "lstCalendar",
         .columns = ColumnCount,
         .widths = "80,250,*,100,150,0",
         .headings = {"Date", "Name", "Description", "Done", "Category", ""},
         .gridLines = GridLines::Solid,
         .multiSelect = true},
    };
    return specs;
}

} // namespace calendarwindow
