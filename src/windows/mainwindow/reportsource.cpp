#include "windows/mainwindow/reportsource.h"

#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/describe/render.h"
#include "engine/reports/pedigreepage.h"
#include "engine/web/htmlreport.h"
#include "widgets/controls/recordlist.h"
#include "widgets/recordlistsource.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/reports/frmreports.h"
#include "windows/reports/pdffiles.h"
#include "windows/webpedigree/frmhtmlviewer.h"
#include "windows/weightchart/weightchart.h"

#include <QUrl>

using editwindows::TabList;

MainWindowReportSource::MainWindowReportSource(mainwindow::RecordBarHost& host) : host_(host) {}

MainWindowReportSource::~MainWindowReportSource() = default;

QString MainWindowReportSource::individualText()
{
    return host_.individualText();
}

const ListSource* MainWindowReportSource::sectionList(qint64 code, bool fromTab)
{
    const TabList tab = animalReport::sectionTab(code);
    if (tab == TabList::None) return nullptr;
    if (!fromTab) host_.loadTabList(tab);
    list_ = std::make_unique<RecordListSource>(*host_.tabList(tab));
    return list_.get();
}

pdfs::ChartPicture MainWindowReportSource::weightChartPicture()
{
    // The chart's drawing area, without the comparison buttons and the slider.
    const weightChart* chart = host_.tabChart(TabList::Weights);
    return {chart->chartState(), QSizeF(chart->picChart->width(), chart->picChart->height()),
            host_.openHerd() ? host_.openHerd()->sharedConnection() : nullptr};
}

QString MainWindowReportSource::templateName()
{
    const frmReports* reports = frmReports::existing();
    return reports ? reports->cboTemplate->currentText() : QString();
}

namespace animalReport {

TabList sectionTab(qint64 code)
{
    switch (code) {
    case 2: return TabList::Journal;
    case 3: return TabList::Shows;
    case 4: return TabList::Treatments;
    case 5: return TabList::Weights;
    case 6: return TabList::Matings;
    default: return TabList::None;
    }
}

void createPdf(mainwindow::RecordBarHost& host, const QList<qint64>& sections, bool fromTab, const QString& title)
{
    const std::shared_ptr<Herd> held = host.openHerd();
    if (!held) return;
    MainWindowReportSource source(host);
    const QString written = pdfs::createPdf(pdfFiles::askingTarget(held.get(), publicVar.A), *held,
                                            publicVar.frmPrintIsOpen, sections, fromTab, title, source,
                                            [pictures = held->pictures()](
                                                pdf::Document& document, const Herd& herd, bool designerOpen,
                                                const Animal& animal, const QString& templateName, QString& error) {
                                                return pdfs::drawPedigreePage(document, herd, designerOpen, pictures,
                                                                              animal, templateName, error);
                                            });
    pdfFiles::showWritten(written);
}

void createHtml(mainwindow::RecordBarHost& host, const QList<qint64>& sections)
{
    // Held for the whole report: the tab loaders run while it is made.
    const std::shared_ptr<const Animal> animal = publicVar.A;
    const std::shared_ptr<Herd> held = host.openHerd();
    if (!animal || !held) return;
    MainWindowReportSource source(host);
    const Herd& herd = *held;
    describe::Render render = describe::Render::onGuiThread(herd, publicVar.frmPrintIsOpen, describe::OutputKind::Html);
    web::HtmlReportSources sources{render, source, herd, publicVar.frmPrintIsOpen, herd.pictures().get()};
    const web::HtmlReportOutcome outcome = web::createHtmlReport(*animal, sections, publicVar.htmlFolder, sources);
    if (!outcome.message.isEmpty()) messages::msgBox(outcome.message);
    if (!outcome.written.isEmpty()) frmHTMLviewer::launch(QUrl::fromLocalFile(outcome.written).toString());
}

} // namespace animalReport
