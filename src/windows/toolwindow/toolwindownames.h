#pragma once
// The names of the program's tool and list windows (their objectName), checked
// while compiling as control names are: a window's spec and any code that
// names a tool window as a text write it through toolWindows("frmCage"), and a
// name this list lacks does not compile.

#include "windows/layout/controlnames.h"

#include <string_view>

#define OSTREVANE_TOOL_WINDOWS(X) \
    X(frmCage) \
    X(frmContacts) \
    X(frmReminders) \
    X(frmCalendar) \
    X(frmImport) \
    X(frmTableChoices) \
    X(frmExport) \
    X(frmWebPedigree) \
    X(frmFieldChoices) \
    X(frmHTMLviewer) \
    X(frmFtp) \
    X(frmFix) \
    X(frmSettings) \
    X(frmCalculator) \
    X(frmReports) \
    X(frmEmail) \
    X(frmPrint) \
    X(frmReposition) \
    X(frmAddProduct) \
    X(frmDeleteProduct) \
    X(frmLanguage) \
    X(frmSwapPics) \
    X(frmMultiCOI)

namespace toolwindow {

#define OSTREVANE_TOOL_WINDOW_NAME(name) std::string_view(#name),

// The same check as a window's control names: a name the list lacks does not compile.
inline constexpr layout::ControlNames toolWindows{OSTREVANE_TOOL_WINDOWS(OSTREVANE_TOOL_WINDOW_NAME)};

#undef OSTREVANE_TOOL_WINDOW_NAME

} // namespace toolwindow
