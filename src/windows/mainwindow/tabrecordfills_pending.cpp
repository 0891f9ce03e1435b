// Placeholders until the fills of these windows are in.
#include "windows/mainwindow/tabrecordfills.h"

namespace tabrecordfills {

void editMatingRecord(frmTree&) {}
void editHeatRecord(frmTree&) {}
void editTreatmentRecord(frmTree&) {}
void editWeightRecord(frmTree&) {}
void editJournalRecord(frmTree&) {}
void editShowRecord(frmTree&) {}
void editWaitingRecord(frmTree&) {}
void editExpenditureRecord(frmTree&) {}

} // namespace tabrecordfills
