#pragma once
// The animal report as one PDF file of chosen sections, in the order asked:
// 0 details and photo, 1 pedigree certificate, 2 journal, 3 shows,
// 4 treatments and reminders, 5 weights with the weight chart, 6 matings,
// 7 inbreeding, 8 health notes; any other code adds nothing. The file goes
// into the animal's documents folder; the window hands it to the desktop's
// PDF viewer once complete. A report that fails says why.

#include "engine/reports/reportsections.h"

#include <QList>
#include <functional>
#include <memory>
#include <QString>

class Animal;
class Herd;

namespace pdfs {

// Whether a file already in the documents folder gives way to the new one;
// false keeps it, and the new file takes the free name `instead`. The window
// asks the user.
using ReplaceQuestion = std::function<bool(const QString& existing, const QString& instead)>;

// Where a PDF file of an animal goes: the animal's folder under the herd's
// documents folder `documentFolder` (no animal, or one without a name:
// "Please choose a name from the Search list first"), with the answer to whether an older file of the same name gives
// way (without a question it is kept). The animal is held: while the
// question is open an event may make another animal the current one.
struct DocumentTarget {
    std::shared_ptr<const Animal> animal;
    QString documentFolder;
    ReplaceQuestion replace;
};

// What the report reads of the windows: the main window's lists and chart
// and the reports window's template choice. The lists are the animal's the
// report is for.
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

// Draws the pedigree certificate of the animal with the named template from
// the herd (its connection, folders and settings record) onto the report's
// page; `designerOpen` tells whether the print designer is open. False (with
// the reason) when it could not. The program's own draws it headless; tests
// put theirs in.
using PedigreePage = std::function<bool(pdf::Document& document, const Herd& herd, bool designerOpen,
                                        const Animal& animal, const QString& templateName, QString& error)>;

// The report of the target's animal from the herd: its settings record (the
// breeder, where photos are kept, the words and certificate texts) and, for
// the details text, its connection and pedigree; `designerOpen` tells those
// texts whether the print designer is open.
// fromTab: the sections take the main window's lists as the tabs show them
// and the details as the Individual tab shows them. An empty title names the
// file after the animal ("<title name> - report"). Returns the file written,
// or an empty text when the report failed (said and logged; a pedigree
// page with a template of a name none bears is refused before the file is
// chosen, so nothing is asked or written) or when no
// section had anything to show ("Nothing to print", no file written);
// nothing is opened.
QString createPdf(const DocumentTarget& target, const Herd& herd, bool designerOpen, const QList<qint64>& sections,
                  bool fromTab, const QString& title, ReportSource& source, const PedigreePage& pedigree);

// A PDF file of the target's animal: in its documents folder (made when
// missing), named after the title on one line (each line break and the
// blanks around it one blank) cleaned as file names are, or after
// `fallback` when the title is empty or cleans to no name; empty with
// `error` set when there is no such file. When a file of that name is there,
// the target's question decides: replacing gives its path, keeping it the
// next free "<name> (2).pdf", "(3)" and so on.
QString documentFile(const DocumentTarget& target, const QString& title, const QString& fallback, QString& error);

// Logs the failure and says "Error creating PDF: " and the reason.
void reportFailure(const QString& source, const QString& reason);

} // namespace pdfs
