/*
 * Holds the mating window's 34 controls as a table of rows and hands it out by reference through
 * one function. A row names its control, its kind, its place and the group box it belongs to, so
 * the four boxes tie the rows together by name. Places are measured from the window's corner even
 * for a control inside a box, and tab indexes start again from 0 inside each box. The names must
 * match those in the header's control list, through which the mating spec refers to the same
 * controls.
 */
#include "windows/breeding/matinglayout.h"

#include "base/pictures.h"

namespace matingwindow {

using namespace layout;

namespace {

// Marks the captions Date Mated, Male, Female and Breed, and also the "Must be filled" label,
// which serves as the key to the colour.
constexpr Rgb red{0xFF, 0x00, 0x00};
// Used both as the box's own name and as the `parent` of its rows, so the two cannot drift apart.
// The box holds the breed, the male and the female with their captions.
constexpr const char* parents = "fmeBreedParents";
// Holds the mating date, its picker and the estimates label. This box and the one for the birth
// date are both 259 wide and start at 10, so they line up in one column.
constexpr const char* matedBox = "GroupBox1";
// Holds the birth date, its picker and the "Not pregnant" tick box. It has no text of its own.
constexpr const char* bornBox = "GroupBox3";
// Holds the four number fields with their captions and the Make Records button, to the right of
// the two date boxes.
constexpr const char* births = "fmeLitterDetails";
// Shared by both date buttons, so their tooltips stay alike.
constexpr const char* pickerTip = "Choose a date using a date picker";

} // namespace

// In creation order: a later control lies above an earlier one. A caption
// stands as tall as the field beside it, so its text lines up with the
// field's at any text size.
const std::vector<ControlSpec>& controls()
{
    // Each group box comes before the rows that name it as parent; keep it so when adding rows,
    // because the table is in creation order. Places count from the window, not the box: txtSowNum
    // has left 390 while its box is only 180 wide and starts at 281, so it sits 109 inside the
    // box. Moving a box therefore means changing the places of its children too. The estimates
    // label starts at 252, two above the bottom of txtMated (228 + 26 = 254), and as the later row
    // it lies on top there.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = births, .kind = Kind::GroupBox, .left = 281, .top = 197, .width = 180, .height = 162,
         .text = "Births", .props = {.bold = true, .tabIndex = 6}},
        {.order = 2, .name = "txtSowNum", .kind = Kind::TextField, .parent = births, .left = 390, .top = 239,
         .width = 32, .height = 20, .tooltip = "how many females were born?", .props = {.tabIndex = 3}},
        {.order = 3, .name = "lblFemales", .kind = Kind::Label, .parent = births, .left = 311, .top = 239,
         .width = 72, .height = 20, .text = "Females", .props = {.align = Align::Right, .tabIndex = 2}},
        {.order = 4, .name = "txtBoarNum", .kind = Kind::TextField, .parent = births, .left = 390, .top = 213,
         .width = 32, .height = 20, .tooltip = "How many males were born?", .props = {.tabIndex = 0}},
        {.order = 5, .name = "txtStillBorn", .kind = Kind::TextField, .parent = births, .left = 390, .top = 291,
         .width = 32, .height = 20, .props = {.tabIndex = 7}},
        {.order = 6, .name = "lblStillborn", .kind = Kind::Label, .parent = births, .left = 290, .top = 291,
         .width = 93, .height = 20, .text = "Stillborn", .props = {.align = Align::Right, .tabIndex = 6}},
        {.order = 7, .name = "cmdMakeLitter", .kind = Kind::PushButton, .parent = births, .left = 304, .top = 323,
         .width = 134, .height = 21, .text = "Make Records", .props = {.tabIndex = 8}},
        {.order = 8, .name = "txtUndefined", .kind = Kind::TextField, .parent = births, .left = 390, .top = 265,
         .width = 32, .height = 20, .props = {.tabIndex = 5}},
        {.order = 9, .name = "lblMales", .kind = Kind::Label, .parent = births, .left = 311, .top = 213, .width = 72,
         .height = 20, .text = "Males", .props = {.align = Align::Right, .tabIndex = 1}},
        {.order = 10, .name = "lblUndefined", .kind = Kind::Label, .parent = births, .left = 290, .top = 265,
         .width = 93, .height = 20, .text = "Undefined", .props = {.align = Align::Right, .tabIndex = 4}},
        {.order = 11, .name = "cmdSave", .kind = Kind::PushButton, .left = 381, .top = 6, .width = 80, .height = 22,
         .text = "Save", .props = {.tabIndex = 1}},
        {.order = 12, .name = "txtID", .kind = Kind::TextField, .left = 341, .top = 24, .width = 28, .height = 26,
         .visible = false, .props = {.tabIndex = 2}},
        {.order = 13, .name = "cmdDelete", .kind = Kind::PushButton, .left = 381, .top = 36, .width = 80,
         .height = 22, .visible = false, .text = "Delete", .props = {.tabIndex = 3}},
        {.order = 14, .name = "txtNotes", .kind = Kind::Custom, .className = "PlainTextArea", .left = 10, .top = 382,
         .width = 449, .height = 120, .tooltip = "Enter any details of offspring features eg. colour or coat",
         .props = {.tabIndex = 9, .scrollBars = true}},
        {.order = 15, .name = "Label2", .kind = Kind::Label, .left = 10, .top = 514, .width = 170, .height = 22,
         .text = "Must be filled", .props = {.textColor = red, .tabIndex = 10}},
        {.order = 16, .name = matedBox, .kind = Kind::GroupBox, .left = 10, .top = 197, .width = 259, .height = 77,
         .text = "Enter Date Mated or Date Born", .props = {.bold = true, .tabIndex = 5}},
        {.order = 17, .name = "txtMated", .kind = Kind::TextField, .parent = matedBox, .left = 111, .top = 228,
         .width = 114, .height = 26, .tooltip = "What date did you put this animal with a mate",
         .props = {.tabIndex = 1}},
        {.order = 18, .name = "lblMated", .kind = Kind::Label, .parent = matedBox, .left = 30, .top = 228,
         .width = 73, .height = 26, .text = "Date Mated",
         .props = {.align = Align::Right, .textColor = red, .tabIndex = 0}},
        {.order = 19, .name = "lblEstimates", .kind = Kind::Label, .parent = matedBox, .left = 127, .top = 252,
         .width = 132, .height = 18, .props = {.multiline = true, .tabIndex = 2}},
        {.order = 20, .name = "btnDatePicker", .kind = Kind::Canvas, .parent = matedBox, .left = 226, .top = 228,
         .width = 21, .height = 25, .tooltip = pickerTip,
         .props = {.picture = pictures::calendar_16, .noFocus = true, .tabIndex = 3}},
        {.order = 21, .name = "Canvas1", .kind = Kind::Canvas, .left = 6, .top = 6, .width = 32, .height = 32,
         .props = {.picture = pictures::pedigree, .noFocus = true, .tabIndex = 0}},
        {.order = 22, .name = bornBox, .kind = Kind::GroupBox, .left = 10, .top = 281, .width = 259, .height = 79,
         .props = {.tabIndex = 7}},
        {.order = 23, .name = "Label4", .kind = Kind::Label, .parent = bornBox, .left = 18, .top = 301, .width = 81,
         .height = 26, .text = "Date Born", .props = {.align = Align::Right, .tabIndex = 0}},
        {.order = 24, .name = "TxtBorn", .kind = Kind::TextField, .parent = bornBox, .left = 111, .top = 301,
         .width = 115, .height = 26, .props = {.tabIndex = 1}},
        {.order = 25, .name = "chkMatingUnsuccessful", .kind = Kind::CheckBox, .parent = bornBox, .left = 104,
         .top = 329, .width = 145, .height = 17, .text = "Not pregnant", .props = {.tabIndex = 2}},
        {.order = 26, .name = "btnDatePicker1", .kind = Kind::Canvas, .parent = bornBox, .left = 228, .top = 304,
         .width = 21, .height = 25, .tooltip = pickerTip,
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 3}},
        {.order = 27, .name = "lblColour", .kind = Kind::Label, .left = 10, .top = 360, .width = 52, .height = 21,
         .text = "Notes", .props = {.tabIndex = 8}},
        {.order = 28, .name = parents, .kind = Kind::GroupBox, .left = 10, .top = 62, .width = 449, .height = 123,
         .props = {.tabIndex = 4}},
        {.order = 29, .name = "picMother", .kind = Kind::Custom, .className = "nameChooser", .parent = parents,
         .left = 76, .top = 140, .width = 340, .height = 24, .props = {.tabIndex = 4}},
        {.order = 30, .name = "picFather", .kind = Kind::Custom, .className = "nameChooser", .parent = parents,
         .left = 76, .top = 110, .width = 340, .height = 24, .props = {.tabIndex = 2}},
        {.order = 31, .name = "lblMaleTitle", .kind = Kind::Label, .parent = parents, .left = 10, .top = 110,
         .width = 57, .height = 24, .text = "Male", .props = {.align = Align::Right, .textColor = red, .tabIndex = 3}},
        {.order = 32, .name = "lblFemaleTitle", .kind = Kind::Label, .parent = parents, .left = 10, .top = 140,
         .width = 60, .height = 24, .text = "Female",
         .props = {.align = Align::Right, .textColor = red, .tabIndex = 5}},
        {.order = 33, .name = "cboBreed", .kind = Kind::ComboBox, .parent = parents, .left = 80, .top = 82,
         .width = 202, .height = 26, .props = {.editable = true, .autoComplete = true, .tabIndex = 1}},
        {.order = 34, .name = "Label3", .kind = Kind::Label, .parent = parents, .left = 10, .top = 82, .width = 61,
         .height = 26, .text = "Breed", .props = {.align = Align::Right, .textColor = red, .tabIndex = 0}},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference. It is const and shared by every caller, so a change for one window cannot be
    // made here at run time.
    return rows;
}

} // namespace matingwindow
