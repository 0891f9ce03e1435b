// The record button bar: the strip below the section tabs and the twenty
// record buttons. The buttons start parked above the window (negative tops);
// the arrangement code places a tab's set inside the strip at run time, so
// their widths here are the spacing widths.

#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& recordBarControls()
{
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {166, "btnGenericHtmlList", -1, Kind::PushButton, "", "", 0, 966, -168, 98, 22, LockLeftTop, true, true,
         "HTML List", "", "tabIndex=54"},
        // Fill and border colours are replaced by the strip's open handler (dark or light mode).
        {167, "buttonContainer", -1, Kind::RoundRectangle, "", "", 0, 300, 42, 705, 28, LockLeft | LockTop | LockRight,
         false, true, "", "", "tabIndex=55;fill=0,0,0;borderColor=0,0,0;border=0;radius=16"},
        {168, "btnGenericAdd", -1, Kind::PushButton, "", "", 0, 289, -84, 129, 22, LockLeftTop, true, true,
         "Add", "", "tabIndex=56"},
        {169, "btnGenericEdit", -1, Kind::PushButton, "", "", 0, 430, -84, 63, 22, LockLeftTop, true, true,
         "Edit", "", "tabIndex=57"},
        {170, "btnGenericDelete", -1, Kind::PushButton, "", "", 0, 516, -84, 77, 22, LockLeftTop, true, true,
         "Delete", "", "tabIndex=58"},
        {171, "btnGenericExport", -1, Kind::PushButton, "", "", 0, 605, -84, 70, 22, LockLeftTop, true, true,
         "Export", "", "tabIndex=59"},
        {172, "btnGenericPdf", -1, Kind::PushButton, "", "", 0, 702, -84, 61, 22, LockLeftTop, true, true,
         "Pdf", "", "tabIndex=60"},
        {173, "btnGenericPdfChart", -1, Kind::PushButton, "", "", 0, 800, -84, 93, 22, LockLeftTop, true, true,
         "Pdf Chart", "", "tabIndex=61"},
        {174, "btnGenericPrint", -1, Kind::PushButton, "", "", 0, 897, -84, 68, 22, LockLeftTop, true, true,
         "Print", "", "tabIndex=62"},
        {175, "btnGenericSwapPics", -1, Kind::PushButton, "", "", 0, 289, -134, 119, 22, LockLeftTop, true, true,
         "Swap Pics", "", "tabIndex=63"},
        {176, "btnGenericOpenFolder", -1, Kind::PushButton, "", "", 0, 420, -134, 73, 22, LockLeftTop, true, true,
         "Folder", "", "tabIndex=64"},
        {177, "btnGenericAddBulk", -1, Kind::PushButton, "", "", 0, 531, -134, 136, 22, LockLeftTop, true, true,
         "Add Bulk Matings", "", "tabIndex=65"},
        {178, "btnGenericDone", -1, Kind::PushButton, "", "", 0, 800, -134, 68, 22, LockLeftTop, true, true,
         "Done", "", "tabIndex=66"},
        {179, "btnGenericNotDone", -1, Kind::PushButton, "", "", 0, 916, -134, 88, 22, LockLeftTop, true, true,
         "Not Done", "", "tabIndex=67"},
        {180, "btnGenericCalendar", -1, Kind::PushButton, "", "", 0, 139, -168, 128, 22, LockLeftTop, true, true,
         "Calendar", "", "tabIndex=68"},
        {181, "btnGenericDesignPedigree", -1, Kind::PushButton, "", "", 0, 307, -168, 141, 22, LockLeftTop, true, true,
         "Design Pedigree", "", "tabIndex=69"},
        {182, "btnGenericView", -1, Kind::PushButton, "", "", 0, 475, -168, 67, 22, LockLeftTop, true, true,
         "View", "", "tabIndex=70"},
        {183, "btnGenericHtml", -1, Kind::PushButton, "", "", 0, 591, -168, 139, 22, LockLeftTop, true, true,
         "HTML Pedigree", "", "tabIndex=71"},
        {184, "btnGenericWebsite", -1, Kind::PushButton, "", "", 0, 742, -168, 212, 22, LockLeftTop, true, true,
         "HTML Pedigree Collection", "", "tabIndex=72"},
        {185, "btnGenericImport", -1, Kind::PushButton, "", "", 0, 994, -84, 70, 22, LockLeftTop, true, true,
         "Import", "", "tabIndex=73"},
    };
    return controls;
}

} // namespace layout
