#pragma once
// The reports window's controls as data, at its design size 422 x 462, and as
// typed members of the window.

#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_REPORTS_CONTROLS(X) \
    X(PictureButton, Canvas1) \
    X(Label, Label2) \
    X(Label, Label1) \
    X(ComboBox, cboTemplate) \
    X(QPushButton, btnHtmlSettings) \
    X(QPushButton, btnSelectAll) \
    X(QPushButton, cmdCreate)
// chkReportOption: one box per report section, indexed by its code (0 to 8);
// optReport: 0 HTML, 1 PDF.
#define OSTREVANE_REPORTS_SETS(X) \
    X(QCheckBox, chkReportOption) \
    X(QRadioButton, optReport)

namespace reportswindow {

constexpr int designWidth = 422;
constexpr int designHeight = 462;
// The section codes the window sends: 0 to 8.
constexpr int sectionCount = 9;

// In creation order.
const std::vector<layout::ControlSpec>& controls();

} // namespace reportswindow
