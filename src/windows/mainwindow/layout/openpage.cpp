// The open page: the database list frame with the data folder above it, its
// picture buttons, the about panel and the update notice. The whole page is
// designed right of the window (Left 1036) and moved to Left 0 when shown.
#include "windows/mainwindow/layout/tables.h"

#include "base/pictures.h"

namespace layout {

// Positions of nested controls are given in the same design space as those of their parents, not
// relative to them. The frame fmeLinks starts at 1036 like the group box around it, and
// lblDatabases at 1045 lies 9 pixels inside that frame. In the same way lblUpdate at 1526 is 490
// pixels from the page's left edge, which is where it stands once the page is moved to Left 0. A
// new control therefore needs a Left counted from 1036, even when its parent is fmeLinks.
const std::vector<ControlSpec>& openPageControls()
{
    // A parent is named by text and its row comes before its children's: grpOpenDatabase, then
    // fmeLinks, then the rest. The compiler does not check these strings, so renaming a box means
    // changing each .parent that names it. The names also match the members listed in
    // openpagecontrols.h, where Kind::Canvas corresponds to PictureButton, Kind::ListBox to
    // RecordList and Kind::HtmlViewer to QTextBrowser. The fields of a row must stay in the order
    // in which ControlSpec declares them, as C++ requires for designated initializers; .tooltip
    // before .text would not compile.
    static const std::vector<ControlSpec> controls = {
        {.order = 73, .name = "grpOpenDatabase", .kind = Kind::GroupBox,
         .left = 1036, .top = 14, .width = 1024, .height = 614, .anchors = LockAll},
        // The drop zone; the database rows (75-77) are created right after it.
        {.order = 74, .name = "fmeLinks", .kind = Kind::GroupBox, .parent = "grpOpenDatabase",
         .left = 1036, .top = 58, .width = 478, .height = 570, .anchors = LockLeft | LockTop | LockBottom,
         .props = {.transparent = true}},
        {.order = 78, .name = "lblDatabases", .kind = Kind::Label, .parent = "fmeLinks",
         .left = 1045, .top = 130, .width = 102, .height = 17, .anchors = LockLeftTop, .text = "Databases",
         .props = {.bold = true, .textColor = Rgb{0, 0, 0}, .transparent = true, .multiline = true}},
        {.order = 79, .name = "lblDropFile", .kind = Kind::Label, .parent = "fmeLinks",
         .left = 1078, .top = 548, .width = 410, .height = 135, .anchors = LockLeft | LockRight | LockBottom,
         .text = "Drop a database file or a language file here to add it.\n"
                 "Right click a database name to upload, rename or delete.",
         .props = {.textColor = Rgb{0, 0, 0}, .transparent = true, .multiline = true}},
        {.order = 80, .name = "lblVelmoranFolder", .kind = Kind::Label, .parent = "fmeLinks",
         .left = 1045, .top = 69, .width = 428, .height = 62, .anchors = LockLeftTop,
         .props = {.textColor = Rgb{0, 0, 255}, .transparent = true, .multiline = true}},
        {.order = 81, .name = "lblUpdate", .kind = Kind::Label, .parent = "grpOpenDatabase",
         .left = 1526, .top = 323, .width = 528, .height = 291, .anchors = LockAll, .text = "Checking for update .",
         .props = {.textColor = Rgb{0, 0, 0}, .transparent = true, .multiline = true}},
        {.order = 82, .name = "chkUpdates", .kind = Kind::CheckBox, .parent = "grpOpenDatabase",
         .left = 1526, .top = 34, .width = 266, .height = 20, .anchors = LockLeftTop,
         .text = "Check for updates on startup",
         .tooltip = "Automatically display update information. Turn this off if affects startup speed.",
         .props = {.font = "Arial"}},
        {.order = 83, .name = "btnFindRecent", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1079, .top = 34, .width = 20, .height = 20, .anchors = LockLeftTop,
         .tooltip = "Restore recent databases",
         .props = {.picture = pictures::clock_16, .pressedLook = true, .fingerCursor = true}},
        {.order = 84, .name = "btnDefaultFolder", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1046, .top = 34, .width = 20, .height = 20, .anchors = LockLeftTop,
         .tooltip = "Reset to default database folder",
         .props = {.picture = pictures::folder_16, .pressedLook = true, .fingerCursor = true, .noFocus = true}},
        {.order = 85, .name = "HTMLupdate", .kind = Kind::HtmlViewer, .parent = "grpOpenDatabase",
         .left = 1987, .top = 23, .width = 62, .height = 61, .anchors = LockLeftTop, .visible = false},
        {.order = 86, .name = "cmdUpdate", .kind = Kind::PushButton, .parent = "grpOpenDatabase",
         .left = 1526, .top = 289, .width = 92, .height = 22, .anchors = LockLeftTop, .text = "Update"},
        {.order = 87, .name = "btnRefreshList", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1111, .top = 34, .width = 20, .height = 20, .anchors = LockLeftTop, .tooltip = "Refresh list",
         .props = {.transparent = true, .picture = pictures::refresh_16, .pressedLook = true, .fingerCursor = true}},
        {.order = 88, .name = "cvsFacebook", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 2014, .top = 289, .width = 20, .height = 20, .anchors = LockLeftTop, .tooltip = "Facebook Page",
         .props = {.transparent = true, .picture = pictures::facebook, .pressedLook = true, .fingerCursor = true,
         .noFocus = true}},
        {.order = 89, .name = "cvsRequestHelp", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1987, .top = 289, .width = 20, .height = 20, .anchors = LockLeftTop, .tooltip = "Request Help",
         .props = {.transparent = true, .picture = pictures::request_help, .pressedLook = true, .fingerCursor = true,
         .noFocus = true}},
        {.order = 90, .name = "cvsHelp", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1959, .top = 289, .width = 20, .height = 20, .anchors = LockLeftTop, .tooltip = "Open Help File",
         .props = {.transparent = true, .picture = pictures::help_file, .pressedLook = true, .fingerCursor = true,
         .noFocus = true}},
        {.order = 91, .name = "lblDownloadProgress", .kind = Kind::Label, .parent = "grpOpenDatabase",
         .left = 1851, .top = 243, .width = 189, .height = 20,
         .props = {.textColor = Rgb{255, 0, 0}, .transparent = true}},
        // btnSearch and btniCloud keep their picture while pressed.
        {.order = 92, .name = "btnSearch", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1143, .top = 34, .width = 20, .height = 20, .anchors = LockLeftTop,
         .tooltip = "Search your computer for all databases",
         .props = {.transparent = true, .picture = pictures::search_16, .fingerCursor = true}},
        {.order = 93, .name = "aboutInfo1", .kind = Kind::Custom, .className = "aboutInfo", .parent = "grpOpenDatabase",
         .left = 1526, .top = 66, .width = 487, .height = 238, .anchors = LockLeftTop,
         .props = {.transparent = true, .noFocus = true}},
        {.order = 94, .name = "btniCloud", .kind = Kind::Canvas, .parent = "grpOpenDatabase",
         .left = 1175, .top = 34, .width = 20, .height = 20, .anchors = LockLeftTop, .visible = false,
         .tooltip = "Search your computer for all databases",
         .props = {.transparent = true, .picture = pictures::iCloud_16, .fingerCursor = true}},
        // Keeps its place 96 of the window's order: the stored column widths
        // count the lists in that order.
        {.order = 96, .name = "lstRecentFiles", .kind = Kind::ListBox, .parent = "grpOpenDatabase",
         .left = 1424, .top = 534, .width = 82, .height = 81, .anchors = LockLeftTop, .visible = false},
    };
    // The left column ends at 1514 (1036 + 478) and the right one starts at 1526, which leaves 12
    // pixels between them. Since fmeLinks is locked left, top and bottom but not right, a wider
    // window leaves that gap alone and gives the extra width to lblUpdate, which is locked on all
    // sides. The small buttons above the frame end at 54 (34 + 20), 4 pixels over its top at 58.
    return controls;
}

// Adds the column set-up for the page's one ListBox. Place, size and visibility stay in
// openPageControls; the two rows belong together through the name lstRecentFiles, so a rename has
// to reach both as well as the typed member.
const std::vector<ListSpec>& openPageLists()
{
    // The number of headings equals .columns, here one. Changing the column count means changing
    // the headings with it. Widths and multiple selection are not given, so they keep the defaults
    // of ListSpec.
    static const std::vector<ListSpec> lists = {
        // Designed with dotted horizontal grid lines (not applied).
        {.name = "lstRecentFiles", .columns = 1, .headings = {"File"}, .gridLines = GridLines::Solid,
         .hierarchical = true},
    };
    // Callers share this one constant vector; one that needs different settings has to work on a
    // copy.
    return lists;
}

} // namespace layout
