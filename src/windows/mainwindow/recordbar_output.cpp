// Pdf, Pdf Chart, Print and Import of the record bar, and the buttons that
// open another window or hand a file to the desktop. Each list-making button
// looks the active tab's key up in its table (the animal type word first,
// keys compared case-blind, the first match runs) and hands the row's list or
// chart with its title to the row's output.
#include "windows/mainwindow/recordbar.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/lineageviews.h"
#include "windows/weightchart/weightchart.h"
#include "widgets/windowplacement.h"
#include "windows/exportlist.h"
#include "windows/frmcalendar.h"
#include "windows/frmexport.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/reportsource.h"
#include "windows/mainwindow/searchpane.h"
#include "engine/reports/listpdf.h"
#include "windows/reports/pdffiles.h"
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

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

QString animalTypeWord()
{
    return publicVar.U ? publicVar.U->animalType : QString();
}

const Animal& currentAnimal()
{
    static const Animal none;
    return publicVar.A ? *publicVar.A : none;
}

// The first row whose key is the active tab's; a null key stands for the
// animal type word, which is why that row comes first.
template <typename Row, std::size_t count>
const Row* rowFor(const std::array<Row, count>& rows, const QString& tabKey)
{
    for (const Row& row : rows) {
        const QString key = row.key ? QString::fromLatin1(row.key) : animalTypeWord();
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

using ComboOf = ComboBox* (*)(const frmTree&);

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

QString searchRowText(const frmTree& window)
{
    const RecordList* search = window.searchPane().lstSearch;
    const int row = search->listIndex();
    return row < 0 ? QString() : search->cell(row, 0);
}

QString comboText(ComboOf combo, const frmTree& window)
{
    return combo ? combo(window)->currentText() : QString();
}

QString sourceText(const Title& title, const frmTree& window)
{
    switch (title.source) {
    case Source::Nothing: return {};
    case Source::TitleName: return currentAnimal().titleName;
    case Source::Option: return comboText(title.option, window);
    case Source::YearOrOption: {
        // The filling shows the year combo while the list keeps to one year.
        const bool yearShown = title.year && !title.year(window)->isHidden();
        return comboText(yearShown ? title.year : title.option, window);
    }
    case Source::Dated: return today();
    case Source::SearchRowDated: return searchRowText(window) + QLatin1Char(' ') + today();
    case Source::OptionDated: return comboText(title.option, window) + QLatin1Char(' ') + today();
    case Source::IndividualCaption: return window.animalSection().grpIndividual->title();
    }
    return {};
}

QString titleOf(const Title& title, const frmTree& window)
{
    const QString word = title.word ? gl(title.word) : QString();
    return word + QString::fromLatin1(title.separator) + sourceText(title, window) + QString::fromLatin1(title.ending);
}

// ---- Controls of the sections, by name ----

#define OSTREVANE_LIST(section, name) [](const frmTree& w) -> QWidget* { return w.section().name; }
#define OSTREVANE_RECORDS(section, name) [](const frmTree& w) -> RecordList* { return w.section().name; }
#define OSTREVANE_COMBO(section, name) [](const frmTree& w) -> ComboBox* { return w.section().name; }

// ---- Pdf: a report of the current animal with one section, or a list ----

struct PdfRow {
    const char* key;
    std::optional<qint64> section;               // report rows
    QWidget* (*list)(const frmTree&) = nullptr;  // list rows
    Title title{};
};

const std::array<PdfRow, 17> pdfRows = {{
    {nullptr, 0, nullptr, {.source = Source::TitleName, .ending = " - Summary"}},
    // The report of one tab is named by the tab and its option (or the
    // animal), so that one tab's file does not take another's name.
    {"journal", 2, nullptr, {"Journal", " - ", Source::Option, "", OSTREVANE_COMBO(animalSection, cboJournalOptions)}},
    {"Shows", 3, nullptr, {"Shows", " - ", Source::Option, "", OSTREVANE_COMBO(animalSection, cboShowOptions)}},
    {"Treatments", 4, nullptr,
     {"Treatments", " - ", Source::Option, "", OSTREVANE_COMBO(healthSection, cboVaccinationOptions)}},
    {"Weights", 5, nullptr, {"Weights", " - ", Source::TitleName}},
    {"Mating", 6, nullptr, {"Matings", " - ", Source::Option, "", OSTREVANE_COMBO(breedingSection, cboBreedOptions)}},
    {"Health Notes", 8, nullptr, {"Health Notes", " - ", Source::TitleName}},
    {"Descendants", std::nullopt, OSTREVANE_LIST(animalSection, DescendantsTable1),
     {"Descendants", " - ", Source::TitleName}},
    {"Diet", std::nullopt, OSTREVANE_LIST(healthSection, lstDiet), {"Diet Records", " - ", Source::TitleName}},
    {"Heat", std::nullopt, OSTREVANE_LIST(breedingSection, lstHeat), {"Heat Records", " - ", Source::TitleName}},
    {"Pairs", std::nullopt, OSTREVANE_LIST(breedingSection, lstLitters), {"Pairs Records", " - ", Source::TitleName}},
    {"Purchases", std::nullopt, OSTREVANE_LIST(financeSection, lstPurchases),
     {"Records of purchases", ": ", Source::YearOrOption, "", OSTREVANE_COMBO(financeSection, cboPurchaseOptions),
      OSTREVANE_COMBO(financeSection, cboYearPurchased)}},
    {"Sold", std::nullopt, OSTREVANE_LIST(financeSection, lstSold),
     {"Records of sales", ": ", Source::YearOrOption, "", OSTREVANE_COMBO(financeSection, cboSaleOptions),
      OSTREVANE_COMBO(financeSection, cboYearSold)}},
    {"For Sale", std::nullopt, OSTREVANE_LIST(financeSection, lstForSale),
     {"For Sale", ": ", Source::Option, "", OSTREVANE_COMBO(financeSection, cboForSaleOptions)}},
    {"Produce", std::nullopt, OSTREVANE_LIST(financeSection, lstProduce),
     {"Produce Records", ": ", Source::YearOrOption, "", OSTREVANE_COMBO(financeSection, cboProduceOptions),
      OSTREVANE_COMBO(financeSection, cboYearProduce)}},
    {"Expenditure", std::nullopt, OSTREVANE_LIST(financeSection, lstExpenditure),
     {"Expenditure Records", ": ", Source::YearOrOption, "", OSTREVANE_COMBO(financeSection, cboFinanceOptions),
      OSTREVANE_COMBO(financeSection, cboYearExpend)}},
    {"Waiting", std::nullopt, OSTREVANE_LIST(financeSection, lstWaiting),
     {"Waiting List", ": ", Source::YearOrOption, "", OSTREVANE_COMBO(financeSection, cboWaitingOptions),
      OSTREVANE_COMBO(financeSection, cboYearWaiting)}},
}};

// ---- Pdf Chart ----

struct ChartRow {
    const char* key;
    weightChart* (*chart)(const frmTree&);
    Title title{};
};

const std::array<ChartRow, 2> chartRows = {{
    {"Weights", [](const frmTree& w) { return w.healthSection().picChart; }, {"Weight", " - ", Source::TitleName}},
    {"Produce", [](const frmTree& w) { return w.financeSection().produceChart; },
     {"Produce", " - ", Source::TitleName}},
}};

// ---- Print: a list on the list printer, or a text block ----

struct PrintRow {
    const char* key;
    RecordList* (*list)(const frmTree&) = nullptr;  // list rows
    QString (*text)(const frmTree&) = nullptr;      // text-block rows
    Title title{};
};

const std::array<PrintRow, 14> printRows = {{
    {nullptr, nullptr, [](const frmTree& w) { return w.animalSection().lblIndividual->toPlainText(); },
     {.source = Source::IndividualCaption}},
    {"journal", OSTREVANE_RECORDS(animalSection, lstJournal), nullptr, {"Journal", " - ", Source::SearchRowDated}},
    {"Shows", OSTREVANE_RECORDS(animalSection, lstShows), nullptr, {"Shows", " - ", Source::Dated}},
    {"Diet", OSTREVANE_RECORDS(healthSection, lstDiet), nullptr,
     {"Feed Schedule", " - ", Source::OptionDated, "", OSTREVANE_COMBO(healthSection, cboDietOptions)}},
    {"Weights", OSTREVANE_RECORDS(healthSection, lstWeight), nullptr, {"Weights", " - ", Source::SearchRowDated}},
    {"Health Notes", nullptr, [](const frmTree& w) { return w.healthSection().lblHealth->text(); },
     {.source = Source::TitleName, .ending = " - Health Record"}},
    {"Heat", OSTREVANE_RECORDS(breedingSection, lstHeat), nullptr, {"Heat Cycles", " - ", Source::Dated}},
    {"Mating", OSTREVANE_RECORDS(breedingSection, lstMating), nullptr, {"Matings", " - ", Source::Dated}},
    {"Pairs", OSTREVANE_RECORDS(breedingSection, lstLitters), nullptr, {"Litters", " - ", Source::Dated}},
    {"Purchases", OSTREVANE_RECORDS(financeSection, lstPurchases), nullptr, {"Purchases", " - ", Source::Dated}},
    {"Sold", OSTREVANE_RECORDS(financeSection, lstSold), nullptr, {"Sold", " - ", Source::Dated}},
    {"Produce", OSTREVANE_RECORDS(financeSection, lstProduce), nullptr, {"Produce", " - ", Source::Dated}},
    {"Expenditure", OSTREVANE_RECORDS(financeSection, lstExpenditure), nullptr,
     {"Expenditure", " - ", Source::Dated}},
    {"Waiting", OSTREVANE_RECORDS(financeSection, lstWaiting), nullptr, {"Waiting", " - ", Source::Dated}},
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
    RecordList* (*list)(const frmTree&) = nullptr;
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
    {"Waiting", ImportAction::ExportList, OSTREVANE_RECORDS(financeSection, lstWaiting),
     {"Waiting List", " - ", Source::Option, "", OSTREVANE_COMBO(financeSection, cboWaitingOptions)}},
    {"Expenditure", ImportAction::AsExport},
}};

#undef OSTREVANE_LIST
#undef OSTREVANE_RECORDS
#undef OSTREVANE_COMBO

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
frmCalendar* shownCalendar()
{
    if (frmCalendar* closed = frmCalendar::existing(); closed && !closed->isVisible()) delete closed;
    frmCalendar* calendar = frmCalendar::instance();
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

std::function<void()> notAvailable(const char* what)
{
    return [what] { messages::msgBox(gl(what)); };
}

} // namespace

RecordOutputs RecordOutputs::standIns()
{
    // One text per output, so the user learns what is missing.
    const auto pdf = notAvailable("PDF files are not available in this version of the program.");
    const auto paper = notAvailable("Printing is not available in this version of the program.");
    RecordOutputs outputs;
    outputs.pdfReport = [pdf](const QList<qint64>&, bool, const QString&) { pdf(); };
    outputs.pdfList = [pdf](QWidget*, const QString&) { pdf(); };
    outputs.pdfChart = [pdf](weightChart*, const QString&) { pdf(); };
    outputs.printText = [paper](const QString&, const QString&) { paper(); };
    outputs.printList = [paper](RecordList*, const QString&, bool, bool) { paper(); };
    outputs.webPedigree = notAvailable("Web pedigrees are not available in this version of the program.");
    outputs.importShows = notAvailable("Importing show results is not available in this version of the program.");
    // The CSV export and the export window are built.
    outputs.exportCsv = [](const QString& title, RecordList* list, const QString& delimiter, const QString& quotes) {
        Export::exportCSV(title, list, delimiter, quotes);
    };
    outputs.exportWindow = [](int choice) {
        frmExport* window = frmExport::shared();
        mysystem::centreMe(window, false);
        window->chooseRecords(choice);
    };
    return outputs;
}

RecordOutputs RecordOutputs::program(frmTree& window)
{
    RecordOutputs outputs = standIns();
    outputs.pdfReport = [&window](const QList<qint64>& sections, bool fromTab, const QString& title) {
        animalReport::createPdf(window, sections, fromTab, title);
    };
    outputs.pdfList = [](QWidget* list, const QString& title) {
        const std::unique_ptr<RecordListSource> source = RecordListSource::of(list);
        if (!source) {
            messages::msgBox(gl("Nothing to print"));
            return;
        }
        pdfFiles::showWritten(Print::printPdfList(pdfFiles::askingTarget(publicVar.A.get()), *source, title));
    };
    outputs.pdfChart = [](weightChart* chart, const QString& title) {
        pdfFiles::showWritten(Print::printPdfChart(pdfFiles::askingTarget(publicVar.A.get()),
                                                   {chart->chartState(), QSizeF(chart->width(), chart->height())},
                                                   title));
    };
    outputs.printText = [&window](const QString& title, const QString& text) {
        Print::printTextBlock(title, text, &window);
    };
    outputs.printList = [&window](RecordList* list, const QString& title, bool fit, bool selectedOnly) {
        window.lpListboxPrinter1->Print(*list, title, fit, selectedOnly);
    };
    return outputs;
}

void RecordBar::connectOutputActions()
{
    connect(btnGenericPdf, &QPushButton::clicked, this, &RecordBar::btnGenericPdf_Action);
    connect(btnGenericPdfChart, &QPushButton::clicked, this, &RecordBar::btnGenericPdfChart_Action);
    connect(btnGenericPrint, &QPushButton::clicked, this, &RecordBar::btnGenericPrint_Action);
    connect(btnGenericImport, &QPushButton::clicked, this, &RecordBar::btnGenericImport_Action);
    connect(btnGenericCalendar, &QPushButton::clicked, this, &RecordBar::btnGenericCalendar_Action);
    connect(btnGenericDesignPedigree, &QPushButton::clicked, this, &RecordBar::btnGenericDesignPedigree_Action);
    connect(btnGenericHtml, &QPushButton::clicked, this, &RecordBar::btnGenericHtml_Action);
    connect(btnGenericWebsite, &QPushButton::clicked, this, &RecordBar::btnGenericWebsite_Action);
    connect(btnGenericView, &QPushButton::clicked, this, &RecordBar::btnGenericView_Action);
    connect(btnGenericOpenFolder, &QPushButton::clicked, this, &RecordBar::btnGenericOpenFolder_Action);
    // Swap Pics is the window's own showSwap; HTML List has no action.
}

void RecordBar::btnGenericPdf_Action()
{
    const PdfRow* row = rowFor(pdfRows, publicVar.activeTab);
    if (!row) {
        messages::msgBox(QStringLiteral("Error - ") + publicVar.activeTab);
        return;
    }
    const QString title = titleOf(row->title, window_);
    if (row->section)
        outputs_.pdfReport({*row->section}, true, title);
    else
        outputs_.pdfList(row->list(window_), title);
}

void RecordBar::btnGenericPdfChart_Action()
{
    const ChartRow* row = rowFor(chartRows, publicVar.activeTab);
    if (!row) {
        messages::msgBox(QStringLiteral("Error - ") + publicVar.activeTab);
        return;
    }
    outputs_.pdfChart(row->chart(window_), titleOf(row->title, window_));
}

void RecordBar::btnGenericPrint_Action()
{
    const PrintRow* row = rowFor(printRows, publicVar.activeTab);
    if (!row) {
        messages::msgBox(QStringLiteral("Printing is not available for ") + publicVar.activeTab);
        return;
    }
    const QString title = titleOf(row->title, window_);
    if (row->list)
        outputs_.printList(row->list(window_), title, true, false);
    else
        outputs_.printText(title, row->text(window_));
}

void RecordBar::btnGenericImport_Action()
{
    const ImportRow* row = rowFor(importRows, publicVar.activeTab);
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
        outputs_.exportCsv(titleOf(row->title, window_), row->list(window_), QStringLiteral(","),
                           QStringLiteral("Double Quotes"));
        return;
    }
}

void RecordBar::btnGenericCalendar_Action()
{
    frmCalendar* calendar = shownCalendar();
    // Choosing the filter reloads the calendar already; the explicit load
    // rebuilds it also when the filter was chosen before.
    calendar->cboFilter->setCurrentText(calendarFilter(publicVar.activeTab));
    calendar->loadCalendar(false);
}

void RecordBar::btnGenericDesignPedigree_Action()
{
    if (!animalChosen(&Animal::name)) return;
    publicVar.frmPrintIsOpen = true;
    window_.mainToolbar().showPrintDesigner();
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
    const QString document = window_.animalSection().docFilePath;
    if (!document.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

void RecordBar::btnGenericOpenFolder_Action()
{
    // The folder of every animal's documents, as the button has always opened.
    if (!publicVar.documentFolder.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(publicVar.documentFolder));
}
