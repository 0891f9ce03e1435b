#include "windows/records/statusrules.h"

#include "widgets/formhelpers.h"
#include "windows/records/frmaddrecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace records {
namespace {

void showAll(std::initializer_list<QWidget*> controls, bool show)
{
    for (QWidget* control : controls) control->setVisible(show);
}

} // namespace

StatusRules::StatusRules(frmAddRecord& window, const layout::ControlRegistry& controls) : window_(window)
{
    OSTREVANE_STATUSRULES_CONTROLS(OSTREVANE_BIND_CONTROL)
    connectHandlers();
}

void StatusRules::connectHandlers()
{
    pairRule(chkBreeder, chkNotBreeder);
    pairRule(chkNotBreeder, chkBreeder);
    pairRule(chkLeased, chkNotLeased);
    pairRule(chkNotLeased, chkLeased);
    pairRule(chkRetired, chkNotRetired);
    pairRule(chkNotRetired, chkRetired);
    pairRule(chkForSale, chkNotForSale);
    pairRule(chkNotForSale, chkForSale);
    connect(chkOwner, &QCheckBox::toggled, this, &StatusRules::chkOwner_Action);
    connect(chkNotOwner, &QCheckBox::toggled, this, &StatusRules::chkNotOwner_Action);
    connect(chkSold, &QCheckBox::toggled, this, &StatusRules::chkSold_Action);
    connect(chkPurchased, &QCheckBox::toggled, this, &StatusRules::chkPurchased_Action);
    connect(chkDeceased, &QCheckBox::toggled, this, &StatusRules::chkDeceased_Action);
    connectDatePicker(btnDatePicker, txtDOB);
    connectDatePicker(btnDatePickerPurchased, txtDateBought);
    connectDatePicker(btnDatePickerSold, txtDateSold);
    connectDatePicker(btnDatePickerDeceased, txtDateDeceased);
}

void StatusRules::pairRule(QCheckBox* box, QCheckBox* partner)
{
    connect(box, &QCheckBox::toggled, this, [partner](bool ticked) {
        if (ticked) partner->setChecked(false);
    });
}

// The release opens the picker wherever the pointer then is.
void StatusRules::connectDatePicker(PictureButton* button, QLineEdit* field)
{
    connect(button, &PictureButton::mouseUp, this, [field] { mysystem::setDatePicker(field); });
}

// The owner pair works the other way round: unticking one box ticks the
// other, so the form never says "neither"; both may stand ticked, and then
// the heart follows the one ticked last.
void StatusRules::chkOwner_Action()
{
    if (chkOwner->isChecked()) {
        picHeart->show();
        return;
    }
    chkNotOwner->setChecked(true);
    picHeart->hide();
}

void StatusRules::chkNotOwner_Action()
{
    if (chkNotOwner->isChecked()) {
        picHeart->hide();
        return;
    }
    chkOwner->setChecked(true);
    picHeart->show();
}

// A sold animal is neither for sale nor the user's own any more.
void StatusRules::chkSold_Action()
{
    const bool sold = chkSold->isChecked();
    if (sold) {
        chkForSale->setChecked(false);
        chkOwner->setChecked(false);
        picHeart->hide();
    } else {
        txtDateSold->clear();
        txtSoldPrice->clear();
        window_.promptSaleDelete = true;
    }
    showAll({lblDateSold, txtDateSold, lblsoldPrice, txtSoldPrice, btnDatePickerSold}, sold);
}

void StatusRules::chkPurchased_Action()
{
    const bool purchased = chkPurchased->isChecked();
    if (!purchased) {
        txtDateBought->clear();
        txtPurchasePrice->clear();
        window_.promptPurchaseDelete = true;
    }
    showAll({txtDateBought, lblDatePurchased, lblPurchasePrice, txtPurchasePrice, btnDatePickerPurchased}, purchased);
}

// Unticking only hides the date and reason of death: ticking again brings
// back what was typed.
void StatusRules::chkDeceased_Action()
{
    showAll({txtDateDeceased, lblDateDeceased, cboDeceasedReason, lblReason, btnDatePickerDeceased},
            chkDeceased->isChecked());
}

} // namespace records
