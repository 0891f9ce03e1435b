// The Add and Edit rows of the sub-tabs.
#include "windows/mainwindow/tabrecordtables.h"

#include "windows/breeding/clutchlayout.h"
#include "windows/breeding/matinglayout.h"
#include "windows/finance/expenditurelayout.h"
#include "windows/finance/producelayout.h"
#include "windows/heat/heatlayout.h"
#include "windows/journal/journallayout.h"
#include "windows/mainwindow/tabrecordfills.h"
#include "windows/shows/showlayout.h"
#include "windows/trade/layout/purchaselayout.h"
#include "windows/trade/layout/salelayout.h"
#include "windows/weights/weightlayout.h"

namespace tabrecord {

namespace {

using A = AddAction;

// The mating and clutch windows share their parents' choosers' names.
constexpr const char* fatherChooser = matingwindow::matingControls("picFather");
constexpr const char* motherChooser = matingwindow::matingControls("picMother");
static_assert(clutchwindow::clutchControls.holds(fatherChooser) && clutchwindow::clutchControls.holds(motherChooser));

const AddRow addTable[] = {
    {.key = nullptr, .action = A::AnimalRecord},
    {.key = "journal", .action = A::OpenWindow, .window = "frmJournal", .title = "Add Journal",
     .preset = Preset::Name, .chooser = journalwindow::journalControls("picName")},
    {.key = "Tree", .action = A::AnimalRecord},
    {.key = "Descendants", .action = A::AnimalRecord},
    {.key = "Shows", .action = A::OpenWindow, .window = "frmAddShow", .title = "Add Show", .preset = Preset::Name,
     .chooser = showwindow::showControls("picName")},
    {.key = "Documents", .action = A::AddDocument},
    {.key = "Treatments", .action = A::Treatment},
    {.key = "Diet", .action = A::Diet},
    {.key = "Weights", .action = A::OpenWindow, .window = "frmAddWeight", .title = "Add Weight",
     .preset = Preset::Name, .chooser = weightwindow::weightControls("picName")},
    {.key = "Health Notes", .action = A::EditHealth},
    {.key = "Heat", .action = A::OpenWindow, .window = "frmAddHeat", .reach = Reach::Reused,
     .title = "Add Heat Cycle", .preset = Preset::NameIdFirst, .further = Further::HeatSettingsFirst,
     .centred = false, .chooser = heatwindow::heatControls("picName")},
    {.key = "Mating", .action = A::OpenWindow, .window = "frmAddBreed", .title = "Add Mating",
     .preset = Preset::BySex, .eggLayerWindow = "frmAddClutch", .eggLayerTitle = "Add Clutch",
     .chooser = fatherChooser, .motherChooser = motherChooser},
    {.key = "Pairs", .action = A::OpenWindow, .window = "frmAddBreed", .title = "Add Mating",
     .preset = Preset::BySex, .eggLayerWindow = "frmAddClutch", .eggLayerTitle = "Add Clutch",
     .chooser = fatherChooser, .motherChooser = motherChooser},
    {.key = "Purchases", .action = A::OpenWindow, .window = "frmAddPurchase", .title = "Add Purchase",
     .preset = Preset::Name, .centred = false, .chooser = purchasewindow::purchaseControls("picName")},
    {.key = "For Sale", .action = A::OpenWindow, .window = "frmAddSold", .reach = Reach::Reused,
     .title = "Add For Sale", .preset = Preset::Name, .further = Further::ForSaleOnly,
     .chooser = salewindow::saleControls("picName")},
    {.key = "Sold", .action = A::OpenWindow, .window = "frmAddSold", .reach = Reach::Reused, .title = "Add Sale",
     .preset = Preset::Name, .chooser = salewindow::saleControls("picName")},
    {.key = "Produce", .action = A::OpenWindow, .window = "frmAddProduce", .title = "Add Produce",
     .preset = Preset::Name, .chooser = producewindow::produceControls("picName")},
    {.key = "Expenditure", .action = A::OpenWindow, .window = "frmAddExpenditure", .title = "Add Finance Record",
     .preset = Preset::Name, .chooser = expenditurewindow::expenditureControls("picName")},
    {.key = "Waiting", .action = A::OpenWindow, .window = "frmAddWaiting", .title = "Add to waiting list"},
};

// The fills of the larger windows read their row ids themselves; the
// dispatch reads them first only to leave an unchosen row alone.
template <void (*fill)(Host&)>
void filled(Host& host, const QString&)
{
    fill(host);
}

using editwindows::TabList;
using mainwindow::rowIdOf;

const EditRow editTable[] = {
    {nullptr, nullptr, branches::animalRecord},
    {"journal", rowIdOf<TabList::Journal>, filled<tabrecordfills::editJournalRecord>},
    {"Shows", rowIdOf<TabList::Shows>, filled<tabrecordfills::editShowRecord>},
    {"Treatments", rowIdOf<TabList::Treatments>, filled<tabrecordfills::editTreatmentRecord>},
    {"Diet", rowIdOf<TabList::Diet>, branches::diet},
    {"Weights", rowIdOf<TabList::Weights>, filled<tabrecordfills::editWeightRecord>},
    {"Health Notes", nullptr, branches::healthNotes},
    {"Heat", rowIdOf<TabList::Heat>, filled<tabrecordfills::editHeatRecord>},
    {"Mating", rowIdOf<TabList::Matings>, filled<tabrecordfills::editMatingRecord>},
    {"Pairs", rowIdOf<TabList::Pairs>, branches::pairs},
    {"Purchases", rowIdOf<TabList::Purchases>, branches::purchase},
    {"Sold", rowIdOf<TabList::Sold>, branches::sold},
    {"For Sale", rowIdOf<TabList::ForSale>, branches::forSale},
    {"Produce", rowIdOf<TabList::Produce>, branches::produce},
    {"Expenditure", rowIdOf<TabList::Expenditure>, filled<tabrecordfills::editExpenditureRecord>},
    {"Waiting", rowIdOf<TabList::Waiting>, filled<tabrecordfills::editWaitingRecord>},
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
