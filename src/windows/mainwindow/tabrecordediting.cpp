// Add, Add Bulk and Edit of the record button bar: the active sub-tab's
// record window, preset with the current animal or filled from the chosen
// row. Saving, deleting and refreshing the list are the window's own work.
#include "windows/mainwindow/recordbar.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/records/financerecords.h"
#include "data/records/traderecords.h"
#include "data/db/guarded.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/records/waitinglist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/namechooser.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/finance/frmaddexpenditure.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/mainwindow/recordfill.h"
#include "windows/mainwindow/tabrecordfills.h"
#include "windows/mainwindow/tabrecordtables.h"
#include "windows/records/frmaddrecord.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddvaccination.h"
#include "windows/trade/frmaddpurchase.h"
#include "windows/trade/frmaddsold.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>

#include <exception>
#include <optional>

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::TabList;
using mainwindow::RecordBarHost;
using tabrecord::AddAction;
using tabrecord::AddRow;
using tabrecord::Further;
using tabrecord::Preset;
using tabrecord::Reach;

namespace {

// The animal a new record is preset with; an empty one while none is chosen.
const Animal& currentAnimal()
{
    static const Animal none;
    return publicVar.A ? *publicVar.A : none;
}

bool isEggLayer(const RecordBarHost& host)
{
    return mainwindow::settingsOf(host.openHerd()).egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The chooser shows the name first, then the id; the id's own reaction
// writes the stored title name over it.
void presetChooser(nameChooser* chooser, const Animal& animal)
{
    if (!chooser) return;
    chooser->txtName->setText(animal.titleName);
    chooser->txtId->setText(animal.id);
}

// The heat window's female: the id first, then the name as the animal
// shows it; an animal not chosen leaves the chooser alone.
void presetIdFirst(nameChooser* chooser, const Animal& animal)
{
    if (!chooser || animal.id.isEmpty()) return;
    chooser->txtId->setText(animal.id);
    chooser->txtName->setText(animal.titleName);
}

// The chooser the record window's spec names (`which`); none for a window
// of another kind.
nameChooser* specChooser(QWidget& window, nameChooser* (EditWindow::*which)() const)
{
    const EditWindow* record = EditWindowRegistry::asEditWindow(&window);
    return record ? (record->*which)() : nullptr;
}

void presetBySex(QWidget& window, const Animal& animal)
{
    if (animal.sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0)
        presetChooser(specChooser(window, &EditWindow::animalChooser), animal);
    else if (animal.sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0)
        presetChooser(specChooser(window, &EditWindow::motherChooser), animal);
}

void preset(QWidget& window, const AddRow& row)
{
    const Animal& animal = currentAnimal();
    switch (row.preset) {
    case Preset::None: break;
    case Preset::Name: presetChooser(specChooser(window, &EditWindow::animalChooser), animal); break;
    case Preset::NameIdFirst: presetIdFirst(specChooser(window, &EditWindow::animalChooser), animal); break;
    case Preset::BySex: presetBySex(window, animal); break;
    }
}

// Reaches the row's window, new and adding; nullptr when it is not to be
// touched (no such window, or an open one the user kept for its unsaved
// input).
QWidget* reach(EditWindowRegistry& windows, const QString& name, Reach how)
{
    if (how == Reach::Renewed) return windows.forNewRecord(name);
    const EditWindowRegistry::Reach reached = windows.fresh(name);
    return reached.created ? reached.window : nullptr;
}

void openAddWindow(RecordBarHost& host, const AddRow& row)
{
    if (row.further == Further::HeatSettingsFirst && !host.heatSettingsUsable()) return;
    const bool clutch = *row.eggLayerWindow && isEggLayer(host);
    const QString name = QString::fromLatin1(clutch ? row.eggLayerWindow : row.window);
    const char* title = clutch ? row.eggLayerTitle : row.title;

    QWidget* reached = reach(host.recordWindows(), name, row.reach);
    if (!reached) return;
    // The window was made for this record, adding; its preset is the
    // program's writing, not the user's.
    EditWindow* record = EditWindowRegistry::asEditWindow(reached);
    std::optional<EditWindow::ProgramWrite> writing;
    if (record) writing.emplace(*record);
    if (*title) reached->setWindowTitle(language::gl(QString::fromLatin1(title)));
    preset(*reached, row);
    if (row.further == Further::ForSaleOnly && record) record->forSaleOnly = true;
    if (row.centred) mysystem::centreMe(reached, false);
}

// The current animal's stored sale or purchase opened for editing; false
// when she has none (or the row asks for none).
bool openStoredRecord(RecordBarHost& host, const AddRow& row)
{
    const QString animalId = currentAnimal().id;
    const std::shared_ptr<Herd> herd = host.openHerd();
    if (row.storedFirst == tabrecord::StoredFirst::None || animalId.isEmpty() || !herd) return false;
    const bool sale = row.storedFirst == tabrecord::StoredFirst::Sale;
    const std::optional<QString> stored = sale ? traderecords::saleOf(herd->connection(), animalId)
                                               : traderecords::purchaseOf(herd->connection(), animalId);
    if (!stored) return false;
    QWidget* window = sale ? static_cast<QWidget*>(tabrecordfills::editSale(host, *stored))
                           : static_cast<QWidget*>(tabrecordfills::editPurchase(host, *stored));
    if (window && row.centred) mysystem::centreMe(window, false);
    return true;
}

void runAddRow(RecordBarHost& host, const AddRow& row)
{
    switch (row.action) {
    case AddAction::AnimalRecord: frmAddRecord::openForNewAnimal(host.openHerd()); break;
    case AddAction::AddDocument: host.addDocument(); break;
    case AddAction::EditHealth: host.editHealthNotes(); break;
    case AddAction::OpenWindow:
        if (!openStoredRecord(host, row)) openAddWindow(host, row);
        break;
    case AddAction::Treatment: frmAddVaccination::openForAdd(host.recordWindows()); break;
    case AddAction::Diet: frmAddDiet::openForAdd(host.recordWindows()); break;
    }
}

// Add fails like any unhandled event: into the error log under the
// application's source for those.
void logUnhandled(const std::exception& error)
{
    Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
}

// Counts the selected rows, stopping at two: enough to tell one from many.
int selectedUpToTwo(const QItemSelectionModel* selection)
{
    if (!selection) return 0;
    int count = 0;
    for (const QItemSelectionRange& range : selection->selection()) {
        count += range.height();
        if (count >= 2) return 2;
    }
    return count;
}

// The ids of the rows selected in the list when asked, top to bottom; none
// once the list is gone.
frmAddRecord::SelectedIds selectedIdsOf(RecordList* list)
{
    return [list = QPointer<RecordList>(list)] {
        QStringList ids;
        if (!list) return ids;
        for (const int row : list->selectedRows()) ids << list->rowTag(row).toString();
        return ids;
    };
}

// The animal record window for the current animal, or for every animal
// selected in the search list at once.
void editAnimalRecords(const RecordBarHost& host)
{
    guarded::run("RecordBar.editRecords", [&host] {
        if (!host.openHerd()) {
            messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
            return;
        }
        if (selectedUpToTwo(host.searchList()->selectionModel()) >= 2) {
            frmAddRecord::openForMultiEdit(host.openHerd(), selectedIdsOf(host.searchList()));
            return;
        }
        // One selected row made its animal the current one.
        if (!publicVar.A || publicVar.A->name.isEmpty()) {
            messages::msgBox(language::gl(QStringLiteral("No record selected in SEARCH list.")));
            return;
        }
        publicVar.editmode = true;
        frmAddRecord::openForEdit(host.openHerd());
    });
}

} // namespace

void RecordBar::connectRecordActions()
{
    connect(btnGenericAdd, &QPushButton::clicked, this, &RecordBar::btnGenericAdd_Action);
    connect(btnGenericAddBulk, &QPushButton::clicked, this, &RecordBar::btnGenericAddBulk_Action);
    connect(btnGenericEdit, &QPushButton::clicked, this, &RecordBar::btnGenericEdit_Action);
    connectDeleteActions();
    for (const TabList tab : {TabList::Journal, TabList::Shows, TabList::Treatments, TabList::Diet, TabList::Weights,
                              TabList::Heat, TabList::Matings, TabList::Pairs, TabList::Purchases, TabList::ForSale,
                              TabList::Sold, TabList::Produce, TabList::Expenditure, TabList::Waiting})
        connect(host_.tabList(tab), &RecordList::doubleClick, this, &RecordBar::editTabRecord);
    connectOutputActions();
    connectExportActions();
}

void RecordBar::btnGenericAdd_Action()
{
    publicVar.editmode = false;
    try {
        if (const AddRow* row = tabrecord::addRowFor(publicVar.activeTab, settings().animalType))
            runAddRow(host_, *row);
    } catch (const std::exception& error) {
        logUnhandled(error);
    }
}

void RecordBar::btnGenericAddBulk_Action()
{
    publicVar.editmode = false;
    try {
        if (publicVar.activeTab.compare(QLatin1String("Mating"), Qt::CaseInsensitive) != 0) return;
        // The lists keep filling: the bulk window's close step refills the
        // Matings list itself.
        if (QWidget* bulk = host_.recordWindows().reused(QStringLiteral("frmAddBulkMating")))
            mysystem::centreMe(bulk, false);
    } catch (const std::exception& error) {
        logUnhandled(error);
    }
}

void RecordBar::btnGenericEdit_Action()
{
    editTabRecord();
}

void RecordBar::editTabRecord()
{
    publicVar.editmode = true;
    try {
        // No settings record: nothing can be matched.
        const std::shared_ptr<Herd> herd = host_.openHerd();
        if (!herd) return;
        const tabrecord::EditRow* row = tabrecord::editRowFor(publicVar.activeTab, herd->user().animalType);
        if (!row) return;
        const QString id = row->rowId ? row->rowId(host_) : QString();
        if (row->rowId && id.isEmpty()) return;
        row->branch(host_, id);
    } catch (const std::exception& error) {
        // Edit ends quietly; a window already opened stays as far as it was filled.
        Error::writeErrorLog(QStringLiteral("RecordBar.editTabRecord"), QString::fromUtf8(error.what()));
    }
}

void RecordBar::editRecords()
{
    editAnimalRecords(host_);
}

// ---- the small Edit branches ----

namespace tabrecord::branches {

void animalRecord(Host& host, const QString&)
{
    editAnimalRecords(host);
}

void diet(Host& host, const QString& id)
{
    tabrecordfills::editFeeding(host, id, host.tabOption(TabList::Diet)->currentIndex());
}

void healthNotes(Host& host, const QString&)
{
    host.editHealthNotes();
}

void pairs(Host& host, const QString& id)
{
    const QString name = dataConnect::readAnimal(host.openHerd()->connection(), id).titleName();
    if (name.isEmpty() || name.contains(QLatin1String("........."))) return;
    const QString question =
        language::gl(QStringLiteral("Do you want to edit the record for")) + QLatin1Char(' ') + name + QLatin1Char('?');
    if (messages::askYesNo(question, language::gl(QStringLiteral("Edit this record")), messages::Icon::Question)
        != messages::Answer::Yes)
        return;
    frmAddRecord* record = frmAddRecord::openForEdit(host.openHerd(), id);
    if (!record) return; // the open window kept for its unsaved input
    // Its close refills the Pairs list.
    record->pageToRefresh = QStringLiteral("Litters");
}

void purchase(Host& host, const QString& id)
{
    tabrecordfills::editPurchase(host, id);
}

void sold(Host& host, const QString& id)
{
    tabrecordfills::editSale(host, id);
}

void forSale(Host& host, const QString& id)
{
    // Only a window that now shows the row works for the For Sale list.
    if (frmAddSold* sale = tabrecordfills::editSale(host, id)) sale->forSaleOnly = true;
}

void produce(Host& host, const QString& id)
{
    // The monthly averages list no single records.
    constexpr int monthlyForAnimal = 4;
    constexpr int monthlyForAll = 5;
    const int option = host.tabOption(TabList::Produce)->currentIndex();
    if (option == monthlyForAnimal || option == monthlyForAll) return;
    tabrecordfills::editProduce(host, id);
}

} // namespace tabrecord::branches

// Edit on the Finance pages' waiting list and income and expenses: the
// stored row, read before its window is reached, in that window's form.
namespace tabrecordfills {

void editWaitingRecord(RecordBarHost& host)
{
    const QString id = host.tabRowId(TabList::Waiting);
    if (id.isEmpty()) return;
    const std::optional<waitingList::StoredEntry> stored =
        host.openHerd() ? waitingList::read(host.openHerd()->connection(), id) : std::nullopt;
    frmAddWaiting* waiting = recordfill::reachForEdit<frmAddWaiting>(host, id);
    if (!waiting) return;
    mysystem::centreMe(waiting);
    waiting->showForEdit(stored);
}

void editExpenditureRecord(RecordBarHost& host)
{
    const QString id = host.tabRowId(TabList::Expenditure);
    if (id.isEmpty()) return;
    const std::optional<financeRecords::StoredRecord> stored =
        host.openHerd() ? financeRecords::read(host.openHerd()->connection(), id) : std::nullopt;
    frmAddExpenditure* expenditure = recordfill::reachForEdit<frmAddExpenditure>(host, id);
    if (!expenditure) return;
    mysystem::centreMe(expenditure);
    expenditure->showForEdit(stored);
}

} // namespace tabrecordfills
