// The record window's own controls: the top row, the tab panel and the two
// lines below it, and where they stand on a low screen.
#include "windows/records/layout/tables.h"

#include "base/pictures.h"

namespace records::layout {

using namespace ::layout;

// These rows name no parent or page, unlike those of the status page and the other pages, which
// hang on TabAddRecord. Its order of 6 puts it ahead of those rows once allControls() has sorted
// them. Its text holds the page titles, one to a line, and the page numbers in the other tables
// count them from 1.
const std::vector<ControlSpec>& frameControls()
{
    // Built at the first call and kept until the program ends, so the reference stays valid and
    // allControls() can take its address.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cvsAnimalType", .kind = Kind::Canvas, .left = 8, .top = 8, .width = 34, .height = 38,
         .anchors = LockLeftTop,
         .props = {.transparent = true, .picture = pictures::add, .noFocus = true, .tabIndex = 0}},
        {.order = 2, .name = "cmdSave", .kind = Kind::PushButton, .left = 440, .top = 8, .width = 80, .height = 22,
         .anchors = LockTop | LockRight, .text = "Save", .props = {.fontSize = 11, .tabIndex = 3}},
        {.order = 3, .name = "txtID", .kind = Kind::TextField, .left = 54, .top = 9, .width = 71, .height = 21,
         .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .noFocus = true, .readOnly = true, .tabIndex = 1}},
        {.order = 4, .name = "cmdAddSimilar", .kind = Kind::PushButton, .left = 280, .top = 8, .width = 148,
         .height = 22, .anchors = LockTop | LockRight, .text = "Create Sibling",
         .tooltip = "Add a new record with the same details", .props = {.fontSize = 11, .tabIndex = 2}},
        {.order = 5, .name = "lblDateAdded", .kind = Kind::Label, .left = 178, .top = 580, .width = 342, .height = 23,
         .props = {.align = Align::Right, .textColor = Rgb{0x66, 0x66, 0x66}, .tabIndex = 5}},
        {.order = 6, .name = "TabAddRecord", .kind = Kind::TabPanel, .left = 8, .top = 42, .width = 512, .height = 533,
         .anchors = LockLeftTop, .text = "Details\nStatus\nCustom Fields\nNotes/Awards\nHeat Cycle\nPhotos",
         .props = {.font = "Consolas", .opaque = true, .selectedPage = 0, .tabIndex = 4}},
        // Room for the multi-record edit's directions in three lines.
        {.order = 137, .name = "lblDirections", .kind = Kind::Label, .left = 8, .top = 582, .width = 512, .height = 48,
         .anchors = LockLeftTop, .text = "Red fields must be filled",
         .props = {.fontSize = 11, .textColor = Rgb{0xFF, 0x00, 0x00}, .multiline = true, .tabIndex = 6}},
    };
    return rows;
}

// Places all seven controls of frameControls() anew, matched by name, so a control renamed there
// must be renamed here too. The tab panel keeps its size of 512 by 533 and only moves up from 42
// to 8, so the controls on its pages need no places of their own here.
const CompactArrangement& compactArrangement()
{
    // The column is wide enough for the date-added line at the standard
    // size, and high enough for the multi-record edit's directions to wrap.
    constexpr int column = 528;
    constexpr int columnWidth = 184;
    // The panel ends at 8 + 512 = 520, and the column starts 8 further on. The total width is 528
    // + 184 + 8 = 720 and the height 8 + 533 + 8 = 549. lblDateAdded ends at 518 + 23 = 541, level
    // with the panel's lower edge.
    static const CompactArrangement arrangement{
        .width = column + columnWidth + 8,
        .height = 549,
        .moves = {
            {.name = "cvsAnimalType", .left = column, .top = 8, .width = 34, .height = 38},
            {.name = "txtID", .left = column + 46, .top = 17, .width = 71, .height = 21},
            {.name = "cmdSave", .left = column, .top = 56, .width = columnWidth, .height = 22},
            {.name = "cmdAddSimilar", .left = column, .top = 86, .width = columnWidth, .height = 22},
            {.name = "TabAddRecord", .left = 8, .top = 8, .width = 512, .height = 533},
            {.name = "lblDirections", .left = column, .top = 128, .width = columnWidth, .height = 240},
            {.name = "lblDateAdded", .left = column, .top = 518, .width = columnWidth, .height = 23},
        },
    };
    return arrangement;
}

} // namespace records::layout
