/*
 * Holds the heat cycle window's controls as a table of rows that gives each its place, size, text
 * and tab position. Three small helpers make the caption, date field and picker of a stage, so the
 * four stages share the same columns and differ in index, height on the window and tab position.
 * The table is built on the first call of controls() and the same one is handed out afterwards.
 */
#include "windows/heat/heatlayout.h"

#include "base/pictures.h"

namespace heatwindow {

using namespace layout;

namespace {

// Shared by the next heat's caption and its date, so the two read as one line.
constexpr Rgb noteBlue{0, 64, 128};
constexpr const char* pickerTip = "Choose a date using a date picker";

// A stage's caption stands level with its field, as high as the field, so a
// larger text size does not cut it.
ControlSpec stageLabel(int order, int index, int top, const char* text, int tab)
{
    return {.order = order, .name = "lblHeatCycle", .index = index, .kind = Kind::Label, .left = 20, .top = top,
            .width = 109, .height = 26, .anchors = LockLeftTop, .text = text,
            .props = {.fontSize = 11, .align = Align::Right, .tabIndex = tab}};
}

// The stage dates reach the fields through the pickers only.
ControlSpec stageDate(int order, int index, int top, int tab)
{
    // Disabled, the field takes neither typing nor mouse presses, but code can still set its text,
    // and that still emits textChanged, on which the window derives the other stages.
    return {.order = order, .name = "txtHeatDate", .index = index, .kind = Kind::TextField, .left = 134, .top = top,
            .width = 100, .height = 26, .anchors = LockLeftTop, .enabled = false,
            .props = {.fontSize = 11, .tabIndex = tab}};
}

// The tops passed in differ from the field's by at most one pixel: 158 against 157 for stage 0,
// 189 against 189 for stage 1, 220 against 221 and 251 against 252 for stages 2 and 3.
ControlSpec stagePicker(int order, int index, int top, int tab)
{
    // The columns follow one another: the caption ends at 20 + 109 = 129, the field runs from 134
    // to 234, and the picker from 238 to 259. Widening one means moving those right of it.
    return {.order = order, .name = "btnDatePicker", .index = index, .kind = Kind::Canvas, .left = 238, .top = top,
            .width = 21, .height = 25, .anchors = LockLeftTop, .tooltip = pickerTip,
            .props = {.picture = pictures::calendar_16, .tabIndex = tab}};
}

} // namespace

// The caption of the next heat spans the free room left of its right edge,
// so it keeps the program's text size; the date beside it has room for a
// longer date form or a larger text size.
const std::vector<ControlSpec>& controls()
{
    // The order numbers run from 1 to 22 as the rows stand, while tabIndex runs on its own from 0
    // to 21, each value used once: stage 0's field is created last, as 22, yet has tab position 8,
    // just before its picker at 9. A new row needs a free number in both. Names and stage indexes
    // must match the members declared in the header. The "#" of lblInfo is replaced in
    // prepareOpen, and lblNextHeat starts without text until showNextHeat fills it.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "lblInfo", .kind = Kind::Label, .left = 49, .top = 8, .width = 322, .height = 42,
         .anchors = LockLeftTop, .text = "#", .props = {.fontSize = 11, .multiline = true, .tabIndex = 1}},
        stageLabel(2, 0, 157, "Proestrus", 10),
        {.order = 3, .name = "btnDelete", .kind = Kind::PushButton, .left = 383, .top = 39, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Delete", .props = {.tabIndex = 3}},
        {.order = 4, .name = "btnSave", .kind = Kind::PushButton, .left = 383, .top = 8, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 2}},
        {.order = 5, .name = "Label11", .kind = Kind::Label, .left = 9, .top = 73, .width = 61, .height = 24,
         .anchors = LockLeftTop, .text = "Name",
         .props = {.align = Align::Right, .textColor = Rgb{255, 0, 0}, .tabIndex = 4}},
        {.order = 6, .name = "Canvas1", .kind = Kind::Canvas, .left = 5, .top = 8, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::pedigree, .noFocus = true, .tabIndex = 0}},
        {.order = 7, .name = "picName", .kind = Kind::Custom, .className = "nameChooser", .left = 82, .top = 73,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 5}},
        stageDate(8, 1, 189, 12),
        stageLabel(9, 1, 189, "Estrus", 11),
        stageDate(10, 2, 221, 14),
        stageLabel(11, 2, 221, "Dietrus", 16),
        stageDate(12, 3, 252, 17),
        stageLabel(13, 3, 252, "Anetrus", 19),
        {.order = 14, .name = "Label14", .kind = Kind::Label, .left = 82, .top = 109, .width = 340, .height = 43,
         .anchors = LockLeftTop, .text = "Use the buttons to enter a start date for any stage of the Heat cycle.",
         .props = {.multiline = true, .tabIndex = 6}},
        {.order = 15, .name = "lblNextHeat", .kind = Kind::Label, .left = 259, .top = 281, .width = 160, .height = 20,
         .anchors = LockLeftTop, .props = {.textColor = noteBlue, .tabIndex = 21}},
        {.order = 16, .name = "Label1", .kind = Kind::Label, .left = 5, .top = 281, .width = 254, .height = 20,
         .anchors = LockLeftTop, .text = "Next heat cycle starts (approximate): ",
         .props = {.align = Align::Right, .textColor = noteBlue, .tabIndex = 20}},
        stagePicker(17, 0, 158, 9),
        stagePicker(18, 3, 251, 18),
        stagePicker(19, 2, 220, 15),
        stagePicker(20, 1, 189, 13),
        {.order = 21, .name = "txtID", .kind = Kind::TextField, .left = 434, .top = 109, .width = 24, .height = 21,
         .anchors = LockLeftTop, .visible = false, .props = {.fontSize = 11, .noFocus = true, .tabIndex = 7}},
        stageDate(22, 0, 157, 8),
    };
    return rows;
}

} // namespace heatwindow
