#pragma once
// The names of a window's controls, checked while compiling.
//
// A window's layout header lists its controls once (the X-macro of typed
// members) and turns that list into a ControlNames value. Code that has to
// name a control as a text (a spec's column source, a check, a handler that
// reaches a control by name) writes it through that value:
//
//     inline constexpr layout::ControlNames heatControls{
//         OSTREVANE_HEAT_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_HEAT_SETS(OSTREVANE_CONTROL_NAME)};
//     ... heatwindow::heatControls("txtID") ...
//
// A misspelt name does not compile: the look-up is consteval, and a name the
// list lacks stops the constant evaluation. That the list and the layout
// table agree is checked once for every window by a test (missingFrom).

#include "windows/layout/controlspec.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace layout {

template <std::size_t N>
struct ControlNames {
    std::string_view names[N];

    // The name itself, when the window has a control of that name.
    consteval const char* operator()(const char* name) const
    {
        if (!holds(name)) throw "the window's layout table has no control of that name";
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
ControlNames(Names...) -> ControlNames<sizeof...(Names)>;

// The listed names the table does not hold: none when both agree.
template <std::size_t N>
std::vector<std::string_view> missingFrom(const ControlNames<N>& names, const std::vector<ControlSpec>& table)
{
    std::vector<std::string_view> missing;
    for (const std::string_view name : names.names) {
        bool found = false;
        for (const ControlSpec& row : table)
            if (row.name && name == row.name) found = true;
        if (!found) missing.push_back(name);
    }
    return missing;
}

} // namespace layout

// For the X-macros of the layout headers: X(Type, name) as the name's text.
#define OSTREVANE_CONTROL_NAME(Type, name) std::string_view(#name),
