#pragma once
// The animal report as one HTML page of chosen sections, in the order asked:
// 0 details, 1 pedigree (branch layout, from the stored "default" web
// options), 2 journal, 3 shows, 4 treatments and reminders, 5 weights,
// 6 matings, 7 inbreeding, 8 health notes; any other code adds nothing.
// The page is built whole in memory and then replaces "<name> report.html"
// in the HTML folder (the name's file stem, web::fileStem) in one rename, so a report that fails leaves the
// earlier file as it was. Showing it is the caller's business.

#include <QList>
#include <QString>

#include <optional>

class Animal;
class Herd;

namespace describe {
class Render;
}
namespace displayGraphics {
class PictureDictionary;
}
namespace pdfs {
class ReportSource;
}

namespace web {

// What the report reads besides the animal: the describer over the open
// database (pedigree cells, stored options), the main window's lists,
// filled afresh for the animal as each section asks, and the herd the
// animal's own texts (details, COI) are described from, each on a render of
// its own, with whether the print designer is open, and its picture files.
struct HtmlReportSources {
    describe::Render& render;
    pdfs::ReportSource& lists;
    const Herd& herd;
    bool designerOpen = false;
    // The herd's picture files, for the pedigree's pictures when they are not
    // stored; null: none.
    const displayGraphics::PictureDictionary* pictures = nullptr;
};

// The whole document, or nothing when a pedigree is asked for and no web
// options are stored, or when the user stopped a wait for another
// program's hold of the file. The pedigree's pictures are copied beside the page,
// into the HTML folder.
std::optional<QString> htmlReportDocument(const Animal& animal, const QList<qint64>& sections,
                                          const QString& htmlFolder, HtmlReportSources& sources);

struct HtmlReportOutcome {
    QString written;  // the report file; empty when none was written
    QString message;  // what the user is to be told; empty for nothing
};

// Writes the report of the animal into the HTML folder (made when missing).
HtmlReportOutcome createHtmlReport(const Animal& animal, const QList<qint64>& sections, const QString& htmlFolder,
                                   HtmlReportSources& sources);

} // namespace web
