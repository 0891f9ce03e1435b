#include "engine/reports/animalpdf.h"

#include "base/childpath.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/animals/documentfolders.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "data/db/user.h"
#include "engine/describe/animaltexts.h"
#include "engine/pdf/pdfinfo.h"
#include "engine/reports/inbreedingrows.h"
#include "engine/reports/pedigreepage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pdfs {

namespace {

using language::gl;

// Sections 2 to 6: the main window's list and its title.
const char* listTitle(qint64 code)
{
    switch (code) {
    case 2: return "Journal";
    case 3: return "Shows";
    case 4: return "Treatments and Reminders";
    case 5: return "Weights";
    case 6: return "Matings";
    default: return nullptr;
    }
}

bool writeSection(qint64 code, bool fromTab, ReportPages& pages, ReportSource& source, const Herd& herd,
                  bool designerOpen, const Animal& animal, const QColor& accent, const PedigreePage& pedigree)
{
    const User& user = herd.user();
    switch (code) {
    case 0: {
        const QString details = fromTab ? source.individualText() : animalText::getNotes(herd, designerOpen, animal, false);
        return addPdfBasicInfo(pages, animal.titleName, details, accent, mainPhoto(animal, photosStored(user)));
    }
    case 1: {
        if (!pages.append()) return false;
        QString error;
        if (pedigree(pages.document(), herd, designerOpen, animal, source.templateName(), error)) return true;
        // The certificate is one page of many: the report goes on without it.
        Error::writeErrorLog(QStringLiteral("pdfs.addPdfPedigree"), error);
        messages::msgBox(gl("The pedigree could not be drawn: ") + error);
        return pages.document().isOpen();
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        const ListSource* list = source.sectionList(code, fromTab);
        if (!list) return true;
        if (!addPdflist(pages, *list, gl(listTitle(code)), accent)) return false;
        if (code == 5 && list->rowCount() >= 1)
            return addPdfChart(pages, source.weightChartPicture(), QStringLiteral("Weights Comparison All / Siblings"));
        return true;
    }
    case 7:
        return addPdflist(pages, reports::inbreedingRows(herd.connection(), herd.user(), animal), gl("Inbreeding"), accent);
    case 8:
        return addPdfTextBlock(pages, animal.titleName + QStringLiteral(" - Health Notes"), animal.health);
    default:
        return true;
    }
}

// The path of "<name><ending>" in the folder, named as the name reads and
// cut to fit a file name with the ending kept.
std::optional<QString> pdfPath(const QString& folder, const QString& name, const QString& ending)
{
    const std::optional<QString> fileName = fittedChildName(name, ending, ChildName::Shown);
    return fileName ? childPath(folder, *fileName, ChildName::AsItStands) : std::nullopt;
}

// Beyond this many files of one name something is amiss.
constexpr int mostNumbered = 9999;

// The first "<name> (n).pdf" from 2 on that is not in the folder.
std::optional<QString> nextFreeFile(const QString& folder, const QString& name)
{
    for (int number = 2; number <= mostNumbered; ++number) {
        const std::optional<QString> path = pdfPath(folder, name, QStringLiteral(" (%1).pdf").arg(number));
        if (!path) return std::nullopt;
        if (!QFileInfo::exists(*path)) return path;
    }
    return std::nullopt;
}

// A title of several lines (the calculator's result text) names its file on
// one line: each line break, with the blanks around it, becomes one blank,
// and one at either end goes.
QString oneLine(const QString& title)
{
    static const QRegularExpression edgeBreaks(
        QStringLiteral("^\\s*[\\r\\n\\x{2028}\\x{2029}]+\\s*|\\s*[\\r\\n\\x{2028}\\x{2029}]+\\s*$"));
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n\\x{2028}\\x{2029}]+\\s*"));
    return QString(title).remove(edgeBreaks).replace(lineBreaks, QStringLiteral(" "));
}

// A pedigree page asked for with a template of a name no template bears
// refuses the report before anything is asked or written.
bool pedigreeTemplateKnown(const Herd& herd, const QList<qint64>& sections, ReportSource& source)
{
    if (!sections.contains(1)) return true;
    const QString name = source.templateName();
    if (reportTemplate(herd.connection(), name)) return true;
    const QString error = gl("No template is called ") + name;
    Error::writeErrorLog(QStringLiteral("pdfs.addPdfPedigree"), error);
    messages::msgBox(gl("The pedigree could not be drawn: ") + error);
    return false;
}

} // namespace

void reportFailure(const QString& source, const QString& reason)
{
    Error::writeErrorLog(source, reason);
    messages::msgBox(gl("Error creating PDF: ") + reason);
}

QString documentFile(const DocumentTarget& target, const QString& title, const QString& fallback, QString& error)
{
    const Animal* animal = target.animal.get();
    if (!animal || animal->name.isEmpty()) {
        error = gl("Please choose a name from the Search list first");
        return {};
    }
    const QString folder = documentFolders::animalFolder(target.documentFolder, animal->prefix, animal->dbName, animal->id);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        error = gl("The animal's documents folder could not be made.");
        return {};
    }
    // A title that cleans to nothing names the file after the animal.
    QString name = title.trimmed().isEmpty() ? fallback : oneLine(title);
    // Named as the title reads: only what a file name cannot hold is coded.
    std::optional<QString> path = pdfPath(folder, name, QStringLiteral(".pdf"));
    if (!path) {
        path = pdfPath(folder, fallback, QStringLiteral(".pdf"));
        if (!path) {
            error = gl("No file name can be made of ") + name;
            return {};
        }
        name = fallback;
    }
    // Another list or report of the same name is not replaced unasked.
    if (!QFileInfo::exists(*path)) return *path;
    const std::optional<QString> instead = nextFreeFile(folder, name);
    if (!instead) {
        error = gl("No free file name is left for ") + name;
        return {};
    }
    return target.replace && target.replace(*path, *instead) ? *path : *instead;
}

QString createPdf(const DocumentTarget& target, const Herd& herd, bool designerOpen, const QList<qint64>& sections,
                  bool fromTab, const QString& title, ReportSource& source, const PedigreePage& pedigree)
{
    const User& user = herd.user();
    if (!pedigreeTemplateKnown(herd, sections, source)) return {};
    QString error;
    const QString titleName = target.animal ? target.animal->titleName : QString();
    const QString path = documentFile(target, title, titleName + QStringLiteral(" - report"), error);
    if (path.isEmpty()) {
        reportFailure(QStringLiteral("pdfs.createPdf"), error);
        return {};
    }
    const Animal& animal = *target.animal;
    const QColor accent = pageColour(animal.sex);
    pdf::Options options;
    options.orientation = pdf::Orientation::Landscape;
    options.title = animal.titleName;
    options.xmpMetadata =
        pdf::xmpPacket(animal.titleName, animal.titleName + QStringLiteral(" - report"), user.breeder);
    pdf::Document document(path, options);
    if (!document.isOpen()) {
        reportFailure(QStringLiteral("pdfs.createPdf"), document.error());
        return {};
    }
    ReportPages pages(document);
    for (const qint64 code : sections) {
        if (!writeSection(code, fromTab, pages, source, herd, designerOpen, animal, accent, pedigree)) break;
    }
    // Empty sections add no page; the blank first page is no report. The
    // document is abandoned, so no file is written.
    if (document.isOpen() && !pages.anyPage()) {
        messages::msgBox(gl("Nothing to print"));
        return {};
    }
    if (!document.isOpen() || !document.finish()) {
        reportFailure(QStringLiteral("pdfs.createPdf"), document.error());
        return {};
    }
    return path;
}

} // namespace pdfs
