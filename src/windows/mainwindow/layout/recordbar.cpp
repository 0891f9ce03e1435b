// The record button bar: the strip below the section tabs and the twenty
// record buttons. The buttons start parked above the window (negative tops);
// the arrangement code places a tab's set inside the strip at run time, so
// their widths here are the spacing widths.

#include "windows/mainwindow/layout/tables.h"

namespace layout {

// Returns the same table on each call. It is built on the first call and lives until the program
// ends, so callers may keep the reference, but a change made at run time has to go to the created
// widgets, since the rows are const. The names are repeated in the same order in
// OSTREVANE_RECORDBAR_CONTROLS, so a button that is added, renamed or removed here needs the same
// change there.
const std::vector<ControlSpec>& recordBarControls()
{
    // The order values run from 166 to 185 without a gap, and tabIndex follows them at a distance
    // of 112, as in 166 and 54 or 185 and 73. A row inserted in the middle shifts both series. The
    // designated fields must stay in the order in which ControlSpec declares them, or the table
    // does not compile; a field left out takes its default. The buttons wait in three rows with
    // tops at -84, -134 and -168. With a height of 22 the lowest row ends at -62, so none of them
    // reaches into the window before it is placed.
    static const std::vector<ControlSpec> controls = {
        {.order = 166, .name = "btnGenericHtmlList", .kind = Kind::PushButton,
         .left = 966, .top = -168, .width = 98, .height = 22, .anchors = LockLeftTop, .text = "HTML List",
         .props = {.tabIndex = 54}},
        // Fill and border colours are replaced by the strip's open handler (dark or light mode).
        {.order = 167, .name = "buttonContainer", .kind = Kind::RoundRectangle,
         .left = 300, .top = 42, .width = 705, .height = 28, .anchors = LockLeft | LockTop | LockRight,
         .visible = false,
         .props = {.fill = Rgb{0, 0, 0}, .border = 0, .borderColor = Rgb{0, 0, 0}, .cornerRadius = 16, .tabIndex = 55}},
        {.order = 168, .name = "btnGenericAdd", .kind = Kind::PushButton,
         .left = 289, .top = -84, .width = 129, .height = 22, .anchors = LockLeftTop, .text = "Add",
         .props = {.tabIndex = 56}},
        {.order = 169, .name = "btnGenericEdit", .kind = Kind::PushButton,
         .left = 430, .top = -84, .width = 63, .height = 22, .anchors = LockLeftTop, .text = "Edit",
         .props = {.tabIndex = 57}},
        {.order = 170, .name = "btnGenericDelete", .kind = Kind::PushButton,
         .left = 516, .top = -84, .width = 77, .height = 22, .anchors = LockLeftTop, .text = "Delete",
         .props = {.tabIndex = 58}},
        {.order = 171, .name = "btnGenericExport", .kind = Kind::PushButton,
         .left = 605, .top = -84, .width = 70, .height = 22, .anchors = LockLeftTop, .text = "Export",
         .props = {.tabIndex = 59}},
        {.order = 172, .name = "btnGenericPdf", .kind = Kind::PushButton,
         .left = 702, .top = -84, .width = 61, .height = 22, .anchors = LockLeftTop, .text = "Pdf",
         .props = {.tabIndex = 60}},
        {.order = 173, .name = "btnGenericPdfChart", .kind = Kind::PushButton,
         .left = 800, .top = -84, .width = 93, .height = 22, .anchors = LockLeftTop, .text = "Pdf Chart",
         .props = {.tabIndex = 61}},
        {.order = 174, .name = "btnGenericPrint", .kind = Kind::PushButton,
         .left = 897, .top = -84, .width = 68, .height = 22, .anchors = LockLeftTop, .text = "Print",
         .props = {.tabIndex = 62}},
        {.order = 175, .name = "btnGenericSwapPics", .kind = Kind::PushButton,
         .left = 289, .top = -134, .width = 119, .height = 22, .anchors = LockLeftTop, .text = "Swap Pics",
         .props = {.tabIndex = 63}},
        {.order = 176, .name = "btnGenericOpenFolder", .kind = Kind::PushButton,
         .left = 420, .top = -134, .width = 73, .height = 22, .anchors = LockLeftTop, .text = "Folder",
         .props = {.tabIndex = 64}},
        {.order = 177, .name = "btnGenericAddBulk", .kind = Kind::PushButton,
         .left = 531, .top = -134, .width = 136, .height = 22, .anchors = LockLeftTop, .text = "Add Bulk Matings",
         .props = {.tabIndex = 65}},
        {.order = 178, .name = "btnGenericDone", .kind = Kind::PushButton,
         .left = 800, .top = -134, .width = 68, .height = 22, .anchors = LockLeftTop, .text = "Done",
         .props = {.tabIndex = 66}},
        {.order = 179, .name = "btnGenericNotDone", .kind = Kind::PushButton,
         .left = 916, .top = -134, .width = 88, .height = 22, .anchors = LockLeftTop, .text = "Not Done",
         .props = {.tabIndex = 67}},
        {.order = 180, .name = "btnGenericCalendar", .kind = Kind::PushButton,
         .left = 139, .top = -168, .width = 128, .height = 22, .anchors = LockLeftTop, .text = "Calendar",
         .props = {.tabIndex = 68}},
        {.order = 181, .name = "btnGenericDesignPedigree", .kind = Kind::PushButton,
         .left = 307, .top = -168, .width = 141, .height = 22, .anchors = LockLeftTop, .text = "Design Pedigree",
         .props = {.tabIndex = 69}},
        {.order = 182, .name = "btnGenericView", .kind = Kind::PushButton,
         .left = 475, .top = -168, .width = 67, .height = 22, .anchors = LockLeftTop, .text = "View",
         .props = {.tabIndex = 70}},
        {.order = 183, .name = "btnGenericHtml", .kind = Kind::PushButton,
         .left = 591, .top = -168, .width = 139, .height = 22, .anchors = LockLeftTop, .text = "HTML Pedigree",
         .props = {.tabIndex = 71}},
        {.order = 184, .name = "btnGenericWebsite", .kind = Kind::PushButton,
         .left = 742, .top = -168, .width = 212, .height = 22, .anchors = LockLeftTop,
         .text = "HTML Pedigree Collection", .props = {.tabIndex = 72}},
        {.order = 185, .name = "btnGenericImport", .kind = Kind::PushButton,
         .left = 994, .top = -84, .width = 70, .height = 22, .anchors = LockLeftTop, .text = "Import",
         .props = {.tabIndex = 73}},
    };
    // The strip buttonContainer is the one row with a position inside the window: it spans 300 to
    // 1005 of the 1024 design width and 42 to 70 in height, which leaves 6 units around a button
    // 22 high. It starts hidden and is locked left and right, so it widens with the window while
    // the buttons keep their widths. Some parked buttons end at 1064, beyond the design width, so
    // their left values are no guide to a place in the strip.
    return controls;
}

} // namespace layout
