#pragma once
// The animal record window's controls as typed members, in creation order,
// each bearing the name of its control; the control sets as vectors indexed
// by member index (gaps are null). The same lists give the names code may
// write as text, checked while compiling (recordwindow::addRecordControls).

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/namechooser.h"
#include "widgets/picturechooser.h"
#include "windows/layout/controlbinding.h"
#include "windows/layout/controlnames.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>

#define OSTREVANE_RECORD_CONTROLS(X) \
    X(PictureButton, cvsAnimalType) \
    X(QPushButton, cmdSave) \
    X(TextField, txtID) \
    X(QPushButton, cmdAddSimilar) \
    X(Label, lblDateAdded) \
    X(TabPanel, TabAddRecord) \
    X(QCheckBox, chkLeased) \
    X(QCheckBox, chkOwner) \
    X(QCheckBox, chkBreeder) \
    X(QCheckBox, chkSold) \
    X(QCheckBox, chkDeceased) \
    X(TextField, txtSoldPrice) \
    X(Label, lblsoldPrice) \
    X(TextField, txtDateSold) \
    X(Label, lblDateSold) \
    X(Label, lblReason) \
    X(TextField, txtDateDeceased) \
    X(Label, lblDateDeceased) \
    X(ComboBox, cboDeceasedReason) \
    X(QCheckBox, chkPurchased) \
    X(Label, lblDatePurchased) \
    X(TextField, txtDateBought) \
    X(Label, lblPurchasePrice) \
    X(TextField, txtPurchasePrice) \
    X(QCheckBox, chkForSale) \
    X(QPushButton, btnInsertGeneratedNumber) \
    X(QPushButton, btnInsertRecNum) \
    X(TextField, txtName) \
    X(Label, lblCage) \
    X(TextField, txtCage) \
    X(TextField, txtTag) \
    X(TextField, txtCallName) \
    X(QCheckBox, chkNeutered) \
    X(QPushButton, cmdAddBreeder) \
    X(QCheckBox, chkEstimated) \
    X(Label, lblSex) \
    X(ComboBox, cboColour) \
    X(TextField, txtDOB) \
    X(QPushButton, cmdEstimate) \
    X(ComboBox, cboSex) \
    X(ComboBox, cboBreed) \
    X(GroupBox, fmeEstimate) \
    X(Label, lblWeek) \
    X(Label, lblMonth) \
    X(Label, lblYear) \
    X(Label, lblBreed) \
    X(Label, lblColor) \
    X(Label, lblBirthDate) \
    X(Label, lblBreeder) \
    X(Label, lblName) \
    X(Label, lblCallName) \
    X(Label, lblTag) \
    X(QTextEdit, txtAwards) \
    X(Label, lblCustomFieldInfo) \
    X(Label, lblSuffix) \
    X(ComboBox, cboSuffix) \
    X(ComboBox, cboPrefix) \
    X(Label, lblPrefix) \
    X(GroupBox, fmeHeat) \
    X(Label, Label02) \
    X(Label, tx) \
    X(Label, Label05) \
    X(Label, lblAnestrus) \
    X(TextField, txtProestrus) \
    X(TextField, txtEstrus) \
    X(TextField, txtDiestrus) \
    X(TextField, txtAnestrus) \
    X(Label, Label03) \
    X(Label, Label04) \
    X(Label, Label06) \
    X(Label, Label08) \
    X(Label, lblHeatDirections) \
    X(QCheckBox, chkNotBreeder) \
    X(QCheckBox, chkNotOwner) \
    X(QCheckBox, chkNotLeased) \
    X(QCheckBox, chkNotForSale) \
    X(PictureButton, btnDatePicker) \
    X(PictureButton, btnDatePickerPurchased) \
    X(PictureButton, btnDatePickerSold) \
    X(PictureButton, btnDatePickerDeceased) \
    X(Label, lblOwner) \
    X(QPushButton, cmdAddOwner) \
    X(pictureChooser, pictureChooser1) \
    X(Label, lblStatusDirections) \
    X(Label, Label1) \
    X(QPushButton, btnJoinGroup) \
    X(QPushButton, btnLeaveGroup) \
    X(QPushButton, btnNewGroup) \
    X(ComboBox, cboAllGroups) \
    X(RecordList, lstGroups) \
    X(Label, lblMother) \
    X(Label, lblFather) \
    X(QPushButton, cmdCreateFather) \
    X(QPushButton, cmdCreateMother) \
    X(nameChooser, picFather) \
    X(nameChooser, picMother) \
    X(contactChooser, picBreeder) \
    X(contactChooser, picOwner) \
    X(Label, lblMicrochip) \
    X(TextField, txtMicrochip) \
    X(PictureButton, picHeart) \
    X(QCheckBox, chkRetired) \
    X(QCheckBox, chkNotRetired) \
    X(Label, lblDirections)

#define OSTREVANE_RECORD_SETS(X) \
    X(ComboBox, cboCustomField) \
    X(Label, lblcustomName) \
    X(TextField, txtAge)

namespace recordwindow {

inline constexpr ::layout::ControlNames addRecordControls{
    OSTREVANE_RECORD_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_RECORD_SETS(OSTREVANE_CONTROL_NAME)};

// The parent choosers read the child's birth date from the field of that name.
static_assert(addRecordControls.holds(nameChooser::childBirthDateField));

// The first and last member index of each set, as the layout table makes them.
inline constexpr int firstAgeBox = 0;
inline constexpr int lastAgeBox = 2;
inline constexpr int firstCustomField = 1;
inline constexpr int lastCustomField = 15;

struct Controls {
    OSTREVANE_RECORD_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_RECORD_SETS(OSTREVANE_DECLARE_SET)

    // Takes every control from those the window made; a control or set
    // member missing or of another kind stops the start.
    void bindControls(const ::layout::ControlRegistry& controls);
};

} // namespace recordwindow
