#pragma once
// The Finance section: the Purchases, For Sale, Sold, Produce, Expenditure
// and Waiting pages.

#include "data/lists/finance.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/financesectionhost.h"
#include "windows/mainwindow/layout/financecontrols.h"
#include "windows/mainwindow/windowparts.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class weightChart;

class FinanceSection : public QObject {
    Q_OBJECT
public:
    // What the section reaches of the window around it.
    struct Window {
        mainwindow::FinanceSectionHost& host;
        mainwindow::OptionCombos& optionCombos;
        mainwindow::ListFillHolder& listFills;
        mainwindow::RecordWindows& recordWindows;
    };

    // Takes its controls from those the window made and connects their events.
    FinanceSection(const Window& window, const layout::ControlRegistry& controls, QObject* parent);

    OSTREVANE_FINANCE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_FINANCE_SETS(OSTREVANE_DECLARE_SET)

    // ---- State ----
    QString currentPurchaseId;
    QString currentSoldId;
    QString currentSoldNameId;
    QString currentProduceId;
    QString currentExpenditureId;
    QString currentWaitId;

    // The moment the lists count from: now, unless a test fixes it.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

    // ---- Pages ----
    // The chosen page: its key, its record buttons, its content.
    void LoadFinance();
    // The Purchases and Sold headings that carry the settings' parent words.
    void setParentWordHeadings();
    void LoadFinancePurchases();
    void LoadFinanceForSale();
    void LoadFinanceSales();
    void LoadFinanceProduce();
    void LoadFinanceExpenditure();
    void LoadFinanceWaiting();
    // The first day, as an SQL date, of the fiscal year that ends on `yearEnd`
    // ("June 30", ...) in the year of the year combo; empty for another text.
    QString getFinancialStartDate(const QString& yearEnd);
    // The fiscal year ends offered, "December 31" first.
    void cboLoadFinancialYears();

    // ---- Lists ----
    // Each refills its list for an option of its option combo; nothing while
    // the lists are held back (Produce fills in any case).
    void FillPurchaseList(int option);
    void FillForSaleList(int option);
    void FillSoldList(int option);
    void FillProduceList(int option);
    void FillExpenditureList(int option);
    void FillWaitingList(int option);
    // Income, expenses and their balance over the Expenditure list's rows.
    void getFinanceTotals();
    // Writes the Expenditure list's rows to a CSV file the user chooses.
    void exportFinanceCSV();

    // ---- Control event handlers ----
    void TabStripFinance_Change();

private:
    void connectListEvents();
    void connectComboEvents();
    void rowClicked(RecordList* list, int row);
    // The row double-clicked: its sale record's id and its animal's.
    void lstForSale_DoubleClick(const QString& soldId, const QString& animalId);
    void openSaleForAnimal(const QString& animalId);
    void addCreateGroupItem(QMenu* menu);
    void createGroupChosen(const QAction* action);
    void chooseChartComparison(int comparison);
    void showProduceEditing(int option);
    void paintExpenditureColours();
    QDate today() const;
    QString moneyPattern() const;
    QString currentAnimalId() const;
    bool currentAnimalNamed() const;
    void loadOptions(ComboBox* combo, int row);

    mainwindow::FinanceSectionHost& host_;
    mainwindow::OptionCombos& optionCombos_;
    mainwindow::ListFillHolder& listFills_;
    mainwindow::RecordWindows& recordWindows_;
    Clock clock_;
    // The Expenditure rows listed, for the totals.
    // The rows listed, shared with the list: the totals are theirs.
    std::shared_ptr<const lists::finance::Expenditures> expenditureListed_;
};
