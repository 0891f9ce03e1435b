#pragma once
// What every Edit fill of a sub-tab's record window shares: the window
// reached for editing the row and, for a window whose form is not built yet,
// the stored row read by its id.

#include "data/storedrow.h"
#include "windows/editwindows/editwindow.h"

#include <QString>

#include <optional>

namespace mainwindow {
class RecordBarHost;
}

namespace recordfill {

// One row of one of the program's own record tables on the open database,
// read by its id with one query. A missing row (or a failed query, or no
// database open) reads every column as the empty text.
class StoredRow {
public:
    StoredRow(const char* table, const QString& id);

    // The column as stored, and with the stored text form undone.
    QString raw(const char* column) const;
    QString text(const char* column) const;

private:
    std::optional<records::StoredRow> row_;
};

// The shared record window of that name, reached (opened when it is not) and
// put into its own edit mode for the row; null when it cannot be reached.
editwindows::EditWindow* reachForEdit(mainwindow::RecordBarHost& host, const char* name, const QString& rowId);
// The same for a window of its own, reached by its registry name.
template <typename Window>
Window* reachForEdit(mainwindow::RecordBarHost& host, const QString& rowId)
{
    return qobject_cast<Window*>(reachForEdit(host, Window::windowName, rowId));
}

} // namespace recordfill
