#pragma once
// The finance record window: one income or expense on a date, with a
// category and details, for one animal or as a general record of the herd.
// An updated record of category "Sales" or "Initial Purchase" carries its
// date and amount over to the animal's sale or purchase record.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Expenditure page). It keeps its own mode and
// row id; Save and Delete act on them alone.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/finance/expenditurelayout.h"
#include "windows/layout/controlbinding.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace financeRecords {
struct StoredRecord;
struct TypedRecord;
}

class frmAddExpenditure : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddExpenditure(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_EXPENDITURE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_EXPENDITURE_SETS(OSTREVANE_DECLARE_SET)

    // ---- Handlers ----
    // The stored categories in ascending order, then "General Expenses"; the
    // text shown stays.
    void fillCategories();
    // A general record names no animal: the chooser and its caption hide
    // while the box is ticked, keeping what they hold.
    void chkGeneralExpense_Action(bool ticked);

    // Takes the first "$" out of the amount, then shows every problem in one
    // message; true when there was one.
    bool findValidateBoxErrors();
    // Adds (then offers another) or, in edit mode, rewrites the record and
    // closes; a failure says why and keeps the window open.
    void saveClicked() override;
    // Asks, deletes the record and closes.
    void deleteClicked() override;

    // Edit: the stored record in the form, as the program's writes; a row
    // gone meanwhile shows as general income with nothing else.
    void showForEdit(const std::optional<financeRecords::StoredRecord>& stored);

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;

private:
    void bindControls();
    void connectHandlers();
    financeRecords::TypedRecord shownRecord() const;
    bool SaveRecord();
    bool UpdateRecord();
    void offerAnother();
};
