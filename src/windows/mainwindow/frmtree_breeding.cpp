// The Breeding section: heat cycles, matings and pairs.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/publicvar.h"
#include "data/user.h"

void frmTree::LoadBreedsMatings() {}

void frmTree::LoadBreedsPairs() {}

QString frmTree::getStatusDetails(const QString&)
{
    return {};
}

void frmTree::LoadBreedsHatch() {}

void frmTree::hideHatchColumns() {}

void frmTree::LoadBreedsHeat() {}

// Picks the page from the tab value, sets the active tab key that goes with it, and then fills the
// list and the toolbar. Nothing is caught here, so an exception from a loader reaches the caller.
void frmTree::LoadBreeds()
{
    switch (TabStripBreeding->value()) {
    case 1: {
        publicVar.activeTab = QStringLiteral("Mating");
        // The setting is text and its case is ignored: "TRUE" counts as an egg layer, while "1" or
        // an empty value does not. With no user loaded the matings branch is taken.
        const bool eggLayer =
            publicVar.U && publicVar.U->egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (eggLayer)
            LoadBreedsHatch();
        else
            LoadBreedsMatings();
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericAddBulk, recordBar().btnGenericCalendar, recordBar().btnGenericExport, recordBar().btnGenericPdf,
                     recordBar().btnGenericPrint, recordBar().btnGenericHtmlList});
        break;
    }
    case 2:
        publicVar.activeTab = QStringLiteral("Pairs");
        recordBar().sortToolbar({recordBar().btnGenericPdf, recordBar().btnGenericPrint, recordBar().btnGenericHtmlList});
        LoadBreedsPairs();
        break;
    // Heat is the default, so tab value 0 and any unexpected value land here.
    default:
        publicVar.activeTab = QStringLiteral("Heat");
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericCalendar, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint,
                     recordBar().btnGenericHtmlList});
        LoadBreedsHeat();
        break;
    }
}

// Unlike the Individual strip, this one loads its page directly, without RunTabProcess.
void frmTree::TabStripBreeding_Change()
{
    LoadBreeds();
}
