#pragma once
// The bulk mating window's controls as data, at its design size 494 x 658
// below its menu bar, and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_BULKMATING_CONTROLS(X) \
    X(QPushButton, cmdSave) \
    X(Label, Label2) \
    X(PictureButton, Canvas1) \
    X(GroupBox, fmeBreedParents) \
    X(nameChooser, picFather) \
    X(Label, lblMaleTitle) \
    X(ComboBox, cboBreed) \
    X(Label, Label3) \
    X(TextField, txtMated) \
    X(Label, lblMated) \
    X(PictureButton, btnDatePicker) \
    X(TextField, txtId) \
    X(TextField, txtName) \
    X(ComboBox, cboGroup) \
    X(Label, lblColour1) \
    X(RecordList, lstFemales) \
    X(QTextEdit, txtNotes) \
    X(Label, lblColour) \
    X(QPushButton, cmdRemove) \
    X(QPushButton, cmdAdd)

namespace bulkmatingwindow {

constexpr int designWidth = 494;
constexpr int designHeight = 658;

// In creation order.
const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames bulkMatingControls{OSTREVANE_BULKMATING_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace bulkmatingwindow
