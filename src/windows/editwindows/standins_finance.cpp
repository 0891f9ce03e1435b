// The stand-in specs of the Finance section: purchases and sales.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "base/numberformat.h"
#include "base/textnumbers.h"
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

// ---- frmAddPurchase ----

using standins::purchaseControls;

void preparePurchase(EditWindow& window)
{
    hintDates(window, {purchaseControls("txtDatePurchased")});
}

const WindowSpec purchase{
    .name = "frmAddPurchase",
    .defaultTitle = "Add Purchase",
    .controls = standins::purchaseRows,
    .optionCombo = mainWindowControls("cboPurchaseOptions"),
    .list = TabList::Purchases,
    .saveButton = purchaseControls("cmdSave"),
    .deleteButton = purchaseControls("cmdDelete"),
    .prepare = preparePurchase,
};

// ---- frmAddSold ----

using standins::soldControls;

// The amount owing follows the deposit, and each money label its field, in
// the money format of the breeder's country as the window opened. They react
// to the program's writes too: loading a sale relies on them.
void followDeposit(EditWindow& window)
{
    const QString format = mysystem::getMoneyFormat(publicVar.U ? publicVar.U->country : QString());
    QLineEdit* price = window.field(name(soldControls("txtPrice")));
    QLineEdit* deposit = window.field(name(soldControls("txtDeposit")));
    QLineEdit* owing = window.field(name(soldControls("txtOwing")));
    QLabel* depositShown = window.label(name(soldControls("lblmnyDeposit")));
    QLabel* owingShown = window.label(name(soldControls("lblmnyOwing")));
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
    hintDates(window, {soldControls("txtDateForSale"), soldControls("txtDateSold"), soldControls("txtDateCollected")});
    followDeposit(window);
}

// One window for the For Sale and the Sold sub-tabs: it refills whichever is shown.
const WindowSpec sold{
    .name = "frmAddSold",
    .defaultTitle = "Add Sale",
    .controls = standins::soldRows,
    .optionCombo = mainWindowControls("cboSaleOptions"),
    .list = TabList::ActiveSaleList,
    .saveButton = soldControls("cmdSave"),
    .deleteButton = soldControls("cmdDelete"),
    .prepare = prepareSold,
};

const std::array<const WindowSpec*, 2> tables{&purchase, &sold};

} // namespace

std::span<const WindowSpec* const> financeStandIns()
{
    return tables;
}

} // namespace editwindows
