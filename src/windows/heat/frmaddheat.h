#pragma once
// The heat cycle window: one heat cycle of a female as the start dates of
// its four stages. A date picked for any stage gives the other three by the
// breeder's stage lengths, and the approximate next heat by the female's own
// interval between heats (else the breeder's).
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Heat Cycle page) or from the calendar. It
// keeps its own mode and row id: Save adds or updates by them alone.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/heat/heatlayout.h"
#include "windows/layout/controlbinding.h"

#include <QPushButton>

#include <optional>

namespace editwindows {
class EditWindowRegistry;
}
namespace heatCycles {
struct Cycle;
}

class frmAddHeat : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddHeat(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    // The calendar's Add > Heat: a new shared window, adding (the open one
    // closes first, asking where it holds typing), which then rebuilds and shows the calendar when it closes instead of
    // refilling the main window's list; the calendar hides meanwhile.
    static frmAddHeat* openFromCalendar(editwindows::EditWindowRegistry& windows);

    OSTREVANE_HEAT_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_HEAT_SETS(OSTREVANE_DECLARE_SET)

    // Edit: the stored cycle of the row the window edits (none for a row
    // that is gone: no female, no dates). The stage dates show as stored,
    // none derived from another, so an unchanged Update keeps them whatever
    // the stage lengths are today; the next heat follows the female's own
    // interval. None of it counts as the user's change.
    void showForEdit(const std::optional<heatCycles::Cycle>& stored);

    // ---- Handlers ----
    // A date written into a stage's field (by the picker) fixes the cycle.
    void txtHeatDate_TextChange(int stage);
    // Opens the date picker on the stage's field.
    void btnDatePicker_MouseUp(int stage);

    // The other three stages and the next heat from the stage's date; the
    // stage's own field takes the display form. Nothing for a field that
    // holds no date.
    void adjustHeatCycle(int stage);
    // The next heat after the anestrus date, for the female chosen.
    void showNextHeat();

    // Lists every problem in one message; true when there is none.
    bool Validate();
    // Adds (or in edit mode rewrites) the cycle and closes; a failure leaves
    // the window as it is, after saying why.
    void saveClicked() override;
    // Asks, deletes the row and closes.
    void deleteClicked() override;
    // Deletes the row; false (after saying so) when that failed.
    bool deleteHeatCycle(const QString& id);

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;

private:
    void bindControls();
    void connectHandlers();
    heatCycles::Cycle shownCycle() const;
    void backToCalendar() const;

    // The female of the last cycle stored from this window, if any.
    std::optional<QString> savedFemale_;
};
