#pragma once
// The diet window: feedings on a weekday, or every day, at a time of day,
// added for many animals at once; or one stored feeding edited or deleted.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Diet page). It keeps its own mode and row id:
// Save adds or updates by them alone, never by the program-wide flag, which
// other windows change. The face of a mode (the animal list beside the
// feeding, or the feeding alone) is set once, when the window opens.

#include "data/health/diet.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/treatments/dietlayout.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>

namespace editwindows {
class EditWindowRegistry;
}

class frmAddDiet : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddDiet(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    // Add on the Diet page: the open window closes first, whatever it holds
    // (with none open, one is made only to be closed, so the closing steps
    // run all the same), then a new one, titled and centred over the main
    // window, adds.
    static frmAddDiet* openForAdd(editwindows::EditWindowRegistry& windows);

    OSTREVANE_DIET_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The area under the menu bar that holds the controls.
    QWidget* contentArea() const { return fmeEdit->parentWidget(); }

    // ---- the feeding-time lists ----
    // Each rebuilds its list, keeping the entry that matches the shown text.
    void fillDays();
    void fillHours();
    void fillMinutes();
    // The position in the day list of the day shown: the chosen entry, or
    // the entry a typed text names (letter case ignored); -1 for none.
    int chosenDay() const;

    // Edit on the Diet page: the stored feeding in the fields, to update or
    // delete it; `option` is the main window's Diet option it was chosen in.
    void showForEdit(const diet::StoredFeeding& feeding, int option);

    // ---- saving, updating, deleting ----
    // The form check: a day of the list (a weekday while editing), a feed,
    // an hour and minutes. Shows what is missing (one line each) and gives
    // false, or gives true.
    bool Validate() const;
    // Updates the edited row in edit mode, stores new feedings otherwise.
    void saveClicked() override;
    void saveRecord();
    void updateRecord();
    // Asks, then deletes the edited row and closes.
    void deleteClicked() override;
    void deleteDiet();

    // ---- the animal list ----
    void ChooseSelect(bool selected);
    void optCStock_Action();
    void cmdSelectAll_Action();
    void cmdClear_Action();

protected:
    void prepareOpen() override;

private:
    void bindControls();
    void connectHandlers();
    void refillList(bool myStockOnly);
    void showAddFace();
    void showEditFace();
    diet::FeedingForm shownFeeding() const;
    // Stores the feeding for the animals, or tells why nothing was stored.
    bool storeFor(const QStringList& animalIds);
};
