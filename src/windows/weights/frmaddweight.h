#pragma once
// The weight window: one weighing of one animal (date, time, weight,
// pregnant, notes), in the settings' unit or in pounds and ounces. Every
// stored weighing also brings the animal's weight field up to date.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Weight page). It keeps its own mode and row
// id: Save adds or updates by them alone; a new weighing may be followed by
// another of the same animal.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/weights/weightlayout.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace weighings {
struct Weighing;
}

class frmAddWeight : public editwindows::EditWindow {
    Q_OBJECT
public:
    // The moment a new weighing is preset to.
    using Clock = std::function<QDateTime()>;

    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddWeight(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent, Clock clock = {});

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_WEIGHT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Whether the settings' unit was pounds and ounces as the window opened.
    bool inPounds() const { return inPounds_; }
    // Shows the pounds-and-ounces row (true) or the single-weight row.
    void showPounds(bool show);

    // Edit: the stored weighing of the row the window edits, every field
    // written (none for a row that is gone: all empty), pounds and ounces too
    // while the settings' unit is pounds and ounces. None of it counts as the
    // user's change; what the user typed before goes.
    void showForEdit(const std::optional<weighings::Weighing>& stored);

    // ---- Handlers ----
    void btnDatePicker_MouseUp();

    // Lists every problem in one message; true when there is none. Empty
    // pounds and ounces boxes of a shown pair become "0".
    bool Validate();
    // Adds (then offers another) or, in edit mode, rewrites the weighing and
    // closes; a failure leaves the window as it is, after saying why.
    void saveClicked() override;
    // Asks, deletes the row and closes.
    void deleteClicked() override;

protected:
    void prepareOpen() override;
    QString titleByMode() const override;
    void fitOwnTexts() override;
    // The Weight page's chart is drawn anew after the list.
    void runCloseStep() override;

private:
    void connectHandlers();
    // What the window finds wrong in the pounds and ounces as typed.
    QStringList poundsAndOuncesProblems();
    // The weight as stored, in txtWeight: the single box as typed; in
    // pounds and ounces, the pounds read with a point alone (up to the first
    // other character) plus the ounces in the desktop's notation or with a
    // point, as decimal pounds with a point.
    void settleWeight();
    weighings::Weighing shownWeighing() const;
    bool store();
    // After a new weighing: another of the same animal, or the window closes.
    void offerAnother();

    Clock clock_;
    bool inPounds_ = false;
    // The edited row was stored without a time: Update keeps it so.
    bool timeStoredEmpty_ = false;
};
