#pragma once
// Edit on a sub-tab's list: the chosen row opens in the sub-tab's shared
// record window, filled from the stored row. Each reads its row id from the
// section that holds it and does nothing at all while no row is chosen. The
// window filled is in its own edit mode for that row, whatever Add did
// elsewhere meanwhile.

class QString;
class frmAddDiet;
class frmAddVaccination;
class frmTree;

namespace tabrecordfills {

void editMatingRecord(frmTree& window);      // Matings, or clutches for an egg-laying species
void editHeatRecord(frmTree& window);        // Heat
void editTreatmentRecord(frmTree& window);   // Treatments
void editWeightRecord(frmTree& window);      // Weights
void editJournalRecord(frmTree& window);     // Journal
void editShowRecord(frmTree& window);        // Shows
void editWaitingRecord(frmTree& window);     // Waiting
void editExpenditureRecord(frmTree& window); // Expenditure

// The stored row in its window, in that window's edit mode; null when the
// window cannot be reached. A feeding keeps `option`, the Diet option it was
// chosen in.
frmAddVaccination* editTreatment(frmTree& window, const QString& id);
frmAddDiet* editFeeding(frmTree& window, const QString& id, int option);

} // namespace tabrecordfills
