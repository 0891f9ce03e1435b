/*
 * Supplies the weight window's controls as one table that is built once and shared by reference.
 * Two small builders fill in what the 11-point right-aligned captions and the text fields have in
 * common; the other controls are spelled out in the table. The order numbers run from 1 to 23 in
 * the same sequence as OSTREVANE_WEIGHT_CONTROLS, so a control added, removed or moved here needs
 * the same change there. tabIndex is numbered separately: txtWeight is seventh in order but has
 * index 1.
 */
#include "windows/weights/weightlayout.h"

#include "base/pictures.h"

#include <QRect>

namespace weightwindow {

using namespace layout;

namespace {

// `place` holds left, top, width and height, not two corners. {9, 109, 61, 26} ends at x = 70, 12
// pixels short of the date box at 82, and shares that box's top and height, which puts the two on
// one level.
ControlSpec rightLabel(int order, const char* name, QRect place, const char* text, int tab)
{
    // Width and height are passed on rather than QRect's right() and bottom(), which lie one pixel
    // inside: right() of {9, 109, 61, 26} is 69, not 70.
    return {.order = order, .name = name, .kind = Kind::Label, .left = place.left(), .top = place.top(),
            .width = place.width(), .height = place.height(), .anchors = LockLeftTop, .text = text,
            .props = {.fontSize = 11, .align = Align::Right, .tabIndex = tab}};
}

// No text or tooltip is given here. `anchors` is a parameter because txtOunces and txtPounds pass
// 0 where the other boxes take the default.
ControlSpec field(int order, const char* name, QRect place, int tab, unsigned anchors = LockLeftTop)
{
    // Designated initialisers have to follow the order in which ControlSpec declares its members;
    // a member left out keeps its default.
    return {.order = order, .name = name, .kind = Kind::TextField, .left = place.left(), .top = place.top(),
            .width = place.width(), .height = place.height(), .anchors = anchors,
            .props = {.fontSize = 11, .tabIndex = tab}};
}

} // namespace

// The first call builds the rows. New rows have to fit the 476 x 373 design size: the buttons
// reach furthest right, to 383 + 80 = 463, and txtNotes lowest, to 236 + 117 = 353.
const std::vector<ControlSpec>& controls()
{
    // The pounds-and-ounces boxes and their units carry no anchors: the
    // window never changes size. The captions left of the boxes span the
    // free room up to their right edges and the height of their boxes, so
    // they keep the program's text size and stand level with the boxes.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "lblInfo", .kind = Kind::Label, .left = 49, .top = 8, .width = 322, .height = 42,
         .anchors = LockLeftTop, .text = "#", .props = {.fontSize = 11, .multiline = true, .tabIndex = 2}},
        field(2, "txtWeightDate", {82, 109, 103, 26}, 8),
        rightLabel(3, "StaticText1", {9, 109, 61, 26}, "Date", 7),
        rightLabel(4, "StaticText2", {209, 109, 43, 26}, "Time", 9),
        field(5, "txtWeightTime", {258, 109, 69, 26}, 10),
        rightLabel(6, "lblWeight", {9, 138, 61, 26}, "Weight", 12),
        field(7, "txtWeight", {82, 138, 40, 26}, 1),
        {.order = 8, .name = "lblWeightFormat", .kind = Kind::Label, .left = 134, .top = 137, .width = 117,
         .height = 23, .anchors = LockLeftTop, .text = "#", .props = {.tabIndex = 13}},
        {.order = 9, .name = "btnDelete", .kind = Kind::PushButton, .left = 383, .top = 39, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Delete", .props = {.tabIndex = 4}},
        {.order = 10, .name = "btnSave", .kind = Kind::PushButton, .left = 383, .top = 8, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 3}},
        {.order = 11, .name = "txtWeightID", .kind = Kind::TextField, .left = 413, .top = 131, .width = 35,
         .height = 19, .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true, .tabIndex = 11}},
        field(12, "txtOunces", {159, 167, 48, 26}, 16, 0),
        field(13, "txtPounds", {82, 168, 40, 26}, 15, 0),
        {.order = 14, .name = "lblPounds", .kind = Kind::Label, .left = 125, .top = 171, .width = 27, .height = 19,
         .text = "lbs", .props = {.tabIndex = 17}},
        {.order = 15, .name = "lblOunces", .kind = Kind::Label, .left = 219, .top = 171, .width = 28, .height = 23,
         .text = "oz", .props = {.tabIndex = 18}},
        rightLabel(16, "lblWeightLbs", {9, 168, 61, 26}, "Weight", 14),
        {.order = 17, .name = "Label11", .kind = Kind::Label, .left = 9, .top = 73, .width = 61, .height = 24,
         .anchors = LockLeftTop, .text = "Name",
         .props = {.align = Align::Right, .textColor = Rgb{255, 0, 0}, .tabIndex = 5}},
        {.order = 18, .name = "Canvas1", .kind = Kind::Canvas, .left = 5, .top = 8, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::health, .noFocus = true, .tabIndex = 0}},
        {.order = 19, .name = "picName", .kind = Kind::Custom, .className = "nameChooser", .left = 82, .top = 73,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 6}},
        {.order = 20, .name = "chkPregnant", .kind = Kind::CheckBox, .left = 82, .top = 196, .width = 177,
         .height = 20, .anchors = LockLeftTop, .text = "Pregnant",
         .tooltip = "Check if you know the animal is pregnant", .props = {.tabIndex = 19}},
        {.order = 21, .name = "btnDatePicker", .kind = Kind::Canvas, .left = 186, .top = 109, .width = 21,
         .height = 25, .anchors = LockLeftTop, .tooltip = "Choose a date using a date picker",
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 21}},
        {.order = 22, .name = "lblNotes", .kind = Kind::Label, .left = 9, .top = 206, .width = 57, .height = 32,
         .anchors = LockLeftTop, .text = "Notes", .props = {.fontSize = 11, .tabIndex = 22}},
        {.order = 23, .name = "txtNotes", .kind = Kind::Custom, .className = notesClass, .left = 9, .top = 236,
         .width = 452, .height = 117, .anchors = LockLeftTop, .props = {.tabIndex = 23}},
    };
    // The rows are static and const, so the reference, and pointers to single rows, stay good
    // until the program ends.
    return rows;
}

} // namespace weightwindow
