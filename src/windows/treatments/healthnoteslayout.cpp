#include "windows/treatments/healthnoteslayout.h"

#include "base/pictures.h"

namespace healthnoteswindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    // In creation order, which is also the stacking order.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdSave", .kind = Kind::PushButton, .left = 496, .top = 10, .width = 80, .height = 22,
         .text = "Save", .props = {.tabIndex = 2}},
        {.order = 2, .name = "lblAddHealthDirections", .kind = Kind::Label, .left = 52, .top = 10, .width = 438,
         .height = 32, .text = "#", .props = {.tabIndex = 1}},
        {.order = 3, .name = "Label11", .kind = Kind::Label, .left = 8, .top = 58, .width = 61, .height = 13,
         .anchors = LockLeftTop, .text = "Name",
         .props = {.align = Align::Right, .textColor = Rgb{255, 0, 0}, .tabIndex = 4}},
        {.order = 4, .name = "Canvas1", .kind = Kind::Canvas, .left = 8, .top = 10, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::health, .noFocus = true, .tabIndex = 0}},
        {.order = 5, .name = "picName", .kind = Kind::Custom, .className = "nameChooser", .left = 81, .top = 54,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 3}},
        {.order = 6, .name = "txtHealth", .kind = Kind::TextArea, .left = 8, .top = 90, .width = 568, .height = 315,
         .anchors = LockLeftTop, .props = {.tabIndex = 7}},
    };
    return rows;
}

} // namespace healthnoteswindow
