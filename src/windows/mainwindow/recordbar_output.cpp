// Pdf, Pdf Chart, Print, HTML List and Import of the record bar, and the
// buttons that open another window or hand a file to the desktop. Each
// list-making button looks the active tab's key up in its table (the animal
// type word first, keys compared case-blind, the first match runs) and hands
// the row's list or chart with its title to the row's output.
#include "windows/mainwindow/recordbar.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/lineageviews.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "windows/weightchart/weightchart.h"
#include "widgets/windowplacement.h"
#include "windows/exportlist.h"
#include "windows/frmcalendar.h"
#include "windows/frmexport.h"
#include "windows/import/textimports.h"
#include "windows/mainwindow/reportsource.h"
#include "engine/reports/listpdf.h"
#include "engine/reports/listsource.h"
#include "engine/web/htmllist.h"
#include "windows/reports/pdffiles.h"
#include "windows/webpedigree/frmhtmlviewer.h"
#include "windows/webpedigree/frmwebpedigree.h"
#include "windows/searchlistsource.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/paperprint.h"
#include "widgets/recordlistsource.h"

#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>

#include <array>
#include <optional>

namespace {

using Host = mainwindow::RecordBarHost;
using editwindows::TabList;
using mainwindow::listOf;
using mainwindow::optionOf;
using mainwindow::yearOf;

using language::gl;

QString animalTypeWord(const Host& host)
{
    return mainwindow::settingsOf(host.openHerd()).animalType;
}

const Animal& currentAnimal()
{
    static const Animal none;
    return publicVar.A ? *publicVar.A : none;
}

// The first row whose key is the active tab's; a null key stands for the
// animal type word, which is why that row comes first.
template <typename Row, std::size_t count>
const Row* rowFor(const std::array<Row, count>& rows, const QString& tabKey, const Host& host)
{
    for (const Row& row : rows) {
        const QString key = row.key ? QString::fromLatin1(row.key) : animalTypeWord(host);
        if (!key.isEmpty() && key.compare(tabKey, Qt::CaseInsensitive) == 0) return &row;
    }
    return nullptr;
}

// ---- Titles: a translated word, a separator, a source and a fixed ending ----

enum class Source {
    Nothing,
    TitleName,          // the current animal's prefix, name and suffix
    Option,             // the tab's option combo
    YearOrOption,       // the year combo while it shows, else the option combo
    Dated,              // today's short date
    SearchRowDated,     // the search list's chosen row, a blank, the date
    OptionDated,        // the option combo, a blank, the date
    IndividualCaption,  // the Individual tab's group box caption
};

using ComboOf = ComboBox* (*)(const Host&);

struct Title {
    const char* word = nullptr;  // translated; none when null
    const char* separator = "";
    Source source = Source::Nothing;
    const char* ending = "";     // not translated
    ComboOf option = nullptr;
    ComboOf year = nullptr;
};

QString today()
{
    return mysystem::cShortDate(QDateTime::currentDateTime());
}

QString searchRowText(const Host& host)
{
    const RecordList* search = host.searchList();
    const int row = search->listIndex();
    return row < 0 ? QString() : search->cell(row, 0);
}

QString comboText(ComboOf combo, const Host& host)
{
    return combo ? combo(host)->currentText() : QString();
}

QString sourceText(const Title& title, const Host& host)
{
    switch (title.source) {
    case Source::Nothing: return {};
    case Source::TitleName: return currentAnimal().titleName;
    case Source::Option: return comboText(title.option, host);
    case Source::YearOrOption: {
        // The filling shows the year combo while the list keeps to one year.
        const bool yearShown = title.year && !title.year(host)->isHidden();
        return comboText(yearShown ? title.year : title.option, host);
    }
    case Source::Dated: return today();
    case Source::SearchRowDated: return searchRowText(host) + QLatin1Char(' ') + today();
    case Source::OptionDated: return comboText(title.option, host) + QLatin1Char(' ') + today();
    case Source::IndividualCaption: return host.individualCaption();
    }
    return {};
}

QString titleOf(const Title& title, const Host& host)
{
    const QString word = title.word ? gl(title.word) : QString();
    return word + QString::fromLatin1(title.separator) + sourceText(title, host) + QString::fromLatin1(title.ending);
}

// ---- Controls of the sections, by name ----

// A tab's list as the PDF list output takes it.
template <TabList list>
QWidget* pdfListOf(const Host& host)
{
    return host.tabList(list);
}

// The table's hidden list of every descendant once, not the first list in it.
QWidget* descendants(const Host& host)
{
    const DescendantsTable* table = host.descendantsList();
    return table ? table->lstUnique() : nullptr;
}

// ---- Pdf: a report of the current animal with one section, or a list ----

struct PdfRow {
    const char* key;
    std::optional<qint64> section;               // report rows
    QWidget* (*list)(const Host&) = nullptr;  // list rows
    Title title{};
};

const std::array<PdfRow, 17> pdfRows = {{
    {nullptr, 0, nullptr, {.source = Source::TitleName, .ending = " - Summary"}},
    // The report of one tab is named by the tab and its option (or the
    // animal), so that one tab's file does not take another's name.
    {"journal", 2, nullptr, {"Journal", " - ", Source::Option, "", optionOf<TabList::Journal>}},
    {"Shows", 3, nullptr, {"Shows", " - ", Source::Option, "", optionOf<TabList::Shows>}},
    {"Treatments", 4, nullptr,
     {"Treatments", " - ", Source::Option, "", optionOf<TabList::Treatments>}},
    {"Weights", 5, nullptr, {"Weights", " - ", Source::TitleName}},
    {"Mating", 6, nullptr, {"Matings", " - ", Source::Option, "", optionOf<TabList::Matings>}},
    {"Health Notes", 8, nullptr, {"Health Notes", " - ", Source::TitleName}},
    {"Descendants", std::nullopt, descendants,
     {"Descendants", " - ", Source::TitleName}},
    {"Diet", std::nullopt, pdfListOf<TabList::Diet>, {"Diet Records", " - ", Source::TitleName}},
    {"Heat", std::nullopt, pdfListOf<TabList::Heat>, {"Heat Records", " - ", Source::TitleName}},
    {"Pairs", std::nullopt, pdfListOf<TabList::Pairs>, {"Pairs Records", " - ", Source::TitleName}},
    {"Purchases", std::nullopt, pdfListOf<TabList::Purchases>,
     {"Records of purchases", ": ", Source::YearOrOption, "", optionOf<TabList::Purchases>,
      yearOf<TabList::Purchases>}},
    {"Sold", std::nullopt, pdfListOf<TabList::Sold>,
     {"Records of sales", ": ", Source::YearOrOption, "", optionOf<TabList::Sold>,
      yearOf<TabList::Sold>}},
    {"For Sale", std::nullopt, pdfListOf<TabList::ForSale>,
     {"For Sale", ": ", Source::Option, "", optionOf<TabList::ForSale>}},
    {"Produce", std::nullopt, pdfListOf<TabList::Produce>,
     {"Produce Records", ": ", Source::YearOrOption, "", optionOf<TabList::Produce>,
      yearOf<TabList::Produce>}},
    {"Expenditure", std::nullopt, pdfListOf<TabList::Expenditure>,
     {"Expenditure Records", ": ", Source::YearOrOption, "", optionOf<TabList::Expenditure>,
      yearOf<TabList::Expenditure>}},
    {"Waiting", std::nullopt, pdfListOf<TabList::Waiting>,
     {"Waiting List", ": ", Source::YearOrOption, "", optionOf<TabList::Waiting>,
      yearOf<TabList::Waiting>}},
}};

// The list a Pdf row writes: its own, or the one its report section reads
// from the tab as shown.
QWidget* pdfRowList(const PdfRow& row, const Host& host)
{
    if (row.list) return row.list(host);
    const TabList tab = row.section ? animalReport::sectionTab(*row.section) : TabList::None;
    return tab == TabList::None ? nullptr : host.tabList(tab);
}

// ---- HTML List: the list the tab's Pdf button writes, under its title ----

struct HtmlListRow {
    const char* key;
    // Documents has no Pdf: it names its list and title itself. Null: the
    // Pdf row's list and title.
    QWidget* (*list)(const Host&) = nullptr;
    Title title{};
};

const std::array<HtmlListRow, 9> htmlListRows = {{
    {"journal"},
    {"Shows"},
    {"Documents", [](const Host& host) -> QWidget* { return host.documentsList(); },
     {"Documents", " - ", Source::TitleName}},
    {"Treatments"},
    {"Diet"},
    {"Weights"},
    {"Heat"},
    {"Mating"},
    {"Pairs"},
}};

// ---- Pdf Chart ----

struct ChartRow {
    const char* key;
    weightChart* (*chart)(const Host&);
    Title title{};
};

const std::array<ChartRow, 2> chartRows = {{
    {"Weights", [](const Host& host) { return host.tabChart(TabList::Weights); }, {"Weight", " - ", Source::TitleName}},
    {"Produce", [](const Host& host) { return host.tabChart(TabList::Produce); },
     {"Produce", " - ", Source::TitleName}},
}};

// ---- Print: a list on the list printer, or a text block ----

struct PrintRow {
    const char* key;
    RecordList* (*list)(const Host&) = nullptr;  // list rows
    QString (*text)(const Host&) = nullptr;      // text-block rows
    Title title{};
};

const std::array<PrintRow, 14> printRows = {{
    {nullptr, nullptr, [](const Host& host) { return host.individualText(); },
     {.source = Source::IndividualCaption}},
    {"journal", listOf<TabList::Journal>, nullptr, {"Journal", " - ", Source::SearchRowDated}},
    {"Shows", listOf<TabList::Shows>, nullptr, {"Shows", " - ", Source::Dated}},
    {"Diet", listOf<TabList::Diet>, nullptr,
     {"Feed Schedule", " - ", Source::OptionDated, "", optionOf<TabList::Diet>}},
    {"Weights", listOf<TabList::Weights>, nullptr, {"Weights", " - ", Source::SearchRowDated}},
    {"Health Notes", nullptr, [](const Host& host) { return host.healthNotesText(); },
     {.source = Source::TitleName, .ending = " - Health Record"}},
    {"Heat", listOf<TabList::Heat>, nullptr, {"Heat Cycles", " - ", Source::Dated}},
    {"Mating", listOf<TabList::Matings>, nullptr, {"Matings", " - ", Source::Dated}},
    {"Pairs", listOf<TabList::Pairs>, nullptr, {"Litters", " - ", Source::Dated}},
    {"Purchases", listOf<TabList::Purchases>, nullptr, {"Purchases", " - ", Source::Dated}},
    {"Sold", listOf<TabList::Sold>, nullptr, {"Sold", " - ", Source::Dated}},
    {"Produce", listOf<TabList::Produce>, nullptr, {"Produce", " - ", Source::Dated}},
    {"Expenditure", listOf<TabList::Expenditure>, nullptr,
     {"Expenditure", " - ", Source::Dated}},
    {"Waiting", listOf<TabList::Waiting>, nullptr, {"Waiting", " - ", Source::Dated}},
}};

// ---- Import: the show results import on Shows, otherwise what Export does ----

enum class ImportAction {
    AsExport,             // the Export button's row for the same key
    AncestorsInExport,    // the export window with the current record and its ancestors
    ShowResults,          // the show results import
    ExportList,           // the row's list as CSV
};

struct ImportRow {
    const char* key;
    ImportAction action;
    RecordList* (*list)(const Host&) = nullptr;
    Title title{};
};

// The export window's choice of the current record and its ancestors.
constexpr int currentAndAncestors = 1;

const std::array<ImportRow, 13> importRows = {{
    {nullptr, ImportAction::AsExport},
    {"journal", ImportAction::AsExport},
    {"Tree", ImportAction::AncestorsInExport},
    {"Shows", ImportAction::ShowResults},
    {"Treatments", ImportAction::AsExport},
    {"Diet", ImportAction::AsExport},
    {"Weights", ImportAction::AsExport},
    {"Mating", ImportAction::AsExport},
    {"Purchases", ImportAction::AsExport},
    {"Sold", ImportAction::AsExport},
    {"Produce", ImportAction::AsExport},
    {"Waiting", ImportAction::ExportList, listOf<TabList::Waiting>,
     {"Waiting List", " - ", Source::Option, "", optionOf<TabList::Waiting>}},
    {"Expenditure", ImportAction::AsExport},
}};

// ---- Calendar: the filter a tab opens it with ----

struct CalendarRow {
    const char* key;
    const char* filter;
};

const std::array<CalendarRow, 3> calendarRows = {{
    {"Mating", "Breeding"},
    {"Treatments", "Health"},
    {"Heat", "Heat"},
}};

QString calendarFilter(const QString& tabKey)
{
    for (const CalendarRow& row : calendarRows)
        if (tabKey.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0) return gl(row.filter);
    return gl("All Events");
}

// The calendar's one instance, centred. One closed a moment ago waits only
// for deletion; a new one takes its place.
frmCalendar* shownCalendar(std::shared_ptr<Herd> herd)
{
    if (frmCalendar* closed = frmCalendar::existing(); closed && !closed->isVisible()) delete closed;
    frmCalendar* calendar = frmCalendar::instance(std::move(herd));
    mysystem::centreMe(calendar, false);
    return calendar;
}

// Design Pedigree and HTML Pedigree need a chosen animal.
bool animalChosen(QString Animal::*field)
{
    if (!(currentAnimal().*field).isEmpty()) return true;
    messages::msgBox(gl("Please choose a name from the Search list first"));
    return false;
}

} // namespace

RecordOutputs RecordOutputs::program(mainwindow::RecordBarHost& host, QWidget* dialogParent)
{
    RecordOutputs outputs;
    outputs.exportCsv = [](const QString& title, RecordList* list, const QString& delimiter, const QString& quotes) {
        Export::exportCSV(title, list, delimiter, quotes);
    };
    outputs.exportWindow = [&host](int choice) {
        frmExport* window = frmExport::shared(host.openHerd());
        mysystem::centreMe(window, false);
        window->chooseRecords(choice);
    };
    outputs.pdfReport = [&host](const QList<qint64>& sections, bool fromTab, const QString& title) {
        animalReport::createPdf(host, sections, fromTab, title);
    };
    outputs.pdfList = [&host](QWidget* list, const QString& title) {
        const std::unique_ptr<RecordListSource> source = RecordListSource::of(list);
        if (!source) {
            messages::msgBox(gl("Nothing to print"));
            return;
        }
        pdfFiles::showWritten(
            Print::printPdfList(pdfFiles::askingTarget(host.openHerd().get(), publicVar.A), *source, title));
    };
    outputs.htmlList = [](QWidget* list, const QString& title) {
        const std::unique_ptr<RecordListSource> source = RecordListSource::of(list);
        if (!source) {
            messages::msgBox(gl("Nothing to print"));
            return;
        }
        const web::HtmlReportOutcome outcome = web::createHtmlList(SelectedRows(*source), title, publicVar.htmlFolder);
        if (!outcome.message.isEmpty()) messages::msgBox(outcome.message);
        if (!outcome.written.isEmpty()) frmHTMLviewer::launch(QUrl::fromLocalFile(outcome.written).toString());
    };
    outputs.pdfChart = [&host](weightChart* chart, const QString& title) {
        pdfFiles::showWritten(Print::printPdfChart(pdfFiles::askingTarget(host.openHerd().get(), publicVar.A),
                                                   {chart->chartState(), QSizeF(chart->width(), chart->height()),
                                                    host.openHerd() ? host.openHerd()->sharedConnection() : nullptr},
                                                   title));
    };
    outputs.printText = [dialogParent](const QString& title, const QString& text) {
        Print::printTextBlock(title, text, dialogParent);
    };
    outputs.printList = [&host](RecordList* list, const QString& title, bool fit, bool selectedOnly) {
        host.listPrinter().Print(*list, title, fit, selectedOnly);
    };
    outputs.importShows = [&host] {
        if (importwindow::importShowResults(host.openHerd())) host.loadTabList(TabList::Shows);
    };
    outputs.webPedigree = [&host] {
        frmWebPedigree* web = frmWebPedigree::open(host.openHerd());
        web->searchListIds = [] {
            const auto* source = dynamic_cast<const SearchListSource*>(mysystem::mainWindow());
            return source ? source->searchListIds() : QStringList();
        };
    };
    return outputs;
}

void RecordBar::connectOutputActions()
{
    connect(btnGenericPdf, &QPushButton::clicked, this, &RecordBar::btnGenericPdf_Action);
    connect(btnGenericPdfChart, &QPushButton::clicked, this, &RecordBar::btnGenericPdfChart_Action);
    connect(btnGenericHtmlList, &QPushButton::clicked, this, &RecordBar::btnGenericHtmlList_Action);
    connect(btnGenericPrint, &QPushButton::clicked, this, &RecordBar::btnGenericPrint_Action);
    connect(btnGenericImport, &QPushButton::clicked, this, &RecordBar::btnGenericImport_Action);
    connect(btnGenericCalendar, &QPushButton::clicked, this, &RecordBar::btnGenericCalendar_Action);
    connect(btnGenericDesignPedigree, &QPushButton::clicked, this, &RecordBar::btnGenericDesignPedigree_Action);
    connect(btnGenericHtml, &QPushButton::clicked, this, &RecordBar::btnGenericHtml_Action);
    connect(btnGenericWebsite, &QPushButton::clicked, this, &RecordBar::btnGenericWebsite_Action);
    connect(btnGenericView, &QPushButton::clicked, this, &RecordBar::btnGenericView_Action);
    connect(btnGenericOpenFolder, &QPushButton::clicked, this, &RecordBar::btnGenericOpenFolder_Action);
    // Swap Pics is the window's own showSwap.
}

void RecordBar::btnGenericPdf_Action()
{
    const PdfRow* row = rowFor(pdfRows, publicVar.activeTab, host_);
    if (!row) {
        messages::msgBox(QStringLiteral("Error - ") + publicVar.activeTab);
        return;
    }
    const QString title = titleOf(row->title, host_);
    if (row->section)
        outputs_.pdfReport({*row->section}, true, title);
    else
        outputs_.pdfList(row->list(host_), title);
}

void RecordBar::btnGenericHtmlList_Action()
{
    const HtmlListRow* row = rowFor(htmlListRows, publicVar.activeTab, host_);
    if (!row) {
        messages::msgBox(QStringLiteral("Error - ") + publicVar.activeTab);
        return;
    }
    if (row->list) {
        outputs_.htmlList(row->list(host_), titleOf(row->title, host_));
        return;
    }
    // The very row the Pdf button takes, so the page and the PDF agree.
    const PdfRow* pdf = rowFor(pdfRows, publicVar.activeTab, host_);
    if (!pdf) {
        messages::msgBox(QStringLiteral("Error - ") + publicVar.activeTab);
        return;
    }
    outputs_.htmlList(pdfRowList(*pdf, host_), titleOf(pdf->title, host_));
}

void RecordBar::btnGenericPdfChart_Action()
{
    const ChartRow* row = rowFor(chartRows, publicVar.activeTab, host_);
    if (!row) {
        messages::msgBox(QStringLiteral("Error - ") + publicVar.activeTab);
        return;
    }
    outputs_.pdfChart(row->chart(host_), titleOf(row->title, host_));
}

void RecordBar::btnGenericPrint_Action()
{
    const PrintRow* row = rowFor(printRows, publicVar.activeTab, host_);
    if (!row) {
        messages::msgBox(QStringLiteral("Printing is not available for ") + publicVar.activeTab);
        return;
    }
    const QString title = titleOf(row->title, host_);
    if (row->list)
        outputs_.printList(row->list(host_), title, true, false);
    else
        outputs_.printText(title, row->text(host_));
}

void RecordBar::btnGenericImport_Action()
{
    const ImportRow* row = rowFor(importRows, publicVar.activeTab, host_);
    if (!row) return;
    switch (row->action) {
    case ImportAction::AsExport:
        // The Export button's own handler, whatever the bar shows.
        Q_EMIT btnGenericExport->clicked(false);
        return;
    case ImportAction::AncestorsInExport:
        outputs_.exportWindow(currentAndAncestors);
        return;
    case ImportAction::ShowResults:
        outputs_.importShows();
        return;
    case ImportAction::ExportList:
        outputs_.exportCsv(titleOf(row->title, host_), row->list(host_), QStringLiteral(","),
                           QStringLiteral("Double Quotes"));
        return;
    }
}

void RecordBar::btnGenericCalendar_Action()
{
    frmCalendar* calendar = shownCalendar(host_.openHerd());
    // Choosing the filter reloads the calendar already; the explicit load
    // rebuilds it also when the filter was chosen before.
    calendar->cboFilter->setCurrentText(calendarFilter(publicVar.activeTab));
    calendar->loadCalendar(false);
}

void RecordBar::btnGenericDesignPedigree_Action()
{
    if (!animalChosen(&Animal::name)) return;
    publicVar.frmPrintIsOpen = true;
    host_.showPrintDesigner();
}

void RecordBar::btnGenericHtml_Action()
{
    if (!animalChosen(&Animal::id)) return;
    publicVar.websiteHtml = false;
    outputs_.webPedigree();
}

void RecordBar::btnGenericWebsite_Action()
{
    // A collection needs no chosen animal.
    publicVar.websiteHtml = true;
    outputs_.webPedigree();
}

void RecordBar::btnGenericView_Action()
{
    // Set by a click on a Documents row; without one there is nothing to open.
    const QString document = host_.chosenDocument();
    if (!document.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

void RecordBar::btnGenericOpenFolder_Action()
{
    // The folder of every animal's documents, as the button has always opened.
    const std::shared_ptr<Herd> herd = host_.openHerd();
    const QString folder = herd ? herd->folders().documents : QString();
    if (!folder.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
