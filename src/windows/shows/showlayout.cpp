/*
 * Describes the show result window as a table of 25 control rows. Four small helpers fill in what
 * labels, text fields, combo boxes and buttons have in common, and controls with extra settings
 * are written out in full. The finished table is built once inside controls(), which
 * frmaddshow.cpp hands to its window through showSpec.
 */
#include "windows/shows/showlayout.h"

#include "base/pictures.h"

#include <QRect>

namespace showwindow {

using namespace layout;

namespace {

// Marks the captions of required fields and the "Must be filled" legend, which explains the
// colour; they have to stay the same.
constexpr Rgb red{255, 0, 0};

// A right-aligned caption. The QRect holds left, top, width and height, so {418, 268, 48, 19} puts
// Points from 418 to 466, just short of its box at 469. Name, Show and Date pass true for
// mustBeFilled, in step with the animal, show and date that saving requires.
ControlSpec label(int order, const char* name, QRect place, const char* text, int tab, bool mustBeFilled = false)
{
    ControlSpec spec{.order = order, .name = name, .kind = Kind::Label, .left = place.left(), .top = place.top(),
                     .width = place.width(), .height = place.height(), .anchors = LockLeftTop, .text = text,
                     .props = {.align = Align::Right, .tabIndex = tab}};
    // Set only on request, so the other captions keep the default colour of the spec.
    if (mustBeFilled) spec.props.textColor = red;
    return spec;
}

// A one-line text box with no starting text.
ControlSpec field(int order, const char* name, QRect place, int tab)
{
    return {.order = order, .name = name, .kind = Kind::TextField, .left = place.left(), .top = place.top(),
            .width = place.width(), .height = place.height(), .anchors = LockLeftTop, .props = {.tabIndex = tab}};
}

// Editable, because a show or class that was never stored before must be typeable; the window's
// NoInsert policy keeps such text out of the list.
ControlSpec choices(int order, const char* name, QRect place, int tab)
{
    return {.order = order, .name = name, .kind = Kind::ComboBox, .left = place.left(), .top = place.top(),
            .width = place.width(), .height = place.height(), .anchors = LockLeftTop,
            .props = {.editable = true, .autoComplete = true, .tabIndex = tab}};
}

// The last argument lets a button start hidden, which cmdDelete uses: a result being added has no
// row to delete.
ControlSpec button(int order, const char* name, QRect place, const char* caption, int tab, bool visible = true)
{
    return {.order = order, .name = name, .kind = Kind::PushButton, .left = place.left(), .top = place.top(),
            .width = place.width(), .height = place.height(), .anchors = LockLeftTop, .visible = visible,
            .text = caption, .props = {.tabIndex = tab}};
}

} // namespace

// Two numberings run side by side. The order 1 to 25 follows OSTREVANE_SHOW_CONTROLS, while
// tabIndex 0 to 24 gives each control its own place in the tab sequence: cmdSave is ninth in order
// but has tab index 1. A new control needs a free number in both, and a line in the macro.
const std::vector<ControlSpec>& controls()
{
    // The Points caption ends where its box begins, and the legend ends
    // before the awards area, so neither lies over a box it would hide.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "txtID", .kind = Kind::TextField, .left = 434, .top = 180, .width = 49, .height = 25,
         .anchors = LockLeftTop, .visible = false, .text = "ID", .props = {.noFocus = true, .tabIndex = 11}},
        {.order = 2, .name = "txtAwards", .kind = Kind::TextArea, .left = 130, .top = 303, .width = 404,
         .height = 228, .anchors = LockLeftTop, .props = {.tabIndex = 21}},
        field(3, "txtPlace", {130, 265, 285, 26}, 17),
        field(4, "txtCompetitorNumber", {134, 197, 48, 26}, 12),
        choices(5, "cboClass", {133, 160, 190, 26}, 9),
        choices(6, "cboShow", {134, 94, 262, 26}, 5),
        field(7, "txtDate", {133, 132, 120, 26}, 7),
        button(8, "cmdDelete", {454, 35, 80, 22}, "Delete", 2, false),
        button(9, "cmdSave", {454, 6, 80, 22}, "Save", 1),
        label(10, "lblJudge", {20, 232, 107, 20}, "Judge", 15),
        label(11, "Label5", {20, 301, 109, 23}, "Awards", 20),
        label(12, "Label9", {20, 268, 105, 20}, "Place", 16),
        label(13, "Label8", {10, 202, 119, 20}, "Number of entries", 13),
        label(14, "lblClass", {20, 166, 108, 18}, "Class", 10),
        label(15, "Label3", {20, 69, 108, 20}, "Name", 3, true),
        label(16, "Label1", {21, 103, 108, 21}, "Show", 6, true),
        label(17, "Label6", {20, 139, 108, 19}, "Date", 8, true),
        {.order = 18, .name = "Label2", .kind = Kind::Label, .left = 20, .top = 515, .width = 106, .height = 19,
         .anchors = LockLeftTop, .text = "Must be filled", .props = {.textColor = red, .tabIndex = 22}},
        {.order = 19, .name = "Canvas1", .kind = Kind::Canvas, .left = 10, .top = 6, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::templates, .noFocus = true, .tabIndex = 0}},
        label(20, "Label10", {418, 268, 48, 19}, "Points", 18),
        field(21, "txtPoints", {469, 265, 65, 26}, 19),
        {.order = 22, .name = "picName", .kind = Kind::Custom, .className = "nameChooser", .left = 134, .top = 68,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 4}},
        button(23, "cmdAddJudge", {134, 229, 51, 22}, "New", 14),
        {.order = 24, .name = "btnDatePicker", .kind = Kind::Canvas, .left = 256, .top = 132, .width = 21,
         .height = 25, .anchors = LockLeftTop, .tooltip = "Choose a date using a date picker",
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 23}},
        {.order = 25, .name = "picJudge", .kind = Kind::Custom, .className = "contactChooser", .left = 194, .top = 232,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 24}},
    };
    // Callers share this one table by reference, and it lasts until the program ends.
    return rows;
}

} // namespace showwindow
