#pragma once
// The animal report as one PDF file of chosen sections, in the order asked:
// 0 details and photo, 1 pedigree certificate, 2 journal, 3 shows,
// 4 treatments and reminders, 5 weights with the weight chart, 6 matings,
// 7 inbreeding, 8 health notes; any other code adds nothing. The file goes
// into the current animal's documents folder and, once complete, to the
// desktop's PDF viewer; a report that fails says why and opens nothing.

#include "engine/reports/reportsections.h"

#include <QList>
#include <functional>
#include <QString>

namespace pdfs {

// What the report reads of the windows: the main window's lists and chart
// and the reports window's template choice.
class ReportSource {
public:
    virtual ~ReportSource() = default;
    // The Individual tab's notes as shown.
    virtual QString individualText() = 0;
    // The main window's list of a section (2 to 6), filled afresh for the
    // current animal first unless `fromTab`; null when there is none.
    virtual const ListSource* sectionList(qint64 code, bool fromTab) = 0;
    // The Weight tab's chart as it stands.
    virtual ChartPicture weightChartPicture() = 0;
    // The certificate template chosen for the pedigree page.
    virtual QString templateName() = 0;
};

// Draws the pedigree certificate of the current animal with the named
// template onto the report's page; false (with the reason) when it could
// not. The program's own draws it headless; tests put theirs in.
using PedigreePage = std::function<bool(pdf::Document& document, const QString& templateName, QString& error)>;

// fromTab: the sections take the main window's lists as the tabs show them
// and the details as the Individual tab shows them. An empty title names
// the file after the animal ("<title name> - report"). Returns the file
// written, or an empty text when the report failed.
QString createPdf(const QList<qint64>& sections, bool fromTab, const QString& title, ReportSource& source,
                  const PedigreePage& pedigree);

// A PDF file of the current animal: in its documents folder (made when
// missing), named after the title cleaned as file names are, or after
// `fallback` when the title is empty or cleans to no name; empty with
// `error` set when there is no such file. When a file of that name is there,
// the user is asked whether to replace it: Yes gives its path, No the next
// free "<name> (2).pdf", "(3)" and so on.
QString documentFile(const QString& title, const QString& fallback, QString& error);

// Logs the failure and says "Error creating PDF: " and the reason.
void reportFailure(const QString& source, const QString& reason);

} // namespace pdfs
