// The four sections (Animal, Health, Breeding, Finance): choosing one and
// reloading it for the current animal.
#include "windows/mainwindow/frmtree.h"
#include "data/db/guarded.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include "widgets/publicvar.h"
#include "windows/closeallforms.h"
#include "data/animals/animal.h"
#include "data/herd/recent.h"
#include "widgets/ccpedigree.h"

#include <exception>

namespace {

// The key is compared with toolbarSet to pick a loader; the colour fills rectColor while the
// section is chosen.
struct Section {
    const char* key;
    QColor colour;
};

// The position is the section number chooseTabHeading takes and must match the order of
// sectionTabs(): 2 gives "Breed" here and TabStripBreeding there. RunTabProcess repeats the keys
// as literals, so a changed key has to change there too.
const Section sections[] = {
    {"Animal", QColor(0, 255, 0)},
    {"Health", QColor(255, 0, 0)},
    {"Breed", QColor(0, 0, 255)},
    {"Finance", QColor(255, 128, 0)},
};

bool sameKey(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::array<TabPanel*, 4> frmTree::sectionTabs() const
{
    return {animalSection().tabstripIndividual, healthSection().TabStripHealth, breedingSection().TabStripBreeding,
            financeSection().TabStripFinance};
}

void frmTree::hideTabstrips()
{
    for (TabPanel* panel : sectionTabs()) panel->hide();
}

void frmTree::chooseTabHeading(qint64 section)
{
    guarded::run("frmTree.chooseTabHeading", [&] {
        hideTabstrips();
        searchPane().showHideSearch();
        // A number outside 0 to 3, such as -1, leaves all four panels hidden and toolbarSet as it
        // was; the check also guards the two array reads below.
        if (section < 0 || section > 3) return;
        const Section& chosen = sections[section];
        TabPanel* panel = sectionTabs()[static_cast<size_t>(section)];
        // Set before the switch, because RunTabProcess picks its loader by this key and not by its
        // caption.
        toolbarSet = QString::fromLatin1(chosen.key);
        rectColor->setFillColor(chosen.colour);
        // The splitter's place is read only after the search pane has had its turn: with the
        // splitter at 277 the panel starts at 289.
        panel->move(imSplitSearch->x() + 12, 10);
        panel->show();
        {
            // The load below is the one load of the section.
            const QSignalBlocker blocker(panel);
            // A change signal here would load as well: the Health panel's runs LoadHealth, so
            // coming back from page 2 would load twice.
            panel->setValue(0);
        }
        // Only Animal goes through RunTabProcess; the other three call their loader directly,
        // without its closing of forms, toolbar reset and entry in the recent list.
        switch (section) {
        case 0: RunTabProcess(animalSection().tabstripIndividual->caption(0)); break;
        case 1: healthSection().LoadHealth(); break;
        case 2: breedingSection().LoadBreeds(); break;
        default: financeSection().LoadFinance(); break;
        }
    });
}

// Reloads the section named by toolbarSet. The caption decides only whether cvsBack may stay,
// which it does for the third Animal page alone.
void frmTree::RunTabProcess(const QString& tabCaption)
{
    guarded::run("frmTree.RunTabProcess", [&] {
        startup::closeAllForms();
        AnimalSection& animal = animalSection();
        animal.familyTree_Five->hide();
        animal.familyTree_Six->hide();
        recordBar().resetToolbar();
        if (tabCaption.compare(animal.tabstripIndividual->caption(2), Qt::CaseInsensitive) != 0) animal.cvsBack->hide();
        // Without a current animal the forms are closed and the toolbar is reset, but no section
        // is loaded.
        if (!publicVar.A) return;
        // The list of animals viewed: no reason to hold the click for the
        // readers beside an opening.
        if (herd_) recent::AddRecentOnceRead(herd_->sharedConnection(), publicVar.A->id);
        const auto load = [&animal](auto loader) {
            animal.lblHelp->clear();
            loader();
        };
        // The keys exclude each other, so at most one loader runs; a toolbarSet that matches none
        // loads nothing and leaves the help text alone.
        if (sameKey(toolbarSet, "Animal")) load([&animal] { animal.LoadAnimal(); });
        else if (sameKey(toolbarSet, "Health")) load([this] { healthSection().LoadHealth(); });
        else if (sameKey(toolbarSet, "Breed")) load([this] { breedingSection().LoadBreeds(); });
        else if (sameKey(toolbarSet, "Finance")) load([this] { financeSection().LoadFinance(); });
    });
}

// The caption comes from the Animal panel even while another section shows. That still reloads the
// right one: with toolbarSet "Health", LoadHealth runs.
void frmTree::refreshTab()
{
    guarded::run("frmTree.refreshTab", [&] {
        const TabPanel* tabs = animalSection().tabstripIndividual;
        RunTabProcess(tabs->caption(tabs->value()));
    });
}
