#pragma once
// The awards window: the awards and notes text of one animal (its tree row's
// notes), written back over the stored text. One window serves the program:
// made on first use, released when it closes.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/layout/controlbinding.h"
#include "windows/shows/awardslayout.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

class MenuAddEdit;
class QCloseEvent;

namespace layout {
class Builder;
}

class frmaddAwards : public QMainWindow {
    Q_OBJECT
public:
    ~frmaddAwards() override;

    // The open window, or null.
    static frmaddAwards* sharedIfOpen();

    // A new window (the open one closes first), centred over the main
    // window; on the current animal and its stored awards when one is chosen,
    // empty otherwise.
    static frmaddAwards* openForCurrentAnimal();

    OSTREVANE_AWARDS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    MenuAddEdit* menuAddEdit() const { return menu_; }

    // Save: on success the window has closed and the main window shows the
    // current animal reloaded; otherwise "Record failed to update" and the
    // window stays as it was.
    void cmdSave_Action();
    // Writes the text into the chosen animal's notes; true when stored and
    // the window closed. No chosen animal is said, and gives false; so does
    // a write that failed or found no animal.
    bool UpdateRecord();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmaddAwards();
    static QPointer<frmaddAwards>& sharedSlot();

    void buildControls();
    void applyTextSize();
    void showNotesMenu(const QPoint& position);

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
    bool closingStepsDone_ = false;
};
