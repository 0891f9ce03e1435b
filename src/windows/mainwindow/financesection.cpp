// The Finance section: purchases, for sale, sold, produce, expenditure and waiting list.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/financesection.h"

#include "data/animal.h"
#include "data/publicvar.h"
#include "windows/weightchart/weightchart.h"

#include <QRadioButton>

FinanceSection::FinanceSection(mainwindow::FinanceSectionHost& host, const layout::ControlRegistry& controls,
                               QObject* parent)
    : QObject(parent), host_(host)
{
    OSTREVANE_FINANCE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_FINANCE_SETS(OSTREVANE_BIND_SET)
    connect(TabStripFinance, &TabPanel::change, this, &FinanceSection::TabStripFinance_Change);
    produceChart->setBackColor(Qt::white);
    // The chart follows the product chosen.
    connect(cboProduce, &QComboBox::currentTextChanged, this, [this](const QString& product) {
        produceChart->setProduct(product);
        produceChart->refresh();
    });
}

void FinanceSection::LoadFinanceSales() {}

void FinanceSection::LoadFinanceExpenditure() {}

QString FinanceSection::getFinancialStartDate(const QString&)
{
    return {};
}

// The produce list and the product choice come with the produce records;
// the chart shows the current animal's produce of the product chosen.
void FinanceSection::LoadFinanceProduce()
{
    produceChart->setMode(QStringLiteral("produce"));
    produceChart->setSubjectAnimalId(publicVar.A ? publicVar.A->id : QString());
    produceChart->setProduct(cboProduce->currentText());
    if (QRadioButton* current = produceChart->optCompare(0)) current->setChecked(true);
    produceChart->refresh();
}

void FinanceSection::LoadFinancePurchases() {}

void FinanceSection::LoadFinanceForSale() {}

void FinanceSection::LoadFinanceWaiting() {}

void FinanceSection::LoadFinance()
{
    using enum mainwindow::RecordButton;
    // What most pages offer for their list.
    const mainwindow::RecordButtons listButtons = {Add, Edit, Delete, Export, Pdf, Print};
    // Key, buttons, then the page's loader: the loader reads the key.
    switch (TabStripFinance->value()) {
    case 0:
        publicVar.activeTab = QStringLiteral("Purchases");
        host_.showRecordButtons(listButtons);
        LoadFinancePurchases();
        break;
    case 1:
        publicVar.activeTab = QStringLiteral("For Sale");
        host_.showRecordButtons(listButtons);
        LoadFinanceForSale();
        break;
    case 2:
        publicVar.activeTab = QStringLiteral("Sold");
        host_.showRecordButtons(listButtons);
        LoadFinanceSales();
        break;
    case 3:
        publicVar.activeTab = QStringLiteral("Produce");
        host_.showRecordButtons({Add, Edit, Delete, Pdf, Export, PdfChart, Print});
        LoadFinanceProduce();
        break;
    case 4:
        publicVar.activeTab = QStringLiteral("Expenditure");
        host_.showRecordButtons(listButtons);
        LoadFinanceExpenditure();
        break;
    case 5:
        publicVar.activeTab = QStringLiteral("Waiting");
        host_.showRecordButtons({Add, Edit, Delete, Done, NotDone, Pdf, Print});
        LoadFinanceWaiting();
        break;
    default:
        break; // no such page: nothing changes
    }
}

void FinanceSection::TabStripFinance_Change()
{
    LoadFinance();
}
