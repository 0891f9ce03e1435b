// The stand-in tables of the Finance section: purchases, sales, produce,
// income and expenses, and the waiting list.
#include "windows/editwindows/standins_sections.h"

#include "windows/editwindows/editwindow.h"

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

// ---- frmAddPurchase ----

constexpr ControlRow purchaseControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"picSeller", K::ContactChooser, "Seller"},
    {"txtDate", K::TextField, "Date"},
    {"txtPrice", K::TextField, "Price"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

const StandInTable purchase{
    .name = "frmAddPurchase",
    .defaultTitle = "Add Purchase",
    .controls = purchaseControls,
    .optionCombo = "cboPurchaseOptions",
    .list = TabList::Purchases,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
};

// ---- frmAddSold ----

constexpr ControlRow soldControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"picBuyer", K::ContactChooser, "Buyer"},
    {"txtPrice", K::TextField, "Price"},
    {"txtDeposit", K::TextField, "Deposit"},
    {"txtOwing", K::TextField, "Owing"},
    {"txtDateForSale", K::TextField, "Date For Sale"},
    {"txtDateSold", K::TextField, "Date Sold"},
    {"txtDateCollected", K::TextField, "Date Collected"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

// One window for the For Sale and the Sold sub-tabs: it refills whichever is shown.
const StandInTable sold{
    .name = "frmAddSold",
    .defaultTitle = "Add Sale",
    .controls = soldControls,
    .optionCombo = "cboSaleOptions",
    .list = TabList::ActiveSaleList,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
};

// ---- frmAddProduce ----

constexpr ControlRow produceControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"txtDate", K::TextField, "Date"},
    {"cboProduct", K::Combo, "Product"},
    {"txtAmount", K::TextField, "Amount"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

const StandInTable produce{
    .name = "frmAddProduce",
    .defaultTitle = "Add Produce",
    .controls = produceControls,
    .optionCombo = "cboProduceOptions",
    .list = TabList::Produce,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
};

// ---- frmAddExpenditure ----

constexpr ControlRow expenditureControls[] = {
    {"lblInfo", K::Label},
    {"txtID", K::TextField, "", "", 1, false},
    {"chkGeneralExpense", K::Check, "General Expense"},
    {"lblName", K::Label, "Name"},
    {"picName", K::NameChooser},
    {"txtExpendDate", K::TextField, "Date"},
    {"cboCategory", K::Combo, "Category"},
    {"txtExpenditure", K::TextField, "Details"},
    {"txtAmount", K::TextField, "Amount"},
    {"optFinance", K::Radio, "Income\nExpense", "", 2},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

const StandInTable expenditure{
    .name = "frmAddExpenditure",
    .defaultTitle = "Add Expenditure",
    .controls = expenditureControls,
    .optionCombo = "cboFinanceOptions",
    .list = TabList::Expenditure,
    .addTitle = "Expense Record",
    .editTitle = "Expense Record",
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
};

// ---- frmAddWaiting ----

constexpr ControlRow waitingControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picBuyer", K::ContactChooser, "Buyer"},
    {"txtDateApplied", K::TextField, "Date Applied"},
    {"txtPrice", K::TextField, "Price"},
    {"lblmnyPrice", K::Label},
    {"picFather", K::NameChooser, "Father"},
    {"picMother", K::NameChooser, "Mother"},
    {"txtOffpringName", K::TextField, "Offspring Name"},
    {"cboStatus", K::Combo, "Status"},
    {"txtDeposit", K::TextField, "Deposit"},
    {"lblmnyDeposit", K::Label},
    {"txtOwing", K::TextField, "Owing"},
    {"txtDateDue", K::TextField, "Date Due"},
    {"txtDateReceived", K::TextField, "Date Received"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

// The chosen entry stays chosen after the window closes, so Edit opens it again.
const StandInTable waiting{
    .name = "frmAddWaiting",
    .defaultTitle = "Add to Waiting list",
    .controls = waitingControls,
    .optionCombo = "cboWaitingOptions",
    .list = TabList::Waiting,
    .clearsRowId = false,
    .addTitle = "Add Waiting Information",
    .editTitle = "Edit Waiting Information",
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .rereadOptionOnClose = true,
};

const std::array<const StandInTable*, 5> tables{&purchase, &sold, &produce, &expenditure, &waiting};

} // namespace

std::span<const StandInTable* const> financeStandIns()
{
    return tables;
}

} // namespace editwindows
