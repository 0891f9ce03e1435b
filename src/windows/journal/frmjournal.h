#pragma once
// The journal window: one dated and timed note about an animal, or a general
// note that belongs to no animal. Add stores new entries (and offers another
// for the same animal, date and time); Edit rewrites or deletes one. Closing
// refills the main window's journal list with the option kept at opening.
//
// One shared window, reached through the main window's registry of record
// windows. It keeps its own mode and row id: Save adds or updates by them.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/journal/journallayout.h"
#include "windows/layout/controlbinding.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace journalEntries {
struct Entry;
struct StoredEntry;
}

class frmJournal : public editwindows::EditWindow {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. `clock` gives the moment Add presets (none: the system's).
    frmJournal(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent, Clock clock = {});

    static const char* const windowName;

    OSTREVANE_JOURNAL_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Every problem in one box, one a line; true when there is none.
    bool Validate();
    // Stores the shown entry as a new row; false after saying why.
    bool saveRecord();
    // Rewrites the row the window edits; false after saying why.
    bool updateRecord();
    void saveClicked() override;
    void deleteClicked() override;
    void btnDatePicker_MouseUp();

    // Edit: the stored entry in the form, as the program's writes; a row
    // gone meanwhile shows as a general entry with nothing else.
    void showForEdit(const std::optional<journalEntries::StoredEntry>& stored);

protected:
    void prepareOpen() override;
    QString titleByMode() const override;

private:
    journalEntries::Entry shownEntry() const;
    void offerAnother();

    Clock clock_;
};
