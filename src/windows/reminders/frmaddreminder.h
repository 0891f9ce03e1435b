#pragma once
// The reminder window: one dated reminder with its done flag. The reminders
// list opens it empty (Add) or on a row (a double-click); the calendar opens
// it empty from its Add menu. Whoever opened it is refreshed after a save, a
// delete and on closing: the reminders list, or the calendar, rebuilt and
// shown again. Two typed commands run support actions instead of saving.
//
// One shared window, reached through the main window's registry of record
// windows. Its opener sets its mode and row id; Save reads only them.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/reminders/reminderlayout.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>

#include <functional>
#include <optional>

namespace editwindows {
class EditWindowRegistry;
}
namespace reminders {
struct Reminder;
}

class frmAddReminder : public editwindows::EditWindow {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    frmAddReminder(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent, Clock clock = {});

    static const char* const windowName;

    // All three ask first where the open window holds typing: null when the
    // user keeps it, the window as typed.
    // The reminders list's Add: a new shared window, empty, adding.
    static frmAddReminder* openForAdd(editwindows::EditWindowRegistry& windows);
    // The list's double-click: the shared window on the stored reminder
    // (empty fields for a row that is gone), editing row `id`.
    static frmAddReminder* openForEdit(editwindows::EditWindowRegistry& windows, const QString& id,
                                       const std::optional<reminders::Reminder>& stored);
    // The calendar's Add > Reminder: a new shared window, adding; it touches
    // the calendar only (rebuilt and shown as it closes), never the list.
    // The calendar hides meanwhile.
    static frmAddReminder* openFromCalendar(editwindows::EditWindowRegistry& windows);
    static frmAddReminder* openFromCalendar();

    OSTREVANE_REMINDER_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // True when opened from the calendar.
    bool updateCalendar = false;

    // Where the typed commands go; tests put recorders in.
    struct Outputs {
        std::function<void()> decryptDatabase;
        // The query box of the database repair (one statement, confirmed, run
        // as one transaction); until it comes, a message says it is missing.
        std::function<void()> enterSQL;
    };
    Outputs outputs;

    // True when it found problems and showed them in one box.
    bool findValidateBoxErrors();
    bool SaveRecord();
    bool UpdateRecord();
    void saveClicked() override;
    void deleteClicked() override;
    void btnDatePicker_MouseUp();

protected:
    void prepareOpen() override;
    void runCloseStep() override;

private:
    bool runTypedCommand();
    void refreshList() const;
    void refillOpenList() const;
    void clearFields();
    void showStored(const std::optional<reminders::Reminder>& stored);

    Clock clock_;
};
