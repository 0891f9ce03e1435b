// The four sections (Animal, Health, Breeding, Finance): choosing one and
// reloading it for the current animal.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include "data/publicvar.h"
#include "windows/closeallforms.h"
#include "data/animal.h"
#include "data/recent.h"
#include "widgets/ccpedigree.h"

#include <exception>

namespace {

struct Section {
    const char* key;
    QColor colour;
};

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

void frmTree::hideTabstrips()
{
    for (TabPanel* panel : {tabstripIndividual, TabStripHealth, TabStripBreeding, TabStripFinance}) panel->hide();
}

void frmTree::chooseTabHeading(qint64 section)
{
    try {
        hideTabstrips();
        searchPane().showHideSearch();
        if (section < 0 || section > 3) return;
        const Section& chosen = sections[section];
        TabPanel* const panels[] = {tabstripIndividual, TabStripHealth, TabStripBreeding, TabStripFinance};
        TabPanel* panel = panels[section];
        toolbarSet = QString::fromLatin1(chosen.key);
        rectColor->setFillColor(chosen.colour);
        panel->move(imSplitSearch->x() + 12, 10);
        panel->show();
        {
            // The load below is the one load of the section.
            const QSignalBlocker blocker(panel);
            panel->setValue(0);
        }
        switch (section) {
        case 0: RunTabProcess(tabstripIndividual->caption(0)); break;
        case 1: LoadHealth(); break;
        case 2: LoadBreeds(); break;
        default: LoadFinance(); break;
        }
    } catch (const std::exception&) {
    }
}

void frmTree::RunTabProcess(const QString& tabCaption)
{
    try {
        startup::closeAllForms();
        familyTree_Five->hide();
        familyTree_Six->hide();
        recordBar().resetToolbar();
        if (tabCaption.compare(tabstripIndividual->caption(2), Qt::CaseInsensitive) != 0) cvsBack->hide();
        if (!publicVar.A) return;
        recent::AddRecent(publicVar.A->id);
        const auto load = [this](auto loader) {
            lblHelp->clear();
            (this->*loader)();
        };
        if (sameKey(toolbarSet, "Animal")) load(&frmTree::LoadAnimal);
        else if (sameKey(toolbarSet, "Health")) load(&frmTree::LoadHealth);
        else if (sameKey(toolbarSet, "Breed")) load(&frmTree::LoadBreeds);
        else if (sameKey(toolbarSet, "Finance")) load(&frmTree::LoadFinance);
    } catch (const std::exception&) {
    }
}

void frmTree::refreshTab()
{
    try {
        RunTabProcess(tabstripIndividual->caption(tabstripIndividual->value()));
    } catch (const std::exception&) {
    }
}
