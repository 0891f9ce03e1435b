#include "engine/web/branchpedigree.h"

#include "data/lineage/herdcaches.h"
#include "base/htmlwriter.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/programsettings.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "engine/describe/details.h"
#include "engine/describe/output.h"
#include "engine/describe/render.h"
#include "engine/pedigree/familytree.h"
#include "engine/web/fielddetails.h"
#include "engine/web/webpages.h"
#include "engine/web/webpictures.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace web {

namespace {

constexpr QLatin1String lineEnd("\n");

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

QString classAttribute(const QString& cellClass)
{
    return QLatin1String(" class='") + cellClass + QLatin1Char('\'');
}

const char* const styleRules[] = {
    "<style>body{font-family: 'lucida grande', 'verdana';padding: 30px 50px 50px 50px;margin: 0;}",
    "h1{font-family: tahoma;letter-spacing: -1px;margin-bottom: 2px;padding-bottom: 0;}",
    "h2{font-family: tahoma;letter-spacing: -1px;margin: 0;padding: 2px 10px 10px 10px;}",
    "table{margin: 2em 0 2em 0;border-spacing: 0px;}",
    ".n{vertical-align: bottom;border-bottom: solid 2px black; margin: 0;padding: 10px 10px 5px 10px;font-weight: "
    "bold;width: 250px;}",
    ".d{vertical-align: top;font-size: .85em;color: #777;  margin: 0;padding: 2px 10px 10px 10px;}",
    ".lb{border-left: solid 5px green; }",
};

QString styleSheet()
{
    html::Writer sheet;
    for (const char* rule : styleRules) sheet.raw(QString::fromLatin1(rule) + lineEnd);
    sheet.raw(QStringLiteral("</style></head><body>"));
    return sheet.result();
}

bool shownGenerations(qint64 generations)
{
    return generations >= 0 && generations <= 6;
}

} // namespace

qint64 lastAncestorIndex(qint64 generations)
{
    if (!shownGenerations(generations)) return 0;
    return (qint64{1} << (generations + 1)) - 2;
}

bool branchReadsRecords(const PageOptions& options)
{
    return options.showSiblings || readsWholeRecord(options.genFields);
}

QString nameText(BuildContext& context, const QString& id)
{
    if (id.isEmpty()) return QStringLiteral("&nbsp;");
    auto found = context.cache.nameTexts.constFind(id);
    if (found != context.cache.nameTexts.cend()) return *found;
    const NameParts& animal = namePartsOf(context, id);
    const QString prefix = animal.prefix.isEmpty()
                               ? QString()
                               : QLatin1String("<span style= color:red;>") + html::escape(animal.prefix) +
                                     QLatin1String("</span>");
    const QString suffix = animal.suffix.isEmpty()
                               ? QString()
                               : QLatin1String("<span style= color:green;>") + html::escape(animal.suffix) +
                                     QLatin1String("</span>");
    const QString text = (prefix + QLatin1Char(' ') + html::escape(animal.name) + QLatin1Char(' ') + suffix).trimmed() +
                         QLatin1Char(' ') + html::escape(getSymbol(context, id));
    return *context.cache.nameTexts.insert(id, text);
}

QString pageLink(BuildContext& context, const QString& id)
{
    return linkToFile(fileStemOf(context, id) + QLatin1String(".html"));
}

QString litterList(BuildContext& context, const QString& id)
{
    return describe::siblingsHtml(context.render, context.render.animal(id));
}

QString nameCell(BuildContext& context, qint64 rowspan, const QString& cellClass, const QString& id, bool linked)
{
    if (id.isEmpty()) return {};
    const QString name = nameText(context, id);
    if (linked) {
        const QString opener = rowspan > 0 ? QLatin1String("<td rowspan ='") + QString::number(rowspan) +
                                                 QLatin1Char('\'')
                                           : QStringLiteral("<td");
        return opener + classAttribute(cellClass) + QLatin1String("><a href='") + pageLink(context, id) +
               QLatin1String("'>") + name + QLatin1String("</a></td>");
    }
    const QString opener = rowspan > 0
                               ? QLatin1String("<td rowspan = '") + QString::number(rowspan) + QLatin1Char('\'')
                               : QStringLiteral("<td ");
    return opener + classAttribute(cellClass) + QLatin1Char('>') + name + QLatin1String("</td>");
}

Branchpedigree::Branchpedigree(BuildContext& context, const PageOptions& options)
    : context_(context), options_(options)
{
}

Branchpedigree::Run Branchpedigree::run()
{
    const Run outcome = runPageBuild(context_, QStringLiteral("Branchpedigree.run"), htmlResult, [this] { return createBranchHtml(); });
    isComplete = true;
    return outcome;
}

QString Branchpedigree::idAt(qint64 index) const
{
    if (index < 0 || index >= htmlTree.size()) return {};
    return htmlTree.at(index);
}

QString Branchpedigree::bt(qint64 index)
{
    return nameText(context_, idAt(index));
}

QString Branchpedigree::bn(qint64 rowspan, const QString& cellClass, qint64 index, bool /*flag*/)
{
    return nameCell(context_, rowspan, cellClass, idAt(index), context_.site && !options_.showSelectedRecords);
}

QString Branchpedigree::bd(qint64 rowspan, const QString& cellClass, qint64 index, bool /*flag*/)
{
    const QString opener = rowspan > 0 ? QLatin1String("<td rowspan = '") + QString::number(rowspan) + QLatin1Char('\'')
                                       : QStringLiteral("<td");
    const QString id = idAt(index);
    if (id.isEmpty()) return opener + QLatin1String("></td>");
    const QString details = options_.showSiblings
                                ? litterList(context_, id)
                                : getHTMLFieldDetails(context_, id, index == 0 ? options_.fields : options_.genFields);
    const QString picture = options_.genPics ? getWebPicHTML(context_, id, 100, true) : QString();
    return opener + classAttribute(cellClass) + QLatin1Char('>') + picture + details + QLatin1String("</td>");
}

QString Branchpedigree::ba(qint64 index)
{
    const QString id = idAt(index);
    if (id.isEmpty()) return {};
    const bool full = same(options_.showNotes, "full");
    if (!full && !same(options_.showNotes, "short")) return {};
    const QString dateLine = QLatin1String("Current details as of ") +
                             html::escape(shortDateFix::ShortDateWorking(QDateTime::currentDateTime())) +
                             QLatin1String("<br>");
    if (full) return dateLine + html::escapeLines(describe::notes(context_.render, context_.render.animal(id), true));
    return dateLine + getHTMLFieldDetails(context_, id, options_.fields);
}

QString Branchpedigree::headPiece() const
{
    if (!options_.includeHeader.value_or(false)) return {};
    html::Writer head;
    head.raw(QStringLiteral("<!DOCTYPE html><head><meta http-equiv='Content-Type' content='text/html; "
                            "charset=UTF-8'>") +
             lineEnd + QLatin1String("<title>"));
    head.text(titleNameOf(context_, options_.mainId));
    head.raw(QLatin1String("</title>") + lineEnd);
    QString sheet = styleSheet();
    // Three generations or fewer leave room for wider name cells.
    if (options_.genNumber >= 0 && options_.genNumber <= 3)
        sheet.replace(sheet.indexOf(QLatin1String("250px")), 5, QStringLiteral("400px"));
    head.raw(sheet);
    return head.result();
}

QString Branchpedigree::headingTable()
{
    QString stud;
    if (options_.showStudDetails) {
        const User* settings = context_.render.settings();
        stud = QLatin1String("<p class ='d'>") + html::escape(settings ? settings->stud : QString()) +
               QLatin1String("<br>") + html::escapeLines(settings ? settings->customDetails : QString()) + QLatin1String("</p>");
    }
    const QString logo = options_.showLogo ? getLogoPicHtml(context_, 100, options_.mainId) : QString();
    html::Writer table;
    table.raw(QStringLiteral("<table  style='border-collapse: collapse; border-style: hidden; width: 100%'><tr><td "
                             "style= 'width: 50%'><h2>") +
              bt(0) + QLatin1String("</h2></td><td style= 'border-style: hidden; width: 20%'>") + logo +
              QLatin1String("</td><td style= 'border-style: hidden; width: 30%'>") + stud +
              QLatin1String("</td></tr></table>") + lineEnd);
    return table.result();
}

QString Branchpedigree::subjectTable()
{
    const QString picture = options_.mainPic ? getWebPicHTML(context_, options_.mainId, 500, false) : QString();
    return QLatin1String("<table style='border-collapse: collapse; border-style: hidden; width: 100%'><tbody><tr><td "
                         "class='d' style='border-style: hidden; width: 25%'>") +
           ba(0) + QLatin1String("</td style='width: 75%'>") + picture + QLatin1String("</tr></tbody></table>");
}

// Ancestor k of generation g spans 2h rows from row p*2h (h = 2^(G-g)): its
// name cell in the block's first row, its detail cell in the middle one.
QString Branchpedigree::ancestorTable()
{
    const qint64 generations = options_.genNumber;
    // No generations, no rows: the table stays empty.
    const qint64 rows = generations > 0 ? qint64{1} << (generations + 1) : 0;
    QString table = QStringLiteral("<table><tbody>");
    for (qint64 row = 0; row < rows; ++row) {
        table += QLatin1String("<tr>");
        for (qint64 g = 1; g <= generations; ++g) {
            const qint64 half = qint64{1} << (generations - g);
            const qint64 first = (qint64{1} << g) - 1;
            const qint64 span = g < generations ? half : 0;
            const qint64 offset = row % (2 * half);
            if (offset == 0) {
                const qint64 k = first + row / (2 * half);
                table += bn(span, QLatin1String(k % 2 ? "n" : "n lb"), k);
            } else if (offset == half) {
                const qint64 k = first + (row - half) / (2 * half);
                table += bd(span, QLatin1String(k % 2 ? "d lb" : "d"), k);
            }
        }
        table += QLatin1String("</tr>") + lineEnd;
    }
    return table + QLatin1String("</tbody></table>");
}

QString Branchpedigree::footer() const
{
    const QUrl site = programSettings::webSiteUrl();
    QString footer = QLatin1String("<p class ='d'>") +
                     html::escape(language::gl(QStringLiteral("Created with Velmoran Ostrevane Software"))) +
                     QLatin1String(" - <a href='") + html::escape(site.toString(QUrl::FullyEncoded)) +
                     QLatin1String("'>") + html::escape(site.toString(QUrl::RemoveScheme).mid(2)) +
                     QLatin1String("</a></p>");
    // A page without its head is part of another page, which closes itself.
    if (options_.includeHeader.value_or(false)) footer += QLatin1String("</body></html>");
    return footer;
}

QString Branchpedigree::buildPedigreeHTML(qint64 generations)
{
    const qint64 columns = std::min<qint64>(generations, 12);
    const qint64 pairs = columns > 0 ? qint64{1} << (columns - 1) : 0;
    const qint64 lastIndex = htmlTree.size() - 1;
    // The cells of column j: a row span of 2^j, one every 2^j row pairs.
    const auto cells = [&](qint64 pair, const char* firstClass, const char* otherClass, auto cell) {
        QString row = QStringLiteral("<tr>");
        for (qint64 j = 0; j < columns; ++j) {
            const qint64 span = qint64{1} << j;
            if (pair % span != 0) continue;
            const qint64 index = span - 1 + pair / span;
            if (index > lastIndex) continue;
            row += cell(span, QLatin1String(j == 0 ? firstClass : otherClass), index);
        }
        return row + QLatin1String("</tr>") + lineEnd;
    };
    QString table = QStringLiteral("<table><tbody>");
    for (qint64 pair = 0; pair < pairs; ++pair) {
        table += cells(pair, "n", "n lb", [this](qint64 span, const QString& c, qint64 k) { return bn(span, c, k, false); });
        table += cells(pair, "d", "d lb", [this](qint64 span, const QString& c, qint64 k) { return bd(span, c, k, false); });
    }
    return table + QLatin1String("</tbody></table>");
}

QString Branchpedigree::createBranchHtml()
{
    const User* settings = context_.render.settings();
    const bool damOnTop = settings && mysystem::CBool(settings->swapMF);
    Family_Tree::FillFamilyArray(*currentPedigree(context_.render.connection()), options_.mainId, htmlTree,
                                 lastAncestorIndex(options_.genNumber), QString(), QString(), false, damOnTop);
    // The records the cells read, in a few queries rather than three per ancestor.
    if (branchReadsRecords(options_)) context_.render.loadAnimals(htmlTree);
    // Each piece escapes its record texts; here they are joined as they stand.
    html::Writer page;
    page.raw(headPiece()).raw(headingTable());
    if (shownGenerations(options_.genNumber)) page.raw(subjectTable() + lineEnd + ancestorTable());
    if (context_.site) page.raw(QLatin1String("<p><a href='index.html'>index</a><br></p>") + lineEnd);
    page.raw(footer());
    return page.result();
}

} // namespace web
