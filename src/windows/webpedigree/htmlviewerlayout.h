#pragma once
// The HTML viewer's controls as data, at its design size 817 x 499, and as
// typed members of the window. The page view lies in a scroll area of its
// own (`pageArea`), so that zooming changes only the page's width.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

class ZoomedPage;

#define OSTREVANE_HTMLVIEWER_CONTROLS(X) \
    X(Toolbar1, Toolbar11) \
    X(TextField, txtURL) \
    X(QPushButton, cmdViewFile) \
    X(ZoomedPage, pageArea) \
    X(QTimer, tmrHTML)

namespace htmlviewerwindow {

constexpr int designWidth = 817;
constexpr int designHeight = 499;

// The class name of the page's scroll area in the table.
inline constexpr const char* pageAreaClass = "ZoomedPage";

const std::vector<layout::ControlSpec>& controls();

inline constexpr layout::ControlNames htmlViewerControls{OSTREVANE_HTMLVIEWER_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace htmlviewerwindow
