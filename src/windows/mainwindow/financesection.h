#pragma once
// The Finance section: the Purchases, For Sale, Sold, Produce, Expenditure
// and Waiting pages.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/financesectionhost.h"
#include "windows/mainwindow/layout/financecontrols.h"

#include <QObject>
#include <QString>

class weightChart;

class FinanceSection : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    FinanceSection(mainwindow::FinanceSectionHost& host, const layout::ControlRegistry& controls, QObject* parent);

    OSTREVANE_FINANCE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_FINANCE_SETS(OSTREVANE_DECLARE_SET)

    // ---- State ----
    QString currentPurchaseId;
    QString currentSoldId;
    QString currentSoldNameId;
    QString currentProduceId;
    QString currentExpenditureId;
    QString currentWaitId;

    // ---- Pages ----
    // The chosen page: its key, its record buttons, its content.
    void LoadFinance();
    void LoadFinancePurchases();
    void LoadFinanceForSale();
    void LoadFinanceSales();
    void LoadFinanceProduce();
    void LoadFinanceExpenditure();
    void LoadFinanceWaiting();
    QString getFinancialStartDate(const QString& year);

    // ---- Control event handlers ----
    void TabStripFinance_Change();

private:
    mainwindow::FinanceSectionHost& host_;
};
