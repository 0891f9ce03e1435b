#include "engine/web/htmlreport.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/mysystem_files.h"
#include "base/mysystem_numbers.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/lockwait.h"
#include "data/db/user.h"
#include "engine/describe/animaltexts.h"
#include "engine/describe/render.h"
#include "engine/reports/animalpdf.h"
#include "engine/reports/inbreedingrows.h"
#include "engine/web/branchpedigree.h"
#include "engine/web/reportblocks.h"
#include "engine/web/weboptions.h"
#include "engine/web/webpages.h"

#include <QDir>

namespace web {

namespace {

// Sections 2 to 6: the fixed part of the title of the main window's list.
const char* listTitle(qint64 code)
{
    switch (code) {
    case 2: return "Journal Entries";
    case 3: return "Show Records";
    case 4: return "Treatments Records";
    case 5: return "Weight Records";
    case 6: return "Mating Records";
    default: return nullptr;
    }
}

// The branch page's options as the web pedigree window stored them. Only
// the "Siblings" choice turns siblings on, as the window itself reads it.
PageOptions reportPedigreeOptions(const Animal& animal, const StoredOptions& stored)
{
    PageOptions options;
    options.mainId = animal.id;
    options.mainPic = mysystem::CBool(stored.subjectPic);
    options.genPics = mysystem::CBool(stored.genPic);
    options.genNumber = leadingWholeNumber(stored.generations);
    options.showNotes = showNotesFor(static_cast<int>(leadingWholeNumber(stored.subjectDetails)));
    options.singlePage = true;
    options.showSiblings = leadingWholeNumber(stored.genDetails) == 1;
    options.fields = splitFields(stored.fields);
    options.genFields = splitFields(stored.genFields);
    options.showStudDetails = mysystem::CBool(stored.studDetails);
    options.showLogo = mysystem::CBool(stored.showLogo);
    options.showSelectedRecords = false;
    // The report's own head carries the rules the branch cells use.
    options.includeHeader = false;
    return options;
}

// The branch page built in place, with a stop token of its own: a web run
// stopped earlier does not stop it. Its pictures lie beside the report; the
// changed inbreeding figures go to `connection`, the render's own herd.
QString pedigreeSection(db::Connection& connection, const Animal& animal, const StoredOptions& stored,
                        describe::Render& render, const QString& htmlFolder,
                        const displayGraphics::PictureDictionary* pictures)
{
    const PageOptions options = reportPedigreeOptions(animal, stored);
    PageCache cache;
    BuildContext context{render, false, htmlFolder, newStopToken(), cache, pictures};
    Branchpedigree page(context, options);
    // A failure is logged by the page; the report goes on without it.
    static_cast<void>(page.run());
    describe::applyCoiChanges(connection, render.takeCoiChanges());
    return page.htmlResult;
}

// One section's text; nothing when the report cannot go on (a pedigree
// without stored web options).
std::optional<QString> sectionText(qint64 code, const Animal& animal, const QString& htmlFolder,
                                   HtmlReportSources& sources)
{
    switch (code) {
    case 0:
        return GenerateHTMLReport(animalText::getNotes(sources.herd, sources.designerOpen, animal, true),
                                  animal.titleName + QLatin1String(" - Animal Details"), false);
    case 1: {
        db::Connection* connection = sources.render.connection();
        const std::optional<StoredOptions> stored = connection ? loadWebOptions(*connection) : std::nullopt;
        if (!stored) return std::nullopt;
        return pedigreeSection(*connection, animal, *stored, sources.render, htmlFolder, sources.pictures);
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        const ListSource* list = sources.lists.sectionList(code, false);
        if (!list) return QString();
        return addHtmlList(*list, animal.titleName + QLatin1String(" - ") + language::gl(QLatin1String(listTitle(code))));
    }
    case 7: {
        // Computed here: the calculator window the user may have open is left alone.
        const User settings = sources.render.settings() ? *sources.render.settings() : User();
        // A render without a connection reads no rows: no paths either.
        db::Connection none;
        db::Connection* connection = sources.render.connection();
        return addHtmlList(connection ? reports::inbreedingRows(*connection, settings, animal)
                                      : reports::inbreedingRows(none, settings, Animal()),
                           animal.titleName + QLatin1String(" - COI ")
                               + animalText::getCOI(sources.herd, sources.designerOpen, animal));
    }
    case 8:
        return GenerateHTMLReport(animal.health, animal.titleName + QLatin1String(" - Health Notes"), false);
    default:
        return QString();
    }
}

} // namespace

std::optional<QString> htmlReportDocument(const Animal& animal, const QList<qint64>& sections,
                                          const QString& htmlFolder, HtmlReportSources& sources)
{
    QString document = addHtmlHeader(animal.name + QLatin1String(" report"));
    for (const qint64 code : sections) {
        const std::optional<QString> section = sectionText(code, animal, htmlFolder, sources);
        // A Stop behind another program's hold ends the report: nothing further is read.
        if (!section || guiWait::actionStopped()) return std::nullopt;
        document += *section;
    }
    document += QLatin1String("</body>\n</html>");
    return document;
}

HtmlReportOutcome createHtmlReport(const Animal& animal, const QList<qint64>& sections, const QString& htmlFolder,
                                   HtmlReportSources& sources)
{
    if (htmlFolder.isEmpty() || !QDir().mkpath(htmlFolder))
        return {{}, QLatin1String("Error saving file: ") + htmlFolder};
    // Named as the animal's other pages are, so any name has a file.
    const QString fileName =
        fileStem(mysystem::shownFileName(animal.name), animal.id) + QLatin1String(" report.html");
    const std::optional<QString> path = childPath(htmlFolder, fileName, ChildName::AsItStands);
    if (!path) return {{}, QLatin1String("Error saving file: ") + QDir(htmlFolder).filePath(fileName)};
    const std::optional<QString> document = htmlReportDocument(animal, sections, htmlFolder, sources);
    // What was not read is no report: nothing is written, and the user is
    // told why, not asked for settings that are stored.
    if (guiWait::actionStopped()) return {{}, db::lockWait::stoppedWords()};
    if (!document) return {{}, language::gl(QStringLiteral("Please enter some pedigree settings."))};
    if (const atomicFile::WriteResult written = atomicFile::writeFile(*path, document->toUtf8()); !written)
        return {{}, QLatin1String("Error saving file: ") + written.error};
    return {*path, {}};
}

} // namespace web
