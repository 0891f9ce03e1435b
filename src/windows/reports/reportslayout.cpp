// The window keeps its captions as designed, in the desktop's font at its
// own size: it runs no language pass. Member 0 of the section boxes ("Animal
// Details") is always sent, so it stays ticked and hidden beyond the right
// edge. The template choice and the HTML settings button share the place
// right of "Pedigree"; the window shows one of them at a time.
#include "windows/reports/reportslayout.h"

#include "base/pictures.h"

namespace reportswindow {

using namespace layout;

namespace {

ControlSpec sectionBox(int order, int index, int top, const char* text, int tab)
{
    return {.order = order, .name = "chkReportOption", .index = index, .kind = Kind::CheckBox, .left = 27,
            .top = top, .width = 153, .height = 20, .anchors = LockLeftTop, .text = text, .props = {.tabIndex = tab}};
}

} // namespace

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Canvas1", .kind = Kind::Canvas, .left = 13, .top = 11, .width = 33, .height = 35,
         .anchors = LockLeftTop,
         .props = {.transparent = true, .picture = pictures::individual, .noFocus = true}},
        {.order = 2, .name = "Label2", .kind = Kind::Label, .left = 76, .top = 20, .width = 148, .height = 20,
         .anchors = LockLeftTop, .text = "Report Type", .props = {.align = Align::Right}},
        {.order = 3, .name = "optReport", .index = 0, .kind = Kind::RadioButton, .left = 250, .top = 20, .width = 66,
         .height = 20, .anchors = LockLeftTop, .text = "HTML", .props = {.checked = true, .tabIndex = 0}},
        {.order = 4, .name = "optReport", .index = 1, .kind = Kind::RadioButton, .left = 328, .top = 20, .width = 74,
         .height = 20, .anchors = LockLeftTop, .text = "PDF", .props = {.tabIndex = 1}},
        {.order = 5, .name = "Label1", .kind = Kind::Label, .left = 13, .top = 94, .width = 278, .height = 23,
         .anchors = LockLeftTop, .text = "Options"},
        {.order = 6, .name = "chkReportOption", .index = 0, .kind = Kind::CheckBox, .left = 439, .top = 133,
         .width = 153, .height = 20, .anchors = LockLeftTop, .visible = false, .text = "Animal Details",
         .props = {.checked = true}},
        {.order = 7, .name = "cboTemplate", .kind = Kind::ComboBox, .left = 202, .top = 133, .width = 184,
         .height = 22, .anchors = LockLeftTop, .visible = false, .props = {.editable = true, .tabIndex = 3}},
        sectionBox(8, 1, 137, "Pedigree", 2),
        {.order = 9, .name = "btnHtmlSettings", .kind = Kind::PushButton, .left = 181, .top = 137, .width = 111,
         .height = 20, .anchors = LockLeftTop, .text = "Settings", .props = {.tabIndex = 4}},
        sectionBox(10, 2, 172, "Journal", 5),
        sectionBox(11, 3, 207, "Shows", 6),
        sectionBox(12, 4, 242, "Treatments", 7),
        sectionBox(13, 5, 277, "Weights", 8),
        sectionBox(14, 6, 312, "Matings", 9),
        sectionBox(15, 7, 347, "Inbreeding", 10),
        sectionBox(16, 8, 382, "Health Notes", 11),
        {.order = 17, .name = "btnSelectAll", .kind = Kind::PushButton, .left = 27, .top = 422, .width = 117,
         .height = 20, .anchors = LockLeftTop, .text = "Select All", .props = {.tabIndex = 12}},
        {.order = 18, .name = "cmdCreate", .kind = Kind::PushButton, .left = 304, .top = 422, .width = 82,
         .height = 20, .anchors = LockLeftTop, .text = "Create", .props = {.tabIndex = 13}},
    };
    return rows;
}

} // namespace reportswindow
