// The hover help of the window's controls and the commands of the species
// presets, the certificate text, the list files and the backup folder.

#include "windows/settings/frmsettings.h"

// ---- Commands ----

void frmSettings::btnSuggest_Action() {}
void frmSettings::btnClear_Action() {}
void frmSettings::btnBreedList_Action() {}
void frmSettings::btnColors_Action() {}
void frmSettings::btnDeleteBreeds_Action() {}
void frmSettings::btnDeleteColors_Action() {}
void frmSettings::cmdUseDefault_Action() {}
void frmSettings::cmdFindBackup_Action() {}
void frmSettings::cmdBackupDefault_Action() {}
void frmSettings::cmdBackupViewFolder_Action() {}

void frmSettings::AssignAnimal(const QString&) {}

void frmSettings::openBackupPath(const QString&) {}

// The text area's own edit items stand in the menu as it comes.
bool frmSettings::txtCustomDetails_ConstructContextualMenu(QMenu*, int, int)
{
    return true;
}

// ---- Hover help ----

void frmSettings::txtStud_MouseMove() {}
void frmSettings::txtBreeder_MouseMove() {}
void frmSettings::txtStudNum_MouseMove() {}
void frmSettings::txtEmail_MouseMove() {}
void frmSettings::txtPhone_MouseMove() {}
void frmSettings::txtOrganisation_MouseMove() {}
void frmSettings::txtMale_MouseMove() {}
void frmSettings::txtFemale_MouseMove() {}
void frmSettings::txtMother_MouseMove() {}
void frmSettings::txtFather_MouseMove() {}
void frmSettings::cboWeightMeasure_MouseMove() {}
void frmSettings::btnSuggest_MouseMove() {}
void frmSettings::btnClear_MouseMove() {}
void frmSettings::cboCountry_MouseMove() {}
void frmSettings::txtlifeYears_MouseMove() {}
void frmSettings::chkStorePicture_MouseMove() {}
void frmSettings::sldQuality_MouseMove() {}
void frmSettings::chkBackup_MouseMove() {}
void frmSettings::txtProestrus_MouseMove() {}
void frmSettings::txtEstrus_MouseMove() {}
void frmSettings::txtDiestrus_MouseMove() {}
void frmSettings::txtAnestrus_MouseMove() {}
void frmSettings::txtCustomEventName_MouseMove() {}
void frmSettings::txtGestation_MouseMove() {}
void frmSettings::txtCheckPregnant_MouseMove() {}
void frmSettings::txtNestBox_MouseMove() {}
void frmSettings::txtRebreed_MouseMove() {}
void frmSettings::txtWean_MouseMove() {}
void frmSettings::txtCustomEventInterval_MouseMove() {}
void frmSettings::txtRemoveMale_MouseMove() {}
void frmSettings::chkEggLayer_MouseMove() {}
void frmSettings::chkAutoSave_MouseMove() {}
void frmSettings::chkShowMonths_MouseMove() {}
void frmSettings::chkUseFileLists_MouseMove() {}
void frmSettings::btnBreedList_MouseMove() {}
void frmSettings::btnColors_MouseMove() {}
void frmSettings::cmdUseDefault_MouseMove() {}
void frmSettings::txtCustomDetails_MouseMove() {}
void frmSettings::logoChooser1_MouseMove() {}
void frmSettings::chkSwapParents_MouseMove() {}
void frmSettings::chkshowCalendar_MouseMove() {}
void frmSettings::cmdFindBackup_MouseMove() {}
void frmSettings::cmdBackupDefault_MouseMove() {}
void frmSettings::cmdBackupViewFolder_MouseMove() {}
