// The viewer keeps its texts as designed: no language pass, no font size.
#include "windows/webpedigree/htmlviewerlayout.h"

namespace htmlviewerwindow {

using namespace layout;

// Each name must match an entry of OSTREVANE_HTMLVIEWER_CONTROLS in the header, which declares the
// same controls as typed members. At the design size 817 x 499 the page area ends at 808 across
// and 484 down, leaving margins of 9 and 15.
const std::vector<ControlSpec>& controls()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 2, .name = "txtURL", .kind = Kind::TextField, .left = 8, .top = 7, .width = 531, .height = 22,
         .anchors = LockLeftTop, .tooltip = "File Path", .props = {.fontSize = 10, .tabIndex = 0}},
        {.order = 3, .name = "cmdViewFile", .kind = Kind::PushButton, .left = 551, .top = 7, .width = 165,
         .height = 23, .anchors = LockLeftTop, .text = "View File location", .tooltip = "View HTML File",
         .props = {.tabIndex = 1}},
        {.order = 4, .name = "pageArea", .kind = Kind::Custom, .className = pageAreaClass, .left = 8, .top = 41,
         .width = 800, .height = 443, .anchors = LockAll, .props = {.tabIndex = 2}},
        {.order = 5, .name = "tmrHTML", .kind = Kind::Timer, .props = {.timer = {.period = 1000}}},
    };
    return rows;
}

} // namespace htmlviewerwindow
