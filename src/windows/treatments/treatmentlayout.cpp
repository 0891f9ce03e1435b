/*
 * Describes the treatment window as a table of 32 rows, one per control, which controls() hands
 * out by reference. Each row gives a control's kind, place, anchors, texts and starting state. The
 * window comes in two levels: top-level controls, and those that name "fmeEdit" or "fmeSchedule"
 * as their parent. Nothing here creates a widget or reacts to one, so a change to a row changes
 * how the window is built and not what it does. The names must stay equal to those in
 * OSTREVANE_TREATMENT_CONTROLS, which declares the same controls with their types in the same
 * order.
 */
#include "windows/treatments/treatmentlayout.h"

#include "base/pictures.h"

namespace treatmentwindow {

using namespace layout;

namespace {

// Full red in 0 to 255 channels, used by "lblFilter" alone. The other captions name no text colour
// of their own.
constexpr Rgb red{255, 0, 0};
// One text for both calendar buttons, "btnDatePicker" beside the due date and "btnDatePicker1"
// beside the schedule's end, so that the two cannot drift apart. It points to a string literal,
// which lives as long as the program, so rows can keep the pointer.
constexpr const char* datePickerHint = "Choose a date using a date picker";

} // namespace

// A group box must come before the rows that name it: "fmeEdit" is row 6 and its first child row
// 7. Since children keep window coordinates, moving a box means moving its children too:
// "txtVacsDate" at 363, 176 lies 90 right of and 132 below the corner of "fmeEdit" at 273, 44. Tab
// indexes are a separate order and start afresh in each parent, so "txtVacsDate" and "SearchList"
// can both have 4. They may have gaps, but no two rows of one parent share a number. "cmdDelete"
// and "txtID" start hidden.
const std::vector<ControlSpec>& controls()
{
    // In creation order, which is also the stacking order. A group box is the
    // parent of the rows that name it; every place is in window coordinates.
    // The filter caption, the group caption and box sit side by side, and the
    // captions are tall enough for their text, so larger text sizes neither
    // overlap nor clip.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "optCStock", .kind = Kind::CheckBox, .left = 40, .top = 10, .width = 36, .height = 21,
         .props = {.noFocus = true, .checked = true, .tabIndex = 1}},
        {.order = 2, .name = "imgHeart", .kind = Kind::Canvas, .left = 85, .top = 10, .width = 19, .height = 19,
         .props = {.picture = pictures::heart_16, .noFocus = true, .tabIndex = 2}},
        {.order = 3, .name = "lblFilter", .kind = Kind::Label, .left = 110, .top = 8, .width = 90, .height = 21,
         .text = "My Stock", .props = {.bold = true, .textColor = red, .tabIndex = 3}},
        {.order = 4, .name = "cmdClear", .kind = Kind::PushButton, .left = 136, .top = 409, .width = 125, .height = 23,
         .anchors = LockTop | LockRight, .text = "Clear Selections", .tooltip = "Clear all selections",
         .props = {.tabIndex = 7}},
        {.order = 5, .name = "cmdSelectAll", .kind = Kind::PushButton, .left = 13, .top = 408, .width = 114,
         .height = 23, .anchors = LockTop | LockRight, .text = "Select All",
         .tooltip = "Select all records on the list for import", .props = {.tabIndex = 6}},
        {.order = 6, .name = "fmeEdit", .kind = Kind::GroupBox, .left = 273, .top = 44, .width = 394, .height = 272,
         .anchors = LockLeftTop, .text = "Treatment", .props = {.bold = true, .tabIndex = 5}},
        {.order = 7, .name = "txtVacsDate", .kind = Kind::TextField, .parent = "fmeEdit", .left = 363, .top = 176,
         .width = 92, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 4}},
        {.order = 8, .name = "Label1", .kind = Kind::Label, .parent = "fmeEdit", .left = 277, .top = 180, .width = 76,
         .height = 19, .anchors = LockLeftTop, .text = "Date due", .props = {.align = Align::Right, .tabIndex = 5}},
        {.order = 9, .name = "Label2", .kind = Kind::Label, .parent = "fmeEdit", .left = 273, .top = 210, .width = 80,
         .height = 19, .anchors = LockLeftTop, .text = "Treatment", .props = {.align = Align::Right, .tabIndex = 7}},
        {.order = 10, .name = "chkDone", .kind = Kind::CheckBox, .parent = "fmeEdit", .left = 591, .top = 207,
         .width = 64, .height = 19, .anchors = LockLeftTop, .text = "Done", .props = {.tabIndex = 8}},
        {.order = 11, .name = "lblInfo", .kind = Kind::Label, .parent = "fmeEdit", .left = 283, .top = 68,
         .width = 288, .height = 74, .anchors = LockLeftTop, .props = {.multiline = true, .tabIndex = 0}},
        {.order = 12, .name = "cmdSave", .kind = Kind::PushButton, .parent = "fmeEdit", .left = 578, .top = 68,
         .width = 80, .height = 22, .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 1}},
        {.order = 13, .name = "cmdDelete", .kind = Kind::PushButton, .parent = "fmeEdit", .left = 578, .top = 95,
         .width = 80, .height = 22, .anchors = LockLeftTop, .visible = false, .text = "Delete",
         .props = {.tabIndex = 2}},
        {.order = 14, .name = "txtID", .kind = Kind::TextField, .parent = "fmeEdit", .left = 623, .top = 143,
         .width = 24, .height = 21, .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true, .tabIndex = 3}},
        {.order = 15, .name = "cboVaccination", .kind = Kind::ComboBox, .parent = "fmeEdit", .left = 363, .top = 206,
         .width = 216, .height = 26, .anchors = LockLeftTop,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 11}},
        {.order = 16, .name = "btnDatePicker", .kind = Kind::Canvas, .parent = "fmeEdit", .left = 457, .top = 176,
         .width = 21, .height = 25, .anchors = LockLeftTop, .tooltip = datePickerHint,
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 12}},
        {.order = 17, .name = "lblCategory", .kind = Kind::Label, .parent = "fmeEdit", .left = 275, .top = 147,
         .width = 80, .height = 19, .anchors = LockLeftTop, .text = "Category",
         .tooltip = "Enter a category eg. Vaccination, Checkup, Medication",
         .props = {.align = Align::Right, .tabIndex = 13}},
        {.order = 18, .name = "cboCategory", .kind = Kind::ComboBox, .parent = "fmeEdit", .left = 363, .top = 143,
         .width = 216, .height = 26, .anchors = LockLeftTop,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 14}},
        {.order = 19, .name = "Label5", .kind = Kind::Label, .parent = "fmeEdit", .left = 301, .top = 243, .width = 50,
         .height = 20, .anchors = LockLeftTop, .text = "Notes", .props = {.align = Align::Right, .tabIndex = 15}},
        {.order = 20, .name = "txtNotes", .kind = Kind::TextArea, .parent = "fmeEdit", .left = 365, .top = 244,
         .width = 295, .height = 60, .anchors = LockLeftTop, .props = {.tabIndex = 16}},
        {.order = 21, .name = "SearchList", .kind = Kind::Custom, .className = "AnimalSelectionList", .left = 13,
         .top = 44, .width = 248, .height = 357, .anchors = LockTop | LockRight, .props = {.tabIndex = 4}},
        {.order = 22, .name = "Canvas1", .kind = Kind::Canvas, .left = 7, .top = 8, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::health, .noFocus = true, .tabIndex = 0}},
        {.order = 23, .name = "cboGroup", .kind = Kind::ComboBox, .left = 262, .top = 11, .width = 141, .height = 22,
         .anchors = LockLeftTop, .props = {.font = "Consolas", .editable = true, .autoComplete = true, .tabIndex = 9}},
        {.order = 24, .name = "lblGroup", .kind = Kind::Label, .left = 203, .top = 11, .width = 55, .height = 19,
         .anchors = LockLeftTop, .text = "Group", .props = {.align = Align::Right, .tabIndex = 10}},
        {.order = 25, .name = "cboCage", .kind = Kind::ComboBox, .left = 485, .top = 11, .width = 161, .height = 22,
         .anchors = LockLeftTop, .props = {.font = "Consolas", .editable = true, .autoComplete = true, .tabIndex = 11}},
        {.order = 26, .name = "lblCage", .kind = Kind::Label, .left = 415, .top = 11, .width = 66, .height = 19,
         .anchors = LockLeftTop, .text = "Cage", .props = {.align = Align::Right, .tabIndex = 12}},
        {.order = 27, .name = "fmeSchedule", .kind = Kind::GroupBox, .left = 273, .top = 319, .width = 394,
         .height = 78, .text = "Schedule", .props = {.bold = true, .tabIndex = 13}},
        {.order = 28, .name = "txtVacsUntil", .kind = Kind::TextField, .parent = "fmeSchedule", .left = 513,
         .top = 355, .width = 97, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 3}},
        {.order = 29, .name = "Label4", .kind = Kind::Label, .parent = "fmeSchedule", .left = 442, .top = 358,
         .width = 66, .height = 19, .anchors = LockLeftTop, .text = "days until",
         .props = {.align = Align::Right, .tabIndex = 2}},
        {.order = 30, .name = "txtVacsEvery", .kind = Kind::TextField, .parent = "fmeSchedule", .left = 401,
         .top = 355, .width = 38, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 31, .name = "btnDatePicker1", .kind = Kind::Canvas, .parent = "fmeSchedule", .left = 612,
         .top = 355, .width = 21, .height = 25, .anchors = LockLeftTop, .tooltip = datePickerHint,
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 4}},
        {.order = 32, .name = "Label3", .kind = Kind::Label, .parent = "fmeSchedule", .left = 284, .top = 358,
         .width = 105, .height = 19, .anchors = LockLeftTop, .text = "Schedule every",
         .props = {.align = Align::Right, .tabIndex = 5}},
    };
    // The table is built on the first call and the same vector is returned afterwards, so a
    // reference to it stays good while the program runs. Check the sums when changing a place: the
    // date field ends at 363 + 92 = 455 and its calendar button starts at 457, while the field for
    // the schedule's end stops at 513 + 97 = 610 and its button starts at 612. "fmeEdit" ends at
    // 44 + 272 = 316, which leaves it 9 inside the editHeight of 325 and 3 above "fmeSchedule" at
    // 319.
    return rows;
}

} // namespace treatmentwindow
