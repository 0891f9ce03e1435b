#pragma once
// The settings window: the breeder's details and the species words of the
// open database, on six pages, with a help panel beside them. One window at
// a time, not modal; closing it releases it. It opens filled from the
// settings record (publicVar.U); Save checks the form, writes the settings
// row, reloads the record and closes the window.

#include "data/settingsform.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/logochooser.h"
#include "windows/layout/controlbinding.h"
#include "windows/settings/settingscontrols.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

class MenuAddEdit;
class QMenu;

class frmSettings : public QMainWindow {
    Q_OBJECT
public:
    ~frmSettings() override;

    // The open window, or a new one, built and filled (not shown: the opener
    // centres and shows it).
    static frmSettings* instance();
    // The open window, or null.
    static frmSettings* existing();

    // After a successful Save, ask whether to add a new animal (set when an
    // opening found the settings incomplete).
    bool promptOnSave = false;

    // ---- the controls, by name ----
    OSTREVANE_SETTINGS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    const layout::ControlRegistry& controls() const;
    MenuAddEdit* menu() const { return menu_; }

    // ---- public methods ----
    void Open_LoadWeightMeasures();
    // True when the form may be stored; otherwise the faults have been shown.
    bool validateSettingsForm();
    void AssignAnimal(const QString& species);
    void setDefaultBackupPath();
    void openBackupPath(const QString& path);
    // What the controls hold, as Save reads them.
    settingsForm::Form form() const;

    // ---- control event handlers ----
    void cmdSave_Action();
    void cboAnimal_Change();
    void chkUseFileLists_Action();
    void btnSuggest_Action();
    void btnClear_Action();
    void btnBreedList_Action();
    void btnColors_Action();
    void btnDeleteBreeds_Action();
    void btnDeleteColors_Action();
    void cmdUseDefault_Action();
    void cmdFindBackup_Action();
    void cmdBackupDefault_Action();
    void cmdBackupViewFolder_Action();
    // Adds to the text area's menu; true when the menu is to be shown.
    bool txtCustomDetails_ConstructContextualMenu(QMenu* menu, int x, int y);

    // Hover help: the pointer moved over the control.
    void txtStud_MouseMove();
    void txtBreeder_MouseMove();
    void txtStudNum_MouseMove();
    void txtEmail_MouseMove();
    void txtPhone_MouseMove();
    void txtOrganisation_MouseMove();
    void txtMale_MouseMove();
    void txtFemale_MouseMove();
    void txtMother_MouseMove();
    void txtFather_MouseMove();
    void cboWeightMeasure_MouseMove();
    void btnSuggest_MouseMove();
    void btnClear_MouseMove();
    void cboCountry_MouseMove();
    void txtlifeYears_MouseMove();
    void chkStorePicture_MouseMove();
    void sldQuality_MouseMove();
    void chkBackup_MouseMove();
    void txtProestrus_MouseMove();
    void txtEstrus_MouseMove();
    void txtDiestrus_MouseMove();
    void txtAnestrus_MouseMove();
    void txtCustomEventName_MouseMove();
    void txtGestation_MouseMove();
    void txtCheckPregnant_MouseMove();
    void txtNestBox_MouseMove();
    void txtRebreed_MouseMove();
    void txtWean_MouseMove();
    void txtCustomEventInterval_MouseMove();
    void txtRemoveMale_MouseMove();
    void chkEggLayer_MouseMove();
    void chkAutoSave_MouseMove();
    void chkShowMonths_MouseMove();
    void chkUseFileLists_MouseMove();
    void btnBreedList_MouseMove();
    void btnColors_MouseMove();
    void cmdUseDefault_MouseMove();
    void txtCustomDetails_MouseMove();
    void logoChooser1_MouseMove();
    void cboAnimal_MouseMove();
    void chkSwapParents_MouseMove();
    void chkshowCalendar_MouseMove();
    void cmdFindBackup_MouseMove();
    void cmdBackupDefault_MouseMove();
    void cmdBackupViewFolder_MouseMove();
    // The fifteen custom field name boxes share one help.
    void txtCustomName_MouseMove();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmSettings(QWidget* parent);
    static QPointer<frmSettings>& slot();

    void buildControls();
    void connectHandlers();
    void connectHoverHelp();
    void Event_Open();
    void Event_Close();
    void Open_fillUserDetails();
    void loadSetting(const settingsForm::Setting& setting, const User& user);
    void displayDirectionMessages();
    void helpCustomFields();
    // Writes a help into the panel: the title first, then the text.
    void showHelp(const QString& title, const QString& text);

    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menu_ = nullptr;
};
