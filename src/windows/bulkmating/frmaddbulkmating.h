#pragma once
// The bulk mating window: one male mated on one date with many females. The
// user gives the breed, the male and the date once, gathers the females from
// the search list, the animal picker or a group, and Save stores one mating
// per female, all of them or none.
//
// One shared window, reached through the main window's registry of record
// windows (the Matings page's Add Bulk Matings, the search list's context
// menu). It only adds; closing it refills the Matings list.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/namechooser.h"
#include "windows/bulkmating/bulkmatinglayout.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"

#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include <functional>

class QMenu;
namespace editwindows {
class EditWindowRegistry;
}
namespace bulkmating {
class FemalesModel;
}
namespace bulkMatings {
struct Mating;
}

class frmAddBulkMating : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window) and shown; `showTitles` tells
    // whether the main window's "Titles" box is ticked. Closing deletes it.
    frmAddBulkMating(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, std::function<bool()> showTitles, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;
    // The shared window, opened when it is not; nullptr when the registry
    // holds another window under the name.
    static frmAddBulkMating* reach(editwindows::EditWindowRegistry& windows);

    OSTREVANE_BULKMATING_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    bulkmating::FemalesModel& females() const { return *females_; }
    // The due date of the last row saved, "yyyy-mm-dd".
    QString DateDue;

    // ---- The females ----
    // Appends the females among these animals (the search list's selection)
    // and shows the window. A female listed already is not listed twice.
    void fillBulkMatingList(const QStringList& ids);
    // The animal picker for females; those picked are appended once it closes.
    void addToList();
    // The list becomes the females of the group the combo names.
    void cboGroup_Change();
    // Takes the selected rows off; says so when none is selected.
    void removeFromList();

    // ---- Saving ----
    // Shows every problem of the input in one message; true when there was one.
    bool findValidateBoxErrors();
    // One mating per listed female, all or none; closes the window when
    // stored, else says why and keeps the input for another try.
    void saveClicked() override;

    // ---- Other handlers ----
    void cboBreed_MouseDown();
    void cboGroup_MouseDown();
    void btnDatePicker_MouseUp();
    void lstFemales_ConstructContextualMenu(QMenu* menu);
    void lstFemales_ContextualMenuAction(const QAction* action);

protected:
    void prepareOpen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpControls(std::function<bool()> showTitles);
    void connectHandlers();
    // The settings record of the herd handed; none without a herd.
    const User* herdSettings() const;
    // The matings as shown, in stored form.
    bulkMatings::Mating shownMating() const;
    // Lists one animal when she is a female not listed yet.
    void addFemale(const QString& id);
    void addPicked();

    bulkmating::FemalesModel* females_ = nullptr;
    // The picker whose closing brings its females in.
    QPointer<QWidget> picker_;
};
