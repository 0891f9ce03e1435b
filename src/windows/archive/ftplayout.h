#pragma once
// The online archive window as data, at its fixed size 578 x 520, and its
// typed members.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_FTP_CONTROLS(X) \
    X(QPushButton, cmdDelete) \
    X(QPushButton, cmdRestore) \
    X(RecordList, lstRestore) \
    X(Label, lblDirections) \
    X(Label, lblHelp) \
    X(PictureButton, Canvas1) \
    X(QPushButton, cmdSelectAll) \
    X(QTextEdit, txtMessage) \
    X(QPushButton, btnLocal)

namespace ftpwindow {

constexpr int designWidth = 578;
constexpr int designHeight = 520;

const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames ftpControls{OSTREVANE_FTP_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace ftpwindow
