/*
 * Names the controls of three windows once, as macro lists of type and member, so that one list
 * can be expanded for several uses. Here OSTREVANE_CONTROL_NAME turns the lists into constexpr
 * name tables; the product dialogs expand two of them again to declare and bind their members. The
 * rows behind controls(), addControls() and deleteControls() are separate data, so a change to a
 * list has to be kept in step with them.
 */
#pragma once
// The produce window's controls as data, at its design size 470 x 337, and
// the two product dialogs' (338 x 122 and 338 x 89), as typed members.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_PRODUCE_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, lblInfo) \
    X(QPushButton, btnSave) \
    X(QPushButton, btnDelete) \
    X(Label, StaticText14) \
    X(nameChooser, picName) \
    X(Label, StaticText1) \
    X(TextField, txtDate) \
    X(TextField, txtID) \
    X(Label, StaticText12) \
    X(ComboBox, cboProduce) \
    X(QPushButton, cmdNewProduct) \
    X(QPushButton, btnDeleteProduct) \
    X(Label, StaticText13) \
    X(TextField, txtAmount) \
    X(Label, lblProductMeasure) \
    X(Label, StaticText11) \
    X(QPlainTextEdit, txtNotes)

#define OSTREVANE_ADDPRODUCT_CONTROLS(X) \
    X(QPushButton, cmdSave) \
    X(TextField, txtProductName) \
    X(Label, Label1) \
    X(TextField, txtProductMeasure) \
    X(Label, Label2)

// Label1 and cboProduce also stand in the lists above without a clash, because the lists are
// expanded in separate scopes.
#define OSTREVANE_DELETEPRODUCT_CONTROLS(X) \
    X(Label, Label1) \
    X(ComboBox, cboProduce) \
    X(QPushButton, cmdDelete)

namespace producewindow {

constexpr int designWidth = 470;
constexpr int designHeight = 337;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames produceControls{OSTREVANE_PRODUCE_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace producewindow

namespace productdialogs {

constexpr int width = 338;
constexpr int addHeight = 122;
constexpr int deleteHeight = 89;

const std::vector<layout::ControlSpec>& addControls();
const std::vector<layout::ControlSpec>& deleteControls();

inline constexpr layout::ControlNames addProductControls{OSTREVANE_ADDPRODUCT_CONTROLS(OSTREVANE_CONTROL_NAME)};
inline constexpr layout::ControlNames deleteProductControls{
    OSTREVANE_DELETEPRODUCT_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace productdialogs
