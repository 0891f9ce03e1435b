#include "windows/contacts/contactlayout.h"

namespace contactwindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    // The name comes first, as the user types it first; Save stands apart
    // in the top right corner.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "txtName", .kind = Kind::TextField, .left = 107, .top = 32, .width = 227, .height = 26,
         .anchors = LockLeftTop, .props = {.tabIndex = 0}},
        {.order = 2, .name = "Label1", .kind = Kind::Label, .left = 9, .top = 37, .width = 84, .height = 16,
         .anchors = LockLeftTop, .text = "Name", .props = {.align = Align::Right, .tabIndex = 3}},
        {.order = 3, .name = "cmdSave", .kind = Kind::PushButton, .left = 348, .top = 12, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 2}},
        {.order = 4, .name = "cboCategory", .kind = Kind::ComboBox, .left = 107, .top = 63, .width = 227,
         .height = 26, .anchors = LockLeftTop, .props = {.editable = true, .tabIndex = 1}},
        {.order = 5, .name = "Label21", .kind = Kind::Label, .left = 9, .top = 68, .width = 84, .height = 16,
         .anchors = LockLeftTop, .text = "Category", .props = {.align = Align::Right, .tabIndex = 4}},
    };
    return rows;
}

} // namespace contactwindow
