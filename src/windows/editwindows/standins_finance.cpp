// The stand-in tables of the Finance section: purchases, sales, produce,
// income and expenses, and the waiting list.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "base/numberformat.h"
#include "base/textnumbers.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

void hintDates(EditWindow& window, std::initializer_list<const char*> names)
{
    for (const char* name : names) window.field(QString::fromLatin1(name))->setToolTip(standins::dateHint());
}

// ---- frmAddPurchase ----

// The id field stands visible at the top, as the breeder has always seen it.
constexpr ControlRow purchaseControls[] = {
    {"txtID", K::TextField},
    {"picName", K::NameChooser, "Name"},
    {"txtDatePurchased", K::TextField, "Date Purchased"},
    {"txtPrice", K::TextField, "Price"},
    {"picSeller", K::ContactChooser, "Seller"},
    {"txtPurchaseNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

void preparePurchase(EditWindow& window)
{
    hintDates(window, {"txtDatePurchased"});
}

const WindowSpec purchase{
    .name = "frmAddPurchase",
    .defaultTitle = "Add Purchase",
    .controls = purchaseControls,
    .optionCombo = "cboPurchaseOptions",
    .list = TabList::Purchases,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = preparePurchase,
};

// ---- frmAddSold ----

constexpr ControlRow soldControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"txtDateForSale", K::TextField, "Date ready for sale"},
    {"txtPrice", K::TextField, "Price"},
    {"picBuyer", K::ContactChooser, "Buyer"},
    {"txtDeposit", K::TextField, "Deposit paid"},
    {"lblmnyDeposit", K::Label},
    {"txtOwing", K::TextField, "Owing"},
    {"lblmnyOwing", K::Label},
    {"txtDateSold", K::TextField, "Date paid in full"},
    {"txtDateCollected", K::TextField, "Date collected"},
    {"txtPurchaseNotes", K::TextArea, "Notes on this purchase"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

// The amount owing follows the deposit, and each money label its field, in
// the money format of the breeder's country as the window opened. They react
// to the program's writes too: loading a sale relies on them.
void followDeposit(EditWindow& window)
{
    const QString format = mysystem::getMoneyFormat(publicVar.U ? publicVar.U->country : QString());
    QLineEdit* price = window.field(QStringLiteral("txtPrice"));
    QLineEdit* deposit = window.field(QStringLiteral("txtDeposit"));
    QLineEdit* owing = window.field(QStringLiteral("txtOwing"));
    QLabel* depositShown = window.label(QStringLiteral("lblmnyDeposit"));
    QLabel* owingShown = window.label(QStringLiteral("lblmnyOwing"));
    QObject::connect(deposit, &QLineEdit::textChanged, &window, [=](const QString& paid) {
        owing->setText(QString::number(textnumbers::plainReading(price->text()) - textnumbers::plainReading(paid)));
        depositShown->setText(numberformat::format(textnumbers::plainReading(paid), format));
    });
    QObject::connect(owing, &QLineEdit::textChanged, &window, [=](const QString& due) {
        owingShown->setText(numberformat::format(textnumbers::plainReading(due), format));
    });
}

void prepareSold(EditWindow& window)
{
    hintDates(window, {"txtDateForSale", "txtDateSold", "txtDateCollected"});
    followDeposit(window);
}

// One window for the For Sale and the Sold sub-tabs: it refills whichever is shown.
const WindowSpec sold{
    .name = "frmAddSold",
    .defaultTitle = "Add Sale",
    .controls = soldControls,
    .optionCombo = "cboSaleOptions",
    .list = TabList::ActiveSaleList,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = prepareSold,
};

// ---- frmAddProduce ----

constexpr ControlRow produceControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"txtDate", K::TextField, "Date"},
    {"cboProduce", K::Combo, "Product"},
    {"txtAmount", K::TextField, "Amount"},
    {"lblProductMeasure", K::Label},
    {"txtNotes", K::TextArea, "Notes"},
    {"btnSave", K::Button, "Save"},
    {"btnDelete", K::Button, "Delete"},
};

void prepareProduce(EditWindow& window)
{
    hintDates(window, {"txtDate"});
}

const WindowSpec produce{
    .name = "frmAddProduce",
    .defaultTitle = "Add Produce",
    .controls = produceControls,
    .optionCombo = "cboProduceOptions",
    .list = TabList::Produce,
    .saveButton = "btnSave",
    .deleteButton = "btnDelete",
    .prepare = prepareProduce,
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

void prepareExpenditure(EditWindow& window)
{
    QCheckBox* general = window.check(QStringLiteral("chkGeneralExpense"));
    // A general entry names no animal; the program's ticks count as much as the user's.
    QObject::connect(general, &QCheckBox::toggled, &window, [&window](bool ticked) {
        window.chooser(QStringLiteral("picName"))->setVisible(!ticked);
        window.label(QStringLiteral("lblName"))->setVisible(!ticked);
    });
    window.radio(QStringLiteral("optFinance"), 1)->setChecked(true);
    hintDates(window, {"txtExpendDate"});
    if (window.mode() == Mode::Add) window.field(QStringLiteral("txtExpendDate"))->setText(standins::today());
}

const WindowSpec expenditure{
    .name = "frmAddExpenditure",
    .defaultTitle = "Add Expenditure",
    .controls = expenditureControls,
    .optionCombo = "cboFinanceOptions",
    .list = TabList::Expenditure,
    .addTitle = "Expense Record",
    .editTitle = "Expense Record",
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = prepareExpenditure,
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

// An amount as typed, in the money format of the breeder's country; empty for none.
QString money(const QString& amount)
{
    if (amount.trimmed().isEmpty()) return QString();
    return numberformat::format(mysystem::makeNumeric(amount),
                                mysystem::getMoneyFormat(publicVar.U ? publicVar.U->country : QString()));
}

void showOwing(EditWindow& window)
{
    const QString deposit = window.field(QStringLiteral("txtDeposit"))->text();
    const double owing = mysystem::makeNumeric(window.field(QStringLiteral("txtPrice"))->text())
                         - mysystem::makeNumeric(deposit);
    window.field(QStringLiteral("txtOwing"))->setText(QString::number(owing, 'f', 2));
    window.label(QStringLiteral("lblmnyDeposit"))->setText(money(deposit));
}

void prepareWaiting(EditWindow& window)
{
    window.chooser(QStringLiteral("picFather"))->findSex = QStringLiteral("male");
    window.chooser(QStringLiteral("picMother"))->findSex = QStringLiteral("female");
    QComboBox* status = window.combo(QStringLiteral("cboStatus"));
    for (const char* choice : {"Unpaid", "Deposit paid", "Paid in full"}) status->addItem(language::gl(QString::fromLatin1(choice)));
    status->setCurrentIndex(-1);
    hintDates(window, {"txtDateApplied", "txtDateDue", "txtDateReceived"});
    // Both react to the program's writes too: a fill relies on them.
    QLineEdit* price = window.field(QStringLiteral("txtPrice"));
    QObject::connect(price, &QLineEdit::textChanged, &window, [&window](const QString& amount) {
        window.label(QStringLiteral("lblmnyPrice"))->setText(money(amount));
    });
    QObject::connect(window.field(QStringLiteral("txtDeposit")), &QLineEdit::textChanged, &window,
                     [&window] { showOwing(window); });
}

// The chosen entry stays chosen after the window closes, so Edit opens it again.
const WindowSpec waiting{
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
    .prepare = prepareWaiting,
};

const std::array<const WindowSpec*, 5> tables{&purchase, &sold, &produce, &expenditure, &waiting};

} // namespace

std::span<const WindowSpec* const> financeStandIns()
{
    return tables;
}

} // namespace editwindows
