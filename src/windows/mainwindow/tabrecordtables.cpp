// The Add and Edit rows of the sub-tabs.
#include "windows/mainwindow/tabrecordtables.h"

#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/tabrecordfills.h"

namespace tabrecord {

namespace {

using A = AddAction;

const AddRow addTable[] = {
    {nullptr, A::AnimalRecord},
    {"journal", A::OpenWindow, "frmJournal", Reach::Fresh, "Add Journal", Preset::Name},
    {"Tree", A::AnimalRecord},
    {"Descendants", A::AnimalRecord},
    {"Shows", A::OpenWindow, "frmAddShow", Reach::Fresh, "Add Show", Preset::Name},
    {"Documents", A::AddDocument},
    {"Treatments", A::Treatment},
    {"Diet", A::Diet},
    {"Weights", A::OpenWindow, "frmAddWeight", Reach::Fresh, "Add Weight", Preset::Name},
    {"Health Notes", A::EditHealth},
    {"Heat", A::OpenWindow, "frmAddHeat", Reach::Reused, "Add Heat Cycle", Preset::NameIdFirst,
     Further::HeatSettingsFirst, false},
    {"Mating", A::OpenWindow, "frmAddBreed", Reach::Fresh, "Add Mating", Preset::BySex, Further::None, true,
     "frmAddClutch", "Add Clutch"},
    {"Pairs", A::OpenWindow, "frmAddBreed", Reach::Fresh, "Add Mating", Preset::BySex, Further::None, true,
     "frmAddClutch", "Add Clutch"},
    {"Purchases", A::OpenWindow, "frmAddPurchase", Reach::Fresh, "Add Purchase", Preset::Name, Further::None, false},
    {"For Sale", A::OpenWindow, "frmAddSold", Reach::Reused, "Add For Sale", Preset::Name, Further::ForSaleOnly},
    {"Sold", A::OpenWindow, "frmAddSold", Reach::Reused, "Add Sale", Preset::Name},
    {"Produce", A::OpenWindow, "frmAddProduce", Reach::Fresh, "Add Produce", Preset::Name},
    {"Expenditure", A::OpenWindow, "frmAddExpenditure", Reach::Fresh, "Add Finance Record", Preset::Name},
    {"Waiting", A::OpenWindow, "frmAddWaiting", Reach::Fresh, "Add to waiting list"},
};

// The fills of the larger windows read their row ids themselves; the
// dispatch reads them first only to leave an unchosen row alone.
template <void (*fill)(frmTree&)>
void filled(frmTree& window, const QString&)
{
    fill(window);
}

QString journalId(const frmTree& w) { return w.animalSection().currentJournalId; }
QString showId(const frmTree& w) { return w.animalSection().currentShowId; }
QString treatmentId(const frmTree& w) { return w.healthSection().currentVaccinationId; }
QString dietId(const frmTree& w) { return w.healthSection().currentDietId; }
QString weightId(const frmTree& w) { return w.healthSection().currentWeightId; }
QString heatId(const frmTree& w) { return w.breedingSection().currentHeatId; }
QString matingId(const frmTree& w) { return w.breedingSection().currentMatingId; }
QString pairsId(const frmTree& w) { return w.breedingSection().currentPairsId; }
QString purchaseId(const frmTree& w) { return w.financeSection().currentPurchaseId; }
QString soldId(const frmTree& w) { return w.financeSection().currentSoldId; }
QString produceId(const frmTree& w) { return w.financeSection().currentProduceId; }
QString expenditureId(const frmTree& w) { return w.financeSection().currentExpenditureId; }
QString waitId(const frmTree& w) { return w.financeSection().currentWaitId; }

const EditRow editTable[] = {
    {nullptr, nullptr, branches::animalRecord},
    {"journal", journalId, filled<tabrecordfills::editJournalRecord>},
    {"Shows", showId, filled<tabrecordfills::editShowRecord>},
    {"Treatments", treatmentId, filled<tabrecordfills::editTreatmentRecord>},
    {"Diet", dietId, branches::diet},
    {"Weights", weightId, filled<tabrecordfills::editWeightRecord>},
    {"Health Notes", nullptr, branches::healthNotes},
    {"Heat", heatId, filled<tabrecordfills::editHeatRecord>},
    {"Mating", matingId, filled<tabrecordfills::editMatingRecord>},
    {"Pairs", pairsId, branches::pairs},
    {"Purchases", purchaseId, branches::purchase},
    {"Sold", soldId, branches::sold},
    {"For Sale", soldId, branches::forSale},
    {"Produce", produceId, branches::produce},
    {"Expenditure", expenditureId, filled<tabrecordfills::editExpenditureRecord>},
    {"Waiting", waitId, filled<tabrecordfills::editWaitingRecord>},
};

// The first row in table order whose key is the tab key.
template <typename Row>
const Row* rowFor(std::span<const Row> rows, const QString& tabKey, const QString& animalType)
{
    for (const Row& row : rows) {
        const QString key = row.key ? QString::fromLatin1(row.key) : animalType;
        if (!key.isEmpty() && tabKey.compare(key, Qt::CaseInsensitive) == 0) return &row;
    }
    return nullptr;
}

} // namespace

std::span<const AddRow> addRows()
{
    return addTable;
}

const AddRow* addRowFor(const QString& tabKey, const QString& animalType)
{
    return rowFor(addRows(), tabKey, animalType);
}

std::span<const EditRow> editRows()
{
    return editTable;
}

const EditRow* editRowFor(const QString& tabKey, const QString& animalType)
{
    return rowFor(editRows(), tabKey, animalType);
}

} // namespace tabrecord
