/*
 * Builds, once, the table of rows from which the sale window's controls are described: kind,
 * place, parent, text and tab number. Most rows come from the shared helpers in tradewindows, and
 * those with unusual settings are written out in full. Two rows get a last touch after the list is
 * made, and from then on callers share the same constant table. The rows stand in the same order
 * as the member list in the header.
 */
#include "windows/trade/layout/salelayout.h"

#include "windows/trade/layout/tradelayoutrows.h"

namespace salewindow {

using namespace layout;
using namespace tradewindows;

namespace {

// Must spell the same name as the GroupBox1 row below, since the rows inside the Purchaser group
// give it as their parent.
constexpr const char* group = "GroupBox1";

// A money label beside its field: the amount in the country's pattern.
ControlSpec moneyLabel(int order, const char* name, QRect place, const char* parent = "")
{
    // No text is given here, so the label has nothing to show until the window writes an amount
    // into it. An empty parent places it directly on the window, as for lblmnyPrice.
    return {.order = order, .name = name, .kind = Kind::Label, .parent = parent, .left = place.left(),
            .top = place.top(), .width = place.width(), .height = place.height(), .anchors = LockLeftTop};
}

} // namespace

// The buyer and payment rows stand in the Purchaser group; the Buyer caption
// lies on the window across the group's edge.
const std::vector<ControlSpec>& controls()
{
    // The lambda runs on the first call only; later calls return a reference to the same vector,
    // which lives until the program ends.
    static const std::vector<ControlSpec> rows = [] {
        // Places count from the window's corner even for rows inside the group: txtDateCollected
        // has top 356 and ends at 382, within a group that spans 181 to 397. The group's own row
        // comes before the rows that name it as parent. Delete starts hidden through the false
        // argument, and txtOwing is disabled and takes no focus because its amount is worked out,
        // not typed.
        std::vector<ControlSpec> made = {
            button(1, "cmdDelete", {441, 37, 80, 22}, "Delete", 9, false),
            notesArea(2, {20, 442, 501, 107}, 7),
            {.order = 3, .name = "txtID", .kind = Kind::TextField, .left = 331, .top = 10, .width = 28, .height = 26,
             .anchors = LockLeftTop, .visible = false, .props = {.noFocus = true, .tabIndex = 13}},
            {.order = 4, .name = "Label11", .kind = Kind::Label, .left = 20, .top = 561, .width = 158, .height = 19,
             .anchors = LockLeftTop, .text = "Must be filled", .props = {.textColor = red}},
            {.order = 5, .name = "Label8", .kind = Kind::Label, .left = 20, .top = 410, .width = 195, .height = 23,
             .anchors = LockLeftTop, .text = "Notes on this purchase"},
            caption(6, "Label1", {43, 70, 61, 24}, "Name", std::nullopt),
            button(7, "cmdSave", {441, 10, 80, 22}, "Save", 8),
            entry(8, "txtPrice", {160, 154, 99, 26}, 1),
            caption(9, "Label61", {75, 154, 73, 26}, "Price", std::nullopt),
            headerIcon(10),
            chooser(11, "picName", "nameChooser", {116, 71, 340, 24}, 8),
            caption(12, "Label13", {20, 119, 129, 21}, "Date ready for sale", std::nullopt),
            entry(13, "txtDateForSale", {160, 118, 119, 26}, 0),
            datePicker(14, "btnDatePicker2", {280, 118, 21, 25}, 12),
            {.order = 15, .name = "GroupBox1", .kind = Kind::GroupBox, .left = 20, .top = 181, .width = 501,
             .height = 216, .anchors = LockLeftTop, .text = "Purchaser", .props = {.tabIndex = 2}},
            datePicker(16, "btnDatePicker1", {280, 356, 21, 25}, 14, group),
            entry(17, "txtDateCollected", {160, 356, 119, 26}, 6, group),
            caption(18, "lblCollected", {28, 359, 121, 21}, "Date collected", std::nullopt, group),
            {.order = 19, .name = "txtOwing", .kind = Kind::TextField, .parent = group, .left = 160, .top = 280,
             .width = 99, .height = 26, .anchors = LockLeftTop, .enabled = false,
             .props = {.fontSize = entrySize, .textColor = red, .noFocus = true, .tabIndex = 8}},
            caption(20, "Label63", {75, 280, 73, 26}, "Owing", std::nullopt, group),
            entry(21, "txtDeposit", {160, 242, 99, 26}, 4, group),
            caption(22, "Label62", {48, 242, 100, 26}, "Deposit paid", std::nullopt, group),
            datePicker(23, "btnDatePicker", {280, 318, 21, 25}, 13, group),
            caption(24, "Label6", {28, 321, 121, 21}, "Date paid in full", std::nullopt, group),
            entry(25, "txtDateSold", {160, 318, 119, 26}, 5, group),
            button(26, "cmdAddContact", {97, 208, 51, 22}, "New", 3, true, group),
            {.order = 27, .name = "lblCollectedHelp", .kind = Kind::Label, .parent = group, .left = 313, .top = 318,
             .width = 199, .height = 65, .anchors = LockLeftTop,
             .text = "When a paid in full date is entered the animal will be marked as Sold.",
             .props = {.multiline = true}},
            moneyLabel(28, "lblmnyDeposit", {271, 242, 100, 20}, group),
            moneyLabel(29, "lblmnyOwing", {271, 281, 100, 20}, group),
            chooser(30, "picBuyer", "contactChooser", {160, 208, 340, 24}, 16, group),
            moneyLabel(31, "lblmnyPrice", {271, 155, 100, 20}),
            caption(32, "Label7", {0, 211, 74, 20}, "Buyer", std::nullopt),
        };
        // The index is the row's order less one, so order 6 is made[5]. Adding or moving a row
        // above either of these two lines means changing their indexes as well.
        made[5].props.textColor = red; // Label1: the name must be filled
        made[12].tooltip = "Date available for sale";
        return made;
    }();
    return rows;
}

} // namespace salewindow
