// The Details page (the breeder, the country and the weight unit) and the
// Animal page (the species, its words and its life expectancy).
#include "windows/settings/layout/tables.h"

namespace settings::layout {

using namespace ::layout;

namespace {

// Text colour of the labels whose field must be filled in: Country on the Details page, and Animal
// Type, Male, Female, Father, Mother and Maximum life expectancy on the Animal page.
// frameControls() writes the same 255, 0, 0 directly into the row of its "Must be filled in"
// label, which is the key to this colour, so a change of shade has to be made in both places. The
// colour is only a mark: no row here holds a rule about the content of its field.
constexpr Rgb red{255, 0, 0};

} // namespace

// The rows give window coordinates although their parent is the tab panel. That panel starts at
// 14, 40, so txtStud at 143, 108 lies 129 to the right of and 68 below its corner, and moving the
// panel in frameControls() means moving these rows by the same amount. Each order is the control's
// place in OSTREVANE_SETTINGS_CONTROLS, where the name must also be the same. It therefore jumps
// from 33 to 100, 102 and 122, the places between belonging to controls outside this table.
const std::vector<ControlSpec>& detailsAnimalControls()
{
    // Each label stands right-aligned to the left of its field; red labels
    // mark what must be filled in.
    static const std::vector<ControlSpec> rows = {
        {.order = 5, .name = "txtStud", .kind = Kind::TextField, .parent = tabPanel, .page = Details,
         .left = 143, .top = 108, .width = 208, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 2}},
        {.order = 6, .name = "txtBreeder", .kind = Kind::TextField, .parent = tabPanel, .page = Details,
         .left = 143, .top = 139, .width = 208, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 4}},
        {.order = 7, .name = "StaticText2", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 23, .top = 143, .width = 115, .height = 20, .anchors = LockLeftTop, .text = "Owner / Breeder",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 5}},
        {.order = 8, .name = "txtStudNum", .kind = Kind::TextField, .parent = tabPanel, .page = Details,
         .left = 143, .top = 170, .width = 84, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 7}},
        {.order = 9, .name = "StaticText3", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 23, .top = 173, .width = 115, .height = 20, .anchors = LockLeftTop, .text = "Stud/Farm #",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 6}},
        {.order = 10, .name = "txtEmail", .kind = Kind::TextField, .parent = tabPanel, .page = Details,
         .left = 143, .top = 201, .width = 208, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 9}},
        {.order = 11, .name = "StaticText4", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 23, .top = 203, .width = 115, .height = 20, .anchors = LockLeftTop, .text = "Email",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 8}},
        {.order = 12, .name = "txtPhone", .kind = Kind::TextField, .parent = tabPanel, .page = Details,
         .left = 143, .top = 232, .width = 176, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 11}},
        {.order = 13, .name = "StaticText5", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 23, .top = 233, .width = 115, .height = 20, .anchors = LockLeftTop, .text = "Phone",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 10}},
        {.order = 14, .name = "txtOrganisation", .kind = Kind::TextField, .parent = tabPanel, .page = Details,
         .left = 143, .top = 262, .width = 272, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 13}},
        {.order = 15, .name = "StaticText6", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 23, .top = 263, .width = 115, .height = 20, .anchors = LockLeftTop, .text = "Association",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 12}},
        {.order = 16, .name = "StaticText1", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 30, .top = 113, .width = 108, .height = 20, .anchors = LockLeftTop, .text = "Stud/Farm",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 3}},
        {.order = 17, .name = "txtMale", .kind = Kind::TextField, .parent = tabPanel, .page = Animal,
         .left = 202, .top = 157, .width = 84, .height = 26, .anchors = LockLeftTop, .text = "Male",
         .props = {.fontSize = 11, .tabIndex = 5}},
        {.order = 18, .name = "StaticText9", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 119, .top = 189, .width = 74, .height = 20, .anchors = LockLeftTop, .text = "Female",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .transparent = true, .tabIndex = 6}},
        {.order = 19, .name = "txtFemale", .kind = Kind::TextField, .parent = tabPanel, .page = Animal,
         .left = 202, .top = 188, .width = 84, .height = 26, .anchors = LockLeftTop, .text = "Female",
         .props = {.fontSize = 11, .tabIndex = 7}},
        {.order = 20, .name = "txtMother", .kind = Kind::TextField, .parent = tabPanel, .page = Animal,
         .left = 202, .top = 249, .width = 84, .height = 26, .anchors = LockLeftTop, .text = "Mother",
         .props = {.fontSize = 11, .tabIndex = 10}},
        {.order = 21, .name = "StaticText10", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 112, .top = 253, .width = 80, .height = 20, .anchors = LockLeftTop, .text = "Mother",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .transparent = true, .tabIndex = 11}},
        {.order = 22, .name = "txtFather", .kind = Kind::TextField, .parent = tabPanel, .page = Animal,
         .left = 202, .top = 219, .width = 84, .height = 26, .anchors = LockLeftTop, .text = "Father",
         .props = {.fontSize = 11, .tabIndex = 9}},
        {.order = 23, .name = "StaticText21", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 112, .top = 221, .width = 81, .height = 20, .anchors = LockLeftTop, .text = "Father",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .transparent = true, .tabIndex = 8}},
        {.order = 24, .name = "StaticText23", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 113, .top = 157, .width = 80, .height = 20, .anchors = LockLeftTop, .text = "Male",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .transparent = true, .tabIndex = 4}},
        {.order = 25, .name = "cboWeightMeasure", .kind = Kind::ComboBox, .parent = tabPanel, .page = Details,
         .left = 143, .top = 292, .width = 138, .height = 18, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .items = {"Kilograms"}, .editable = true, .autoComplete = true, .listIndex = 0,
                   .tabIndex = 15}},
        {.order = 26, .name = "StaticText7", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 25, .top = 80, .width = 89, .height = 20, .anchors = LockLeftTop, .text = "Animal Type",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .transparent = true, .tabIndex = 1}},
        {.order = 27, .name = "btnSuggest", .kind = Kind::PushButton, .parent = tabPanel, .page = Animal,
         .left = 118, .top = 106, .width = 81, .height = 22, .text = "Auto fill",
         .tooltip = "Fill suggested details for this species", .props = {.fontSize = 11, .tabIndex = 2}},
        {.order = 28, .name = "btnClear", .kind = Kind::PushButton, .parent = tabPanel, .page = Animal,
         .left = 205, .top = 106, .width = 81, .height = 22, .text = "Clear", .props = {.fontSize = 11, .tabIndex = 3}},
        {.order = 29, .name = "StaticText43", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 30, .top = 292, .width = 108, .height = 20, .anchors = LockLeftTop, .text = "Weight Measure",
         .props = {.fontSize = 11, .align = Align::Right, .transparent = true, .tabIndex = 14}},
        {.order = 30, .name = "cboCountry", .kind = Kind::ComboBox, .parent = tabPanel, .page = Details,
         .left = 143, .top = 77, .width = 208, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .editable = true, .autoComplete = true, .tabIndex = 0}},
        {.order = 31, .name = "StaticText20", .kind = Kind::Label, .parent = tabPanel, .page = Details,
         .left = 23, .top = 83, .width = 115, .height = 20, .anchors = LockLeftTop, .text = "Country",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .transparent = true, .tabIndex = 1}},
        {.order = 32, .name = "txtlifeYears", .kind = Kind::TextField, .parent = tabPanel, .page = Animal,
         .left = 202, .top = 279, .width = 41, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .tabIndex = 12}},
        {.order = 33, .name = "Label5", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 255, .top = 284, .width = 111, .height = 20, .anchors = LockLeftTop, .text = "years",
         .props = {.fontSize = 11, .transparent = true, .tabIndex = 14}},
        {.order = 100, .name = "chkEggLayer", .kind = Kind::CheckBox, .parent = tabPanel, .page = Animal,
         .left = 202, .top = 317, .width = 170, .height = 20, .anchors = LockLeftTop, .text = "This animal lays eggs",
         .props = {.fontSize = 11, .tabIndex = 15}},
        {.order = 102, .name = "Label4", .kind = Kind::Label, .parent = tabPanel, .page = Animal,
         .left = 34, .top = 284, .width = 159, .height = 20, .anchors = LockLeftTop, .text = "Maximum life expectancy",
         .props = {.fontSize = 11, .align = Align::Right, .textColor = red, .tabIndex = 13}},
        {.order = 122, .name = "cboAnimal", .kind = Kind::ComboBox, .parent = tabPanel, .page = Animal,
         .left = 119, .top = 74, .width = 168, .height = 26, .anchors = LockLeftTop,
         .props = {.fontSize = 11, .editable = true, .autoComplete = true, .tabIndex = 16}},
    };
    // The rows are built on the first call and shared by later ones, so callers may keep the
    // reference. tabIndex starts over on each page and counts labels too: Details runs from 0
    // (cboCountry) to 15 (cboWeightMeasure), Animal from 1 (StaticText7) to 16 (cboAnimal), with
    // no number used twice on a page. Labels on Details end at 138, five units before the fields
    // at 143 (23 + 115 or 30 + 108), so a wider label needs a smaller left. The "years" label is
    // the exception: it follows its field, which ends at 202 + 41 = 243.
    return rows;
}

} // namespace settings::layout
