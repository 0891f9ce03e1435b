// Export of the record button bar: the active sub-tab's list to a CSV file,
// or the export window on the main tab.
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/recordbartables.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/windowplacement.h"
#include "windows/exportlist.h"
#include "windows/frmexport.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"

#include <exception>

namespace recordbar {
namespace {

using A = ExportAction;
using T = TitleSource;

const ExportRow exportTable[] = {
    {nullptr, A::ExportWindow},
    {"journal", A::List, [](const frmTree& w) -> RecordList* { return w.animalSection().lstJournal; }, "Journal",
     T::AnimalName},
    {"Shows", A::List, [](const frmTree& w) -> RecordList* { return w.animalSection().lstShows; }, "Shows", T::Option,
     [](const frmTree& w) -> QComboBox* { return w.animalSection().cboShowOptions; }},
    {"Treatments", A::List, [](const frmTree& w) -> RecordList* { return w.healthSection().lstReminders; },
     "Treatment and Reminders - ", T::WholeTranslated,
     [](const frmTree& w) -> QComboBox* { return w.healthSection().cboVaccinationOptions; }},
    {"Diet", A::List, [](const frmTree& w) -> RecordList* { return w.healthSection().lstDiet; }, "Feed Schedule",
     T::Option, [](const frmTree& w) -> QComboBox* { return w.healthSection().cboDietOptions; }},
    {"Weights", A::List, [](const frmTree& w) -> RecordList* { return w.healthSection().lstWeight; }, "Weights",
     T::AnimalName},
    // The Heat and For Sale tabs offer Export too; their lists go out like
    // their neighbours'.
    {"Heat", A::List, [](const frmTree& w) -> RecordList* { return w.breedingSection().lstHeat; }, "Heat Cycles",
     T::Option, [](const frmTree& w) -> QComboBox* { return w.breedingSection().cboHeatOptions; }},
    {"Mating", A::List, [](const frmTree& w) -> RecordList* { return w.breedingSection().lstMating; },
     "Breeding Record", T::Option, [](const frmTree& w) -> QComboBox* { return w.breedingSection().cboBreedOptions; }},
    {"Purchases", A::List, [](const frmTree& w) -> RecordList* { return w.financeSection().lstPurchases; },
     "Purchases", T::Option, [](const frmTree& w) -> QComboBox* { return w.financeSection().cboPurchaseOptions; }},
    {"For Sale", A::List, [](const frmTree& w) -> RecordList* { return w.financeSection().lstForSale; }, "For Sale",
     T::Option, [](const frmTree& w) -> QComboBox* { return w.financeSection().cboForSaleOptions; }},
    {"Sold", A::List, [](const frmTree& w) -> RecordList* { return w.financeSection().lstSold; }, "Sold", T::Option,
     [](const frmTree& w) -> QComboBox* { return w.financeSection().cboSaleOptions; }},
    {"Produce", A::List, [](const frmTree& w) -> RecordList* { return w.financeSection().lstProduce; }, "Produce",
     T::Option, [](const frmTree& w) -> QComboBox* { return w.financeSection().cboProduceOptions; }},
    {"Expenditure", A::List, [](const frmTree& w) -> RecordList* { return w.financeSection().lstExpenditure; },
     "Finance", T::Option, [](const frmTree& w) -> QComboBox* { return w.financeSection().cboFinanceOptions; }},
};

bool keyMatches(const char* key, const QString& tabKey, const QString& animalType)
{
    const QString rowKey = key ? QString::fromLatin1(key) : animalType;
    return rowKey.compare(tabKey, Qt::CaseInsensitive) == 0;
}

QString optionText(const ExportRow& row, const frmTree& window)
{
    const QComboBox* combo = row.option ? row.option(window) : nullptr;
    return combo ? combo->currentText() : QString();
}

} // namespace

std::span<const ExportRow> exportRows()
{
    return exportTable;
}

const ExportRow* exportRowFor(const QString& tabKey, const QString& animalType)
{
    for (const ExportRow& row : exportTable)
        if (keyMatches(row.key, tabKey, animalType)) return &row;
    return nullptr;
}

QString exportTitle(const ExportRow& row, const frmTree& window)
{
    const QString word = QString::fromLatin1(row.word);
    const QString separator = QStringLiteral(" - ");
    switch (row.source) {
    case TitleSource::AnimalName:
        return language::gl(word) + separator + (publicVar.A ? publicVar.A->name : QString());
    case TitleSource::Option:
        return language::gl(word) + separator + optionText(row, window);
    case TitleSource::WholeTranslated:
        return language::gl(word + optionText(row, window));
    }
    return {};
}

} // namespace recordbar

void RecordBar::connectExportActions()
{
    connect(btnGenericExport, &QPushButton::clicked, this, &RecordBar::btnGenericExport_Action);
    connect(btnGenericDone, &QPushButton::clicked, this, [this] { markSelectedRows(true); });
    connect(btnGenericNotDone, &QPushButton::clicked, this, [this] { markSelectedRows(false); });
}

void RecordBar::btnGenericExport_Action()
{
    try {
        const QString animalType = publicVar.U ? publicVar.U->animalType : QString();
        const recordbar::ExportRow* row = recordbar::exportRowFor(publicVar.activeTab, animalType);
        if (!row) return;
        if (row->action == recordbar::ExportAction::ExportWindow) {
            frmExport* exporter = frmExport::shared();
            mysystem::centreMe(exporter, false);
            exporter->chooseRecords(frmExport::CurrentRecord);
            return;
        }
        Export::exportCSV(recordbar::exportTitle(*row, window_), row->list(window_), QStringLiteral(","),
                          QStringLiteral("Double Quotes"));
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
    }
}
