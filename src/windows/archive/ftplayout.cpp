#include "windows/archive/ftplayout.h"

#include "base/pictures.h"

namespace ftpwindow {

using namespace layout;

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdDelete", .kind = Kind::PushButton, .left = 401, .top = 428, .width = 75,
         .height = 22, .anchors = LockLeftTop, .enabled = false, .text = "Delete",
         .tooltip = "Remove the selected file from your archive", .props = {.tabIndex = 5}},
        {.order = 2, .name = "cmdRestore", .kind = Kind::PushButton, .left = 493, .top = 428, .width = 75,
         .height = 22, .anchors = LockLeftTop, .enabled = false, .text = "Restore",
         .tooltip = "Copy the file to your computer", .props = {.tabIndex = 2}},
        {.order = 3, .name = "lstRestore", .kind = Kind::ListBox, .left = 6, .top = 130, .width = 563, .height = 286,
         .anchors = LockLeftTop, .props = {.tabIndex = 1, .scrollBars = true}},
        {.order = 4, .name = "lblDirections", .kind = Kind::Label, .left = 6, .top = 98, .width = 374, .height = 19,
         .anchors = LockLeftTop, .text = "Choose a file from your online archive to restore / delete",
         .props = {.fontSize = 10, .tabIndex = 4}},
        {.order = 5, .name = "lblHelp", .kind = Kind::Label, .left = 39, .top = 462, .width = 529, .height = 45,
         .anchors = LockLeftTop, .props = {.multiline = true, .tabIndex = 7}},
        {.order = 6, .name = "Canvas1", .kind = Kind::Canvas, .left = 16, .top = 462, .width = 14, .height = 19,
         .anchors = LockLeftTop, .props = {.picture = pictures::tip, .noFocus = true, .tabIndex = 8}},
        {.order = 7, .name = "cmdSelectAll", .kind = Kind::PushButton, .left = 281, .top = 428, .width = 103,
         .height = 22, .anchors = LockLeftTop, .text = "Select All", .props = {.tabIndex = 9}},
        {.order = 8, .name = "txtMessage", .kind = Kind::TextArea, .left = 6, .top = 42, .width = 567, .height = 52,
         .anchors = LockLeftTop, .text = "Processing - please wait",
         .props = {.fill = Rgb{255, 255, 255}, .tabIndex = 0, .scrollBars = true}},
        {.order = 9, .name = "btnLocal", .kind = Kind::PushButton, .left = 401, .top = 10, .width = 167, .height = 20,
         .anchors = LockLeftTop, .text = "Restore local backup", .props = {.tabIndex = 10}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    static const std::vector<ListSpec> specs = {
        {.name = "lstRestore", .columns = 3, .widths = "*,100,100", .headings = {"File", "Size", "Last Modified"},
         .multiSelect = true},
    };
    return specs;
}

} // namespace ftpwindow
