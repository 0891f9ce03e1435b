#pragma once
// The diet window: feedings on a weekday, or every day, at a time of day,
// added for many animals at once; or one stored feeding edited or deleted.
// One window serves the program: made on first use, released when it closes.
//
// The window keeps its own mode and edited row, fixed when it is made (from
// the program's edit flag) and by fillDietForm: Save decides by them alone,
// never by the program-wide flag, which other windows change. The layout of
// a mode is set once, when the window is made.

#include "windows/layout/controlbinding.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class AnimalSelectionList;
class ComboBox;
class GroupBox;
class Label;
class MenuAddEdit;
class PictureButton;
class QCheckBox;
class QCloseEvent;
class QMenu;
class QPushButton;
class QTextEdit;
class TextField;

namespace layout { class Builder; }

// The controls by their names, in creation order.
#define OSTREVANE_DIET_CONTROLS(X) \
    X(GroupBox, fmeEdit) \
    X(QPushButton, cmdDelete) \
    X(QPushButton, cmdSave) \
    X(Label, lblInfo) \
    X(Label, Label4) \
    X(TextField, txtId) \
    X(ComboBox, cboMinutes) \
    X(Label, Label3) \
    X(ComboBox, cboHour) \
    X(Label, Label2) \
    X(ComboBox, cboDay) \
    X(Label, Label1) \
    X(QTextEdit, txtDiet) \
    X(QPushButton, cmdClear) \
    X(QPushButton, cmdSelectAll) \
    X(AnimalSelectionList, SearchList) \
    X(Label, lblFilter) \
    X(PictureButton, imgHeart) \
    X(QCheckBox, optCStock) \
    X(PictureButton, Canvas1)

class frmAddDiet : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    ~frmAddDiet() override;

    // The open window, or null.
    static frmAddDiet* sharedIfOpen();

    // ---- the openers ----
    // Add on the Diet page: the open window closes first (with none open,
    // the closing steps run all the same), then a new window, centred over
    // the main window, adds.
    static frmAddDiet* openForAdd();
    // Edit on the Diet page: the open window as it stands, or a new one that
    // edits, loaded with the stored feeding `id`; `option` is the main
    // window's Diet option.
    static frmAddDiet* openForEdit(const QString& id, int option);

    Mode mode() const { return mode_; }
    // The stored feeding being edited; empty while adding.
    const QString& rowId() const { return rowId_; }

    // The main window's Diet option the feeding was loaded with.
    int retainCboIndex = 0;

    OSTREVANE_DIET_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    MenuAddEdit* menuAddEdit() const { return menu_; }

    // ---- the feeding-time lists ----
    // Each rebuilds its list, keeping the entry that matches the shown text.
    void fillDays();
    void fillHours();
    void fillMinutes();
    // The position in the day list of the day shown: the chosen entry, or
    // the entry a typed text names (letter case ignored); -1 for none.
    int chosenDay() const;

    // Loads the stored feeding `id` to update or delete it.
    void fillDietForm(const QString& id, int option);

    // ---- saving, updating, deleting ----
    // The form check: a day of the list (a weekday while editing), a feed,
    // an hour and minutes. Shows what is missing (one line each) and gives
    // false, or gives true.
    bool Validate() const;
    // Updates the edited row in edit mode, stores new feedings otherwise.
    void cmdSave_Action();
    void saveRecord();
    void updateRecord();
    // Asks, then deletes the edited row and closes.
    void cmdDelete_Action();
    void deleteDiet();

    // ---- the animal list ----
    void ChooseSelect(bool selected);
    void optCStock_Action();
    void cmdSelectAll_Action();
    void cmdClear_Action();

    // The feed's context menu: the window's own Cut, Copy, Paste and Select All.
    bool txtDiet_ConstructContextualMenu(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmAddDiet();
    static QPointer<frmAddDiet>& sharedSlot();
    // The open window, or a new one in the mode the program's edit flag says.
    static frmAddDiet* shared();
    // What closing does: the edit flag lowered, the main window's Diet list
    // refilled with the option it shows now and its chosen row forgotten.
    static void runClosingSteps();

    void buildControls();
    void applyTextSize();
    void connectHandlers();
    void refillList(bool myStockOnly);
    void Event_Open();
    void showAddFace();
    void showEditFace();
    void showContextMenu(const QPoint& at);
    // Stores the feeding for the animals, or tells why nothing was stored.
    bool storeFor(const QStringList& animalIds);

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
    Mode mode_ = Mode::Add;
    QString rowId_;
    bool closingStepsDone_ = false;
};
