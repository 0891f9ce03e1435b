/*
 * Supplies the two tables the contacts window is built from: the controls with their places,
 * anchors and starting looks, and the columns of the list. The window's spec hands both functions
 * on as they are. Each table is a local static, made on the first call and returned by reference,
 * so callers share one copy.
 */
#include "windows/contacts/contactslayout.h"

namespace contactswindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    // The names match the typed members in the header, so a control is renamed in both places. OK
    // ends at 932 + 80 = 1012, level with the list's right edge at 12 + 1000; both buttons start
    // hidden until pickFor shows them.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "lstContacts", .kind = Kind::ListBox, .left = 12, .top = 48, .width = 1000, .height = 517,
         .anchors = LockAll, .tooltip = "Click on a record to view details or edit.",
         .props = {.tabIndex = 2, .scrollBars = true}},
        {.order = 2, .name = "cboContactCategory", .kind = Kind::ComboBox, .left = 94, .top = 10, .width = 175,
         .height = 26, .anchors = LockLeftTop, .props = {.editable = true, .tabIndex = 0}},
        {.order = 3, .name = "StaticText15", .kind = Kind::Label, .left = 0, .top = 15, .width = 82, .height = 20,
         .anchors = LockLeftTop, .text = "Filter", .props = {.align = Align::Right, .transparent = true}},
        {.order = 4, .name = "txtSearch", .kind = Kind::TextField, .left = 401, .top = 11, .width = 214, .height = 22,
         .anchors = LockLeftTop, .props = {.font = "Consolas", .tabIndex = 1}},
        {.order = 5, .name = "Label01", .kind = Kind::Label, .left = 289, .top = 15, .width = 100, .height = 20,
         .anchors = LockLeftTop, .text = "Search", .props = {.align = Align::Right, .transparent = true}},
        {.order = 6, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 7, .name = "cmdOk", .kind = Kind::PushButton, .left = 932, .top = 577, .width = 80, .height = 20,
         .anchors = LockRight | LockBottom, .visible = false, .text = "Ok", .props = {.tabIndex = 3}},
        {.order = 8, .name = "cmdCancel", .kind = Kind::PushButton, .left = 840, .top = 577, .width = 80,
         .height = 20, .anchors = LockRight | LockBottom, .visible = false, .text = "Cancel", .props = {.tabIndex = 4}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    // Seven widths and seven headings go with the 7 columns, in the order in which cellsOf writes
    // a row's cells.
    static const std::vector<ListSpec> specs = {
        {.name = "lstContacts",
         .columns = 7,
         .widths = "175,175,200,80,150,100,*",
         .headings = {"Name", "Organization", "Address", "Phone", "Email", "Category", "Notes"},
         .gridLines = GridLines::Solid,
         .multiSelect = true},
    };
    return specs;
}

} // namespace contactswindow
