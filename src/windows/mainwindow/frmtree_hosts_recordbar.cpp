// What the record bar and the tab record commands ask of the window: the
// sections' lists, combos and chosen rows by tab, and the few commands of
// the sections and the toolbar they hand on.
#include "windows/mainwindow/frmtree.h"

#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/searchpane.h"
#include "widgets/longtext.h"

#include <QTextEdit>

using editwindows::TabList;

// Serves the record bar by looking things up in the animal, health, breeding, finance and search
// sections at the moment of the call, so a newly chosen row is seen on the next request. The
// lookups by TabList are parallel switches over the same values: one tab picks its list, options
// combo, year combo, row id and chart. They cover different sets of tabs, and a tab without such a
// part gets null or an empty string, so a new tab must be added to every switch that applies to
// it. The methods after them mostly pass a single call on to the section, pane or toolbar that
// does the work.
RecordList* frmTree::tabList(TabList list) const
{
    switch (list) {
    case TabList::Journal: return animalSection().lstJournal;
    case TabList::Shows: return animalSection().lstShows;
    case TabList::Treatments: return healthSection().lstReminders;
    case TabList::Diet: return healthSection().lstDiet;
    case TabList::Weights: return healthSection().lstWeight;
    case TabList::Heat: return breedingSection().lstHeat;
    case TabList::Matings: return breedingSection().lstMating;
    case TabList::Pairs: return breedingSection().lstLitters;
    case TabList::Purchases: return financeSection().lstPurchases;
    case TabList::ForSale: return financeSection().lstForSale;
    case TabList::Sold: return financeSection().lstSold;
    case TabList::Produce: return financeSection().lstProduce;
    case TabList::Expenditure: return financeSection().lstExpenditure;
    case TabList::Waiting: return financeSection().lstWaiting;
    default: return nullptr;
    }
}

// Covers the same tabs as tabList except Pairs, which has a list and a chosen row but no options
// combo. A caller that got a list for a tab must therefore still test this result for null.
ComboBox* frmTree::tabOption(TabList list) const
{
    switch (list) {
    case TabList::Journal: return animalSection().cboJournalOptions;
    case TabList::Shows: return animalSection().cboShowOptions;
    case TabList::Treatments: return healthSection().cboVaccinationOptions;
    case TabList::Diet: return healthSection().cboDietOptions;
    case TabList::Weights: return healthSection().cboWeightOptions;
    case TabList::Heat: return breedingSection().cboHeatOptions;
    case TabList::Matings: return breedingSection().cboBreedOptions;
    case TabList::Purchases: return financeSection().cboPurchaseOptions;
    case TabList::ForSale: return financeSection().cboForSaleOptions;
    case TabList::Sold: return financeSection().cboSaleOptions;
    case TabList::Produce: return financeSection().cboProduceOptions;
    case TabList::Expenditure: return financeSection().cboFinanceOptions;
    case TabList::Waiting: return financeSection().cboWaitingOptions;
    default: return nullptr;
    }
}

// Five finance tabs have a year combo. For Sale is not among them although it has a list and an
// options combo, so it falls to the null default.
ComboBox* frmTree::tabYear(TabList list) const
{
    switch (list) {
    case TabList::Purchases: return financeSection().cboYearPurchased;
    case TabList::Sold: return financeSection().cboYearSold;
    case TabList::Produce: return financeSection().cboYearProduce;
    case TabList::Expenditure: return financeSection().cboYearExpend;
    case TabList::Waiting: return financeSection().cboYearWaiting;
    default: return nullptr;
    }
}

// A tab outside the switch gives a null QString, for which isEmpty() is true. tabRowId(ForSale)
// and tabRowId(Sold) return the same currentSoldId, so the id alone does not tell in which of the
// two lists the row was chosen.
QString frmTree::tabRowId(TabList list) const
{
    switch (list) {
    case TabList::Journal: return animalSection().currentJournalId;
    case TabList::Shows: return animalSection().currentShowId;
    case TabList::Treatments: return healthSection().currentVaccinationId;
    case TabList::Diet: return healthSection().currentDietId;
    case TabList::Weights: return healthSection().currentWeightId;
    case TabList::Heat: return breedingSection().currentHeatId;
    case TabList::Matings: return breedingSection().currentMatingId;
    case TabList::Pairs: return breedingSection().currentPairsId;
    case TabList::Purchases: return financeSection().currentPurchaseId;
    // The For Sale and Sold lists choose one sales row.
    case TabList::ForSale:
    case TabList::Sold: return financeSection().currentSoldId;
    case TabList::Produce: return financeSection().currentProduceId;
    case TabList::Expenditure: return financeSection().currentExpenditureId;
    case TabList::Waiting: return financeSection().currentWaitId;
    default: return {};
    }
}

// Weights and Produce are the tabs with a chart; for the others the null result has to be tested
// before use.
weightChart* frmTree::tabChart(TabList list) const
{
    switch (list) {
    case TabList::Weights: return healthSection().picChart;
    case TabList::Produce: return financeSection().produceChart;
    default: return nullptr;
    }
}

// Reloads five of the tabs through their section's own loader. For the others, Diet or Sold for
// example, the call returns without doing anything and gives the caller no sign of it.
void frmTree::loadTabList(TabList list)
{
    switch (list) {
    case TabList::Journal: animalSection().LoadJournal(); break;
    case TabList::Shows: animalSection().LoadShows(); break;
    case TabList::Treatments: healthSection().LoadHealthTreatments(); break;
    case TabList::Weights: healthSection().LoadHealthWeights(); break;
    case TabList::Matings: breedingSection().LoadBreedsMatings(); break;
    default: break;
    }
}

void frmTree::refillList(TabList list, int option)
{
    refillTabList(list, option);
}

// The method is const yet hands out a table that can be changed: constness covers the window's own
// members, not the widgets they point to. The other list lookups work the same way.
DescendantsTable* frmTree::descendantsList() const
{
    return animalSection().DescendantsTable1;
}

RecordList* frmTree::documentsList() const
{
    return animalSection().lstDocuments;
}

QString frmTree::chosenDocument() const
{
    return animalSection().docFilePath;
}

// Read through longText rather than the label's own text(), unlike healthNotesText below. The
// label is dereferenced here, so the animal section must have built it before the first call.
QString frmTree::individualText() const
{
    return longText::text(*animalSection().lblIndividual);
}

QString frmTree::individualCaption() const
{
    return animalSection().grpIndividual->title();
}

QString frmTree::healthNotesText() const
{
    return healthSection().lblHealth->text();
}

RecordList* frmTree::searchList() const
{
    return searchPane().lstSearch;
}

editwindows::EditWindowRegistry& frmTree::recordWindows() const
{
    return editWindows();
}

// Dereferences the window's printer pointer without a test, so the printer must exist before the
// record bar asks for it.
lpListboxPrinter& frmTree::listPrinter() const
{
    return *lpListboxPrinter1;
}

void frmTree::refreshShownPage()
{
    refreshTab();
}

// Works on the search pane, not on a tab's list, and asks no question of its own before handing
// the deletion on.
void frmTree::deleteSelectedAnimals()
{
    searchPane().deleteBulkRecords();
}

bool frmTree::heatSettingsUsable()
{
    return breedingSection().checkHeatSettings(true);
}

void frmTree::addDocument()
{
    animalSection().addDocument();
}

void frmTree::editHealthNotes()
{
    healthSection().editHealth();
}

void frmTree::showPrintDesigner()
{
    mainToolbar().showPrintDesigner();
}
