#pragma once
// The Status page's check boxes keep the form consistent while the user
// edits: each box shows or hides the fields that belong to it, a box and its
// NOT partner are never both ticked by a click, the heart beside "I am the
// owner" follows that box, and unticking Sold or Purchased empties their
// fields and asks the save to delete the stored sale or purchase. The rules
// run whenever a box changes, also when code sets it (the loader relies on
// that), and never look at the window's mode. The four calendar buttons open
// the date picker on their date field.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/layout/controlbinding.h"

#include <QCheckBox>
#include <QObject>

class frmAddRecord;

#define OSTREVANE_STATUSRULES_CONTROLS(X) \
    X(QCheckBox, chkBreeder) \
    X(QCheckBox, chkNotBreeder) \
    X(QCheckBox, chkOwner) \
    X(QCheckBox, chkNotOwner) \
    X(QCheckBox, chkLeased) \
    X(QCheckBox, chkNotLeased) \
    X(QCheckBox, chkRetired) \
    X(QCheckBox, chkNotRetired) \
    X(QCheckBox, chkForSale) \
    X(QCheckBox, chkNotForSale) \
    X(QCheckBox, chkSold) \
    X(QCheckBox, chkPurchased) \
    X(QCheckBox, chkDeceased) \
    X(PictureButton, picHeart) \
    X(QLabel, lblDateSold) \
    X(QLineEdit, txtDateSold) \
    X(QLabel, lblsoldPrice) \
    X(QLineEdit, txtSoldPrice) \
    X(PictureButton, btnDatePickerSold) \
    X(QLineEdit, txtDateBought) \
    X(QLabel, lblDatePurchased) \
    X(QLabel, lblPurchasePrice) \
    X(QLineEdit, txtPurchasePrice) \
    X(PictureButton, btnDatePickerPurchased) \
    X(QLineEdit, txtDateDeceased) \
    X(QLabel, lblDateDeceased) \
    X(QComboBox, cboDeceasedReason) \
    X(QLabel, lblReason) \
    X(PictureButton, btnDatePickerDeceased) \
    X(PictureButton, btnDatePicker) \
    X(QLineEdit, txtDOB)

namespace records {

class StatusRules : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    StatusRules(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    OSTREVANE_STATUSRULES_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // ---- Control event handlers: a box has changed ----
    void chkOwner_Action();
    void chkNotOwner_Action();
    void chkSold_Action();
    void chkPurchased_Action();
    void chkDeceased_Action();

private:
    void connectHandlers();
    // Ticking one box of a plain pair unticks the other; unticking does nothing.
    void pairRule(QCheckBox* box, QCheckBox* partner);
    void connectDatePicker(PictureButton* button, QLineEdit* field);

    frmAddRecord& window_;
};

} // namespace records
