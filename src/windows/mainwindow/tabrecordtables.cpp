// The Add and Edit rows of the sub-tabs.
#include "windows/mainwindow/tabrecordtables.h"

#include "windows/editwindows/recordwindownames.h"
#include "windows/mainwindow/tabrecordfills.h"

namespace tabrecord {

namespace {

using A = AddAction;
using editwindows::recordWindows;

const AddRow addTable[] = {
    {.key = nullptr, .action = A::AnimalRecord},
    {.key = "journal", .action = A::OpenWindow, .window = recordWindows("frmJournal"), .title = "Add Journal",
     .preset = Preset::Name},
    {.key = "Tree", .action = A::AnimalRecord},
    {.key = "Descendants", .action = A::AnimalRecord},
    {.key = "Shows", .action = A::OpenWindow, .window = recordWindows("frmAddShow"), .title = "Add Show",
     .preset = Preset::Name},
    {.key = "Documents", .action = A::AddDocument},
    {.key = "Treatments", .action = A::Treatment},
    {.key = "Diet", .action = A::Diet},
    {.key = "Weights", .action = A::OpenWindow, .window = recordWindows("frmAddWeight"), .title = "Add Weight",
     .preset = Preset::Name},
    {.key = "Health Notes", .action = A::EditHealth},
    {.key = "Heat", .action = A::OpenWindow, .window = recordWindows("frmAddHeat"), .reach = Reach::Renewed,
     .title = "Add Heat Cycle", .preset = Preset::NameIdFirst, .further = Further::HeatSettingsFirst,
     .centred = false},
    {.key = "Mating", .action = A::OpenWindow, .window = recordWindows("frmAddBreed"), .title = "Add Mating",
     .preset = Preset::BySex, .eggLayerWindow = recordWindows("frmAddClutch"), .eggLayerTitle = "Add Clutch"},
    {.key = "Pairs", .action = A::OpenWindow, .window = recordWindows("frmAddBreed"), .title = "Add Mating",
     .preset = Preset::BySex, .eggLayerWindow = recordWindows("frmAddClutch"), .eggLayerTitle = "Add Clutch"},
    {.key = "Purchases", .action = A::OpenWindow, .window = recordWindows("frmAddPurchase"), .title = "Add Purchase",
     .preset = Preset::Name, .centred = false, .storedFirst = StoredFirst::Purchase},
    {.key = "For Sale", .action = A::OpenWindow, .window = recordWindows("frmAddSold"), .reach = Reach::Renewed,
     .title = "Add For Sale", .preset = Preset::Name, .further = Further::ForSaleOnly,
     .storedFirst = StoredFirst::Sale},
    {.key = "Sold", .action = A::OpenWindow, .window = recordWindows("frmAddSold"), .reach = Reach::Renewed,
     .title = "Add Sale", .preset = Preset::Name, .storedFirst = StoredFirst::Sale},
    {.key = "Produce", .action = A::OpenWindow, .window = recordWindows("frmAddProduce"), .title = "Add Produce",
     .preset = Preset::Name},
    {.key = "Expenditure", .action = A::OpenWindow, .window = recordWindows("frmAddExpenditure"),
     .title = "Add Finance Record", .preset = Preset::Name},
    {.key = "Waiting", .action = A::OpenWindow, .window = recordWindows("frmAddWaiting"),
     .title = "Add to waiting list"},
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
