// The Breeding section: heat cycles, matings and pairs.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"

BreedingSection::BreedingSection(frmTree& window, const layout::ControlRegistry& controls)
    : QObject(&window), window_(window), optLitterGroup_(controls.buttonGroup(QStringLiteral("optLitter")))
{
    OSTREVANE_BREEDING_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_BREEDING_SETS(OSTREVANE_BIND_SET)
    connect(TabStripBreeding, &TabPanel::change, this, &BreedingSection::TabStripBreeding_Change);
}

void BreedingSection::LoadBreedsMatings() {}

void BreedingSection::LoadBreedsPairs() {}

// The lists themselves come with the Breeding pages.
void BreedingSection::fillMatingList(int) {}

void BreedingSection::fillHatchList(int) {}

QString BreedingSection::getStatusDetails(const QString&)
{
    return {};
}

void BreedingSection::LoadBreedsHatch() {}

// The clutch list leaves these Matings columns empty: they are narrowed to
// nothing, and the mammal headings do not widen them again.
void BreedingSection::hideHatchColumns()
{
    QStringList widths(lstMating->columnCount(), QString());
    for (const int column : {12, 13, 14, 16, 17}) widths[column] = QStringLiteral("0");
    lstMating->setColumnWidthsText(widths.join(QLatin1Char(',')));
}

void BreedingSection::LoadBreedsHeat() {}

void BreedingSection::LoadBreeds()
{
    RecordBar& bar = window_.recordBar();
    switch (TabStripBreeding->value()) {
    case 1: {
        publicVar.activeTab = QStringLiteral("Mating");
        const bool eggLayer =
            publicVar.U && publicVar.U->egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (eggLayer)
            LoadBreedsHatch();
        else
            LoadBreedsMatings();
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericAddBulk, bar.btnGenericCalendar, bar.btnGenericExport,
                         bar.btnGenericPdf, bar.btnGenericPrint, bar.btnGenericHtmlList});
        break;
    }
    case 2:
        publicVar.activeTab = QStringLiteral("Pairs");
        bar.sortToolbar({bar.btnGenericPdf, bar.btnGenericPrint, bar.btnGenericHtmlList});
        LoadBreedsPairs();
        break;
    default:
        publicVar.activeTab = QStringLiteral("Heat");
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericCalendar, bar.btnGenericExport, bar.btnGenericPdf,
                         bar.btnGenericPrint, bar.btnGenericHtmlList});
        LoadBreedsHeat();
        break;
    }
}

void BreedingSection::TabStripBreeding_Change()
{
    LoadBreeds();
}
