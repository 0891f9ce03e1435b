#pragma once
// The weight window's controls as data, at its design size 476 x 373, and as
// typed members of the window. Two weight rows lie one above the other: one
// box in the settings' unit, or pounds and ounces; the window shows one.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_WEIGHT_CONTROLS(X) \
    X(Label, lblInfo) \
    X(TextField, txtWeightDate) \
    X(Label, StaticText1) \
    X(Label, StaticText2) \
    X(TextField, txtWeightTime) \
    X(Label, lblWeight) \
    X(TextField, txtWeight) \
    X(Label, lblWeightFormat) \
    X(QPushButton, btnDelete) \
    X(QPushButton, btnSave) \
    X(TextField, txtWeightID) \
    X(TextField, txtOunces) \
    X(TextField, txtPounds) \
    X(Label, lblPounds) \
    X(Label, lblOunces) \
    X(Label, lblWeightLbs) \
    X(Label, Label11) \
    X(PictureButton, Canvas1) \
    X(nameChooser, picName) \
    X(QCheckBox, chkPregnant) \
    X(PictureButton, btnDatePicker) \
    X(Label, lblNotes) \
    X(QPlainTextEdit, txtNotes)

namespace weightwindow {

constexpr int designWidth = 476;
constexpr int designHeight = 373;

// The class of the notes area: plain text, wrapped, Tab moves on.
constexpr const char* notesClass = "NotesArea";

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames weightControls{OSTREVANE_WEIGHT_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace weightwindow
