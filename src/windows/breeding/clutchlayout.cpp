/*
 * Describes the clutch window as plain data: each row gives a control's name, kind, place and
 * size, and no widget is made here. clutchSpec hands controls() on as the window's layout, and the
 * window's base builds the real controls from the rows. The names tie the rows to the rest: the
 * list in clutchlayout.h repeats them, and the tables in clutchspec.cpp and the breeding window's
 * code reach controls by them, so a rename has to be made in all these places. A row inside a
 * group box names that box as its parent, and the box's own row comes before it.
 */
#include "windows/breeding/clutchlayout.h"

#include "base/pictures.h"

namespace clutchwindow {

using namespace layout;

namespace {

// Marks the captions of the entries the window asks for (Breed, Male, Female, Date Layed) and the
// "Must be filled in" line that explains the colour. Date Layed may still be left empty when a
// date hatched is given: dateFault then counts the laying date back and writes it into the field.
constexpr Rgb red{0xFF, 0x00, 0x00};
// Used both as the box's own name and as the parent of the controls in it, so the two cannot drift
// apart. The text must stay the name listed in clutchlayout.h. The box runs from 114 to 240, which
// leaves 8 above the Hatched box at 248.
constexpr const char* laid = "GroupBox1";
// Stands to the right of the other two boxes: the laid box ends at 20 + 259 = 279 and this one
// starts at 281, so widening either needs the other moved.
constexpr const char* notes = "GroupBox3";
// Holds the three counts the young are made from, and the Make Records button. The date hatched,
// which Make Records also needs, sits in the laid box instead.
constexpr const char* hatched = "GroupBox2";
// One text for both calendar buttons; which date field each button serves is set by datePickers in
// clutchspec.cpp.
constexpr const char* pickerTip = "Choose a date using a date picker";

} // namespace

// In creation order: a later control lies above an earlier one. A caption
// stands as tall as the field beside it, so its text lines up with the
// field's at any text size.
const std::vector<ControlSpec>& controls()
{
    // Places are measured from the window's corner, also for a control inside a box:
    // cmdMakeRecords has top 350 in a box that starts at 248, so it lies 102 below the box's top
    // and ends at 372, above the box's lower edge at 384. Moving a box therefore means changing
    // the rows of its controls too. tabIndex is counted separately among the controls of one
    // parent, so the same number in two boxes is no clash. txtID and cmdDelete start hidden;
    // becomeEditOf fills the first and shows the second once a new row is stored.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdSave", .kind = Kind::PushButton, .left = 518, .top = 10, .width = 80, .height = 22,
         .text = "Save", .props = {.tabIndex = 2}},
        {.order = 2, .name = "txtID", .kind = Kind::TextField, .left = 345, .top = 11, .width = 28, .height = 26,
         .visible = false, .props = {.tabIndex = 1}},
        {.order = 3, .name = "cmdDelete", .kind = Kind::PushButton, .left = 518, .top = 42, .width = 80,
         .height = 22, .visible = false, .text = "Delete", .props = {.tabIndex = 5}},
        {.order = 4, .name = "cboBreed", .kind = Kind::ComboBox, .left = 90, .top = 29, .width = 202, .height = 26,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 4}},
        {.order = 5, .name = "lblFemaleTitle", .kind = Kind::Label, .left = 20, .top = 94, .width = 61, .height = 20,
         .text = "Female", .props = {.align = Align::Right, .textColor = red, .tabIndex = 8}},
        {.order = 6, .name = "lblMaleTitle", .kind = Kind::Label, .left = 14, .top = 62, .width = 67, .height = 20,
         .text = "Male", .props = {.align = Align::Right, .textColor = red, .tabIndex = 7}},
        {.order = 7, .name = "Label3", .kind = Kind::Label, .left = 40, .top = 29, .width = 41, .height = 26,
         .text = "Breed", .props = {.align = Align::Right, .textColor = red, .tabIndex = 3}},
        {.order = 8, .name = "Canvas1", .kind = Kind::Canvas, .left = 6, .top = 6, .width = 32, .height = 32,
         .props = {.picture = pictures::pedigree, .noFocus = true, .tabIndex = 0}},
        {.order = 9, .name = "StaticText15", .kind = Kind::Label, .left = 27, .top = 396, .width = 171, .height = 19,
         .text = "Must be filled in", .props = {.textColor = red, .multiline = true, .tabIndex = 13}},
        {.order = 10, .name = hatched, .kind = Kind::GroupBox, .left = 20, .top = 248, .width = 255, .height = 136,
         .text = "Hatched", .props = {.bold = true, .tabIndex = 12}},
        {.order = 11, .name = "txtFemales", .kind = Kind::TextField, .parent = hatched, .left = 240, .top = 291,
         .width = 25, .height = 26, .tooltip = "how many females were born?", .props = {.tabIndex = 3}},
        {.order = 12, .name = "lblFemales", .kind = Kind::Label, .parent = hatched, .left = 140, .top = 291,
         .width = 93, .height = 26, .text = "Females", .props = {.align = Align::Right, .tabIndex = 2}},
        {.order = 13, .name = "txtMales", .kind = Kind::TextField, .parent = hatched, .left = 240, .top = 264,
         .width = 25, .height = 26, .tooltip = "How many males were born?", .props = {.tabIndex = 0}},
        {.order = 14, .name = "cmdMakeRecords", .kind = Kind::PushButton, .parent = hatched, .left = 102,
         .top = 350, .width = 163, .height = 22, .text = "Make Records", .props = {.tabIndex = 6}},
        {.order = 15, .name = "txtUndefined", .kind = Kind::TextField, .parent = hatched, .left = 240, .top = 317,
         .width = 25, .height = 26, .props = {.tabIndex = 5}},
        {.order = 16, .name = "lblMales", .kind = Kind::Label, .parent = hatched, .left = 140, .top = 264,
         .width = 93, .height = 26, .text = "Males", .props = {.align = Align::Right, .tabIndex = 1}},
        {.order = 17, .name = "lblUndefined", .kind = Kind::Label, .parent = hatched, .left = 140, .top = 317,
         .width = 93, .height = 26, .text = "Undefined", .props = {.align = Align::Right, .tabIndex = 4}},
        {.order = 18, .name = laid, .kind = Kind::GroupBox, .left = 20, .top = 114, .width = 259, .height = 126,
         .text = "Layed", .props = {.bold = true, .tabIndex = 10}},
        {.order = 19, .name = "txtLayed", .kind = Kind::TextField, .parent = laid, .left = 133, .top = 134,
         .width = 110, .height = 26, .props = {.tabIndex = 1}},
        {.order = 20, .name = "txtDead", .kind = Kind::TextField, .parent = laid, .left = 244, .top = 168,
         .width = 25, .height = 26, .tooltip = "How many eggs are fertile but have since died?",
         .props = {.tabIndex = 4}},
        {.order = 21, .name = "lblStillborn1", .kind = Kind::Label, .parent = laid, .left = 200, .top = 168,
         .width = 40, .height = 26, .text = "Dead", .props = {.align = Align::Right, .tabIndex = 7}},
        {.order = 22, .name = "txtInfertile", .kind = Kind::TextField, .parent = laid, .left = 156, .top = 168,
         .width = 25, .height = 26, .tooltip = "How many eggs are infertile?", .props = {.tabIndex = 3}},
        {.order = 23, .name = "lblStillborn", .kind = Kind::Label, .parent = laid, .left = 93, .top = 168,
         .width = 51, .height = 26, .text = "Infertile", .props = {.align = Align::Right, .tabIndex = 6}},
        {.order = 24, .name = "TxtHatched", .kind = Kind::TextField, .parent = laid, .left = 133, .top = 205,
         .width = 110, .height = 26, .props = {.tabIndex = 9}},
        {.order = 25, .name = "Label4", .kind = Kind::Label, .parent = laid, .left = 32, .top = 205, .width = 89,
         .height = 26, .text = "Date Hatched", .props = {.align = Align::Right, .tabIndex = 8}},
        {.order = 26, .name = "txtEggNum", .kind = Kind::TextField, .parent = laid, .left = 69, .top = 168,
         .width = 25, .height = 26, .tooltip = "Total number of eggs?", .props = {.tabIndex = 2}},
        {.order = 27, .name = "lblEggNum", .kind = Kind::Label, .parent = laid, .left = 22, .top = 168, .width = 39,
         .height = 26, .text = "Total", .props = {.align = Align::Right, .tabIndex = 5}},
        {.order = 28, .name = "lblMated", .kind = Kind::Label, .parent = laid, .left = 32, .top = 134, .width = 89,
         .height = 26, .text = "Date Layed", .props = {.align = Align::Right, .textColor = red, .tabIndex = 10}},
        {.order = 29, .name = "btnDatePicker", .kind = Kind::Canvas, .parent = laid, .left = 244, .top = 134,
         .width = 21, .height = 25, .tooltip = pickerTip,
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 11}},
        {.order = 30, .name = "btnDatePicker1", .kind = Kind::Canvas, .parent = laid, .left = 244, .top = 206,
         .width = 21, .height = 25, .tooltip = pickerTip,
         .props = {.picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 12}},
        {.order = 31, .name = notes, .kind = Kind::GroupBox, .left = 281, .top = 114, .width = 317, .height = 268,
         .text = "Notes", .props = {.font = "Arial", .bold = true, .tabIndex = 11}},
        {.order = 32, .name = "txtNotes", .kind = Kind::Custom, .className = "PlainTextArea", .parent = notes,
         .left = 297, .top = 138, .width = 293, .height = 232,
         .tooltip = "Enter any details of offspring features eg. colour or coat",
         .props = {.tabIndex = 0, .scrollBars = true}},
        {.order = 33, .name = "picFather", .kind = Kind::Custom, .className = "nameChooser", .left = 90, .top = 62,
         .width = 366, .height = 20, .props = {.tabIndex = 6}},
        {.order = 34, .name = "picMother", .kind = Kind::Custom, .className = "nameChooser", .left = 90, .top = 94,
         .width = 366, .height = 20, .props = {.tabIndex = 9}},
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays good and callers share one list.
    return rows;
}

} // namespace clutchwindow
