/*
 * Supplies the fixed table of control rows for the awards window; frmaddawards.cpp passes the
 * function itself in its WindowSpec, and the window's members carry the names that
 * OSTREVANE_AWARDS_CONTROLS lists.
 */
#include "windows/shows/awardslayout.h"

#include "base/pictures.h"

namespace awardswindow {

using namespace layout;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Names and order here must match OSTREVANE_AWARDS_CONTROLS. Places are in design
// pixels: txtNotes ends at 76 + 429 = 505, flush with cmdSave at 425 + 80.
const std::vector<ControlSpec>& controls()
{
    // The Name caption is as tall as its chooser, so its text shows whole.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Canvas1", .kind = Kind::Canvas, .left = 8, .top = 10, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::individual, .noFocus = true, .tabIndex = 0}},
        {.order = 2, .name = "lblAddHealthDirections", .kind = Kind::Label, .left = 52, .top = 10, .width = 361,
         .height = 32, .anchors = LockLeftTop, .props = {.multiline = true, .tabIndex = 1}},
        {.order = 3, .name = "cmdSave", .kind = Kind::PushButton, .left = 425, .top = 15, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 2}},
        {.order = 4, .name = "Label11", .kind = Kind::Label, .left = 8, .top = 54, .width = 61, .height = 24,
         .anchors = LockLeftTop, .text = "Name",
         .props = {.align = Align::Right, .textColor = Rgb{255, 0, 0}, .tabIndex = 3}},
        {.order = 5, .name = "picName", .kind = Kind::Custom, .className = "nameChooser", .left = 76, .top = 54,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 4}},
        {.order = 6, .name = "txtNotes", .kind = Kind::TextArea, .left = 76, .top = 87, .width = 429, .height = 166,
         .anchors = LockLeftTop, .props = {.tabIndex = 5}},
    };
    return rows;
}

} // namespace awardswindow
