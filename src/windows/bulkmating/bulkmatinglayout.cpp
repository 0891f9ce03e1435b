/*
 * Describes the bulk mating window as two tables: one row for each of its 20 controls, and the
 * column settings of its list of females. The tables are joined by the name lstFemales, and the
 * rows inside the parents box are joined to it by the box's name. Each table is built on the first
 * call of its function and returned by reference, so callers share one constant copy. The control
 * names must match the list in the header.
 */
#include "windows/bulkmating/bulkmatinglayout.h"

#include "base/pictures.h"

namespace bulkmatingwindow {

using namespace layout;

namespace {

// Colours the captions Male, Breed and Date Mated, and the "Must be filled" label that explains
// them. Group and Notes keep the normal colour.
constexpr Rgb red{255, 0, 0};

} // namespace

// The captions stand level with their fields and as high as them, so the
// user's text size does not cut them; the group combo is as high as the
// other combo.
const std::vector<ControlSpec>& controls()
{
    // The parents box stands before its nine children, as the rows are in creation order. Places
    // count from the window's corner: picFather has top 98, which is 48 below the box's top of 50,
    // so moving the box means moving its children as well. The list ends at 220 + 292 = 512,
    // exactly where the + and - buttons start, and + ends at 423 + 25 = 448, where - begins;
    // resizing the list or one button has to keep these sums. Tab indexes restart at 0 inside the
    // box, where they run breed, male, date, picker. txtId and txtName are created hidden and take
    // no focus.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdSave", .kind = Kind::PushButton, .left = 393, .top = 16, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 0}},
        {.order = 2, .name = "Label2", .kind = Kind::Label, .left = 20, .top = 633, .width = 170, .height = 20,
         .anchors = LockLeftTop, .text = "Must be filled", .props = {.textColor = red}},
        {.order = 3, .name = "Canvas1", .kind = Kind::Canvas, .left = 6, .top = 6, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::pedigree, .noFocus = true}},
        {.order = 4, .name = "fmeBreedParents", .kind = Kind::GroupBox, .left = 20, .top = 50, .width = 453,
         .height = 126, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 5, .name = "picFather", .kind = Kind::Custom, .className = "nameChooser", .parent = "fmeBreedParents",
         .left = 119, .top = 98, .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 6, .name = "lblMaleTitle", .kind = Kind::Label, .parent = "fmeBreedParents", .left = 24, .top = 98,
         .width = 86, .height = 24, .anchors = LockLeftTop, .text = "Male",
         .props = {.align = Align::Right, .textColor = red}},
        {.order = 7, .name = "cboBreed", .kind = Kind::ComboBox, .parent = "fmeBreedParents", .left = 119, .top = 60,
         .width = 202, .height = 26, .anchors = LockLeftTop,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 0}},
        {.order = 8, .name = "Label3", .kind = Kind::Label, .parent = "fmeBreedParents", .left = 50, .top = 60,
         .width = 60, .height = 26, .anchors = LockLeftTop, .text = "Breed",
         .props = {.align = Align::Right, .textColor = red}},
        {.order = 9, .name = "txtMated", .kind = Kind::TextField, .parent = "fmeBreedParents", .left = 117, .top = 134,
         .width = 114, .height = 26, .anchors = LockLeftTop,
         .tooltip = "What date did you put this animal with a mate", .props = {.tabIndex = 2}},
        {.order = 10, .name = "lblMated", .kind = Kind::Label, .parent = "fmeBreedParents", .left = 20, .top = 134,
         .width = 89, .height = 26, .anchors = LockLeftTop, .text = "Date Mated",
         .props = {.align = Align::Right, .textColor = red}},
        {.order = 11, .name = "btnDatePicker", .kind = Kind::Canvas, .parent = "fmeBreedParents", .left = 234,
         .top = 134, .width = 21, .height = 25, .anchors = LockLeftTop, .tooltip = "Choose a date using a date picker",
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 3}},
        {.order = 12, .name = "txtId", .kind = Kind::TextField, .parent = "fmeBreedParents", .left = 425, .top = 134,
         .width = 34, .height = 22, .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true}},
        {.order = 13, .name = "txtName", .kind = Kind::TextField, .parent = "fmeBreedParents", .left = 379, .top = 134,
         .width = 34, .height = 22, .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true}},
        {.order = 14, .name = "cboGroup", .kind = Kind::ComboBox, .left = 104, .top = 188, .width = 249, .height = 26,
         .anchors = LockLeftTop, .props = {.editable = true, .tabIndex = 2}},
        {.order = 15, .name = "lblColour1", .kind = Kind::Label, .left = 40, .top = 188, .width = 52, .height = 26,
         .anchors = LockLeftTop, .text = "Group", .props = {.align = Align::Right}},
        {.order = 16, .name = "lstFemales", .kind = Kind::ListBox, .left = 20, .top = 220, .width = 455, .height = 292,
         .anchors = LockLeftTop, .props = {.tabIndex = 3}},
        {.order = 17, .name = "txtNotes", .kind = Kind::TextArea, .left = 20, .top = 546, .width = 454, .height = 75,
         .anchors = LockLeftTop, .tooltip = "Enter any details of offspring features eg. colour or coat",
         .props = {.tabIndex = 4}},
        {.order = 18, .name = "lblColour", .kind = Kind::Label, .left = 20, .top = 524, .width = 52, .height = 20,
         .anchors = LockLeftTop, .text = "Notes"},
        {.order = 19, .name = "cmdRemove", .kind = Kind::PushButton, .left = 448, .top = 512, .width = 25,
         .height = 22, .anchors = LockLeftTop, .text = "-", .props = {.tabIndex = 5}},
        {.order = 20, .name = "cmdAdd", .kind = Kind::PushButton, .left = 423, .top = 512, .width = 25, .height = 22,
         .anchors = LockLeftTop, .text = "+", .props = {.tabIndex = 6}},
    };
    // The vector is static, so the reference stays valid after the call and later calls cost no
    // rebuilding.
    return rows;
}

// Kept apart from the controls because a ControlSpec row gives a list's place, while headings,
// column widths and selection belong to the list alone.
const std::vector<ListSpec>& lists()
{
    // The name must be the one used in the lstFemales row above, or the settings belong to no
    // control. There is one heading for the one column, and several rows may be selected at once,
    // so code acting on the selection must expect more than one female.
    static const std::vector<ListSpec> columns = {
        {.name = "lstFemales", .columns = 1, .widths = "*", .headings = {"Females"}, .multiSelect = true},
    };
    return columns;
}

} // namespace bulkmatingwindow
