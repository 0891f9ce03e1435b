#pragma once
// The show result window: one animal's result at one show (the show, its
// date, class, number of entries, judge, place, points and awards), added or
// one stored result edited or deleted. One window serves the program: made
// on first use, released when it closes.
//
// The window's mode is fixed when it opens, from the program's edit flag:
// Save inserts or updates by it alone, never by a button's caption, which a
// language file may give the same word in both modes.

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/layout/controlbinding.h"
#include "windows/shows/showlayout.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

#include <memory>

class MenuAddEdit;
class QCloseEvent;

namespace layout {
class Builder;
}
namespace showresults {
struct ShowResult;
}

class frmAddShow : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    ~frmAddShow() override;

    // The open window, or null.
    static frmAddShow* sharedIfOpen();

    // ---- the openers; each centres the window over the main window ----
    // Add on the Shows page: the open window closes first, then a new one
    // adds a result for the current animal.
    static frmAddShow* openForAdd();
    // Edit on the Shows page: a new window (the open one closes first) loaded
    // with the stored result `id`, to update or delete it.
    static frmAddShow* openForEdit(const QString& id);

    Mode mode() const { return mode_; }

    // The main window's Shows option when the window opened: its list is
    // refilled with it when the window closes.
    int retainCboIndex = 0;

    OSTREVANE_SHOW_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    MenuAddEdit* menuAddEdit() const { return menu_; }

    // ---- checking and storing ----
    // Shows every failed check (animal, date, show) in one message; true
    // when it found any.
    bool findValidateBoxErrors() const;
    void cmdSave_Action();
    // Inserts the result; false (after saying why) when it was not stored.
    bool SaveRecord();
    // Rewrites the row of txtID; false when it was not stored (said why when
    // the database refused).
    bool UpdateRecord();
    // Asks, then deletes the row of txtID and closes.
    void cmdDelete_Action();
    // A new judge through the contact window, handed back to picJudge.
    void cmdAddJudge_Action();
    void btnDatePicker_MouseUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmAddShow();
    static QPointer<frmAddShow>& sharedSlot();
    // A new window in the mode, the open one closed first; the program's
    // edit flag follows the mode.
    static frmAddShow* freshWindow(Mode mode);

    void buildControls();
    void applyTextSize();
    void connectHandlers();
    void Event_Open();
    void fillFromRow(const QString& id);
    showresults::ShowResult shownResult() const;
    void showAwardsMenu(const QPoint& position);
    // The edit flag lowered, the main window's Shows list refilled with the
    // option kept and its chosen row forgotten.
    void runClosingSteps();

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
    Mode mode_ = Mode::Add;
    bool closingStepsDone_ = false;
};
