#pragma once
// Edit on a sub-tab's list: the chosen row opens in the sub-tab's shared
// record window, filled from the stored row. Each reads its row id from the
// section that holds it and does nothing at all while no row is chosen. The
// window filled is in its own edit mode for that row, whatever Add did
// elsewhere meanwhile.

class QString;
class frmAddDiet;
class frmAddProduce;
class frmAddPurchase;
class frmAddSold;
class frmAddVaccination;
namespace mainwindow {
class RecordBarHost;
}

namespace tabrecordfills {

void editMatingRecord(mainwindow::RecordBarHost& host);      // Matings, or clutches for an egg-laying species
void editHeatRecord(mainwindow::RecordBarHost& host);        // Heat
void editTreatmentRecord(mainwindow::RecordBarHost& host);   // Treatments
void editWeightRecord(mainwindow::RecordBarHost& host);      // Weights
void editJournalRecord(mainwindow::RecordBarHost& host);     // Journal
void editShowRecord(mainwindow::RecordBarHost& host);        // Shows
void editWaitingRecord(mainwindow::RecordBarHost& host);     // Waiting
void editExpenditureRecord(mainwindow::RecordBarHost& host); // Expenditure

// The stored row in its window, in that window's edit mode; null when the
// window cannot be reached. A feeding keeps `option`, the Diet option it was
// chosen in.
frmAddVaccination* editTreatment(mainwindow::RecordBarHost& host, const QString& id);
frmAddDiet* editFeeding(mainwindow::RecordBarHost& host, const QString& id, int option);
// A purchase, a sale (For Sale and Sold alike) and a produce entry.
frmAddPurchase* editPurchase(mainwindow::RecordBarHost& host, const QString& id);
frmAddSold* editSale(mainwindow::RecordBarHost& host, const QString& id);
frmAddProduce* editProduce(mainwindow::RecordBarHost& host, const QString& id);

} // namespace tabrecordfills
