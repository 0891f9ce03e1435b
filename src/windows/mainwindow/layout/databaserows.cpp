// Templates of the open page's database rows: member 0 of each of the three
// sets. The list filler copies them for each file and places row k 25 px
// below the template per row; member 0 of linkProperties_nl becomes the
// heading of the date column.
#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& databaseRowControls()
{
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {75, "linkIcon", 0, Kind::Canvas, "", "fmeLinks", 0, 1045, 144, 21, 20, 0, false, true,
         "", "", "picture=logo_16;transparent;noFocus;tabIndex=2"},
        {76, "link", 0, Kind::Label, "", "fmeLinks", 0, 1067, 143, 186, 20, 0, false, true,
         "", "", "transparent;textColor=0,0,0;tabIndex=3"},
        {77, "linkProperties_nl", 0, Kind::Label, "", "fmeLinks", 0, 1276, 146, 166, 20, 0, false, true,
         "", "", "transparent;textColor=0,0,0;tabIndex=4"},
    };
    return controls;
}

} // namespace layout
