#include "windows/journal/journallayout.h"

#include "base/pictures.h"

namespace journalwindow {

using namespace layout;

namespace {

ControlSpec caption(int order, const char* name, int left, int top, int width, const char* text)
{
    return {.order = order, .name = name, .kind = Kind::Label, .left = left, .top = top, .width = width,
            .height = 24, .anchors = LockLeftTop, .text = text, .props = {.align = Align::Right}};
}

} // namespace

// The name row under the header, the date, its picker and the time on the
// next row, the entry below them.
const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "Canvas1", .kind = Kind::Canvas, .left = 8, .top = 8, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::individual, .noFocus = true}},
        {.order = 2, .name = "lblInfo", .kind = Kind::Label, .left = 50, .top = 8, .width = 366, .height = 40,
         .anchors = LockLeftTop, .props = {.multiline = true}},
        {.order = 3, .name = "btnSave", .kind = Kind::PushButton, .left = 444, .top = 8, .width = 80, .height = 22,
         .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 0}},
        {.order = 4, .name = "btnDelete", .kind = Kind::PushButton, .left = 444, .top = 38, .width = 80,
         .height = 22, .anchors = LockLeftTop, .visible = false, .text = "Delete", .props = {.tabIndex = 1}},
        {.order = 5, .name = "lblName", .kind = Kind::Label, .left = 8, .top = 60, .width = 70, .height = 24,
         .anchors = LockLeftTop, .text = "Name", .props = {.align = Align::Right, .textColor = Rgb{255, 0, 0}}},
        {.order = 6, .name = "picName", .kind = Kind::Custom, .className = "nameChooser", .left = 86, .top = 60,
         .width = 340, .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 2}},
        caption(7, "StaticText1", 8, 92, 70, "Date"),
        {.order = 8, .name = "txtJournalDate", .kind = Kind::TextField, .left = 86, .top = 92, .width = 124,
         .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 3}},
        {.order = 9, .name = "btnDatePicker", .kind = Kind::Canvas, .left = 214, .top = 92, .width = 21,
         .height = 25, .anchors = LockLeftTop, .tooltip = "Choose a date using a date picker",
         .props = {.picture = pictures::calendar_16, .tabIndex = 6}},
        caption(10, "Label1", 240, 92, 70, "Time"),
        {.order = 11, .name = "txtJournalTime", .kind = Kind::TextField, .left = 318, .top = 92, .width = 104,
         .height = 24, .anchors = LockLeftTop, .props = {.tabIndex = 5}},
        caption(12, "StaticText11", 8, 124, 70, "Entry"),
        {.order = 13, .name = "txtNote", .kind = Kind::Custom, .className = notesClass, .left = 86, .top = 124,
         .width = 343, .height = 170, .anchors = LockLeftTop, .props = {.tabIndex = 4}},
        {.order = 14, .name = "txtJournalID", .kind = Kind::TextField, .left = 444, .top = 124, .width = 40,
         .height = 22, .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true}},
    };
    return rows;
}

} // namespace journalwindow
