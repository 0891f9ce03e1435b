#pragma once
// The web pedigree window's controls as data, at its design size 581 x 567,
// and as typed members of the window.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

#define OSTREVANE_WEBPEDIGREE_CONTROLS(X) \
    X(QPushButton, cmdCreate) \
    X(QPushButton, cmdCancel) \
    X(Label, lblDirections) \
    X(QPushButton, cmdWebPath) \
    X(QTextEdit, txtWebPath) \
    X(QProgressBar, webProgress) \
    X(QGroupBox, grpStyle) \
    X(ComboBox, cboGenerations) \
    X(Label, Label1) \
    X(QGroupBox, grpDetails) \
    X(QPushButton, btnChooseSubjectFields) \
    X(QGroupBox, grpFamily) \
    X(QPushButton, btnChooseGenFields) \
    X(QCheckBox, chkGenPictures) \
    X(QGroupBox, grpOrganization) \
    X(QCheckBox, chkShowLogo) \
    X(QCheckBox, chkStudDetails) \
    X(QPushButton, btnEditDetails) \
    X(QGroupBox, grpInclude) \
    X(QCheckBox, chkMainPicture) \
    X(QWidget, Canvas1)
// optLayout: 0 Branch, 1 Box; optDetails: 0 None (the bottom row), 1 Fields,
// 2 All Details; optFamily: 0 Fields, 1 Siblings, 2 None; optInclude: 0 All,
// 1 My Stock, 2 For Sale, 3 Search list contents.
#define OSTREVANE_WEBPEDIGREE_SETS(X) \
    X(QRadioButton, optLayout) \
    X(QRadioButton, optDetails) \
    X(QRadioButton, optFamily) \
    X(QRadioButton, optInclude)

namespace webpedigreewindow {

constexpr int designWidth = 581;
constexpr int designHeight = 567;
// The class the progress bar is made of.
inline constexpr const char* progressClass = "WebProgressBar";

// In creation order.
const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames webPedigreeControls{
    OSTREVANE_WEBPEDIGREE_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_WEBPEDIGREE_SETS(OSTREVANE_CONTROL_NAME)};

} // namespace webpedigreewindow
