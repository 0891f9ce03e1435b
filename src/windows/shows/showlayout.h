#pragma once
// The show result window's controls as data, at its design size 543 x 546,
// and as typed members of the window, in creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_SHOW_CONTROLS(X) \
    X(TextField, txtID) \
    X(QTextEdit, txtAwards) \
    X(TextField, txtPlace) \
    X(TextField, txtCompetitorNumber) \
    X(ComboBox, cboClass) \
    X(ComboBox, cboShow) \
    X(TextField, txtDate) \
    X(QPushButton, cmdDelete) \
    X(QPushButton, cmdSave) \
    X(Label, lblJudge) \
    X(Label, Label5) \
    X(Label, Label9) \
    X(Label, Label8) \
    X(Label, lblClass) \
    X(Label, Label3) \
    X(Label, Label1) \
    X(Label, Label6) \
    X(Label, Label2) \
    X(PictureButton, Canvas1) \
    X(Label, Label10) \
    X(TextField, txtPoints) \
    X(nameChooser, picName) \
    X(QPushButton, cmdAddJudge) \
    X(PictureButton, btnDatePicker) \
    X(contactChooser, picJudge)

namespace showwindow {

constexpr int designWidth = 543;
constexpr int designHeight = 546;

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames showControls{OSTREVANE_SHOW_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace showwindow
