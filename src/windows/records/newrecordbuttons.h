#pragma once
// The four "New" buttons of the Details page, for a parent or a contact that
// is not stored yet: New beside Father or Mother makes a second record window
// for the parent, New beside Breeder or Owner opens the contact window. What
// is saved there comes back into the chooser beside the button.

#include "windows/layout/controlbinding.h"

#include <QObject>
#include <QPushButton>

class frmAddRecord;
class contactChooser;
class QLineEdit;

#define OSTREVANE_NEWRECORDBUTTONS_CONTROLS(X) \
    X(QPushButton, cmdCreateFather) \
    X(QPushButton, cmdCreateMother) \
    X(QPushButton, cmdAddBreeder) \
    X(QPushButton, cmdAddOwner) \
    X(contactChooser, picBreeder) \
    X(contactChooser, picOwner) \
    X(QLineEdit, txtName)

namespace records {

class NewRecordButtons : public QObject {
    Q_OBJECT
public:
    NewRecordButtons(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    OSTREVANE_NEWRECORDBUTTONS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // ---- Control event handlers: a button was pressed ----
    void cmdCreateFather_Action();
    void cmdCreateMother_Action();
    void cmdAddBreeder_Action();
    void cmdAddOwner_Action();

private:
    frmAddRecord& window_;
};

} // namespace records
