// Finance section: purchases, animals for sale, sales, produce, expenditure, waiting list.
#include "windows/mainwindow/layout/tables.h"

namespace layout {

// Page numbers follow the captions of TabStripFinance: Purchases is 1, For Sale 2, Sold 3, Produce
// 4, Expenditure 5 and Waiting 6. The rows run in creation order instead, so the pages appear as
// 3, 4, 5, 1, 2, 6; look at the page field, not at the neighbouring rows, to see where a control
// belongs. A caption inserted after For Sale would turn Sold into page 4, and the rows of the
// later pages would need their numbers raised by one. Fields within a row must keep the order in
// which the struct declares them, as C++ requires for designated initializers.
const std::vector<ControlSpec>& financeControls()
{
    // Tab indices count among the controls of one page; the panel's own (40)
    // counts among the window's.
    static const std::vector<ControlSpec> controls = {
        {.order = 123, .name = "TabStripFinance", .kind = Kind::TabPanel,
         .left = 475, .top = 664, .width = 725, .height = 589, .anchors = LockAll,
         .text = "Purchases\nFor Sale\nSold\nProduce\nExpenditure\nWaiting",
         .props = {.transparent = true, .selectedPage = 0, .tabIndex = 40}},
        {.order = 124, .name = "cboYearSold", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 3,
         .left = 1013, .top = 731, .width = 68, .height = 20, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 4}},
        {.order = 125, .name = "cboSaleOptions", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 3,
         .left = 483, .top = 731, .width = 494, .height = 20, .anchors = LockLeftTop, .props = {.tabIndex = 3}},
        {.order = 126, .name = "lstSold", .kind = Kind::ListBox, .parent = "TabStripFinance", .page = 3,
         .left = 483, .top = 766, .width = 707, .height = 486, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 5}},
        // Designed with start day 1 and search criteria "current" (not applied).
        {.order = 127, .name = "produceChart", .kind = Kind::Custom, .className = "weightChart",
         .parent = "TabStripFinance", .page = 4, .left = 487, .top = 956, .width = 701, .height = 288,
         .anchors = LockAll,
         .props = {.fill = Rgb{255, 255, 255}, .transparent = true, .noFocus = true, .tabIndex = 7}},
        {.order = 128, .name = "lstProduce", .kind = Kind::ListBox, .parent = "TabStripFinance", .page = 4,
         .left = 488, .top = 763, .width = 701, .height = 181, .anchors = LockLeft | LockTop | LockRight,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 6}},
        {.order = 129, .name = "cboYearProduce", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 4,
         .left = 1120, .top = 731, .width = 68, .height = 20, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 5}},
        {.order = 130, .name = "cboProduceOptions", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 4,
         .left = 787, .top = 731, .width = 312, .height = 20, .anchors = LockLeftTop, .props = {.tabIndex = 4}},
        {.order = 131, .name = "cboProduce", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 4,
         .left = 487, .top = 731, .width = 288, .height = 20, .anchors = LockLeftTop,
         .props = {.editable = true, .tabIndex = 3}},
        // Designed with no focus ring (not applied).
        {.order = 132, .name = "lstExpenditure", .kind = Kind::ListBox, .parent = "TabStripFinance", .page = 5,
         .left = 482, .top = 801, .width = 711, .height = 374, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 5}},
        {.order = 133, .name = "cboYearFiscal", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 5,
         .left = 961, .top = 763, .width = 158, .height = 26, .visible = false,
         .props = {.fontSize = 10, .tabIndex = 4}},
        {.order = 134, .name = "cboCategory", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 5,
         .left = 749, .top = 763, .width = 200, .height = 26, .props = {.fontSize = 10, .tabIndex = 3}},
        {.order = 135, .name = "Label3", .kind = Kind::Label, .parent = "TabStripFinance", .page = 5,
         .left = 583, .top = 767, .width = 154, .height = 20, .anchors = LockLeftTop, .text = "Category",
         .props = {.align = Align::Right, .textColor = Rgb{0, 0, 0}, .transparent = true, .tabIndex = 2}},
        {.order = 136, .name = "cboYearExpend", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 5,
         .left = 961, .top = 731, .width = 78, .height = 26, .visible = false,
         .props = {.fontSize = 10, .tabIndex = 1}},
        {.order = 137, .name = "cboFinanceOptions", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 5,
         .left = 482, .top = 731, .width = 467, .height = 26, .anchors = LockLeftTop, .props = {.tabIndex = 0}},
        {.order = 138, .name = "lblFinanceTotals", .kind = Kind::Label, .parent = "TabStripFinance", .page = 5,
         .left = 508, .top = 1183, .width = 187, .height = 64, .anchors = LockLeft | LockBottom, .text = "#",
         .props = {.align = Align::Right, .textColor = Rgb{0, 0, 0}, .transparent = true, .multiline = true,
         .tabIndex = 6}},
        {.order = 139, .name = "cboPurchaseOptions", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 1,
         .left = 483, .top = 731, .width = 452, .height = 20, .anchors = LockLeftTop, .props = {.tabIndex = 3}},
        {.order = 140, .name = "cboYearPurchased", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 1,
         .left = 971, .top = 731, .width = 68, .height = 20, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 4}},
        {.order = 141, .name = "lstForSale", .kind = Kind::ListBox, .parent = "TabStripFinance", .page = 2,
         .left = 483, .top = 763, .width = 708, .height = 481, .anchors = LockAll, .props = {.tabIndex = 0}},
        {.order = 142, .name = "cboForSaleOptions", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 2,
         .left = 483, .top = 731, .width = 458, .height = 20, .anchors = LockLeftTop, .props = {.tabIndex = 2}},
        {.order = 143, .name = "lstPurchases", .kind = Kind::ListBox, .parent = "TabStripFinance", .page = 1,
         .left = 483, .top = 763, .width = 706, .height = 484, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 5}},
        {.order = 144, .name = "cboYearWaiting", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 6,
         .left = 1013, .top = 733, .width = 68, .height = 20, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .tabIndex = 1}},
        {.order = 145, .name = "cboWaitingOptions", .kind = Kind::ComboBox, .parent = "TabStripFinance", .page = 6,
         .left = 482, .top = 733, .width = 494, .height = 20, .anchors = LockLeftTop, .props = {.tabIndex = 2}},
        // Designed with no focus ring (not applied).
        {.order = 146, .name = "lstWaiting", .kind = Kind::ListBox, .parent = "TabStripFinance", .page = 6,
         .left = 482, .top = 765, .width = 711, .height = 487, .anchors = LockAll,
         .tooltip = "Click on a record to view details or edit.", .props = {.tabIndex = 0}},
    };
    // Anchors decide who takes the extra height when the panel grows. On page 4 lstProduce ends at
    // 763 + 181 = 944 and produceChart starts at 956; the list has no bottom lock, so it keeps its
    // height and the chart stretches. With LockAll on both, 100 more in height would push the list
    // to 1044, over the chart. On page 5 lstExpenditure ends at 1175 and lblFinanceTotals starts
    // at 1183; both hold the bottom edge, so the gap of 8 stays. Tab order here differs from
    // creation order: page 4 goes from cboProduce at 3 to produceChart at 7, the reverse of the
    // rows.
    return controls;
}

// The rows follow the order numbers of their controls: lstSold 126, lstProduce 128, lstExpenditure
// 132, lstForSale 141, lstPurchases 143, lstWaiting 146. Sorting them by page or by name would
// change which stored widths a list gets back. The same holds for adding a column: a fourteenth in
// lstSold moves the start of lstProduce from place 13 to 14, counted within this table. A new
// column needs an entry at the same position in both widths and headings as well as a higher
// count.
const std::vector<ListSpec>& financeLists()
{
    // In creation order; the stored column widths depend on it.
    static const std::vector<ListSpec> lists = {
        {.name = "lstSold", .columns = 13, .widths = "0,140,140,140,60,0,80,80,80,0,80,140,1000", .headings = {"id",
         "Name", "Mother", "Father", "DOB", "sqlDOB", "Breed", "Colour", "Date Sold", "SQLDateSold", "Price", "Sold To",
         "Notes"}, .gridLines = GridLines::Solid, .multiSelect = true},
        {.name = "lstProduce", .columns = 7, .widths = "0,200,100,0,80,80,*", .headings = {"id", "Name", "Produce",
         "SQLDate", "Date", "Amount", "Notes"}, .gridLines = GridLines::Solid, .multiSelect = true},
        {.name = "lstExpenditure", .columns = 10, .widths = "0,0,80,200,100,*,80,80,0,0", .headings = {"id", "SQLDate",
         "Date", "Name", "Category", "Details", "Expense", "Income", "E", "I"}, .gridLines = GridLines::Solid},
        {.name = "lstForSale", .columns = 12, .widths = "0,0,200,80,0,80,200,80,80,80,0,*", .headings = {"id", "NameId",
         "Name", "For Sale", "SQL For Sale", "Price", "Buyer", "Deposit", "Owing", "Paid", "SQLdateSold", "Notes"},
         .gridLines = GridLines::Dotted, .multiSelect = true},
        {.name = "lstPurchases", .columns = 13, .widths = "0,140,140,140,80,0,80,80,80,0,80,140,1000",
         .headings = {"id", "Name", "Mother", "Father", "DOB", "sqlDOB", "Breed", "Colour", "Date Purchased",
         "SQLDatePurchased", "Price", "Purchased From", "Notes"}, .gridLines = GridLines::Solid},
        {.name = "lstWaiting", .columns = 16, .widths = "0,20,0,60,120,120,120,0,60,120,60,100,60,0,60,200",
         .headings = {"id", "-", "SQLAppliedDate", "Applied", "Buyer", "Father", "Mother", "SQLDueDate", "Due ", "Name",
         "Agreed Price", "Status", "Deposit", "SQLREceived", "Received", "Notes"}, .gridLines = GridLines::Solid,
         .multiSelect = true},
    };
    // A "*" column takes what the fixed widths leave: in lstProduce these add up to 200 + 100 + 80
    // + 80 = 460 of a control 701 wide, so Notes gets about 240 at the design size. The hidden SQL
    // date columns have no common place next to their visible partner: in lstSold Date Sold is
    // column 8 and SQLDateSold 9, while in lstProduce SQLDate is 3 and Date 4. Check the headings
    // of the list at hand before using a column number. lstExpenditure also ends with two hidden
    // columns, E and I, after the visible Expense and Income at 6 and 7.
    return lists;
}

} // namespace layout
