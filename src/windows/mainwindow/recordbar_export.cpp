// Export of the record button bar: the active sub-tab's list to a CSV file,
// or the export window on the main tab.
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/recordbartables.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/windowplacement.h"
#include "windows/exportlist.h"
#include "windows/frmexport.h"

#include <exception>

namespace recordbar {
namespace {

using A = ExportAction;
using T = TitleSource;
using editwindows::TabList;
using mainwindow::listOf;
using mainwindow::optionOf;

const ExportRow exportTable[] = {
    {nullptr, A::ExportWindow},
    {"journal", A::List, listOf<TabList::Journal>, "Journal",
     T::AnimalName},
    {"Shows", A::List, listOf<TabList::Shows>, "Shows", T::Option,
     optionOf<TabList::Shows>},
    {"Treatments", A::List, listOf<TabList::Treatments>,
     "Treatment and Reminders - ", T::WholeTranslated,
     optionOf<TabList::Treatments>},
    {"Diet", A::List, listOf<TabList::Diet>, "Feed Schedule",
     T::Option, optionOf<TabList::Diet>},
    {"Weights", A::List, listOf<TabList::Weights>, "Weights",
     T::AnimalName},
    // The Heat and For Sale tabs offer Export too; their lists go out like
    // their neighbours'.
    {"Heat", A::List, listOf<TabList::Heat>, "Heat Cycles",
     T::Option, optionOf<TabList::Heat>},
    {"Mating", A::List, listOf<TabList::Matings>,
     "Breeding Record", T::Option, optionOf<TabList::Matings>},
    {"Purchases", A::List, listOf<TabList::Purchases>,
     "Purchases", T::Option, optionOf<TabList::Purchases>},
    {"For Sale", A::List, listOf<TabList::ForSale>, "For Sale",
     T::Option, optionOf<TabList::ForSale>},
    {"Sold", A::List, listOf<TabList::Sold>, "Sold", T::Option,
     optionOf<TabList::Sold>},
    {"Produce", A::List, listOf<TabList::Produce>, "Produce",
     T::Option, optionOf<TabList::Produce>},
    {"Expenditure", A::List, listOf<TabList::Expenditure>,
     "Finance", T::Option, optionOf<TabList::Expenditure>},
};

bool keyMatches(const char* key, const QString& tabKey, const QString& animalType)
{
    const QString rowKey = key ? QString::fromLatin1(key) : animalType;
    return rowKey.compare(tabKey, Qt::CaseInsensitive) == 0;
}

QString optionText(const ExportRow& row, const Host& host)
{
    const QComboBox* combo = row.option ? row.option(host) : nullptr;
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

QString exportTitle(const ExportRow& row, const Host& host)
{
    const QString word = QString::fromLatin1(row.word);
    const QString separator = QStringLiteral(" - ");
    switch (row.source) {
    case TitleSource::AnimalName:
        return language::gl(word) + separator + (publicVar.A ? publicVar.A->name : QString());
    case TitleSource::Option:
        return language::gl(word) + separator + optionText(row, host);
    case TitleSource::WholeTranslated:
        return language::gl(word + optionText(row, host));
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
        const QString animalType = settings().animalType;
        const recordbar::ExportRow* row = recordbar::exportRowFor(publicVar.activeTab, animalType);
        if (!row) return;
        if (row->action == recordbar::ExportAction::ExportWindow) {
            frmExport* exporter = frmExport::shared(host_.openHerd());
            mysystem::centreMe(exporter, false);
            exporter->chooseRecords(frmExport::CurrentRecord);
            return;
        }
        Export::exportCSV(recordbar::exportTitle(*row, host_), row->list(host_), QStringLiteral(","),
                          QStringLiteral("Double Quotes"));
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
    }
}
