#pragma once
// The export window's controls, once: typed members, the design size and the
// layout table.
#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_EXPORT_CONTROLS(X) \
    X(Label, Label1) \
    X(QPushButton, cmdExport) \
    X(QPushButton, cmdExportDatabase) \
    X(QPushButton, cmdExportSplit) \
    X(QPushButton, cmdPrint) \
    X(Label, lblInfo) \
    X(Label, Label2) \
    X(Label, Label3) \
    X(ComboBox, cboDelimiter) \
    X(Label, Label4) \
    X(ComboBox, cboCSVWrap) \
    X(RecordList, lstExport) \
    X(QProgressBar, ProgressBar1)

#define OSTREVANE_EXPORT_SETS(X) X(QRadioButton, optExport)

namespace exportwindow {
constexpr int designWidth = 1000;
constexpr int designHeight = 600;
const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames exportControls{
    OSTREVANE_EXPORT_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_EXPORT_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace exportwindow
