#pragma once
// Controls of the Finance section panel, as typed members of the main window.
#define OSTREVANE_FINANCE_CONTROLS(X) \
    X(TabPanel, TabStripFinance) \
    X(ComboBox, cboYearSold) \
    X(ComboBox, cboSaleOptions) \
    X(RecordList, lstSold) \
    X(weightChart, produceChart) \
    X(RecordList, lstProduce) \
    X(ComboBox, cboYearProduce) \
    X(ComboBox, cboProduceOptions) \
    X(ComboBox, cboProduce) \
    X(RecordList, lstExpenditure) \
    X(ComboBox, cboYearFiscal) \
    X(ComboBox, cboCategory) \
    X(Label, Label3) \
    X(ComboBox, cboYearExpend) \
    X(ComboBox, cboFinanceOptions) \
    X(Label, lblFinanceTotals) \
    X(ComboBox, cboPurchaseOptions) \
    X(ComboBox, cboYearPurchased) \
    X(RecordList, lstForSale) \
    X(ComboBox, cboForSaleOptions) \
    X(RecordList, lstPurchases) \
    X(ComboBox, cboYearWaiting) \
    X(ComboBox, cboWaitingOptions) \
    X(RecordList, lstWaiting)
// The Finance section has no control sets.
#define OSTREVANE_FINANCE_SETS(X)
