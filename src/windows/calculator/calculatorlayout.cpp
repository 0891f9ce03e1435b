// The test-mating frame in the top left corner, the description to its right
// with the order choice below it, the result list over the whole width and
// the hidden back arrow below the list. The order choice's items stay
// untranslated: the window compares them as they stand.
#include "windows/calculator/calculatorlayout.h"

#include "base/pictures.h"

namespace calculatorwindow {

using namespace layout;

// Each row is one control, and the order numbers follow the rows. Frame1 comes first because later
// rows name it as their parent. The names must match the list of typed members in
// calculatorlayout.h. Positions inside Frame1 are counted from the window's corner, not the
// frame's: cmdCalculateRC ends at 392 + 107 = 499, beyond the frame's width of 489 but inside its
// right edge at 20 + 489 = 509.
const std::vector<ControlSpec>& controls()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Designated initializers must follow the order in which ControlSpec declares its
    // fields. Tab indexes are counted separately inside the frame and at window level: picName_1
    // and Frame1 both have 0. In the frame the Relationship button (3) comes before Inbreeding
    // (4), although it stands to its right.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Frame1", .kind = Kind::GroupBox, .left = 20, .top = 9, .width = 489, .height = 126,
         .anchors = LockLeftTop, .text = "Test Mating", .props = {.tabIndex = 0}},
        {.order = 2, .name = "cboGenerations", .kind = Kind::ComboBox, .parent = "Frame1", .left = 185, .top = 96,
         .width = 76, .height = 26, .anchors = LockLeftTop, .props = {.editable = true, .tabIndex = 2}},
        {.order = 3, .name = "lblMaleTitle", .kind = Kind::Label, .parent = "Frame1", .left = 98, .top = 34,
         .width = 42, .height = 14, .anchors = LockLeftTop, .text = "Male", .props = {.align = Align::Right}},
        {.order = 4, .name = "lblFemaleTitle", .kind = Kind::Label, .parent = "Frame1", .left = 84, .top = 70,
         .width = 55, .height = 14, .anchors = LockLeftTop, .text = "Female", .props = {.align = Align::Right}},
        {.order = 5, .name = "picName_1", .kind = Kind::Custom, .className = "nameChooser", .parent = "Frame1",
         .left = 151, .top = 34, .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 0}},
        {.order = 6, .name = "picName_2", .kind = Kind::Custom, .className = "nameChooser", .parent = "Frame1",
         .left = 151, .top = 65, .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 1}},
        {.order = 7, .name = "cmdCalculateRC", .kind = Kind::PushButton, .parent = "Frame1", .left = 392, .top = 101,
         .width = 107, .height = 24, .anchors = LockLeftTop, .text = "Relationship",
         .tooltip = "The probable proportion of one individual's genes, that are identical by descent to genes of a "
                    "second individual. ",
         .props = {.tabIndex = 3}},
        {.order = 8, .name = "cmdCalculateCOI", .kind = Kind::PushButton, .parent = "Frame1", .left = 273, .top = 101,
         .width = 107, .height = 24, .anchors = LockLeftTop, .text = "Inbreeding",
         .tooltip = "The degree of relationship between the parents and indicates the possibility that two alleles "
                    "of a gene are completely alike with another animal in the pedigree",
         .props = {.tabIndex = 4}},
        {.order = 9, .name = "lblGenerations", .kind = Kind::Label, .parent = "Frame1", .left = 30, .top = 100,
         .width = 143, .height = 21, .anchors = LockLeftTop, .text = "Display Generations",
         .props = {.align = Align::Right}},
        {.order = 10, .name = "Canvas1", .kind = Kind::Canvas, .parent = "Frame1", .left = 30, .top = 34, .width = 33,
         .height = 35, .anchors = LockLeftTop,
         .props = {.transparent = true, .picture = pictures::calculator, .noFocus = true}},
        {.order = 11, .name = "lblDescription", .kind = Kind::Label, .left = 521, .top = 28, .width = 475,
         .height = 85, .anchors = LockLeftTop, .text = "0%", .props = {.multiline = true}},
        {.order = 12, .name = "lstCoefficient", .kind = Kind::ListBox, .left = 8, .top = 147, .width = 996,
         .height = 431, .anchors = LockLeftTop, .props = {.tabIndex = 1, .scrollBars = true}},
        {.order = 13, .name = "lpListboxPrinter1", .kind = Kind::NonVisual, .className = "lpListboxPrinter"},
        {.order = 14, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 15, .name = "cvsBack", .kind = Kind::Canvas, .left = 481, .top = 588, .width = 36, .height = 34,
         .anchors = LockLeftTop, .visible = false,
         .props = {.transparent = true, .picture = pictures::back, .fingerCursor = true, .noFocus = true}},
        {.order = 16, .name = "cboOrder", .kind = Kind::ComboBox, .left = 853, .top = 113, .width = 151,
         .height = 22, .anchors = LockLeftTop,
         .props = {.items = {"COI (highest)", "COI (lowest)", "Name", "DOB", "Sex", "Breed"}, .listIndex = 0,
                   .tabIndex = 2}},
        {.order = 17, .name = "lblOrder", .kind = Kind::Label, .left = 698, .top = 113, .width = 143, .height = 20,
         .anchors = LockLeftTop, .text = "Order by ", .props = {.align = Align::Right}},
    };
    // The right-hand edges are tied together by number: the list ends at 8 + 996 = 1004 and the
    // order choice at 853 + 151 = 1004. Widening one means moving the other, within the design
    // width of 1016.
    return rows;
}

// Describes the columns of the list control declared above; the name here has to be the same as in
// its control row, lstCoefficient.
const std::vector<ListSpec>& lists()
{
    // The column count is 0 because the list has no fixed layout: the window sets columns,
    // headings and widths whenever it changes the view, for instance seven columns for the common
    // ancestors.
    static const std::vector<ListSpec> columns = {{.name = "lstCoefficient", .columns = 0}};
    return columns;
}

} // namespace calculatorwindow
