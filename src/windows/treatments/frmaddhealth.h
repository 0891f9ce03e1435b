#pragma once
// The health notes window: the free health notes of one animal (the `health`
// text of its tree row), the animal chosen in its name chooser. One window
// serves the program: every opening replaces the open one, and it is
// released when it closes.
//
// Closing lowers the program's edit flag and has the main window reload the
// section it shows; that reload closes the other windows, this one among
// them, so the close runs its steps once and is never entered again.

#include "windows/layout/controlbinding.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class Label;
class MenuAddEdit;
class PictureButton;
class QCloseEvent;
class QMenu;
class QPushButton;
class QTextEdit;
class nameChooser;

namespace layout { class Builder; }

// The controls by their names, in creation order.
#define OSTREVANE_HEALTH_NOTES_CONTROLS(X) \
    X(QPushButton, cmdSave) \
    X(Label, lblAddHealthDirections) \
    X(Label, Label11) \
    X(PictureButton, Canvas1) \
    X(nameChooser, picName) \
    X(QTextEdit, txtHealth)

class frmAddHealth : public QMainWindow {
    Q_OBJECT
public:
    ~frmAddHealth() override;

    // The open window, or null.
    static frmAddHealth* sharedIfOpen();

    // Add and Edit on the Health Notes page: the open window closes (with
    // none open, the closing steps run all the same), then a new one opens
    // centred over the main window, on the current animal's stored notes
    // when there is a current animal, else empty.
    static frmAddHealth* editHealth();

    OSTREVANE_HEALTH_NOTES_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    MenuAddEdit* menuAddEdit() const { return menu_; }

    // Stores the notes for the chosen animal, closes the window and makes
    // that animal the current one; false when nothing was stored (an empty
    // chooser has been reported).
    bool UpdateRecord();
    // Save: UpdateRecord, and "Record failed to update" when it fails.
    void cmdSave_Action();

    // The notes' context menu: the window's own Cut, Copy, Paste and Select All.
    bool txtHealth_ConstructContextualMenu(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmAddHealth();
    static QPointer<frmAddHealth>& sharedSlot();
    // The edit flag lowered, the main window's section reloaded.
    static void runClosingSteps();

    void buildControls();
    void Event_Open();
    void showContextMenu(const QPoint& at);
    // Fills the window with the animal's stored notes, to edit them.
    void editAnimal(const QString& id);

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
    bool closing_ = false;
};
