#pragma once
// The settings window: the breeder's details and the species words of the
// open database, on six pages, with a help panel beside them. One window at
// a time, not modal; closing it releases it. It works on the herd it is
// handed: it opens filled from the herd's settings record; Save checks the
// form, writes the settings row, reloads that record in place and closes
// the window.

#include "data/settings/settingsform.h"
#include "data/settings/speciespresets.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/logochooser.h"
#include "windows/layout/controlbinding.h"
#include "windows/settings/settingscontrols.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>

class QMenu;

class frmSettings : public toolwindow::ToolWindow<frmSettings> {
    Q_OBJECT
public:
    ~frmSettings() override;

    // The open window, or a new one on `herd` (the opener's, null when no
    // file is open), built and filled (not shown: the opener centres and
    // shows it).
    static frmSettings* instance(std::shared_ptr<Herd> herd);
    // The open window, or null.
    static frmSettings* existing();

    // After a successful Save, ask whether to add a new animal (set when an
    // opening found the settings incomplete).
    bool promptOnSave = false;

    // ---- the controls, by name ----
    OSTREVANE_SETTINGS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    const layout::ControlRegistry& controls() const { return registry(); }

    // ---- public methods ----
    void Open_LoadWeightMeasures();
    // True when the form may be stored; otherwise the faults have been shown.
    bool validateSettingsForm();
    // Auto fill: after the questions, writes the species' preset.
    void AssignAnimal(const QString& species);
    // Writes a preset into its controls, as the loading writes settings.
    void AssignAnimal_fillBoxes(const speciesPresets::SpeciesPreset& preset);
    // The default certificate text from the Details page as typed.
    QString GetPedigreeLabel(bool singleAmpersands) const;
    void setDefaultBackupPath();
    void openBackupPath(const QString& path);
    // What the controls hold, as Save reads them.
    settingsForm::Form form() const;
    // The user changed a setting since the window was filled and has not
    // saved it: asks whether it may go; true on none or Yes.
    bool mayLetGoOfTyping() override;
    void keepTyping() override;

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

    // The help panel shows the control's help (settingsHelp); the window
    // does this on every move of the pointer over the control or its parts.
    void showHoverHelp(const QString& control);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmSettings(std::shared_ptr<Herd> herd, QWidget* parent);

    void bindControls();
    void connectHandlers();
    void connectHoverHelp();
    void Event_Open();
    void Event_Close();
    void Open_fillUserDetails();
    void loadSetting(const settingsForm::Setting& setting, const User& user);
    // Puts a value into a control as the form reads it back: a text into a
    // text field, text area or combo box, "True"/"False" into a check box.
    static void showValue(QObject* control, const QString& value);
    void displayDirectionMessages();
    void helpCustomFields();
    // Writes a help into the panel: the title first, then the text.
    void showHelp(const QString& title, const QString& text);
    // The breeds or colours file of the species in the box: created empty
    // when missing, then handed to the desktop; or deleted after a question.
    void openListFile(const char* suffix, const char* createdLine, const char* enterLine);
    void deleteListFile(const char* suffix, const char* question, const char* title);

    int helpTitleSize_ = 11; // the help title's text size before any fitting
    settingsForm::Form opened_; // what the controls held once filled
    bool typingLetGo_ = false;  // stored, or the user let it go: a close asks nothing
};
