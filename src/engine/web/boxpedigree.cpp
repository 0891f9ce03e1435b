#include "engine/web/boxpedigree.h"

#include "data/lineage/herdcaches.h"
#include "base/htmlwriter.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/programsettings.h"
#include "data/settings/customfields.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "engine/describe/details.h"
#include "engine/describe/render.h"
#include "engine/pedigree/familytree.h"
#include "engine/web/boxgrid.h"
#include "engine/web/branchpedigree.h"
#include "engine/web/fielddetails.h"
#include "engine/web/webpictures.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace web {

namespace {

constexpr QLatin1String lineEnd("\n");

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

using language::gl;

QString classAttribute(const QString& cellClass)
{
    return QLatin1String(" class='") + cellClass + QLatin1Char('\'');
}

QString rowspanOpener(qint64 rowspan)
{
    return QLatin1String("<td rowspan = '") + QString::number(rowspan) + QLatin1Char('\'');
}

const char* const styleRules[] = {
    "<style>body{font-family: 'lucida grande', 'verdana';padding: 30px 50px 50px 50px;margin: 0;}",
    "h1{font-family: tahoma;letter-spacing: -1px;margin-bottom: 2px;padding-bottom: 0;}",
    "h2{font-family: tahoma;letter-spacing: -1px;margin: 0;padding: 2px 10px 10px 10px;}",
    ".n{vertical-align: centre;border-bottom: solid 2px black;margin: 0;padding: 10px 10px 5px 10px;font-weight: "
    "bold;width: 250px;}",
    ".d{vertical-align: centre;font-size: .85em;color: #777;margin: 0;padding: 2px 10px 10px 10px;}",
    "table, th, td {border: 1px solid black;border-collapse: collapse;}",
    "</style></head><body>",
};

struct Headings {
    const char* width;
    std::vector<const char*> titles;
};

const Headings& headingsFor(qint64 generations)
{
    static const Headings three{"33%", {"Parents", "Grandparents", "Great Grandparents"}};
    static const Headings four{"25%", {"Parents", "Grandparents", "Great Grandparents", "2nd-G-Grandparents"}};
    static const Headings five{"20%",
                               {"Parents", "Grandparents", "Great Grandparents", "2nd Great Grandparents",
                                "3rd Great Grandparents"}};
    static const Headings six{"16%",
                              {"Parents", "Grandparents", "Great Grandparents", "2nd Great Grandparents",
                               "3rd Great Grandparents", "4th Great Grandparents"}};
    if (generations <= 3) return three;
    if (generations == 4) return four;
    if (generations == 5) return five;
    return six;
}

// Counts below 4 build as 3; above 6 as 6, all the ancestor array holds.
qint64 builtGenerations(qint64 asked)
{
    return asked < 4 ? 3 : std::min<qint64>(asked, 6);
}

QString colourLabel(const User* settings)
{
    const QString country = settings ? settings->country : QString();
    if (same(country, "United States") || same(country, "USA") || same(country, "Canada")) return QStringLiteral("Color");
    return gl("Colour");
}

struct LabelledValue {
    QString label;
    QString value;
};

// A box's field: the stored COI, not a new computation; any key the table
// does not name is a custom field, empty when it names none.
LabelledValue boxField(const QString& key, const Animal& animal, const User* settings)
{
    struct Plain {
        const char* key;
        const char* label;
        QString Animal::*value;
    };
    static const Plain plain[] = {
        {"callname", "Callname", &Animal::callName}, {"tag", "Registration", &Animal::tag},
        {"breed", "Breed", &Animal::breed},          {"dob", "DOB", &Animal::strDOB},
        {"breederName", "Breeder", &Animal::breederName}, {"ownerName", "Owner", &Animal::ownerName},
        {"coi", "COI", &Animal::coi},
    };
    for (const Plain& field : plain) {
        if (same(key, field.key)) return {gl(field.label), animal.*field.value};
    }
    if (same(key, "color")) return {colourLabel(settings), animal.colour};
    return {lists::getCustomFieldName(settings ? *settings : User(), key), lists::getCustomFieldInfo(key, &animal)};
}

QString creditLine()
{
    const QUrl site = programSettings::webSiteUrl();
    return QLatin1String("<p class ='d'>") + html::escape(gl("Created with Velmoran Ostrevane Software")) +
           QLatin1String(" - <a href='") + html::escape(site.toString(QUrl::FullyEncoded)) + QLatin1String("'>") +
           html::escape(site.toString(QUrl::RemoveScheme).mid(2)) + QLatin1String("</a></p>");
}

} // namespace

bool boxReadsRecords(const PageOptions& options)
{
    return options.showSiblings || !options.genFields.isEmpty();
}

qint64 boxLastAncestorIndex(qint64 generations)
{
    return (qint64{1} << (builtGenerations(generations) + 1)) - 1;  // 15, 31, 63 or 127
}

Boxpedigree::Boxpedigree(BuildContext& context, const PageOptions& options)
    : genNumber(options.genNumber), context_(context), options_(options)
{
}

Boxpedigree::Run Boxpedigree::run()
{
    const Run outcome = runPageBuild(context_, QStringLiteral("Boxpedigree.run"), htmlResult, [this] { return createBoxHtml(); });
    isComplete = true;
    return outcome;
}

QString Boxpedigree::idAt(qint64 index) const
{
    if (index < 0 || index >= htmlTree.size()) return {};
    return htmlTree.at(index);
}

QString Boxpedigree::makeBoxPedigree(qint64 generations)
{
    const BoxGrid grid(htmlTree, {[this](qint64 index) { return bn(0, QStringLiteral("n"), index, true); },
                                  [this](qint64 index) { return bd(0, QStringLiteral("d"), index, true); }});
    return grid.makeBoxPedigree(generations);
}

qint64 Boxpedigree::getHTMLGenNum() const
{
    return BoxGrid(htmlTree, {}).getHTMLGenNum();
}

QString Boxpedigree::br(qint64 index)
{
    const BoxGrid grid(htmlTree, {[this](qint64 i) { return bn(0, QStringLiteral("n"), i, true); },
                                  [this](qint64 i) { return bd(0, QStringLiteral("d"), i, true); }});
    return grid.br(index);
}

QString Boxpedigree::bt(qint64 index)
{
    return nameText(context_, idAt(index));
}

// A failed look-up empties this text only; the page is built on.
QString Boxpedigree::bn(qint64 rowspan, const QString& cellClass, qint64 index, bool asParagraph)
{
    try {
        const QString id = idAt(index);
        if (id.isEmpty()) return {};
        const bool linked = context_.site && !options_.showSelectedRecords;
        if (!asParagraph) return nameCell(context_, rowspan, cellClass, id, linked);
        // The grid has written "<p " already: this completes its start tag.
        if (!linked) return QLatin1String(" class = 'n'>") + bt(index);
        return classAttribute(cellClass) + QLatin1String("><a href='") + pageLink(context_, id) + QLatin1String("'>") +
               bt(index) + QLatin1String("</a>");
    } catch (const std::exception&) {
        return {};
    }
}

QString Boxpedigree::fieldLines(const QString& id)
{
    if (options_.genFields.isEmpty()) return {};
    const QString key = id + QChar(0x1f) + options_.genFields.join(QChar(0x1f));
    if (const auto found = context_.cache.boxFieldLines.constFind(key); found != context_.cache.boxFieldLines.cend())
        return *found;
    const Animal& animal = context_.render.animal(id);
    const User* settings = context_.render.settings();
    QString lines;
    for (const QString& field : options_.genFields) {
        const LabelledValue shown = boxField(field, animal, settings);
        if (!shown.value.isEmpty())
            lines += QLatin1String("<br>") + html::escapeLines(shown.label) + QLatin1String(": ") + html::escapeLines(shown.value);
    }
    if (lines.startsWith(QLatin1String("<br>"))) lines.remove(0, 4);
    return *context_.cache.boxFieldLines.insert(key, lines);
}

QString Boxpedigree::bd(qint64 rowspan, const QString& cellClass, qint64 index, bool asParagraph)
{
    try {
        const QString id = idAt(index);
        QString details;
        QString classText;
        QString picture;
        if (!id.isEmpty()) {
            details = options_.showSiblings ? litterList(context_, id) : fieldLines(id);
            classText = classAttribute(cellClass);
            if (options_.genPics) picture = getWebPicHTML(context_, id, 100, true);
        }
        if (asParagraph) return QLatin1String("<p class ='d'>") + picture + details + QLatin1String("</p>");
        const QString opener = rowspan > 0 ? rowspanOpener(rowspan) : QStringLiteral("<td");
        return opener + classText + QLatin1Char('>') + picture + details + QLatin1String("</td>");
    } catch (const std::exception&) {
        return {};
    }
}

QString Boxpedigree::ba(qint64 index)
{
    try {
        const QString id = idAt(index);
        if (id.isEmpty()) return {};
        const bool full = same(options_.showNotes, "full");
        if (!full && !same(options_.showNotes, "short")) return {};
        const QString header = QLatin1String("Current details as of ") +
                               html::escape(shortDateFix::LongDateWorking(QDateTime::currentDateTime())) +
                               QLatin1String("<br>");
        if (full) return header + html::escapeLines(describe::notes(context_.render, context_.render.animal(id), true));
        return header + getHTMLFieldDetails(context_, id, options_.fields);
    } catch (const std::exception&) {
        // A date the locale cannot write leaves the block out.
        return {};
    }
}

QString Boxpedigree::headPiece()
{
    QString head = QLatin1String("<!DOCTYPE html><head><meta http-equiv='Content-Type' content='text/html; "
                                 "charset=UTF-8'>") +
                   lineEnd + QLatin1String("<title>") + html::escape(titleNameOf(context_, options_.mainId)) +
                   QLatin1String("</title>") + lineEnd;
    QStringList rules;
    for (const char* rule : styleRules) rules.append(QString::fromLatin1(rule));
    return head + rules.join(lineEnd);
}

QString Boxpedigree::titleBlock()
{
    QString stud;
    if (options_.showStudDetails) {
        const User* settings = context_.render.settings();
        stud = QLatin1String("<p class ='d'>") + html::escape(settings->stud) + QLatin1String("<br>") +
               html::escapeLines(settings->customDetails) + QLatin1String("</p>");
    }
    const QString logo = options_.showLogo ? getLogoPicHtml(context_, 100, options_.mainId) : QString();
    return QLatin1String("<table  style='border-collapse: collapse; border-style: hidden; width: 100%'><tr><td "
                         "style= 'width: 50%'><h2>") +
           bt(0) + QLatin1String("</h2></td><td style= 'border-style: hidden; width: 20%'>") + logo +
           QLatin1String("</td><td style= 'border-style: hidden; width: 30%'>") + stud +
           QLatin1String("</td></tr></table>") + lineEnd;
}

QString Boxpedigree::subjectBlock()
{
    const QString picture = options_.mainPic ? getWebPicHTML(context_, options_.mainId, 500, false) : QString();
    return QLatin1String("<table style='border-collapse: collapse; border-style: hidden; width: 100%'><tbody><tr><td "
                         "class='d'style='border-style: hidden; width: 25%'>") +
           ba(0) + QLatin1String("</td style='width: 75%'>") + picture + QLatin1String("</tr></tbody></table><br>");
}

QString Boxpedigree::headingPart() const
{
    const Headings& headings = headingsFor(genNumber);
    QString part = QLatin1String("<table style='width:100%; border: 0px;'>") + lineEnd + QLatin1String("<TR>");
    for (const char* title : headings.titles) {
        part += QLatin1String("<TH width='") + QLatin1String(headings.width) + QLatin1String("'><CENTER><h3>") +
                QLatin1String(title) + QLatin1String("</h3></CENTER>");
    }
    return part + lineEnd;
}

QString Boxpedigree::footer() const
{
    QString footer = QStringLiteral("</TR></TABLE><br>");
    if (context_.site) footer += QLatin1String("<p><a href='index.html'>index</a><br></p>") + lineEnd;
    return footer + creditLine() + QLatin1String("</body></html>");
}

QString Boxpedigree::createBoxHtml()
{
    const User* settings = context_.render.settings();
    if (!settings) throw std::runtime_error(gl("There is no settings record").toStdString());
    genNumber = builtGenerations(options_.genNumber);
    Family_Tree::FillFamilyArray(*currentPedigree(context_.render.connection()), options_.mainId, htmlTree,
                                 boxLastAncestorIndex(genNumber), QString(), QString(), false,
                                 mysystem::CBool(settings->swapMF));
    // The records the boxes read, in a few queries rather than three per ancestor.
    if (boxReadsRecords(options_)) context_.render.loadAnimals(htmlTree);
    // Each piece escapes its record texts; here they are joined as they stand.
    return headPiece() + titleBlock() + subjectBlock() + headingPart() + makeBoxPedigree(genNumber) + footer();
}

} // namespace web
