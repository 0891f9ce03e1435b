#pragma once
// The health notes window: the free health notes of one animal (the `health`
// text of its tree row), the animal chosen in its name chooser.
//
// One shared window, reached through the main window's registry of record
// windows: every opening replaces the open one. Closing lowers the program's
// edit flag and has the main window reload the section it shows; that reload
// closes the other windows, this one among them, so the close runs its steps
// once and is never entered again.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/treatments/healthnoteslayout.h"

#include <QPushButton>
#include <QTextEdit>

namespace editwindows {
class EditWindowRegistry;
}
namespace healthNotes {
struct NotesForm;
}

class frmAddHealth : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), shown. Closing deletes it.
    frmAddHealth(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    // Add and Edit on the Health Notes page: the open window closes (with
    // none open, one is made only to be closed, so the closing steps run all
    // the same), then a new one opens centred over the main window, on the
    // current animal's stored notes when there is a current animal, else
    // empty.
    static frmAddHealth* editHealth(editwindows::EditWindowRegistry& windows);

    OSTREVANE_HEALTH_NOTES_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The area under the menu bar that holds the controls.
    QWidget* contentArea() const { return txtHealth->parentWidget(); }

    // The animal's stored notes in the window, to edit them.
    void showForEdit(const healthNotes::NotesForm& notes);

    // Stores the notes for the chosen animal, closes the window and makes
    // that animal the current one; false when nothing was stored (an empty
    // chooser, or a refused write, has been reported).
    bool UpdateRecord();
    // Save: the notes' problems alone, or UpdateRecord, and "Record failed
    // to update" when its write fails.
    void saveClicked() override;

protected:
    void prepareOpen() override;
    // The common close step, then the main window's section reloaded.
    void runCloseStep() override;

private:
    healthNotes::NotesForm shownNotes() const;
};
