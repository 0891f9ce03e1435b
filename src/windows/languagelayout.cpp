#include "windows/languagelayout.h"

#include "base/pictures.h"

namespace languagewindow {

using namespace layout;

// The picture and directions, the three buttons on the right, the list below.
const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Canvas1", .kind = Kind::Label, .left = 10, .top = 8, .width = 33, .height = 35,
         .props = {.picture = pictures::translate, .stretched = true, .passesPointer = true}},
        // The room up to the buttons and the list: the directions read whole at every text size.
        {.order = 2, .name = "lblLanguageDirections", .kind = Kind::Label, .left = 48, .top = 9, .width = 687,
         .height = 100, .props = {.multiline = true}},
        {.order = 3, .name = "cmdSave", .kind = Kind::PushButton, .left = 743, .top = 8, .width = 78, .height = 22,
         .text = "Save"},
        {.order = 4, .name = "cmdClear", .kind = Kind::PushButton, .left = 743, .top = 36, .width = 78,
         .height = 22, .text = "Clear", .props = {.clickFocus = true}},
        {.order = 5, .name = "cmdAdd", .kind = Kind::PushButton, .left = 743, .top = 65, .width = 78, .height = 22,
         .text = "Add", .props = {.clickFocus = true}},
        {.order = 6, .name = "lstLanguage", .kind = Kind::Custom, .className = listClass, .left = 10, .top = 112,
         .width = 811, .height = 385},
    };
    return rows;
}

} // namespace languagewindow
