// Templates of the open page's database rows: member 0 of each of the three
// sets. The list filler copies them for each file and places row k 25 px
// below the template per row; member 0 of linkProperties_nl becomes the
// heading of the date column.
#include "windows/mainwindow/layout/tables.h"

#include "base/pictures.h"

namespace layout {

const std::vector<ControlSpec>& databaseRowControls()
{
    static const std::vector<ControlSpec> controls = {
        {.order = 75, .name = "linkIcon", .index = 0, .kind = Kind::Canvas, .parent = "fmeLinks",
         .left = 1045, .top = 144, .width = 21, .height = 20, .visible = false,
         .props = {.transparent = true, .picture = pictures::logo_16, .noFocus = true, .tabIndex = 2}},
        {.order = 76, .name = "link", .index = 0, .kind = Kind::Label, .parent = "fmeLinks",
         .left = 1067, .top = 143, .width = 186, .height = 20, .visible = false,
         .props = {.textColor = Rgb{0, 0, 0}, .transparent = true, .tabIndex = 3}},
        {.order = 77, .name = "linkProperties_nl", .index = 0, .kind = Kind::Label, .parent = "fmeLinks",
         .left = 1276, .top = 146, .width = 166, .height = 20, .visible = false,
         .props = {.textColor = Rgb{0, 0, 0}, .transparent = true, .tabIndex = 4}},
    };
    return controls;
}

} // namespace layout
