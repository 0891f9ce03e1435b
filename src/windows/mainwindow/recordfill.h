#pragma once
// What every Edit fill of a sub-tab's record window shares: the window
// reached for editing the row.

#include "windows/editwindows/editwindow.h"

#include <QString>

namespace mainwindow {
class RecordBarHost;
}

namespace recordfill {

// The shared record window of that name, reached (opened when it is not) and
// put into its own edit mode for the row, titled so; null when it cannot be
// reached or the open window is kept for the user's unsaved input (asked
// first): then nothing else may be done.
editwindows::EditWindow* reachForEdit(mainwindow::RecordBarHost& host, const char* name, const QString& rowId);
// The same for a window of its own, reached by its registry name.
template <typename Window>
Window* reachForEdit(mainwindow::RecordBarHost& host, const QString& rowId)
{
    return qobject_cast<Window*>(reachForEdit(host, Window::windowName, rowId));
}

} // namespace recordfill
