#pragma once
// The treatment window: a treatment or vaccination added for many animals at
// once, on one date or repeated every so many days up to a date; or one
// stored treatment edited or deleted. One window serves the program: made on
// first use, released when it closes.
//
// The window keeps its own mode and edited row, fixed when it is made (from
// the program's edit flag) and by the Edit opener's fill: Save decides by
// them alone, never by the program-wide flag, which other windows change.

#include "data/sqlcondition.h"
#include "windows/layout/controlbinding.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AnimalSelectionList;
class ComboBox;
class GroupBox;
class Label;
class MenuAddEdit;
class PictureButton;
class QCheckBox;
class QCloseEvent;
class QPushButton;
class QTextEdit;
class TextField;

namespace layout { class Builder; }

// The controls by their names, in creation order.
#define OSTREVANE_TREATMENT_CONTROLS(X) \
    X(QCheckBox, optCStock) \
    X(PictureButton, imgHeart) \
    X(Label, lblFilter) \
    X(QPushButton, cmdClear) \
    X(QPushButton, cmdSelectAll) \
    X(GroupBox, fmeEdit) \
    X(TextField, txtVacsDate) \
    X(Label, Label1) \
    X(Label, Label2) \
    X(QCheckBox, chkDone) \
    X(Label, lblInfo) \
    X(QPushButton, cmdSave) \
    X(QPushButton, cmdDelete) \
    X(TextField, txtID) \
    X(ComboBox, cboVaccination) \
    X(PictureButton, btnDatePicker) \
    X(Label, lblCategory) \
    X(ComboBox, cboCategory) \
    X(Label, Label5) \
    X(QTextEdit, txtNotes) \
    X(AnimalSelectionList, SearchList) \
    X(PictureButton, Canvas1) \
    X(ComboBox, cboGroup) \
    X(Label, lblGroup) \
    X(ComboBox, cboCage) \
    X(Label, lblCage) \
    X(GroupBox, fmeSchedule) \
    X(TextField, txtVacsUntil) \
    X(Label, Label4) \
    X(TextField, txtVacsEvery) \
    X(PictureButton, btnDatePicker1) \
    X(Label, Label3)

class frmAddVaccination : public QMainWindow {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    ~frmAddVaccination() override;

    // The open window, or null.
    static frmAddVaccination* sharedIfOpen();

    // ---- the openers; each centres the window over the main window ----
    // Add on the Treatments page: the open window closes first (with none
    // open, the closing steps run all the same), then a new window adds.
    static frmAddVaccination* openForAdd();
    // Edit on the Treatments page: the open window, or a new one, loaded
    // with the stored treatment `id` to update or delete it.
    static frmAddVaccination* openForEdit(const QString& id);
    // The calendar's Add: the open window as it stands, or a new one that
    // adds, without touching the program's edit flag. Closing it hands back
    // to the calendar (calendarHandBack) instead of the main window's list.
    static frmAddVaccination* openFromCalendar();

    Mode mode() const { return mode_; }
    // The stored treatment being edited; empty while adding.
    const QString& rowId() const { return rowId_; }

    // The main window's Treatments option when the window opened: its list
    // is refilled with it when the window closes.
    int retainCboIndex = 0;
    // Opened from the calendar: closing rebuilds the calendar instead.
    bool updateCalendar = false;

    OSTREVANE_TREATMENT_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    MenuAddEdit* menuAddEdit() const { return menu_; }

    // ---- saving, updating, deleting ----
    // The form check: a treatment text and a due date. Shows what is missing
    // (one line each) and gives false, or gives true.
    bool Validate() const;
    // Updates the edited row in edit mode, stores new treatments otherwise.
    void cmdSave_Action();
    void saveRecord();
    void updateRecord();
    // Asks, then deletes the edited row and closes.
    void cmdDelete_Action();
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

Q_SIGNALS:
    // A window the calendar opened has closed: the calendar rebuilds and
    // shows itself again.
    void calendarHandBack();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmAddVaccination();
    static QPointer<frmAddVaccination>& sharedSlot();
    // The open window, or a new one in the mode the program's edit flag says.
    static frmAddVaccination* shared();
    // What closing does: the edit flag lowered, then the calendar rebuilt
    // (after the stock notice) or the main window's list refilled with the
    // option kept and its chosen row forgotten.
    static void runClosingSteps(int option, bool toCalendar, const QStringList& savedAnimals);

    void buildControls();
    void applyTextSize();
    void connectHandlers();
    void connectListHandlers();
    // Refills the animal list; the caption it writes is fitted to its box.
    void refillList(bool myStockOnly, const std::optional<sql::Condition>& extraCondition = std::nullopt);
    void Event_Open();
    void showAddFace();
    void showEditFace();
    void fillFromRow(const QString& id);
    // After a save: the window closes, naming the animals just stored for
    // the calendar's stock notice.
    void closeAfterSave(const QStringList& animals);

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
    Mode mode_ = Mode::Add;
    QString rowId_;
    QString editedAnimalId_;
    QStringList savedAnimals_;
    bool editFaceShown_ = false;
    bool closingStepsDone_ = false;
};
