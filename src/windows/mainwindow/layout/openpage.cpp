// The open page: the database list frame with the data folder above it, its
// picture buttons, the about panel and the update notice. The whole page is
// designed right of the window (Left 1036) and moved to Left 0 when shown.
#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& openPageControls()
{
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {73, "grpOpenDatabase", -1, Kind::GroupBox, "", "", 0, 1036, 14, 1024, 614, LockAll, true, true,
         "", "", ""},
        // The drop zone; the database rows (75-77) are created right after it.
        {74, "fmeLinks", -1, Kind::GroupBox, "", "grpOpenDatabase", 0, 1036, 58, 478, 570,
         LockLeft | LockTop | LockBottom, true, true, "", "", "transparent"},
        {78, "lblDatabases", -1, Kind::Label, "", "fmeLinks", 0, 1045, 130, 102, 17, LockLeftTop, true, true,
         "Databases", "", "transparent;textColor=0,0,0;bold;multiline"},
        {79, "lblDropFile", -1, Kind::Label, "", "fmeLinks", 0, 1078, 548, 410, 135,
         LockLeft | LockRight | LockBottom, true, true,
         "Drop a database file or a language file here to add it.\n"
         "Right click a database name to upload, rename or delete.",
         "", "transparent;textColor=0,0,0;multiline"},
        {80, "lblVelmoranFolder", -1, Kind::Label, "", "fmeLinks", 0, 1045, 69, 428, 62, LockLeftTop, true, true,
         "", "", "transparent;textColor=0,0,255;multiline"},
        {81, "lblUpdate", -1, Kind::Label, "", "grpOpenDatabase", 0, 1526, 323, 528, 291, LockAll, true, true,
         "Checking for update .", "", "transparent;textColor=0,0,0;multiline"},
        {82, "chkUpdates", -1, Kind::CheckBox, "", "grpOpenDatabase", 0, 1526, 34, 266, 20, LockLeftTop, true, true,
         "Check for updates on startup",
         "Automatically display update information. Turn this off if affects startup speed.", "font=Arial"},
        {83, "btnFindRecent", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1079, 34, 20, 20, LockLeftTop, true, true,
         "", "Restore recent databases", "picture=clock_16;pressedLook;finger"},
        {84, "btnDefaultFolder", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1046, 34, 20, 20, LockLeftTop, true,
         true, "", "Reset to default database folder", "picture=folder_16;pressedLook;finger;noFocus"},
        {85, "HTMLupdate", -1, Kind::HtmlViewer, "", "grpOpenDatabase", 0, 1987, 23, 62, 61, LockLeftTop, false, true,
         "", "", ""},
        {86, "cmdUpdate", -1, Kind::PushButton, "", "grpOpenDatabase", 0, 1526, 289, 92, 22, LockLeftTop, true, true,
         "Update", "", ""},
        {87, "btnRefreshList", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1111, 34, 20, 20, LockLeftTop, true, true,
         "", "Refresh list", "picture=refresh_16;transparent;pressedLook;finger"},
        {88, "cvsFacebook", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 2014, 289, 20, 20, LockLeftTop, true, true,
         "", "Facebook Page", "picture=facebook;transparent;pressedLook;finger;noFocus"},
        {89, "cvsRequestHelp", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1987, 289, 20, 20, LockLeftTop, true, true,
         "", "Request Help", "picture=request_help;transparent;pressedLook;finger;noFocus"},
        {90, "cvsHelp", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1959, 289, 20, 20, LockLeftTop, true, true,
         "", "Open Help File", "picture=help_file;transparent;pressedLook;finger;noFocus"},
        {91, "lblDownloadProgress", -1, Kind::Label, "", "grpOpenDatabase", 0, 1851, 243, 189, 20, 0, true, true,
         "", "", "transparent;textColor=255,0,0"},
        // btnSearch and btniCloud keep their picture while pressed.
        {92, "btnSearch", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1143, 34, 20, 20, LockLeftTop, true, true,
         "", "Search your computer for all databases", "picture=search_16;transparent;finger"},
        {93, "aboutInfo1", -1, Kind::Custom, "aboutInfo", "grpOpenDatabase", 0, 1526, 66, 487, 182, LockLeftTop, true,
         true, "", "", "transparent;noFocus"},
        {94, "btniCloud", -1, Kind::Canvas, "", "grpOpenDatabase", 0, 1175, 34, 20, 20, LockLeftTop, false, true,
         "", "Search your computer for all databases", "picture=iCloud_16;transparent;finger"},
        // Keeps its place 96 of the window's order: the stored column widths
        // count the lists in that order.
        {96, "lstRecentFiles", -1, Kind::ListBox, "", "grpOpenDatabase", 0, 1424, 534, 82, 81, LockLeftTop, false, true,
         "", "", ""},
    };
    return controls;
}

const std::vector<ListSpec>& openPageLists()
{
    static const std::vector<ListSpec> lists = {
        {"lstRecentFiles", 1, "", "File", "gridLines=3;x-gridLinesHorizontal=2;hierarchical"},
    };
    return lists;
}

} // namespace layout
