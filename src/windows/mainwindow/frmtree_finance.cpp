// The Finance section: purchases, for sale, sold, produce, expenditure and waiting list.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"

void frmTree::LoadFinanceSales() {}

void frmTree::FillSoldList(int) {}

void frmTree::LoadFinanceExpenditure() {}

void frmTree::cboLoadFinancialYears() {}

void frmTree::showExpenditure() {}

QString frmTree::getFinancialStartDate(const QString&)
{
    return {};
}

void frmTree::FillExpenditureList(int) {}

void frmTree::getFinanceTotals() {}

void frmTree::exportFinanceCSV() {}

void frmTree::LoadFinanceProduce() {}

void frmTree::FillProduceList(int) {}

void frmTree::LoadFinancePurchases() {}

void frmTree::FillPurchaseList(int) {}

void frmTree::LoadFinanceForSale() {}

void frmTree::FillForSaleList(int) {}

void frmTree::LoadFinanceWaiting() {}

void frmTree::FillWaitingList(int) {}

void frmTree::cboYearSold_Change() {}

bool frmTree::cboYearSold_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearSold_MouseEnter() {}

void frmTree::cboSaleOptions_Change() {}

bool frmTree::lstSold_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstSold_Open() {}

bool frmTree::lstSold_HeaderPressed(int)
{
    return false;
}

void frmTree::lstSold_DoubleClick() {}

bool frmTree::lstSold_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::lstSold_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

bool frmTree::lstProduce_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstProduce_Open() {}

bool frmTree::lstProduce_HeaderPressed(int)
{
    return false;
}

void frmTree::lstProduce_DoubleClick() {}

bool frmTree::lstProduce_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::lstProduce_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

void frmTree::cboYearProduce_Change() {}

bool frmTree::cboYearProduce_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearProduce_MouseEnter() {}

void frmTree::cboProduceOptions_Change() {}

bool frmTree::cboProduce_MouseDown(int, int)
{
    return false;
}

void frmTree::cboProduce_MouseEnter() {}

void frmTree::cboProduce_Change() {}

bool frmTree::lstExpenditure_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstExpenditure_Open() {}

bool frmTree::lstExpenditure_HeaderPressed(int)
{
    return false;
}

void frmTree::lstExpenditure_DoubleClick() {}

bool frmTree::cboYearFiscal_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearFiscal_MouseEnter() {}

void frmTree::cboYearFiscal_Change() {}

void frmTree::cboCategory_Change() {}

bool frmTree::cboCategory_MouseDown(int, int)
{
    return false;
}

void frmTree::cboCategory_MouseEnter() {}

void frmTree::cboYearExpend_Change() {}

bool frmTree::cboYearExpend_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearExpend_MouseEnter() {}

void frmTree::cboFinanceOptions_Change() {}

void frmTree::cboPurchaseOptions_Change() {}

void frmTree::cboYearPurchased_Change() {}

bool frmTree::cboYearPurchased_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearPurchased_MouseEnter() {}

bool frmTree::lstForSale_CellClick(int, int, int, int)
{
    return false;
}

bool frmTree::lstForSale_HeaderPressed(int)
{
    return false;
}

void frmTree::lstForSale_Open() {}

void frmTree::lstForSale_DoubleClick() {}

bool frmTree::lstForSale_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::lstForSale_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

void frmTree::cboForSaleOptions_Change() {}

bool frmTree::lstPurchases_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstPurchases_Open() {}

bool frmTree::lstPurchases_HeaderPressed(int)
{
    return false;
}

void frmTree::lstPurchases_DoubleClick() {}

bool frmTree::lstPurchases_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::lstPurchases_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

void frmTree::cboYearWaiting_Change() {}

bool frmTree::cboYearWaiting_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearWaiting_MouseEnter() {}

void frmTree::cboWaitingOptions_Change() {}

bool frmTree::lstWaiting_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstWaiting_Open() {}

bool frmTree::lstWaiting_HeaderPressed(int)
{
    return false;
}

void frmTree::lstWaiting_DoubleClick() {}

void frmTree::LoadFinance()
{
    // Key, buttons, then the page's loader: the loader reads the key.
    switch (TabStripFinance->value()) {
    case 0:
        publicVar.activeTab = QStringLiteral("Purchases");
        sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericDelete, btnGenericExport, btnGenericPdf, btnGenericPrint});
        LoadFinancePurchases();
        break;
    case 1:
        publicVar.activeTab = QStringLiteral("For Sale");
        sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericDelete, btnGenericExport, btnGenericPdf, btnGenericPrint});
        LoadFinanceForSale();
        break;
    case 2:
        publicVar.activeTab = QStringLiteral("Sold");
        sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericDelete, btnGenericExport, btnGenericPdf, btnGenericPrint});
        LoadFinanceSales();
        break;
    case 3:
        publicVar.activeTab = QStringLiteral("Produce");
        sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericDelete, btnGenericPdf, btnGenericExport,
                     btnGenericPdfChart, btnGenericPrint});
        LoadFinanceProduce();
        break;
    case 4:
        publicVar.activeTab = QStringLiteral("Expenditure");
        sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericDelete, btnGenericExport, btnGenericPdf, btnGenericPrint});
        LoadFinanceExpenditure();
        break;
    case 5:
        publicVar.activeTab = QStringLiteral("Waiting");
        sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericDelete, btnGenericDone, btnGenericNotDone, btnGenericPdf,
                     btnGenericPrint});
        LoadFinanceWaiting();
        break;
    default:
        break; // no such page: nothing changes
    }
}

void frmTree::TabStripFinance_Change()
{
    LoadFinance();
}
