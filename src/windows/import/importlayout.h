/*
 * Holds the control list as a macro that applies whatever X it is given to each type and name;
 * here it yields importControls, while controls() and lists() give the same names their places and
 * columns.
 */
#pragma once
// The import window's controls, once: typed members, the design size, the
// layout table and the names code may write as text.
#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

// The type is that of the window's member, the name that of its layout row.
#define OSTREVANE_IMPORT_CONTROLS(X) \
    X(GroupBox, grpOpen) \
    X(Label, lblDirections) \
    X(QPushButton, cmdOpen) \
    X(QPushButton, cmdOpenCSV) \
    X(ComboBox, cboDelimiter) \
    X(Label, Label3) \
    X(QProgressBar, ProgressBar1) \
    X(Label, lblMessage) \
    X(QCheckBox, chkfuzzyParent) \
    X(GroupBox, grpImport) \
    X(QCheckBox, chkDuplicatesPrefName) \
    X(QCheckBox, chkOwner) \
    X(QCheckBox, chkBreeder) \
    X(QCheckBox, chkMyRecords) \
    X(QCheckBox, chkImportTree) \
    X(Label, Label4) \
    X(QPushButton, cmdImport) \
    X(QCheckBox, chkKeepSold) \
    X(QCheckBox, chkDuplicatesName) \
    X(Label, Label5) \
    X(Label, lblSuccessful) \
    X(GroupBox, grpList) \
    X(RecordList, lstImport) \
    X(QPushButton, cmdClear) \
    X(QPushButton, cmdSelectAll) \
    X(Label, lblQbxDirections) \
    X(PictureButton, Canvas1)

namespace importwindow {
// The two right-hand groups end at 757, which leaves the 8 that grpList keeps on the left.
constexpr int designWidth = 765;
// The lowest control, lblSuccessful, ends at 563.
constexpr int designHeight = 575;
constexpr int textFileHeight = 155;
const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();
inline constexpr layout::ControlNames importControls{OSTREVANE_IMPORT_CONTROLS(OSTREVANE_CONTROL_NAME)};
} // namespace importwindow
