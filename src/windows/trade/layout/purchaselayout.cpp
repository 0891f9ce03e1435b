#include "windows/trade/layout/purchaselayout.h"

#include "windows/trade/layout/tradelayoutrows.h"

namespace purchasewindow {

using namespace layout;
using namespace tradewindows;

// The id of the row loaded stays hidden: Delete uses the row the window
// loaded, never a typed one.
const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = [] {
        std::vector<ControlSpec> made = {
            button(1, "cmdDelete", {400, 37, 80, 22}, "Delete", 2, false),
            button(2, "cmdAddContact", {72, 178, 51, 22}, "New", 11),
            notesArea(3, {72, 214, 406, 171}, 13),
            entry(4, "txtDatePurchased", {138, 107, 119, 26}, 6),
            {.order = 5, .name = "txtID", .kind = Kind::TextField, .left = 349, .top = 9, .width = 28, .height = 26,
             .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true, .tabIndex = 14}},
            {.order = 6, .name = "Label11", .kind = Kind::Label, .left = 14, .top = 389, .width = 158, .height = 25,
             .anchors = LockLeftTop, .text = "Must be filled", .props = {.textColor = red, .tabIndex = 16}},
            // Ends where the notes begin, so a larger text shrinks to fit rather than run under them.
            {.order = 7, .name = "Label8", .kind = Kind::Label, .left = 29, .top = 212, .width = 43, .height = 19,
             .anchors = LockLeftTop, .text = "Notes", .props = {.tabIndex = 12}},
            // Starts left of the window's edge so its text ends just before New.
            caption(8, "Label7", {-7, 179, 74, 20}, "Seller", 9),
            caption(9, "Label6", {4, 107, 123, 20}, "Date Purchased", 5),
            caption(10, "Label1", {65, 70, 61, 24}, "Name", 3),
            button(11, "cmdSave", {400, 10, 80, 22}, "Save", 1),
            entry(12, "txtPrice", {139, 141, 99, 26}, 7),
            caption(13, "Label61", {54, 145, 73, 19}, "Price", 8),
            headerIcon(14),
            chooser(15, "picName", "nameChooser", {140, 70, 340, 24}, 4),
            datePicker(16, "btnDatePicker", {258, 107, 21, 25}, 17),
            chooser(17, "picSeller", "contactChooser", {138, 178, 340, 24}, 18),
        };
        made[9].props.textColor = red; // Label1: the name must be filled
        return made;
    }();
    return rows;
}

} // namespace purchasewindow
