// The stand-in specs of the Finance section: produce, income and expenses,
// and the waiting list.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "base/numberformat.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/standincontrols.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace editwindows {

namespace {

using mainwindow::mainWindowControls;
using standins::name;

void hintDates(EditWindow& window, std::initializer_list<const char*> names)
{
    for (const char* date : names) window.field(name(date))->setToolTip(standins::dateHint());
}

// ---- frmAddProduce ----

using standins::produceControls;

void prepareProduce(EditWindow& window)
{
    hintDates(window, {produceControls("txtDate")});
}

const WindowSpec produce{
    .name = "frmAddProduce",
    .defaultTitle = "Add Produce",
    .controls = standins::produceRows,
    .optionCombo = mainWindowControls("cboProduceOptions"),
    .list = TabList::Produce,
    .saveButton = produceControls("btnSave"),
    .deleteButton = produceControls("btnDelete"),
    .prepare = prepareProduce,
};

// ---- frmAddExpenditure ----

using standins::expenditureControls;

void prepareExpenditure(EditWindow& window)
{
    QCheckBox* general = window.check(name(expenditureControls("chkGeneralExpense")));
    // A general entry names no animal; the program's ticks count as much as the user's.
    QObject::connect(general, &QCheckBox::toggled, &window, [&window](bool ticked) {
        window.chooser(name(expenditureControls("picName")))->setVisible(!ticked);
        window.label(name(expenditureControls("lblName")))->setVisible(!ticked);
    });
    window.radio(name(expenditureControls("optFinance")), 1)->setChecked(true);
    hintDates(window, {expenditureControls("txtExpendDate")});
    if (window.mode() == Mode::Add) window.field(name(expenditureControls("txtExpendDate")))->setText(standins::today());
}

const WindowSpec expenditure{
    .name = "frmAddExpenditure",
    .defaultTitle = "Add Expenditure",
    .controls = standins::expenditureRows,
    .optionCombo = mainWindowControls("cboFinanceOptions"),
    .list = TabList::Expenditure,
    .addTitle = "Expense Record",
    .editTitle = "Expense Record",
    .saveButton = expenditureControls("cmdSave"),
    .deleteButton = expenditureControls("cmdDelete"),
    .prepare = prepareExpenditure,
};

// ---- frmAddWaiting ----

using standins::waitingControls;

// An amount as typed, in the money format of the breeder's country; empty for none.
QString money(const QString& amount)
{
    if (amount.trimmed().isEmpty()) return QString();
    return numberformat::format(mysystem::makeNumeric(amount),
                                mysystem::getMoneyFormat(publicVar.U ? publicVar.U->country : QString()));
}

void showOwing(EditWindow& window)
{
    const QString deposit = window.field(name(waitingControls("txtDeposit")))->text();
    const double owing = mysystem::makeNumeric(window.field(name(waitingControls("txtPrice")))->text())
                         - mysystem::makeNumeric(deposit);
    window.field(name(waitingControls("txtOwing")))->setText(QString::number(owing, 'f', 2));
    window.label(name(waitingControls("lblmnyDeposit")))->setText(money(deposit));
}

void prepareWaiting(EditWindow& window)
{
    window.chooser(name(waitingControls("picFather")))->findSex = QStringLiteral("male");
    window.chooser(name(waitingControls("picMother")))->findSex = QStringLiteral("female");
    QComboBox* status = window.combo(name(waitingControls("cboStatus")));
    for (const char* choice : {"Unpaid", "Deposit paid", "Paid in full"})
        status->addItem(language::gl(QString::fromLatin1(choice)));
    status->setCurrentIndex(-1);
    hintDates(window,
              {waitingControls("txtDateApplied"), waitingControls("txtDateDue"), waitingControls("txtDateReceived")});
    // Both react to the program's writes too: a fill relies on them.
    QObject::connect(window.field(name(waitingControls("txtPrice"))), &QLineEdit::textChanged, &window,
                     [&window](const QString& amount) {
                         window.label(name(waitingControls("lblmnyPrice")))->setText(money(amount));
                     });
    QObject::connect(window.field(name(waitingControls("txtDeposit"))), &QLineEdit::textChanged, &window,
                     [&window] { showOwing(window); });
}

// The chosen entry stays chosen after the window closes, so Edit opens it again.
const WindowSpec waiting{
    .name = "frmAddWaiting",
    .defaultTitle = "Add to Waiting list",
    .controls = standins::waitingRows,
    .optionCombo = mainWindowControls("cboWaitingOptions"),
    .list = TabList::Waiting,
    .clearsRowId = false,
    .addTitle = "Add Waiting Information",
    .editTitle = "Edit Waiting Information",
    .saveButton = waitingControls("cmdSave"),
    .deleteButton = waitingControls("cmdDelete"),
    .rereadOptionOnClose = true,
    .prepare = prepareWaiting,
};

const std::array<const WindowSpec*, 3> tables{&produce, &expenditure, &waiting};

} // namespace

std::span<const WindowSpec* const> financeStandIns()
{
    return tables;
}

} // namespace editwindows
