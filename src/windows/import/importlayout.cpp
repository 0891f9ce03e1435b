// The window in its design coordinates; controls inside a group are placed in
// window coordinates too. Rows in creation order. The option boxes take the
// group's whole width, so their captions show whole in this platform's fonts.
#include "windows/import/importlayout.h"

#include "base/pictures.h"

namespace importwindow {

using namespace layout;

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Its 27 names are those of OSTREVANE_IMPORT_CONTROLS, in the same order; a control added,
// removed or renamed in one place needs the same change in the other. A group's row stands before
// the rows that name it as parent, as grpOpen does before lblDirections. The initializers must
// follow the order in which ControlSpec declares its members, and a member left out keeps its
// default.
const std::vector<ControlSpec>& controls()
{
    // Because children use window coordinates, their place within a group is the difference:
    // lblDirections at 97, 43 in grpOpen at 77, 7 sits 20 across and 36 down. Moving a group
    // therefore means moving its children's rows by the same amount. The tabIndex starts again at
    // 0 in each parent and need not follow the row order: in grpImport, Label4 has index 0 though
    // five of its siblings are listed earlier. Gaps are allowed, as between 6 and 8 in grpOpen.
    // The list and import groups start disabled and the progress bar hidden, so code has to bring
    // them to life.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "grpOpen", .kind = Kind::GroupBox, .left = 77, .top = 7, .width = 680, .height = 161,
         .text = "Open", .props = {.tabIndex = 0}},
        {.order = 2, .name = "lblDirections", .kind = Kind::Label, .parent = "grpOpen", .left = 97, .top = 43,
         .width = 423, .height = 54, .props = {.multiline = true, .tabIndex = 0}},
        {.order = 3, .name = "cmdOpen", .kind = Kind::PushButton, .parent = "grpOpen", .left = 583, .top = 27,
         .width = 167, .height = 39, .text = "Velmoran database (qbx)", .props = {.fontSize = 10, .tabIndex = 1}},
        {.order = 4, .name = "cmdOpenCSV", .kind = Kind::PushButton, .parent = "grpOpen", .left = 583, .top = 63,
         .width = 167, .height = 29, .text = "Text file (csv)", .props = {.fontSize = 10, .tabIndex = 2}},
        {.order = 5, .name = "cboDelimiter", .kind = Kind::ComboBox, .parent = "grpOpen", .left = 583, .top = 100,
         .width = 167, .height = 22, .tooltip = "Choose the character that seperates the fields in your file",
         .props = {.font = "Consolas", .tabIndex = 3}},
        {.order = 6, .name = "Label3", .kind = Kind::Label, .parent = "grpOpen", .left = 432, .top = 102,
         .width = 122, .height = 20, .text = "CSV delimiter",
         .props = {.font = "Consolas", .align = Align::Right, .tabIndex = 4}},
        {.order = 7, .name = "ProgressBar1", .kind = Kind::Custom, .className = "QProgressBar", .parent = "grpOpen",
         .left = 108, .top = 121, .width = 331, .height = 14, .visible = false, .props = {.tabIndex = 5}},
        {.order = 8, .name = "lblMessage", .kind = Kind::Label, .parent = "grpOpen", .left = 108, .top = 100,
         .width = 365, .height = 25, .props = {.multiline = true, .tabIndex = 6}},
        {.order = 9, .name = "chkfuzzyParent", .kind = Kind::CheckBox, .parent = "grpOpen", .left = 471, .top = 134,
         .width = 279, .height = 20, .text = "Find parents by Name field only",
         .tooltip = "Find parent matches where name is the same but prefix may be different or omitted.",
         .props = {.checked = true, .tabIndex = 8}},
        {.order = 10, .name = "grpImport", .kind = Kind::GroupBox, .left = 462, .top = 180, .width = 295,
         .height = 345, .enabled = false, .props = {.tabIndex = 2}},
        {.order = 11, .name = "chkDuplicatesPrefName", .kind = Kind::CheckBox, .parent = "grpImport", .left = 471,
         .top = 338, .width = 277, .height = 17, .text = "Don't import if same name and prefix",
         .props = {.fontSize = 10, .checked = true, .tabIndex = 6}},
        {.order = 12, .name = "chkOwner", .kind = Kind::CheckBox, .parent = "grpImport", .left = 471, .top = 278,
         .width = 277, .height = 16, .text = "Make all - I am the owner", .props = {.fontSize = 10, .tabIndex = 4}},
        {.order = 13, .name = "chkBreeder", .kind = Kind::CheckBox, .parent = "grpImport", .left = 471, .top = 257,
         .width = 277, .height = 19, .text = "Make all - I am the breeder", .props = {.fontSize = 10, .tabIndex = 3}},
        {.order = 14, .name = "chkMyRecords", .kind = Kind::CheckBox, .parent = "grpImport", .left = 471, .top = 240,
         .width = 277, .height = 16, .text = "Don't change Status", .props = {.fontSize = 10, .tabIndex = 2}},
        {.order = 15, .name = "chkImportTree", .kind = Kind::CheckBox, .parent = "grpImport", .left = 472, .top = 222,
         .width = 277, .height = 16, .text = "Import Ancestors (Pedigree)",
         .props = {.fontSize = 10, .checked = true, .tabIndex = 1}},
        {.order = 16, .name = "Label4", .kind = Kind::Label, .parent = "grpImport", .left = 471, .top = 191,
         .width = 277, .height = 19, .text = "Choose one or more options", .props = {.fontSize = 10, .tabIndex = 0}},
        {.order = 17, .name = "cmdImport", .kind = Kind::PushButton, .parent = "grpImport", .left = 634, .top = 418,
         .width = 114, .height = 35, .text = "Import", .props = {.fontSize = 10, .tabIndex = 7}},
        {.order = 18, .name = "chkKeepSold", .kind = Kind::CheckBox, .parent = "grpImport", .left = 471, .top = 295,
         .width = 277, .height = 17, .text = "Include Sale details", .props = {.fontSize = 10, .tabIndex = 5}},
        {.order = 19, .name = "chkDuplicatesName", .kind = Kind::CheckBox, .parent = "grpImport", .left = 471,
         .top = 355, .width = 277, .height = 17, .text = "Don't import if same name only",
         .props = {.fontSize = 10, .tabIndex = 9}},
        {.order = 20, .name = "Label5", .kind = Kind::Label, .parent = "grpImport", .left = 471, .top = 317,
         .width = 277, .height = 19, .text = "Duplicates", .props = {.fontSize = 10, .tabIndex = 10}},
        {.order = 21, .name = "lblSuccessful", .kind = Kind::Label, .left = 20, .top = 537, .width = 669, .height = 26,
         .props = {.multiline = true, .tabIndex = 3}},
        {.order = 22, .name = "grpList", .kind = Kind::GroupBox, .left = 8, .top = 180, .width = 442, .height = 345,
         .enabled = false, .props = {.font = "Consolas", .tabIndex = 1}},
        {.order = 23, .name = "lstImport", .kind = Kind::ListBox, .parent = "grpList", .left = 16, .top = 258,
         .width = 414, .height = 221, .props = {.fontSize = 10, .tabIndex = 0}},
        {.order = 24, .name = "cmdClear", .kind = Kind::PushButton, .parent = "grpList", .left = 138, .top = 491,
         .width = 118, .height = 21, .text = "Clear Selection", .tooltip = "Clear all selections",
         .props = {.fontSize = 10, .tabIndex = 2}},
        {.order = 25, .name = "cmdSelectAll", .kind = Kind::PushButton, .parent = "grpList", .left = 16, .top = 491,
         .width = 118, .height = 21, .text = "Select All", .tooltip = "Select all records on the list for import",
         .props = {.fontSize = 10, .tabIndex = 1}},
        {.order = 26, .name = "lblQbxDirections", .kind = Kind::Label, .parent = "grpList", .left = 16, .top = 189,
         .width = 414, .height = 57, .text = "Untitled", .props = {.multiline = true, .tabIndex = 3}},
        {.order = 27, .name = "Canvas1", .kind = Kind::Canvas, .left = 20, .top = 20, .width = 33, .height = 35,
         .props = {.picture = pictures::import, .noFocus = true, .tabIndex = 4}},
    };
    // Hands out the shared table, not a copy; being const, it cannot be altered by one user for
    // the others.
    return rows;
}

// Holds what a list box needs beyond its place and size. The row belongs to the control of the
// same name in controls(), so renaming the list means changing both tables and the control macro.
// Like that table, it is built once and stays valid for the whole run.
const std::vector<ListSpec>& lists()
{
    // Widths and headings go by position and must both match the column count of three: id gets 0,
    // Prefix 80 and Name the star. With a width of 0 the id takes no room beside the two columns
    // meant for reading. Code that reads cells by column number depends on this order. Several
    // rows can be selected at once, which the Select All button in the same group needs.
    static const std::vector<ListSpec> rows = {
        {.name = "lstImport", .columns = 3, .widths = "0,80,*", .headings = {"id", "Prefix", "Name"},
         .gridLines = GridLines::Solid, .multiSelect = true},
    };
    return rows;
}

} // namespace importwindow
