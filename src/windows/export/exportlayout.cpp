// The window in its design coordinates, rows in creation order; the tab
// numbers give the focus order: the four buttons, the options, the two boxes,
// the list.
#include "windows/export/exportlayout.h"

namespace exportwindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Label1", .kind = Kind::Label, .left = 20, .top = 12, .width = 411, .height = 20,
         .text = "Select an export option:", .props = {.tabIndex = 20}},
        {.order = 2, .name = "optExport", .index = 0, .kind = Kind::RadioButton, .left = 43, .top = 36, .width = 217,
         .height = 20, .text = "Current Record Only", .props = {.tabIndex = 4}},
        {.order = 3, .name = "optExport", .index = 1, .kind = Kind::RadioButton, .left = 43, .top = 60, .width = 322,
         .height = 20, .text = "Current Record and Ancestors", .props = {.tabIndex = 5}},
        {.order = 4, .name = "optExport", .index = 2, .kind = Kind::RadioButton, .left = 43, .top = 84, .width = 239,
         .height = 20, .text = "Search List Contents", .props = {.tabIndex = 6}},
        {.order = 5, .name = "optExport", .index = 3, .kind = Kind::RadioButton, .left = 43, .top = 108, .width = 217,
         .height = 20, .text = "All records", .props = {.tabIndex = 7}},
        {.order = 6, .name = "cmdExport", .kind = Kind::PushButton, .left = 416, .top = 18, .width = 106, .height = 28,
         .text = "CSV file", .props = {.tabIndex = 0}},
        {.order = 7, .name = "cmdExportDatabase", .kind = Kind::PushButton, .left = 525, .top = 18, .width = 158,
         .height = 28, .text = "New Database", .props = {.tabIndex = 1}},
        {.order = 8, .name = "cmdExportSplit", .kind = Kind::PushButton, .left = 687, .top = 18, .width = 151,
         .height = 28, .text = "Split Database", .props = {.tabIndex = 2}},
        {.order = 9, .name = "cmdPrint", .kind = Kind::PushButton, .left = 842, .top = 18, .width = 141, .height = 29,
         .text = "Print list", .props = {.tabIndex = 3}},
        {.order = 10, .name = "lblInfo", .kind = Kind::Label, .left = 416, .top = 58, .width = 564, .height = 85,
         .text = "Move your mouse over Export buttons for more information",
         .props = {.multiline = true, .tabIndex = 21}},
        {.order = 11, .name = "Label2", .kind = Kind::Label, .left = 20, .top = 147, .width = 100, .height = 20,
         .text = "Preview", .props = {.tabIndex = 22}},
        {.order = 12, .name = "Label3", .kind = Kind::Label, .left = 416, .top = 147, .width = 122, .height = 20,
         .text = "CSV delimiter", .props = {.align = Align::Right, .tabIndex = 23}},
        {.order = 13, .name = "cboDelimiter", .kind = Kind::ComboBox, .left = 550, .top = 147, .width = 142,
         .height = 22, .tooltip = "Choose the character to seperate your csv values", .props = {.tabIndex = 8}},
        {.order = 14, .name = "Label4", .kind = Kind::Label, .left = 704, .top = 147, .width = 122, .height = 20,
         .text = "CSV wrap text", .props = {.align = Align::Right, .tabIndex = 24}},
        {.order = 15, .name = "cboCSVWrap", .kind = Kind::ComboBox, .left = 838, .top = 147, .width = 142,
         .height = 22,
         .tooltip = "Wraping text in quotes will prevent characters such as commas from interfering with your field "
                    "allocations",
         .props = {.items = {"Double Quotes"}, .listIndex = 0, .tabIndex = 9}},
        {.order = 16, .name = "lstExport", .kind = Kind::ListBox, .left = 20, .top = 172, .width = 960, .height = 386,
         .props = {.tabIndex = 10}},
        {.order = 17, .name = "ProgressBar1", .kind = Kind::Custom, .className = "QProgressBar", .left = 20,
         .top = 570, .width = 960, .height = 20, .props = {.tabIndex = 25}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    static const std::vector<ListSpec> specs = {
        {.name = "lstExport", .columns = 1, .widths = "200", .headings = {"Preview"}, .multiSelect = true},
    };
    return specs;
}

} // namespace exportwindow
