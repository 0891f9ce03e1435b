#pragma once
// What an animal report reads of the main window: its section lists (filled
// afresh for the current animal when the report asks), the Individual tab's
// notes, the Weight tab's chart and the reports window's template choice;
// and the one call that writes a report, as the record bar and the reports
// window make it.

#include "engine/reports/animalpdf.h"
#include "windows/editwindows/windowspec.h"

#include <memory>

class RecordListSource;
namespace mainwindow {
class RecordBarHost;
}

class MainWindowReportSource final : public pdfs::ReportSource {
public:
    explicit MainWindowReportSource(mainwindow::RecordBarHost& host);
    ~MainWindowReportSource() override;

    QString individualText() override;
    const ListSource* sectionList(qint64 code, bool fromTab) override;
    pdfs::ChartPicture weightChartPicture() override;
    QString templateName() override;

private:
    mainwindow::RecordBarHost& host_;
    std::unique_ptr<RecordListSource> list_;
};

namespace animalReport {

// The main window's list that a report section (2 to 6) reads; None for the
// other sections.
editwindows::TabList sectionTab(qint64 code);

// Writes the report of the current animal with these sections and opens it.
void createPdf(mainwindow::RecordBarHost& host, const QList<qint64>& sections, bool fromTab, const QString& title);

// Writes the HTML report of the current animal with these sections into the
// HTML folder and shows it in the viewer; a report that fails says why and
// shows nothing.
void createHtml(mainwindow::RecordBarHost& host, const QList<qint64>& sections);

} // namespace animalReport
