#pragma once
// The language editor's controls as data, at its design size 834 x 515
// (below its menu bar), and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// In creation order.
#define OSTREVANE_LANGUAGE_CONTROLS(X) \
    X(Label, Canvas1) \
    X(Label, lblLanguageDirections) \
    X(QPushButton, cmdSave) \
    X(QPushButton, cmdClear) \
    X(QPushButton, cmdAdd) \
    X(QTableView, lstLanguage)

namespace languagewindow {

constexpr int designWidth = 834;
constexpr int designHeight = 515;

// The list's class: a table of program texts and their substitutes, made
// with its rows by the window.
inline constexpr const char* listClass = "QTableView";

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames languageControls{OSTREVANE_LANGUAGE_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace languagewindow
