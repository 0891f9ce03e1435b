/*
 * Declares the mating window's control list, design size and layout table, and turns the list into
 * names that constant tables can look up.
 */
#pragma once
// The mating window's controls as data, at its design size 471 x 544, and
// their names checked while compiling.

#include "windows/breeding/breedingcontrols.h"
#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// Adds this window's own controls to the shared breeding ones. Each entry pairs a type with a
// name, and the name must be spelt as in the layout row.
#define OSTREVANE_MATING_CONTROLS(X) \
    OSTREVANE_BREEDING_WINDOW_CONTROLS(X) \
    X(GroupBox, fmeLitterDetails) \
    X(TextField, txtSowNum) \
    X(Label, lblFemales) \
    X(TextField, txtBoarNum) \
    X(TextField, txtStillBorn) \
    X(Label, lblStillborn) \
    X(QPushButton, cmdMakeLitter) \
    X(TextField, txtUndefined) \
    X(Label, lblMales) \
    X(Label, lblUndefined) \
    X(Label, Label2) \
    X(GroupBox, GroupBox1) \
    X(TextField, txtMated) \
    X(Label, lblMated) \
    X(Label, lblEstimates) \
    X(PictureButton, btnDatePicker) \
    X(PictureButton, Canvas1) \
    X(GroupBox, GroupBox3) \
    X(Label, Label4) \
    X(TextField, TxtBorn) \
    X(QCheckBox, chkMatingUnsuccessful) \
    X(PictureButton, btnDatePicker1) \
    X(Label, lblColour) \
    X(GroupBox, fmeBreedParents) \
    X(Label, Label3)

namespace matingwindow {

// The births box ends at 281 + 180 = 461, which leaves a margin of 10.
constexpr int designWidth = 471;
constexpr int designHeight = 544;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

// Being constexpr, it can be called inside the spec's constexpr tables.
inline constexpr layout::ControlNames matingControls{OSTREVANE_MATING_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace matingwindow
