#pragma once
// The names of the program's tool and list windows (their objectName), checked
// while compiling as control names are: a window's spec and any code that
// names a tool window as a text write it through toolWindows("frmCage"), and a
// name this list lacks does not compile.

#include <cstddef>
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

template <std::size_t N>
struct WindowNames {
    std::string_view names[N];

    // The name itself, when it is one of the tool windows.
    consteval const char* operator()(const char* name) const
    {
        if (!holds(name)) throw "no tool window has that name";
        return name;
    }

    constexpr bool holds(std::string_view name) const
    {
        for (const std::string_view known : names)
            if (known == name) return true;
        return false;
    }

    static constexpr std::size_t size() { return N; }
};

template <typename... Names>
WindowNames(Names...) -> WindowNames<sizeof...(Names)>;

#define OSTREVANE_TOOL_WINDOW_NAME(name) std::string_view(#name),

inline constexpr WindowNames toolWindows{OSTREVANE_TOOL_WINDOWS(OSTREVANE_TOOL_WINDOW_NAME)};

#undef OSTREVANE_TOOL_WINDOW_NAME

} // namespace toolwindow
