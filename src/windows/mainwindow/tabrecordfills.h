#pragma once
// The Edit branches that fill a sub-tab's record window from its chosen row.
// Each reads the row id of its sub-tab itself and returns at once, showing
// nothing, when no row is chosen.

class frmTree;

namespace tabrecordfills {

void editMatingRecord(frmTree& window);      // tab "Mating"
void editHeatRecord(frmTree& window);        // "Heat"
void editTreatmentRecord(frmTree& window);   // "Treatments"
void editWeightRecord(frmTree& window);      // "Weights"
void editJournalRecord(frmTree& window);     // "journal"
void editShowRecord(frmTree& window);        // "Shows"
void editWaitingRecord(frmTree& window);     // "Waiting"
void editExpenditureRecord(frmTree& window); // "Expenditure"

} // namespace tabrecordfills
