#pragma once
// What every Edit fill of a sub-tab's record window shares: the window
// reached for editing the row and, for a window whose form is not built yet,
// the stored row read by its id and written into its controls by the names
// its table checks (windowspec.h, standincontrols.h).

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

// Writes into the window's controls by name, as the program: none of it
// counts as the user's change, and the window forgets changes the user made
// before the fill, which it replaces. Names are the checked names of the
// window's table (standins::purchaseControls("txtPrice")); a name the window
// lacks is skipped.
class WindowFill {
public:
    explicit WindowFill(editwindows::EditWindow& window);
    ~WindowFill();
    WindowFill(const WindowFill&) = delete;
    WindowFill& operator=(const WindowFill&) = delete;

    editwindows::EditWindow& window() const { return edit_; }

    void field(const char* name, const QString& text) const;
    void member(const char* setName, int index, const QString& text) const; // of a set of fields
    void area(const char* name, const QString& text) const;
    void comboText(const char* name, const QString& text) const;
    void check(const char* name, bool ticked) const;
    void label(const char* name, const QString& text) const;
    void radio(const char* name, int index) const;
    // An animal chooser: the name first, then the id, whose change makes the
    // chooser show that animal's title name. Without an id the chooser ends
    // with the name given, also when an earlier id was emptied.
    void chooser(const char* name, const QString& shownName, const QString& id) const;
    // An animal chooser: the id first (the chooser shows its title name), then the name given.
    void chooserIdFirst(const char* name, const QString& id, const QString& shownName) const;
    // A contact chooser's name field or id field alone.
    void contactName(const char* name, const QString& text) const;
    void contactId(const char* name, const QString& id) const;

private:
    editwindows::EditWindow& edit_;
    editwindows::EditWindow::ProgramWrite writing_;
};

} // namespace recordfill
