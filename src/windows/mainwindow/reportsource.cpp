#include "windows/mainwindow/reportsource.h"

#include "data/animal.h"
#include "data/publicvar.h"
#include "engine/reports/pedigreepage.h"
#include "widgets/recordlistsource.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/reports/frmreports.h"
#include "windows/reports/pdffiles.h"
#include "windows/weightchart/weightchart.h"

#include <QTextEdit>

MainWindowReportSource::MainWindowReportSource(frmTree& window) : window_(window) {}

MainWindowReportSource::~MainWindowReportSource() = default;

QString MainWindowReportSource::individualText()
{
    return window_.animalSection().lblIndividual->toPlainText();
}

const ListSource* MainWindowReportSource::sectionList(qint64 code, bool fromTab)
{
    RecordList* list = nullptr;
    switch (code) {
    case 2:
        if (!fromTab) window_.animalSection().LoadJournal();
        list = window_.animalSection().lstJournal;
        break;
    case 3:
        if (!fromTab) window_.animalSection().LoadShows();
        list = window_.animalSection().lstShows;
        break;
    case 4:
        if (!fromTab) window_.healthSection().LoadHealthTreatments();
        list = window_.healthSection().lstReminders;
        break;
    case 5:
        if (!fromTab) window_.healthSection().LoadHealthWeights();
        list = window_.healthSection().lstWeight;
        break;
    case 6:
        if (!fromTab) window_.breedingSection().LoadBreedsMatings();
        list = window_.breedingSection().lstMating;
        break;
    default: return nullptr;
    }
    list_ = std::make_unique<RecordListSource>(*list);
    return list_.get();
}

pdfs::ChartPicture MainWindowReportSource::weightChartPicture()
{
    // The chart's drawing area, without the comparison buttons and the slider.
    const weightChart* chart = window_.healthSection().picChart;
    return {chart->chartState(), QSizeF(chart->picChart->width(), chart->picChart->height())};
}

QString MainWindowReportSource::templateName()
{
    const frmReports* reports = frmReports::existing();
    return reports ? reports->cboTemplate->currentText() : QString();
}

namespace animalReport {

void createPdf(frmTree& window, const QList<qint64>& sections, bool fromTab, const QString& title)
{
    MainWindowReportSource source(window);
    const QString written = pdfs::createPdf(pdfFiles::askingTarget(publicVar.A.get()), sections, fromTab, title,
                                            source, &pdfs::drawPedigreePage);
    pdfFiles::showWritten(written);
}

} // namespace animalReport
