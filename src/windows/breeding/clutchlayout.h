/*
 * Joins the clutch window's layout table to the code that uses it: one list of types and names
 * feeds the name lookup and must agree with the table's rows.
 */
#pragma once
// The clutch window's controls as data, at its design size 610 x 437, and
// their names checked while compiling.

#include "windows/breeding/breedingcontrols.h"
#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// The type must suit the row's kind: a Canvas row is a PictureButton here. A line comment between
// entries would swallow the rest, since the backslashes join the lines first.
#define OSTREVANE_CLUTCH_CONTROLS(X) \
    OSTREVANE_BREEDING_WINDOW_CONTROLS(X) \
    X(Label, Label3) \
    X(PictureButton, Canvas1) \
    X(Label, StaticText15) \
    X(GroupBox, GroupBox2) \
    X(TextField, txtFemales) \
    X(Label, lblFemales) \
    X(TextField, txtMales) \
    X(QPushButton, cmdMakeRecords) \
    X(TextField, txtUndefined) \
    X(Label, lblMales) \
    X(Label, lblUndefined) \
    X(GroupBox, GroupBox1) \
    X(TextField, txtLayed) \
    X(TextField, txtDead) \
    X(Label, lblStillborn1) \
    X(TextField, txtInfertile) \
    X(Label, lblStillborn) \
    X(TextField, TxtHatched) \
    X(Label, Label4) \
    X(TextField, txtEggNum) \
    X(Label, lblEggNum) \
    X(Label, lblMated) \
    X(PictureButton, btnDatePicker) \
    X(PictureButton, btnDatePicker1) \
    X(GroupBox, GroupBox3)

namespace clutchwindow {

// The rightmost controls end at 598, leaving a margin of 12.
constexpr int designWidth = 610;
constexpr int designHeight = 437;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames clutchControls{OSTREVANE_CLUTCH_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace clutchwindow
