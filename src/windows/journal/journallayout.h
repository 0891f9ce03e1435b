#pragma once
// The journal window's controls as data, at its design size 535 x 304, and as
// typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_JOURNAL_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, lblInfo) \
    X(QPushButton, btnSave) \
    X(QPushButton, btnDelete) \
    X(Label, lblName) \
    X(nameChooser, picName) \
    X(Label, StaticText1) \
    X(TextField, txtJournalDate) \
    X(PictureButton, btnDatePicker) \
    X(Label, Label1) \
    X(TextField, txtJournalTime) \
    X(Label, StaticText11) \
    X(QPlainTextEdit, txtNote) \
    X(TextField, txtJournalID)

namespace journalwindow {

constexpr int designWidth = 535;
constexpr int designHeight = 304;
constexpr const char* notesClass = "JournalNote";

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames journalControls{OSTREVANE_JOURNAL_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace journalwindow
