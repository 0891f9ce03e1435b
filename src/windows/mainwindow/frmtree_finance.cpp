// The Finance section: purchases, for sale, sold, produce, expenditure and waiting list.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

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
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint});
        LoadFinancePurchases();
        break;
    case 1:
        publicVar.activeTab = QStringLiteral("For Sale");
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint});
        LoadFinanceForSale();
        break;
    case 2:
        publicVar.activeTab = QStringLiteral("Sold");
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint});
        LoadFinanceSales();
        break;
    case 3:
        publicVar.activeTab = QStringLiteral("Produce");
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericPdf, recordBar().btnGenericExport,
                     recordBar().btnGenericPdfChart, recordBar().btnGenericPrint});
        LoadFinanceProduce();
        break;
    case 4:
        publicVar.activeTab = QStringLiteral("Expenditure");
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint});
        LoadFinanceExpenditure();
        break;
    case 5:
        publicVar.activeTab = QStringLiteral("Waiting");
        recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericDone, recordBar().btnGenericNotDone, recordBar().btnGenericPdf,
                     recordBar().btnGenericPrint});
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
