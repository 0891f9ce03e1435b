/*
 * Keeps a single list of control types and names and expands it wherever the window's controls are
 * needed in another form. The list is a macro that takes a second macro and applies it to each
 * pair of type and name, so one expansion can declare members while another collects the names.
 * The constant at the end is such an expansion: it holds the names, and code such as the help
 * table passes a name through it instead of writing a bare string. A control added, renamed or
 * removed here therefore changes every expansion at once.
 */
#pragma once
// The settings window's 131 controls as typed members, in creation order;
// each member bears the name of its control. The same list gives the names
// code may write as text, checked while compiling
// (settingswindow::settingsControls).

#include "windows/layout/controlnames.h"

// The place of an entry is its creation order and must agree with the order field in the layout
// tables: cboAnimal stands 122nd here and has order 122 there. Nothing separates the entries, so
// the macro passed as X has to bring its own comma or semicolon. Each type must be known where the
// list is expanded into declarations; it need not resemble the Kind of the table, as cvsAnimalType
// is a PictureButton here and a Canvas there. Every line but the last needs its backslash, and a
// line comment between entries would break the list.
#define OSTREVANE_SETTINGS_CONTROLS(X) \
    X(Label, lblHelp) \
    X(Label, lblHelpTitle) \
    X(Label, StaticText19) \
    X(TabPanel, TabUser) \
    X(TextField, txtStud) \
    X(TextField, txtBreeder) \
    X(Label, StaticText2) \
    X(TextField, txtStudNum) \
    X(Label, StaticText3) \
    X(TextField, txtEmail) \
    X(Label, StaticText4) \
    X(TextField, txtPhone) \
    X(Label, StaticText5) \
    X(TextField, txtOrganisation) \
    X(Label, StaticText6) \
    X(Label, StaticText1) \
    X(TextField, txtMale) \
    X(Label, StaticText9) \
    X(TextField, txtFemale) \
    X(TextField, txtMother) \
    X(Label, StaticText10) \
    X(TextField, txtFather) \
    X(Label, StaticText21) \
    X(Label, StaticText23) \
    X(ComboBox, cboWeightMeasure) \
    X(Label, StaticText7) \
    X(QPushButton, btnSuggest) \
    X(QPushButton, btnClear) \
    X(Label, StaticText43) \
    X(ComboBox, cboCountry) \
    X(Label, StaticText20) \
    X(TextField, txtlifeYears) \
    X(Label, Label5) \
    X(QCheckBox, chkStorePicture) \
    X(Label, lblPicQuality) \
    X(Slider, sldQuality) \
    X(Label, Label2) \
    X(Label, Label3) \
    X(QCheckBox, chkBackup) \
    X(Label, lblBackupPath) \
    X(Label, StaticText33) \
    X(TextField, txtCustomName1) \
    X(TextField, txtCustomName2) \
    X(TextField, txtCustomName3) \
    X(TextField, txtCustomName4) \
    X(TextField, txtCustomName5) \
    X(TextField, txtCustomName6) \
    X(TextField, txtCustomName7) \
    X(TextField, txtCustomName8) \
    X(TextField, txtCustomName9) \
    X(TextField, txtCustomName10) \
    X(TextField, txtCustomName11) \
    X(TextField, txtCustomName12) \
    X(Label, StaticText11) \
    X(Label, StaticText12) \
    X(Label, StaticText13) \
    X(Label, StaticText14) \
    X(Label, StaticText15) \
    X(Label, StaticText22) \
    X(Label, StaticText38) \
    X(Label, StaticText37) \
    X(Label, StaticText36) \
    X(Label, StaticText35) \
    X(Label, StaticText16) \
    X(Label, StaticText34) \
    X(GroupBox, fmeHeat) \
    X(Label, Label01) \
    X(Label, tx) \
    X(Label, Label05) \
    X(Label, lblAnestrus) \
    X(TextField, txtProestrus) \
    X(TextField, txtEstrus) \
    X(TextField, txtDiestrus) \
    X(TextField, txtAnestrus) \
    X(Label, Label02) \
    X(Label, Label04) \
    X(Label, Label06) \
    X(Label, Label08) \
    X(GroupBox, fmeBirth) \
    X(Label, StaticText26) \
    X(Label, StaticText241) \
    X(Label, StaticText24) \
    X(Label, StaticText29) \
    X(Label, StaticText31) \
    X(TextField, txtCustomEventName) \
    X(Label, StaticText311) \
    X(TextField, txtGestation) \
    X(TextField, txtCheckPregnant) \
    X(TextField, txtNestBox) \
    X(TextField, txtRebreed) \
    X(TextField, txtWean) \
    X(TextField, txtCustomEventInterval) \
    X(TextField, txtRemoveMale) \
    X(Label, Label13) \
    X(Label, StaticText271) \
    X(Label, StaticText27) \
    X(Label, StaticText28) \
    X(Label, StaticText30) \
    X(Label, StaticText301) \
    X(QCheckBox, chkEggLayer) \
    X(Label, Label09) \
    X(Label, Label4) \
    X(TextField, txtCustomName13) \
    X(Label, Label10) \
    X(TextField, txtCustomName14) \
    X(Label, Label11) \
    X(TextField, txtCustomName15) \
    X(Label, Label12) \
    X(QCheckBox, chkAutoSave) \
    X(QCheckBox, chkShowMonths) \
    X(QCheckBox, chkUseFileLists) \
    X(QPushButton, btnBreedList) \
    X(QPushButton, btnColors) \
    X(Label, Label1) \
    X(QPushButton, btnDeleteBreeds) \
    X(QPushButton, btnDeleteColors) \
    X(QPushButton, cmdUseDefault) \
    X(QTextEdit, txtCustomDetails) \
    X(logoChooser, logoChooser1) \
    X(Label, Label001) \
    X(TextField, txtBackupPath) \
    X(ComboBox, cboAnimal) \
    X(QCheckBox, chkSwapParents) \
    X(QCheckBox, chkshowCalendar) \
    X(ComboBox, cboDeleteBackups) \
    X(Label, Label14) \
    X(QPushButton, cmdFindBackup) \
    X(QPushButton, cmdBackupDefault) \
    X(QPushButton, cmdBackupViewFolder) \
    X(QPushButton, cmdSave) \
    X(PictureButton, cvsAnimalType)

namespace settingswindow {

// Being constexpr, the set of names can be used in constant expressions: the help code initialises
// a constexpr pointer with settingsControls("txtCustomName1"). Being inline, it is one object
// shared by all the sources that include this header. A renamed entry has to be followed by every
// place that passes the old name as text.
inline constexpr ::layout::ControlNames settingsControls{OSTREVANE_SETTINGS_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace settingswindow
