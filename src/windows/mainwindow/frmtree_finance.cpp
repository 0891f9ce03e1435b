// The Finance section: purchases, for sale, sold, produce, expenditure and waiting list.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"

void frmTree::LoadFinanceSales() {}

void frmTree::LoadFinanceExpenditure() {}

QString frmTree::getFinancialStartDate(const QString&)
{
    return {};
}

void frmTree::LoadFinanceProduce() {}

void frmTree::LoadFinancePurchases() {}

void frmTree::LoadFinanceForSale() {}

void frmTree::LoadFinanceWaiting() {}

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
