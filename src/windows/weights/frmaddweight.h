#pragma once
// The weight window: one weighing of one animal (date, time, weight,
// pregnant, notes), in the settings' unit or in pounds and ounces. Every
// stored weighing also brings the animal's weight field up to date.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Weight page). It keeps its own mode and row
// id: Save adds or updates by them alone.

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
#include <memory>
#include <optional>

namespace layout {
class Builder;
}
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
    frmAddWeight(editwindows::TabListOwner& lists, QWidget* parent, Clock clock = {});
    ~frmAddWeight() override;

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_WEIGHT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Whether the settings' unit is pounds and ounces.
    bool inPounds() const { return inPounds_; }
    // Shows the pounds-and-ounces row (true) or the single-weight row.
    void showPounds(bool show);

    // ---- Handlers ----
    void btnSave_Action();
    void btnDelete_Action();
    void btnDatePicker_MouseUp();

    // Lists every problem in one message; true when there is none. Empty
    // pounds and ounces boxes of a shown pair become "0".
    bool Validate();
    // Inserts the weighing; true when stored.
    bool saveRecord();
    // Rewrites the row of rowId(); true when stored.
    bool updateRecord();

protected:
    void runCloseStep() override;

private:
    void buildControls();
    void applyTextSize();
    void connectHandlers();
    void Event_Open();
    // The weight as stored, in txtWeight: the single box as typed; in
    // pounds and ounces, the pounds read with a point alone (up to the first
    // other character) plus the ounces in the desktop's notation or with a
    // point, as decimal pounds with a point.
    void settleWeight();
    weighings::Weighing shownWeighing() const;

    Clock clock_;
    bool inPounds_ = false;
    std::unique_ptr<layout::Builder> builder_;
};
