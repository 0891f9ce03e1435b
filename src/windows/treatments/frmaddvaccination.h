#pragma once
// The treatment window: a treatment or vaccination added for many animals at
// once, on one date or repeated every so many days up to a date; or one
// stored treatment edited or deleted.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Treatments page) or from the calendar. It
// keeps its own mode and row id: Save decides by them alone, never by the
// program-wide flag, which other windows change.

#include "data/db/sqlcondition.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/treatments/treatmentlayout.h"

#include <QCheckBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace editwindows {
class EditWindowRegistry;
}
namespace treatments {
struct StoredTreatment;
struct TreatmentForm;
}

class frmAddVaccination : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddVaccination(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    // ---- the openers; each centres the window over the main window ----
    // Add on the Treatments page: the open window closes first, whatever it
    // holds (with none open, one is made only to be closed, so the closing
    // steps run all the same), then a new window adds.
    static frmAddVaccination* openForAdd(editwindows::EditWindowRegistry& windows);
    // The calendar's Add: a new window that adds (the open one closes
    // first, asking where it holds typing), without touching the program's
    // edit flag. Closing it runs
    // `backToCalendar` (after telling of saved animals that are not the
    // breeder's stock) instead of refilling the main window's list.
    static frmAddVaccination* openFromCalendar(editwindows::EditWindowRegistry& windows,
                                               std::function<void()> backToCalendar);

    OSTREVANE_TREATMENT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The area under the menu bar that holds the controls.
    QWidget* contentArea() const { return fmeEdit->parentWidget(); }

    // Edit on the Treatments page: the stored treatment in the fields, in the
    // narrow face, to update or delete it.
    void showForEdit(const treatments::StoredTreatment& treatment);

    // ---- saving, updating, deleting ----
    // The form check: a treatment text and a due date. Shows what is missing
    // (one line each) and gives false, or gives true.
    bool Validate() const;
    // Updates the edited row in edit mode, stores new treatments otherwise.
    void saveClicked() override;
    void saveRecord();
    void updateRecord();
    // Asks, then deletes the edited row and closes.
    void deleteClicked() override;
    void deleteTreatment();
    static QString getChkVacsString(bool done);

    // ---- the animal list, its filters and the choice boxes ----
    // Selects (true) or deselects every animal of the list.
    void ChooseSelect(bool selected);
    void optCStock_Action();
    void cmdSelectAll_Action();
    void cmdClear_Action();
    // The group or cage the user chose (from the list, or typed and Return).
    void cboGroup_Change();
    void cboCage_Change();
    // Before a box's list opens: its entries rebuilt from the records.
    void cboGroup_MouseDown();
    void cboCage_MouseDown();
    void cboVaccination_MouseDown();
    void cboCategory_MouseDown();
    // The date buttons open the date picker on their field when released.
    void btnDatePicker_MouseUp();
    void btnDatePicker1_MouseUp();

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;

private:
    void bindControls();
    void connectListHandlers();
    // Refills the animal list; the caption it writes is fitted to its box.
    void refillList(bool myStockOnly, const std::optional<sql::Condition>& extraCondition = std::nullopt);
    void showAddFace();
    void showEditFace();
    treatments::TreatmentForm shownTreatment() const;
    // After a save: the window closes, naming the animals just stored for
    // the calendar's stock notice.
    void closeAfterSave(const QStringList& animals);
    // The calendar shows the breeder's own stock only: says so once when an
    // animal just stored is another's.
    void noteAnimalsOutsideStock() const;

    QString editedAnimalId_;
    QStringList savedAnimals_;
    bool editFaceShown_ = false;
};
