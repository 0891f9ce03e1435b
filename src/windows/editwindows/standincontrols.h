#pragma once
// The controls of the stand-in windows as data: their labelled rows, top to
// bottom, and the names of each table checked while compiling. A prepare
// step, a fill or a spec that names a control writes it through its table's
// names, standins::waitingControls("txtPrice"): a name the table lacks does
// not compile.

#include "windows/editwindows/windowspec.h"
#include "windows/layout/controlnames.h"

#include <cstddef>

namespace editwindows::standins {

// The names of a table's rows, in its order.
template <std::size_t N>
consteval layout::ControlNames<N> namesOf(const ControlRow (&rows)[N])
{
    layout::ControlNames<N> names{};
    for (std::size_t row = 0; row < N; ++row) names.names[row] = rows[row].name;
    return names;
}

using K = ControlKind;

// ---- frmJournal ----

inline constexpr ControlRow journalRows[] = {
    {"lblInfo", K::Label},
    {"picName", K::NameChooser, "Name"},
    {"txtJournalDate", K::TextField, "Date"},
    {"txtJournalTime", K::TextField, "Time"},
    {"txtNote", K::TextArea, "Note"},
    {"txtJournalID", K::TextField, "", "", 1, false},
    {"btnSave", K::Button, "Save"},
    {"btnDelete", K::Button, "Delete"},
};
inline constexpr auto journalControls = namesOf(journalRows);


} // namespace editwindows::standins
