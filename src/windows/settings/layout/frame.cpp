// The settings window's own controls: the help panel to the right of the tab
// panel, the tab panel itself, the Save button and the species icon above it.
#include "windows/settings/layout/tables.h"

#include "base/pictures.h"

namespace settings::layout {

using namespace ::layout;

// No row here sets a parent or a page, so both keep the defaults of ControlSpec. The name TabUser
// must stay equal to the tabPanel constant, which the rows of the Details and Animal pages give as
// their parent.
const std::vector<ControlSpec>& frameControls()
{
    // The text of TabUser holds one page title per line, in the order of the Page enum, so a page
    // moved in one must move in the other. TabUser has order 4, ahead of the first control on its
    // pages (5). The icon and Save come last in creation (131 and 130) but first by tabIndex (0
    // and 1).
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "lblHelp", .kind = Kind::Label, .left = 488, .top = 82, .width = 233, .height = 411,
         .anchors = LockLeftTop, .text = "Move your mouse over any box to view help here.",
         .props = {.fontSize = 11, .textColor = Rgb{14, 41, 35}, .opaque = true, .multiline = true, .tabIndex = 4}},
        {.order = 2, .name = "lblHelpTitle", .kind = Kind::Label, .left = 488, .top = 60, .width = 159, .height = 17,
         .anchors = LockLeftTop, .text = "Need help?",
         .props = {.fontSize = 11, .bold = true, .textColor = Rgb{14, 39, 31}, .opaque = true, .tabIndex = 3}},
        {.order = 3, .name = "StaticText19", .kind = Kind::Label, .left = 488, .top = 505, .width = 150, .height = 18,
         .anchors = LockLeftTop, .text = "Must be filled in",
         .props = {.fontSize = 11, .textColor = Rgb{255, 0, 0}, .tabIndex = 5}},
        {.order = 4, .name = "TabUser", .kind = Kind::TabPanel, .left = 14, .top = 40, .width = 442, .height = 483,
         .anchors = LockLeftTop, .text = "Details\nAnimal\nBreeding\nCustom Fields\nPedigree\nOptions",
         .props = {.fontSize = 11, .opaque = true, .selectedPage = 0, .tabIndex = 2}},
        {.order = 130, .name = "cmdSave", .kind = Kind::PushButton, .left = 650, .top = 6, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.fontSize = 11, .tabIndex = 1}},
        {.order = 131, .name = "cvsAnimalType", .kind = Kind::Canvas, .left = 14, .top = 6, .width = 32, .height = 32,
         .anchors = LockLeftTop,
         .props = {.transparent = true, .picture = pictures::settings_png, .noFocus = true, .tabIndex = 0}},
    };
    // The outer edges leave 20 units to the design size: the help text ends at 488 + 233 = 721 of
    // 741, the tab panel at 40 + 483 = 523 of 543.
    return rows;
}

} // namespace settings::layout
