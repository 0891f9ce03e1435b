#include "windows/contacts/contactlayout.h"

#include "base/pictures.h"

namespace contactwindow {

using namespace layout;

namespace {

constexpr Rgb red{255, 0, 0};

ControlSpec caption(int order, const char* name, int left, int top, const char* text, int tab)
{
    return {.order = order, .name = name, .kind = Kind::Label, .left = left, .top = top, .width = 84, .height = 16,
            .anchors = LockLeftTop, .text = text, .props = {.align = Align::Right, .tabIndex = tab}};
}

ControlSpec field(int order, const char* name, int left, int top, int width, int tab)
{
    return {.order = order, .name = name, .kind = Kind::TextField, .left = left, .top = top, .width = width,
            .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = tab}};
}

} // namespace

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = [] {
        std::vector<ControlSpec> r = {
            {.order = 1, .name = "txtID", .kind = Kind::TextField, .left = 571, .top = 122, .width = 42, .height = 20,
             .anchors = LockLeftTop, .visible = false, .props = {.tabIndex = 9}},
            {.order = 2, .name = "cmdDelete", .kind = Kind::PushButton, .left = 533, .top = 41, .width = 80,
             .height = 22, .anchors = LockLeftTop, .text = "Delete", .props = {.tabIndex = 4}},
            field(3, "txtPhone", 105, 318, 225, 22),
            {.order = 4, .name = "txtNotes", .kind = Kind::TextArea, .left = 373, .top = 154, .width = 240,
             .height = 187, .anchors = LockLeftTop, .props = {.tabIndex = 13, .scrollBars = true}},
            field(5, "txtEmail", 105, 348, 227, 24),
            {.order = 6, .name = "txtAddress", .kind = Kind::TextArea, .left = 105, .top = 134, .width = 225,
             .height = 59, .anchors = LockLeftTop, .props = {.tabIndex = 11, .scrollBars = true}},
            field(7, "txtName", 107, 63, 227, 6),
            {.order = 8, .name = "lblInfo", .kind = Kind::Label, .left = 373, .top = 353, .width = 163, .height = 13,
             .anchors = LockLeftTop, .text = "Must be filled in", .props = {.textColor = red, .tabIndex = 26}},
            {.order = 9, .name = "Label5", .kind = Kind::Label, .left = 373, .top = 134, .width = 60, .height = 16,
             .anchors = LockLeftTop, .text = "Notes", .props = {.tabIndex = 12}},
            caption(10, "Label4", 11, 353, "Email", 25),
            caption(11, "Label3", 11, 323, "Phone", 23),
            caption(12, "Label2", 11, 137, "Address", 10),
            {.order = 13, .name = "Label1", .kind = Kind::Label, .left = 9, .top = 65, .width = 84, .height = 16,
             .anchors = LockLeftTop, .text = "Name", .props = {.align = Align::Right, .textColor = red, .tabIndex = 5}},
            {.order = 14, .name = "cmdSave", .kind = Kind::PushButton, .left = 533, .top = 12, .width = 80,
             .height = 22, .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 1}},
            caption(15, "Label31", 11, 204, "City", 14),
            field(16, "txtCity", 105, 201, 225, 15),
            caption(17, "Label32", 11, 233, "State", 16),
            field(18, "txtState", 105, 230, 225, 17),
            caption(19, "Label33", 11, 263, "Country", 19),
            field(20, "txtCountry", 105, 259, 225, 18),
            caption(21, "Label34", 11, 293, "Postcode", 21),
            field(22, "txtPostcode", 105, 289, 225, 20),
            {.order = 23, .name = "cboCategory", .kind = Kind::ComboBox, .left = 107, .top = 32, .width = 225,
             .height = 26, .anchors = LockLeftTop,
             .tooltip = "Choose or enter a new Category  (You may enter multiple categories separated by a comma "
                        "eg. Breeder, Seller, Judge)",
             .props = {.editable = true, .autoComplete = true, .tabIndex = 3}},
            caption(24, "Label21", 11, 35, "Category", 2),
            {.order = 25, .name = "Canvas1", .kind = Kind::Canvas, .left = 2, .top = 3, .width = 32, .height = 32,
             .anchors = LockLeftTop, .props = {.picture = pictures::contact, .noFocus = true, .tabIndex = 0}},
            field(26, "txtOrganization", 107, 94, 227, 8),
            caption(27, "Label22", 11, 97, "Organization", 7),
        };
        return r;
    }();
    return rows;
}

} // namespace contactwindow
