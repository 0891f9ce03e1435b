// The Breeding section: heat cycles, matings and pairs.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"
#include "data/user.h"

void frmTree::LoadBreedsMatings() {}

void frmTree::LoadBreedsPairs() {}

QString frmTree::getStatusDetails(const QString&)
{
    return {};
}

void frmTree::LoadBreedsHatch() {}

void frmTree::fillLitterList() {}

void frmTree::hideHatchColumns() {}

void frmTree::fillLocationList() {}

void frmTree::LoadBreedsHeat() {}

void frmTree::fillHeatList(int) {}

bool frmTree::checkHeatSettings(bool)
{
    return false;
}

void frmTree::fillHatchList(int) {}

void frmTree::addBulkMatings() {}

void frmTree::fillMatingList(int) {}

void frmTree::cboLitterYear_Change() {}

void frmTree::chkLitterBreeder_Action() {}

void frmTree::optLitter_Action(int) {}

bool frmTree::lstLitters_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstLitters_Open() {}

void frmTree::lstLitters_DoubleClick() {}

void frmTree::cboHeatOptions_Change() {}

void frmTree::cboYearBreed_Change() {}

bool frmTree::cboYearBreed_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearBreed_MouseEnter() {}

void frmTree::cboBreedOptions_Change() {}

void frmTree::lstHeat_Open() {}

bool frmTree::lstHeat_CellClick(int, int, int, int)
{
    return false;
}

bool frmTree::lstHeat_HeaderPressed(int)
{
    return false;
}

void frmTree::lstHeat_DoubleClick() {}

bool frmTree::lstHeat_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::lstHeat_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

bool frmTree::lstMating_HeaderPressed(int)
{
    return false;
}

void frmTree::lstMating_DoubleClick() {}

bool frmTree::lstMating_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstMating_Open() {}

void frmTree::showHatch(bool) {}

void frmTree::LoadBreeds()
{
    switch (TabStripBreeding->value()) {
    case 1: {
        publicVar.activeTab = QStringLiteral("Mating");
        const bool eggLayer =
            publicVar.U && publicVar.U->egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (eggLayer)
            LoadBreedsHatch();
        else
            LoadBreedsMatings();
        sortToolbar({btnGenericAdd, btnGenericAddBulk, btnGenericCalendar, btnGenericExport, btnGenericPdf,
                     btnGenericPrint, btnGenericHtmlList});
        break;
    }
    case 2:
        publicVar.activeTab = QStringLiteral("Pairs");
        sortToolbar({btnGenericPdf, btnGenericPrint, btnGenericHtmlList});
        LoadBreedsPairs();
        break;
    default:
        publicVar.activeTab = QStringLiteral("Heat");
        sortToolbar({btnGenericAdd, btnGenericCalendar, btnGenericExport, btnGenericPdf, btnGenericPrint,
                     btnGenericHtmlList});
        LoadBreedsHeat();
        break;
    }
}

void frmTree::TabStripBreeding_Change()
{
    LoadBreeds();
}
