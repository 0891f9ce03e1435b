// What the record windows of the sub-tabs ask of the main window when they
// open and close: the option chosen for their list, the list refilled, the
// chosen row forgotten.
#include "windows/mainwindow/frmtree.h"

#include "widgets/controls/recordlist.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/weightchart/weightchart.h"

#include <QComboBox>

using editwindows::TabList;

int frmTree::optionIndex(const QString& comboName) const
{
    const auto* combo = findChild<QComboBox*>(comboName);
    return combo ? std::max(combo->currentIndex(), 0) : 0;
}

void frmTree::refillTabList(TabList list, int option)
{
    switch (list) {
    case TabList::Journal: animalSection().fillJournalList(option); break;
    case TabList::Shows: animalSection().FillShowList(option); break;
    case TabList::Individual:
        // The animal's own row changed: the page shown reloads, and the
        // Individual page shows the animal as it now stands.
        refreshTab();
        animalSection().loadIndividual();
        break;
    case TabList::Treatments: healthSection().FillVaccinationList(option); break;
    case TabList::Weights: healthSection().fillWeightList(option); break;
    case TabList::Diet: healthSection().fillDietList(option, false); break;
    case TabList::Heat: breedingSection().fillHeatList(option); break;
    case TabList::Matings: {
        // Clutches are listed in the egg-laying form.
        const bool eggLayer =
            herd_ && herd_->user().egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (eggLayer)
            breedingSection().fillHatchList(option);
        else
            breedingSection().fillMatingList(option);
        break;
    }
    case TabList::Pairs: breedingSection().fillLitterList(); break;
    case TabList::ActiveSaleList: {
        // The sale window serves both sale pages: the one shown is refilled.
        const auto is = [](const char* key) { return publicVar.activeTab.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; };
        if (is("For Sale")) refillTabList(TabList::ForSale, option);
        else if (is("Sold")) refillTabList(TabList::Sold, option);
        break;
    }
    case TabList::Purchases: financeSection().FillPurchaseList(option); break;
    case TabList::ForSale: financeSection().FillForSaleList(option); break;
    case TabList::Sold: financeSection().FillSoldList(option); break;
    case TabList::Produce: financeSection().FillProduceList(option); break;
    case TabList::Expenditure: financeSection().FillExpenditureList(option); break;
    case TabList::Waiting: financeSection().FillWaitingList(option); break;
    default:
        // The other lists of the Health pages are filled by their pages'
        // loaders, which come with those pages.
        break;
    }
}

void frmTree::clearTabRowId(TabList list)
{
    // A refill that chose the same record again (each list's id is its first
    // cell) keeps it the chosen one, as the list shows it.
    const RecordList* shown = tabList(list);
    const QString id = tabRowId(list);
    if (shown && !id.isEmpty() && shown->listIndex() >= 0 && shown->cell(shown->listIndex(), 0) == id) return;
    switch (list) {
    case TabList::Journal: animalSection().currentJournalId.clear(); break;
    case TabList::Shows: animalSection().currentShowId.clear(); break;
    case TabList::Treatments: healthSection().currentVaccinationId.clear(); break;
    case TabList::Diet: healthSection().currentDietId.clear(); break;
    case TabList::Weights: healthSection().currentWeightId.clear(); break;
    case TabList::Heat: breedingSection().currentHeatId.clear(); break;
    case TabList::Matings: breedingSection().currentMatingId.clear(); break;
    case TabList::Pairs: breedingSection().currentPairsId.clear(); break;
    case TabList::Purchases: financeSection().currentPurchaseId.clear(); break;
    case TabList::ForSale:
    case TabList::Sold:
    case TabList::ActiveSaleList: financeSection().currentSoldId.clear(); break;
    case TabList::Produce: financeSection().currentProduceId.clear(); break;
    case TabList::Expenditure: financeSection().currentExpenditureId.clear(); break;
    case TabList::Waiting: financeSection().currentWaitId.clear(); break;
    case TabList::None:
    case TabList::Individual: break;
    }
}

void frmTree::repaintWeightChart()
{
    healthSection().picChart->readRecords();
}

QStringList frmTree::searchListIds() const
{
    return searchPane().searchListIds();
}
