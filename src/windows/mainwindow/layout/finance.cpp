// Finance section: purchases, animals for sale, sales, produce, expenditure, waiting list.
#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& financeControls()
{
    // Tab indices count among the controls of one page; the panel's own (40)
    // counts among the window's.
    static const std::vector<ControlSpec> controls = {
        // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled, text, tooltip, props
        {123, "TabStripFinance", -1, Kind::TabPanel, "", "", 0, 475, 664, 725, 589, LockAll, true, true,
         "Purchases\nFor Sale\nSold\nProduce\nExpenditure\nWaiting", "", "transparent;selected=0;tabIndex=40"},
        {124, "cboYearSold", -1, Kind::ComboBox, "", "TabStripFinance", 3, 1013, 731, 68, 20, LockLeftTop, false, true,
         "", "", "size=11;tabIndex=4"},
        {125, "cboSaleOptions", -1, Kind::ComboBox, "", "TabStripFinance", 3, 483, 731, 494, 20, LockLeftTop, true,
         true, "", "", "tabIndex=3"},
        {126, "lstSold", -1, Kind::ListBox, "", "TabStripFinance", 3, 483, 766, 707, 486, LockAll, true, true, "",
         "Click on a record to view details or edit.", "tabIndex=5"},
        {127, "produceChart", -1, Kind::Custom, "weightChart", "TabStripFinance", 4, 487, 956, 701, 288, LockAll, true,
         true, "", "", "fill=255,255,255;transparent;noFocus;tabIndex=7;x-startDay=1;x-searchCriteria=current"},
        {128, "lstProduce", -1, Kind::ListBox, "", "TabStripFinance", 4, 488, 763, 701, 181,
         LockLeft | LockTop | LockRight, true, true, "", "Click on a record to view details or edit.", "tabIndex=6"},
        {129, "cboYearProduce", -1, Kind::ComboBox, "", "TabStripFinance", 4, 1120, 731, 68, 20, LockLeftTop, false,
         true, "", "", "size=11;tabIndex=5"},
        {130, "cboProduceOptions", -1, Kind::ComboBox, "", "TabStripFinance", 4, 787, 731, 312, 20, LockLeftTop, true,
         true, "", "", "tabIndex=4"},
        {131, "cboProduce", -1, Kind::ComboBox, "", "TabStripFinance", 4, 487, 731, 288, 20, LockLeftTop, true, true,
         "", "", "editable;tabIndex=3"},
        {132, "lstExpenditure", -1, Kind::ListBox, "", "TabStripFinance", 5, 482, 801, 711, 374, LockAll, true, true,
         "", "Click on a record to view details or edit.", "tabIndex=5;x-focusRing=0"},
        {133, "cboYearFiscal", -1, Kind::ComboBox, "", "TabStripFinance", 5, 961, 763, 158, 26, 0, false, true, "", "",
         "size=10;tabIndex=4"},
        {134, "cboCategory", -1, Kind::ComboBox, "", "TabStripFinance", 5, 749, 763, 200, 26, 0, true, true, "", "",
         "size=10;tabIndex=3"},
        {135, "Label3", -1, Kind::Label, "", "TabStripFinance", 5, 583, 767, 154, 20, LockLeftTop, true, true,
         "Category", "", "align=right;textColor=0,0,0;transparent;tabIndex=2"},
        {136, "cboYearExpend", -1, Kind::ComboBox, "", "TabStripFinance", 5, 961, 731, 78, 26, 0, false, true, "", "",
         "size=10;tabIndex=1"},
        {137, "cboFinanceOptions", -1, Kind::ComboBox, "", "TabStripFinance", 5, 482, 731, 467, 26, LockLeftTop, true,
         true, "", "", "tabIndex=0"},
        {138, "lblFinanceTotals", -1, Kind::Label, "", "TabStripFinance", 5, 508, 1183, 187, 64, LockLeft | LockBottom,
         true, true, "#", "", "align=right;multiline;textColor=0,0,0;transparent;tabIndex=6"},
        {139, "cboPurchaseOptions", -1, Kind::ComboBox, "", "TabStripFinance", 1, 483, 731, 452, 20, LockLeftTop, true,
         true, "", "", "tabIndex=3"},
        {140, "cboYearPurchased", -1, Kind::ComboBox, "", "TabStripFinance", 1, 971, 731, 68, 20, LockLeftTop, false,
         true, "", "", "size=11;tabIndex=4"},
        {141, "lstForSale", -1, Kind::ListBox, "", "TabStripFinance", 2, 483, 763, 708, 481, LockAll, true, true, "",
         "", "tabIndex=0"},
        {142, "cboForSaleOptions", -1, Kind::ComboBox, "", "TabStripFinance", 2, 483, 731, 458, 20, LockLeftTop, true,
         true, "", "", "tabIndex=2"},
        {143, "lstPurchases", -1, Kind::ListBox, "", "TabStripFinance", 1, 483, 763, 706, 484, LockAll, true, true, "",
         "Click on a record to view details or edit.", "tabIndex=5"},
        {144, "cboYearWaiting", -1, Kind::ComboBox, "", "TabStripFinance", 6, 1013, 733, 68, 20, LockLeftTop, false,
         true, "", "", "size=11;tabIndex=1"},
        {145, "cboWaitingOptions", -1, Kind::ComboBox, "", "TabStripFinance", 6, 482, 733, 494, 20, LockLeftTop, true,
         true, "", "", "tabIndex=2"},
        {146, "lstWaiting", -1, Kind::ListBox, "", "TabStripFinance", 6, 482, 765, 711, 487, LockAll, true, true, "",
         "Click on a record to view details or edit.", "tabIndex=0;x-focusRing=0"},
    };
    return controls;
}

const std::vector<ListSpec>& financeLists()
{
    // In creation order; the stored column widths depend on it.
    static const std::vector<ListSpec> lists = {
        {"lstSold", 13, "0,140,140,140,60,0,80,80,80,0,80,140,1000",
         "id\tName\tMother\tFather\tDOB\tsqlDOB\tBreed\tColour\tDate Sold\tSQLDateSold\tPrice\tSold To\tNotes",
         "multiSelect;gridLines=3"},
        {"lstProduce", 7, "0,200,100,0,80,80,*", "id\tName\tProduce\tSQLDate\tDate\tAmount\tNotes",
         "multiSelect;gridLines=3"},
        {"lstExpenditure", 10, "0,0,80,200,100,*,80,80,0,0",
         "id\tSQLDate\tDate\tName\tCategory\tDetails\tExpense\tIncome\tE\tI", "gridLines=3"},
        {"lstForSale", 12, "0,0,200,80,0,80,200,80,80,80,0,*",
         "id\tNameId\tName\tFor Sale\tSQL For Sale\tPrice\tBuyer\tDeposit\tOwing\tPaid\tSQLdateSold\tNotes",
         "multiSelect;gridLines=2"},
        {"lstPurchases", 13, "0,140,140,140,80,0,80,80,80,0,80,140,1000",
         "id\tName\tMother\tFather\tDOB\tsqlDOB\tBreed\tColour\tDate Purchased\tSQLDatePurchased\tPrice\t"
         "Purchased From\tNotes",
         "gridLines=3"},
        {"lstWaiting", 16, "0,20,0,60,120,120,120,0,60,120,60,100,60,0,60,200",
         "id\t-\tSQLAppliedDate\tApplied\tBuyer\tFather\tMother\tSQLDueDate\tDue \tName\tAgreed Price\tStatus\t"
         "Deposit\tSQLREceived\tReceived\tNotes",
         "multiSelect;gridLines=3"},
    };
    return lists;
}

} // namespace layout
