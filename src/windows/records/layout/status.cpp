// Status page: the status flags with their date, price and reason fields,
// the "NOT" boxes of a multi-record edit, and the animal's groups.
#include "windows/records/layout/tables.h"

#include "base/pictures.h"

namespace records::layout {

using namespace ::layout;

namespace {

// Must equal the name of the tab panel in frameControls(). All rows of this page have the panel
// itself as their parent, with no group box in between, so a flag, its date field and its picker
// are siblings. They therefore share one run of tab indexes, 0 to 35, in which each number occurs
// once; a control put in the middle means renumbering those after it. The panel's order of 6 is
// lower than the lowest one here, 37 for chkLeased.
constexpr const char* panel = "TabAddRecord";
// The second title in TabAddRecord's text is "Status", and titles count from 1. The places below
// are measured from the same origin as the panel, not from its corner, so they have to stay within
// its 8 to 520 across and 42 to 575 down. The furthest reach is that of lstGroups, which ends at
// 299 + 209 = 508 on the right and 424 + 140 = 564 at the bottom.
constexpr int page = 2;
// Shared by the purchase, sale and death pickers, so the three buttons show the same tooltip. Each
// stands at 266, just right of its date field: the purchase and sale fields end at 175 + 88 = 263,
// and the death field at 176 + 87 = 263. Widening a date field means moving its picker as well.
constexpr const char* pickDate = "Choose a date using a date picker";

} // namespace

// The rows are written roughly as they stand on the page, from top to bottom, which is neither the
// order of creation nor that of the Tab key. Those come from order and tabIndex, two separate
// numberings. In the purchase row the date field has order 52 and tab index 9, its picker 111 and
// 10, and the price label 53 and 11: the picker is made much later, yet Tab reaches it between
// date and price. The names and kinds must suit OSTREVANE_RECORD_CONTROLS, where a Canvas row such
// as picHeart is a PictureButton and the ListBox row lstGroups a RecordList.
const std::vector<ControlSpec>& statusControls()
{
    // The "NOT" boxes, the purchase, sale and death fields, the group choice
    // and the heart start hidden: their status boxes and commands show them.
    // "Retired" and "NOT retired" come last in the tab order, though they
    // stand between the leased and the purchased rows.
    static const std::vector<ControlSpec> rows = {
        {.order = 117, .name = "lblStatusDirections", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 36, .top = 80, .width = 472, .height = 37, .anchors = LockLeftTop,
         .text = "You may choose more than one status.",
         .props = {.fontSize = 11, .textColor = Rgb{0xFF, 0x00, 0x00}, .multiline = true, .tabIndex = 0}},
        {.order = 39, .name = "chkBreeder", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 121, .width = 156, .height = 17, .anchors = LockLeftTop, .text = "I am the breeder",
         .props = {.fontSize = 11, .tabIndex = 1}},
        {.order = 106, .name = "chkNotBreeder", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 259, .top = 121, .width = 204, .height = 17, .anchors = LockLeftTop, .visible = false,
         .text = "I am NOT the breeder", .props = {.fontSize = 11, .tabIndex = 2}},
        {.order = 134, .name = "picHeart", .kind = Kind::Canvas, .parent = panel, .page = page,
         .left = 15, .top = 154, .width = 19, .height = 19, .visible = false,
         .tooltip = "Display only my stock when checked",
         .props = {.picture = pictures::heart_16, .takesFocus = true, .tabIndex = 33}},
        {.order = 38, .name = "chkOwner", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 154, .width = 156, .height = 17, .anchors = LockLeftTop, .text = "I am the owner",
         .props = {.fontSize = 11, .tabIndex = 3}},
        {.order = 107, .name = "chkNotOwner", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 259, .top = 158, .width = 204, .height = 17, .anchors = LockLeftTop, .visible = false,
         .text = "I am NOT the owner", .props = {.fontSize = 11, .tabIndex = 4}},
        {.order = 37, .name = "chkLeased", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 187, .width = 114, .height = 17, .anchors = LockLeftTop, .text = "Leased",
         .props = {.fontSize = 11, .tabIndex = 5}},
        {.order = 108, .name = "chkNotLeased", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 259, .top = 187, .width = 204, .height = 17, .anchors = LockLeftTop, .visible = false,
         .text = "NOT leased", .props = {.fontSize = 11, .tabIndex = 6}},
        {.order = 135, .name = "chkRetired", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 216, .width = 114, .height = 17, .anchors = LockLeftTop, .text = "Retired",
         .props = {.fontSize = 11, .tabIndex = 34}},
        {.order = 136, .name = "chkNotRetired", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 259, .top = 216, .width = 204, .height = 17, .anchors = LockLeftTop, .visible = false,
         .text = "NOT retired", .props = {.fontSize = 11, .tabIndex = 35}},
        // Purchase: date with its picker, price.
        {.order = 50, .name = "chkPurchased", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 245, .width = 107, .height = 17, .anchors = LockLeftTop, .text = "Purchased",
         .props = {.fontSize = 11, .tabIndex = 7}},
        {.order = 51, .name = "lblDatePurchased", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 114, .top = 245, .width = 57, .height = 20, .anchors = LockLeftTop, .visible = false,
         .text = "Date", .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 8}},
        {.order = 52, .name = "txtDateBought", .kind = Kind::TextField, .parent = panel, .page = page,
         .left = 175, .top = 245, .width = 88, .height = 21, .visible = false, .props = {.tabIndex = 9}},
        {.order = 111, .name = "btnDatePickerPurchased", .kind = Kind::Canvas, .parent = panel, .page = page,
         .left = 266, .top = 245, .width = 21, .height = 21, .anchors = LockLeftTop, .visible = false,
         .tooltip = pickDate,
         .props = {.opaque = true, .picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 10}},
        {.order = 53, .name = "lblPurchasePrice", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 311, .top = 245, .width = 68, .height = 20, .anchors = LockLeftTop, .visible = false,
         .text = "Price", .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 11}},
        {.order = 54, .name = "txtPurchasePrice", .kind = Kind::TextField, .parent = panel, .page = page,
         .left = 384, .top = 245, .width = 79, .height = 21, .visible = false, .props = {.tabIndex = 12}},
        {.order = 55, .name = "chkForSale", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 278, .width = 102, .height = 17, .anchors = LockLeftTop, .text = "For Sale",
         .props = {.fontSize = 11, .tabIndex = 13}},
        {.order = 109, .name = "chkNotForSale", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 259, .top = 281, .width = 204, .height = 17, .anchors = LockLeftTop, .visible = false,
         .text = "NOT for Sale", .props = {.fontSize = 11, .tabIndex = 14}},
        // Sale: date with its picker, price.
        {.order = 40, .name = "chkSold", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 311, .width = 85, .height = 17, .anchors = LockLeftTop, .text = "Sold",
         .props = {.fontSize = 11, .tabIndex = 15}},
        {.order = 45, .name = "lblDateSold", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 114, .top = 308, .width = 57, .height = 20, .anchors = LockLeftTop, .visible = false,
         .text = "Date", .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 16}},
        {.order = 44, .name = "txtDateSold", .kind = Kind::TextField, .parent = panel, .page = page,
         .left = 175, .top = 307, .width = 88, .height = 21, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 17}},
        {.order = 112, .name = "btnDatePickerSold", .kind = Kind::Canvas, .parent = panel, .page = page,
         .left = 266, .top = 307, .width = 21, .height = 21, .anchors = LockLeftTop, .visible = false,
         .tooltip = pickDate,
         .props = {.opaque = true, .picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 18}},
        {.order = 43, .name = "lblsoldPrice", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 311, .top = 308, .width = 69, .height = 20, .anchors = LockLeftTop, .visible = false,
         .text = "Price", .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 19}},
        {.order = 42, .name = "txtSoldPrice", .kind = Kind::TextField, .parent = panel, .page = page,
         .left = 384, .top = 307, .width = 79, .height = 21, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 20}},
        // Death: date with its picker, reason.
        {.order = 41, .name = "chkDeceased", .kind = Kind::CheckBox, .parent = panel, .page = page,
         .left = 36, .top = 341, .width = 95, .height = 20, .anchors = LockLeftTop, .text = "Deceased",
         .props = {.fontSize = 11, .tabIndex = 21}},
        {.order = 48, .name = "lblDateDeceased", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 125, .top = 345, .width = 46, .height = 16, .anchors = LockLeftTop, .visible = false,
         .text = "Date", .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 22}},
        {.order = 47, .name = "txtDateDeceased", .kind = Kind::TextField, .parent = panel, .page = page,
         .left = 176, .top = 340, .width = 87, .height = 21, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 23}},
        {.order = 113, .name = "btnDatePickerDeceased", .kind = Kind::Canvas, .parent = panel, .page = page,
         .left = 266, .top = 340, .width = 21, .height = 21, .anchors = LockLeftTop, .visible = false,
         .tooltip = pickDate,
         .props = {.opaque = true, .picture = pictures::calendar_16, .takesFocus = true, .tabIndex = 24}},
        {.order = 46, .name = "lblReason", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 101, .top = 376, .width = 67, .height = 20, .anchors = LockLeftTop, .visible = false,
         .text = "Reason", .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 25}},
        {.order = 49, .name = "cboDeceasedReason", .kind = Kind::ComboBox, .parent = panel, .page = page,
         .left = 176, .top = 375, .width = 242, .height = 26, .anchors = LockLeftTop, .visible = false,
         .tooltip = "Choose a reason for death or enter your own",
         .props = {.editable = true, .autoComplete = true, .tabIndex = 26}},
        // Groups.
        {.order = 118, .name = "Label1", .kind = Kind::Label, .parent = panel, .page = page,
         .left = 36, .top = 406, .width = 57, .height = 20, .anchors = LockLeftTop, .text = "Groups",
         .props = {.fontSize = 11, .tabIndex = 27}},
        {.order = 119, .name = "btnJoinGroup", .kind = Kind::PushButton, .parent = panel, .page = page,
         .left = 36, .top = 424, .width = 84, .height = 25, .anchors = LockLeftTop, .text = "Join",
         .tooltip = "Add this animal to an existing group", .props = {.tabIndex = 28}},
        {.order = 120, .name = "btnLeaveGroup", .kind = Kind::PushButton, .parent = panel, .page = page,
         .left = 123, .top = 425, .width = 84, .height = 24, .anchors = LockLeftTop, .text = "Leave",
         .tooltip = "Remove this animal from a group", .props = {.tabIndex = 29}},
        {.order = 121, .name = "btnNewGroup", .kind = Kind::PushButton, .parent = panel, .page = page,
         .left = 201, .top = 424, .width = 83, .height = 25, .anchors = LockLeftTop, .text = "New",
         .tooltip = "Create a new group for this animal", .props = {.tabIndex = 30}},
        {.order = 123, .name = "lstGroups", .kind = Kind::ListBox, .parent = panel, .page = page,
         .left = 299, .top = 424, .width = 209, .height = 140, .anchors = LockLeftTop, .props = {.tabIndex = 31}},
        {.order = 122, .name = "cboAllGroups", .kind = Kind::ComboBox, .parent = panel, .page = page,
         .left = 36, .top = 461, .width = 248, .height = 22, .anchors = LockLeftTop, .visible = false,
         .tooltip = "Choose a group name", .props = {.opaque = true, .editable = true, .tabIndex = 32}},
    };
    // The table is built at the first call and lives until the program ends, which allControls()
    // relies on when it takes the address of what is returned here. It is constant and describes
    // only how the page starts out. Showing or hiding a control later acts on the control and
    // leaves its row alone: btnJoinGroup_Action() calls show() on cboAllGroups, for example, while
    // the row goes on saying that it is hidden.
    return rows;
}

// Describes the columns of the page's list, apart from its place and size, which are in
// statusControls(). The two belong together by name, so "lstGroups" has to be spelled the same in
// both. allLists() returns exactly this table for the whole window; a list with columns on another
// page would have to be added here or joined in there.
const std::vector<ListSpec>& statusLists()
{
    // The number of columns and the headings go together: one column, one heading. A second column
    // would need its own heading as well. The entries themselves are not set here; for a single
    // animal, GroupButtons::refreshList() has them filled from the window's localGroupList.
    static const std::vector<ListSpec> lists = {
        {.name = "lstGroups", .columns = 1, .widths = "*", .headings = {"Groups"}},
    };
    // Returned by reference to the static table, while allLists() returns by value, so its callers
    // get a copy that they can change without touching this one.
    return lists;
}

} // namespace records::layout
