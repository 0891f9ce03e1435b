/*
 * Describes the waiting-list window as data: one table of controls for the design size, and one
 * set of moves for low screens. The table is built on first use from the row helpers of
 * financeparts, with tipped() and coloured() adding what those calls leave out. The moves refer to
 * rows of the table by name, so renaming a control means changing both. Both functions return
 * references to static data that callers share and cannot alter.
 */
#include "windows/finance/waitinglayout.h"

#include "windows/finance/financeparts.h"

namespace waitingwindow {

using namespace financeparts;

namespace {

// The parent name given to the litter's rows. It must equal the name of the group row in
// controls(), which is spelled out there again.
constexpr const char* litter = "GroupBox1";

// Takes its row by value and returns the changed copy, so it can wrap a helper call right inside
// the table.
ControlSpec tipped(ControlSpec spec, const char* tooltip)
{
    spec.tooltip = tooltip;
    return spec;
}

ControlSpec coloured(ControlSpec spec)
{
    spec.props.textColor = red;
    return spec;
}

} // namespace

const std::vector<ControlSpec>& controls()
{
    // The litter's rows count their tab order within the group box. The
    // captions reach left as far as the room allows, so that the largest
    // text size keeps them whole.
    static const std::vector<ControlSpec> rows = [] {
        // These three rows are built ahead of the list because they need fields set after the
        // helper call. The first number is the row's place in the table, so owing has to be
        // inserted as the 20th entry, group as the 25th and status as the 15th.
        ControlSpec owing = coloured(field(20, "txtOwing", {150, 265, 99, 26}, 19));
        owing.enabled = false;
        // Stands before the rows that name it as parent, since the table is in creation order.
        // Those rows still use window coordinates: lblFather at top 389 lies 36 below the box's
        // top of 353. The box has tab position 24, its rows count from 0 to 8, and the outer count
        // goes on with 25 at Label8.
        ControlSpec group = placed(25, "GroupBox1", Kind::GroupBox, {10, 353, 501, 184}, 24);
        group.text = "Litter";
        ControlSpec status = placed(15, "cboStatus", Kind::ComboBox, {150, 195, 226, 26}, 14);
        status.props.editable = true;
        return std::vector<ControlSpec>{
            headerIcon(1, {4, 5, 32, 32}),
            button(2, "cmdSave", {441, 10, 80, 22}, "Save", 1),
            button(3, "cmdDelete", {441, 37, 80, 22}, "Delete", 2, false),
            caption(4, "Label1", {2, 71, 77, 24}, "Contact", 3),
            button(5, "cmdAddContact", {83, 72, 51, 22}, "New", 4),
            custom(6, "picBuyer", "contactChooser", {146, 72, 340, 24}, 5),
            hiddenId(7, {493, 71, 28, 26}, 6),
            datePicker(8, "btnDatePickerApplied", {270, 114, 21, 25}, 7),
            caption(9, "Label13", {10, 116, 129, 21}, "Applied", 8),
            tipped(field(10, "txtDateApplied", {150, 114, 119, 26}, 9), "Date joined waiting list"),
            caption(11, "Label61", {4, 152, 134, 26}, "Agreed Price", 10),
            field(12, "txtPrice", {150, 152, 99, 26}, 11),
            text(13, "lblmnyPrice", {261, 155, 120, 20}, "", 12),
            caption(14, "Label64", {10, 195, 124, 26}, "Status", 13),
            status,
            caption(16, "Label62", {4, 227, 134, 26}, "Deposit paid", 15),
            field(17, "txtDeposit", {150, 227, 99, 26}, 16),
            text(18, "lblmnyDeposit", {261, 230, 120, 20}, "", 17),
            caption(19, "Label63", {10, 265, 128, 26}, "Owing", 18),
            owing,
            text(21, "lblmnyOwing", {261, 268, 120, 20}, "", 20),
            caption(22, "lblReceived", {4, 303, 134, 26}, "Date received", 21),
            field(23, "txtDateReceived", {150, 303, 119, 26}, 22),
            datePicker(24, "btnDatePickerReceived", {270, 303, 21, 25}, 23),
            group,
            caption(26, "lblFather", {16, 389, 123, 27}, "Father", 0, litter),
            custom(27, "picFather", "nameChooser", {150, 389, 342, 27}, 1, litter),
            custom(28, "picMother", "nameChooser", {150, 424, 342, 27}, 2, litter),
            caption(29, "lblMother", {16, 424, 123, 27}, "Mother", 3, litter),
            caption(30, "Label14", {16, 464, 123, 26}, "Due", 4, litter),
            tipped(field(31, "txtDateDue", {150, 464, 119, 26}, 5, litter), "Birth Due (if known)"),
            datePicker(32, "btnDatePickerDue", {270, 464, 21, 25}, 6, litter),
            caption(33, "Label65", {16, 499, 123, 26}, "Name", 7, litter),
            tipped(field(34, "txtOffpringName", {150, 499, 342, 26}, 8, litter), "Enter the offspring name if born"),
            text(35, "Label8", {20, 542, 195, 23}, "Notes", 25),
            custom(36, "txtNotes", notesClass, {24, 570, 475, 49}, 26),
            coloured(text(37, "Label11", {20, 631, 158, 19}, "Must be filled", 27)),
        };
    }();
    return rows;
}

const layout::CompactArrangement& compactArrangement()
{
    // Ten pixels stay free at the right edge: right is 893, which puts the buttons at 893 - 80 =
    // 813 and the litter box at 893 - 501 = 392. That clears the payment column, whose widest row,
    // lblmnyPrice, ends at 261 + 120 = 381.
    constexpr int width = 903;
    constexpr int right = width - 10;
    // Only controls that change place are listed; the litter's rows are not, as they belong to
    // GroupBox1. The notes caption at 342 starts below the date received row, which ends at 303 +
    // 26 = 329, and Label11 ends at 503, within the height of 511.
    static const layout::CompactArrangement arrangement{
        .width = width,
        .height = 511,
        .moves = {
            {.name = "cmdSave", .left = right - 80, .top = 10, .width = 80, .height = 22},
            {.name = "cmdDelete", .left = right - 80, .top = 37, .width = 80, .height = 22},
            {.name = "GroupBox1", .left = right - 501, .top = 106, .width = 501, .height = 184},
            {.name = "Label8", .left = 20, .top = 342, .width = 195, .height = 23},
            {.name = "txtNotes", .left = 24, .top = 370, .width = right - 24, .height = 100},
            {.name = "Label11", .left = 20, .top = 484, .width = 158, .height = 19},
        },
    };
    return arrangement;
}

} // namespace waitingwindow
