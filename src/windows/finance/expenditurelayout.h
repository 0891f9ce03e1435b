#pragma once
// The finance record window's controls as data, at its design size 462 x 286,
// and as typed members of the window. Income and Expense are the set
// optFinance (0 Income, 1 Expense).

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_EXPENDITURE_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, lblInfo) \
    X(QPushButton, cmdSave) \
    X(QPushButton, cmdDelete) \
    X(TextField, txtID) \
    X(Label, Label1) \
    X(TextField, txtExpendDate) \
    X(PictureButton, btnDatePicker) \
    X(QCheckBox, chkGeneralExpense) \
    X(Label, lblName) \
    X(nameChooser, picName) \
    X(Label, Label4) \
    X(ComboBox, cboCategory) \
    X(Label, Label2) \
    X(TextField, txtExpenditure) \
    X(Label, lblAmountTitle) \
    X(TextField, txtAmount)
#define OSTREVANE_EXPENDITURE_SETS(X) X(QRadioButton, optFinance)

namespace expenditurewindow {

constexpr int designWidth = 462;
constexpr int designHeight = 286;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames expenditureControls{
    OSTREVANE_EXPENDITURE_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_EXPENDITURE_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace expenditurewindow
