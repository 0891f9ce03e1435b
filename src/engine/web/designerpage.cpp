#include "engine/web/designerpage.h"

#include "data/lineage/herdcaches.h"
#include "base/childpath.h"
#include "base/htmlwriter.h"
#include "base/mysystem_files.h"
#include "base/textnumbers.h"
#include "data/animals/lookups.h"
#include "data/animals/mysystem_weights.h"
#include "data/herd/herd.h"
#include "engine/charts/chartmodel.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/describe/render.h"
#include "engine/exchange/webblock.h"
#include "engine/pedigree/familytree.h"
#include "engine/web/webpages.h"
#include "engine/web/webpictures.h"

#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace designerpage {
namespace {

constexpr int fewestGenerations = 3;
constexpr int mostGenerations = 12;
// The layout surface has 63 boxes: five generations of ancestors.
constexpr int lastBox = 62;
// The readers take at most this many lines of a block.
constexpr int blockLines = 63;
constexpr int blockEntries = 129;

const QString lineEnd = QStringLiteral("\n");

QString attributeColour(int index)
{
    return index % 2 == 1 ? QStringLiteral(" style='background-color: rgb(237,255,250);'")
                          : QStringLiteral(" style='background-color: rgb(255,242,247);'");
}

// Escaped, each line end then "<br>".
QString escapedLines(const QString& text)
{
    QString escaped = html::escape(text);
    escaped.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

// A setting's number plus 5, as the rules write sizes; no number counts as 0.
QString sizePlusFive(const QString& setting)
{
    bool ok = false;
    const double value = setting.trimmed().toDouble(&ok);
    return QString::number((ok ? value : 0) + 5);
}

// A font family as a quoted CSS value takes it: quotes and what could end
// the rule or the style element taken out.
QString cssFamily(const QString& family)
{
    QString plain;
    plain.reserve(family.size());
    for (const QChar c : family)
        if (!QStringView(u"'\"<>{};\\").contains(c)) plain += c;
    return plain;
}

QString hex(const QString& colour)
{
    const QString value = mysystem::getHexColour(colour);
    return value.isEmpty() ? QStringLiteral("#000000") : value;
}

// "folder/file" with each segment percent-encoded.
QString pictureHref(const QString& folderName, const QString& fileName)
{
    return web::linkToFile(folderName) + QLatin1Char('/') + web::linkToFile(fileName);
}

QString imageTag(const QString& href, const web::DisplaySize& shown)
{
    return QLatin1String("<a href= '") + href + QLatin1String("'><img") +
           QLatin1String(" style = 'border: 1px solid ; width: ") + shown.width + QLatin1String("px; height: ") +
           shown.height + QLatin1String("px;' alt='picture'") + QLatin1String(" title='Click to view larger picture'") +
           QLatin1String(" src='") + href + QLatin1String("'></a>");
}

std::optional<QSize> pictureSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || !reader.canRead()) return std::nullopt;
    return size;
}

QString generationHeading(int generation, int generations)
{
    static const std::array<const char*, 3> first = {"Parents", "Grandparents", "Great Grandparents"};
    if (generation <= 3) return QLatin1String(first.at(size_t(generation - 1)));
    if (generations == 4) return QStringLiteral("2nd-G-Grandparents");
    const int step = generation - 2;
    const char* ending = step == 2 ? "nd" : step == 3 ? "rd" : "th";
    return QString::number(step) + QLatin1String(ending) + QLatin1String(" Great Grandparents");
}

QString columnWidth(int generations)
{
    switch (generations) {
    case 3: return QStringLiteral("33%");
    case 4: return QStringLiteral("25%");
    case 5: return QStringLiteral("20%");
    case 6: return QStringLiteral("16%");
    default: return QStringLiteral("14%");
    }
}

} // namespace

qint64 lastIndexFor(int generations)
{
    return (qint64(1) << (generations + 1)) - 1;
}

int getHTMLGenNum(const QStringList& tree)
{
    qsizetype deepest = 0;
    for (qsizetype index = tree.size() - 1; index > 0; --index)
        if (!tree.at(index).isEmpty()) {
            deepest = index;
            break;
        }
    // The generation of the deepest known ancestor, at least 3.
    for (int generations = fewestGenerations; generations < mostGenerations; ++generations)
        if (deepest < (qsizetype(1) << (generations + 1)) - 1) return generations;
    return mostGenerations;
}

QString getRedColour(int position)
{
    if (position <= 6) return QString::number(position);
    static const struct {
        int last;
        int less;
    } bands[] = {{14, 10}, {30, 20}, {62, 30}, {126, 40}, {254, 50}};
    for (const auto& band : bands)
        if (position <= band.last) return QString::number(position - band.less);
    return {};
}

bool checkPrefix(db::Connection& connection, const QStringList& tree, int position)
{
    if (position < 0 || position >= tree.size() || tree.at(position).isEmpty()) return false;
    const std::optional<QHash<QString, charts::BoxName>> names = charts::readChartNames(connection, {tree.at(position)});
    return names && names->value(tree.at(position)).hasPrefix;
}

void makePedigreeColumn(Grid& grid, int column, int span, int lastRow, int firstIndex)
{
    const int step = span == 0 ? 1 : span;
    int counter = firstIndex - 1;
    for (int row = 0; row <= lastRow && row < static_cast<int>(grid.size()); ++row) {
        if (row % step != 0) continue;
        ++counter;
        grid[size_t(row)][size_t(column)] = QString::number(span) + QLatin1Char(',') + QString::number(counter);
    }
}

QString PedigreeTable::makePedigree(int generations) const
{
    if (generations < fewestGenerations || generations > mostGenerations) return {};
    const int rows = 1 << generations;
    Grid grid(size_t(rows), std::vector<QString>(size_t(generations + 1)));
    for (int column = generations; column >= 1; --column)
        makePedigreeColumn(grid, column, column == generations ? 0 : 1 << (generations - column), rows - 1,
                           (1 << column) - 1);
    QString text;
    text.reserve(qsizetype(rows) * 160);
    for (const std::vector<QString>& row : grid) {
        text += QLatin1String("<TR>");
        for (const QString& entry : row) {
            if (entry.isEmpty()) continue;
            const qsizetype comma = entry.indexOf(QLatin1Char(','));
            text += fillHTML(entry.left(comma).toInt(), entry.mid(comma + 1).toInt());
        }
    }
    return text;
}

QString PedigreeTable::fillHTML(int span, int index) const
{
    const QString rowSpan = span != 0 ? QStringLiteral("rowSpan=") + QString::number(span) : QString();
    const QString body = br(index);
    const QString paragraph = body.isEmpty() ? QStringLiteral("<p>&nbsp</p>") : QLatin1String("<p>") + body +
                                                                                      QLatin1String("</p>");
    return QLatin1String("<TD ") + rowSpan + attributeColour(index) + QLatin1Char('>') + paragraph + lineEnd;
}

QString PedigreeTable::br(int index) const
{
    const QString id = index >= 0 && index < source_.tree.size() ? source_.tree.at(index) : QString();
    if (id.isEmpty()) return {};
    const auto found = source_.names.constFind(id);
    if (found == source_.names.cend()) return {};
    const charts::BoxName& name = *found;
    const QString prefixPart = name.prefix.isEmpty() ? QString()
                                                     : QLatin1String("<span class='pr'>") + html::escape(name.prefix) +
                                                           QLatin1String(" </span>");
    const QString suffixPart = name.suffix.isEmpty() ? QString()
                                                     : QLatin1String("<span class='su'> ") + html::escape(name.suffix) +
                                                           QLatin1String("</span>");
    const QString nameLine = (prefixPart + html::escape(name.name) + suffixPart).trimmed();

    QString details;
    if (index <= lastBox && index < source_.boxTexts.size()) {
        const QString box = source_.boxTexts.at(index);
        if (const qsizetype firstEnd = box.indexOf(QLatin1Char('\n')); firstEnd >= 0) {
            QString rest = box.mid(firstEnd);
            // One pass: three line ends in a row leave two.
            rest.replace(QLatin1String("\n\n"), QLatin1String("\n"));
            details = escapedLines(rest);
        }
    }
    const QString text = QLatin1String("<h3>") + nameLine + details + QLatin1String("</h3>");
    if (!source_.includePictures || index == 0) return text;
    return pictureLink(index, id) + text;
}

QString PedigreeTable::pictureLink(int index, const QString& id) const
{
    if (!source_.pictures) return {};
    const std::optional<QString> file = web::copyPicToHtmlFolder(*source_.pictures, source_.picFolderPath, id);
    if (!file) return {};
    const std::optional<QSize> size = pictureSize(*file);
    if (!size) return {};
    const int side = index <= 3 ? 200 : 100;
    const QString href = pictureHref(QFileInfo(source_.picFolderPath).fileName(), QFileInfo(*file).fileName());
    return imageTag(href, web::displaySize(*size, side)) + QLatin1String("<br>");
}

QString styleSheet(const PrintSettings& p, bool includePictures)
{
    const QString bodySize = sizePlusFive(p.fontSize);
    QString sheet = QStringLiteral("<style type='text/css'>") + lineEnd;
    if (includePictures)
        sheet += QStringLiteral("html, body {height: 100%;} body {background-image: url('html_back.jpg');"
                                "background-repeat: no-repeat;background-size: 100% 100%;}") +
                 lineEnd;
    sheet += QStringLiteral("table, th, td {border: 1px solid black;border-collapse: collapse;}") + lineEnd;
    sheet += QStringLiteral("th, td {padding: 15px;}") + lineEnd;
    sheet += QLatin1String("h1 {color: ") + hex(p.customFontColour) + QLatin1String("; text-align: centre; font-family:'") +
             cssFamily(p.customFontName) + QLatin1String("', sans-serif; font-size:  ") + sizePlusFive(p.customFontSize) +
             QLatin1String("px} ") + lineEnd;
    sheet += QLatin1String("h2 {color: ") + hex(p.TitleFontColour) + QLatin1String("; text-align: left; font-family: '") +
             cssFamily(p.TitleFontName) + QLatin1String("', sans-serif;font-size: ") + bodySize + QLatin1String("px} ") +
             lineEnd;
    sheet += QLatin1String("h3 {color: ") + hex(p.FontColour) + QLatin1String("; text-align: left; font-family:'") +
             cssFamily(p.FontName) + QLatin1String("', sans-serif; font-size: ") + bodySize + QLatin1String("px} ") +
             lineEnd;
    sheet += QLatin1String("h4 {color: ") + hex(p.subjectFontColour) + QLatin1String("; text-align: left; font-family:'") +
             cssFamily(p.subjectFontName) + QLatin1String("', sans-serif; font-size:  ") + sizePlusFive(p.subjectfontSize) +
             QLatin1String("px} ") + lineEnd;
    sheet += QLatin1String(".pr {color: ") + hex(p.prefixColour) + QLatin1String(";}") + lineEnd;
    sheet += QLatin1String(".su {color: ") + hex(p.suffixColour) + QLatin1String(";}") + lineEnd;
    sheet += QStringLiteral("</style>") + lineEnd;
    return sheet;
}

QString fontLinkLine(const QString& sheetAddress, const PrintSettings& p)
{
    const QString meta = QStringLiteral("<meta content='text/html; charset=utf-8' http-equiv='content-type'>");
    if (sheetAddress.isEmpty()) return meta + lineEnd;
    QStringList families;
    for (const QString* family : {&p.FontName, &p.subjectFontName, &p.customFontName, &p.customFontName_1})
        families << QString::fromLatin1(QUrl::toPercentEncoding(*family));
    return QLatin1String("<link rel='stylesheet' ") + QLatin1String("href='") + html::escape(sheetAddress) +
           families.join(QLatin1Char('|')) + QLatin1String("'>") + meta + lineEnd;
}

QString headerRow(int generations)
{
    QString row = QStringLiteral("<TR>");
    const QString width = columnWidth(generations);
    for (int generation = 1; generation <= generations; ++generation)
        row += QLatin1String("<TH width='") + width + QLatin1String("'><CENTER><h3>") +
               generationHeading(generation, generations) + QLatin1String("</h3></CENTER>");
    return row;
}

QString detailsCell(const QString& details)
{
    QString cell = QLatin1String("<td <p><h3>") + escapedLines(details) + QLatin1String("</h3></p></td>");
    const qsizetype email = cell.indexOf(QLatin1String("Email"), 0, Qt::CaseInsensitive);
    if (email < 0 || !cell.contains(QLatin1Char('@'))) return cell;
    // The address follows "Email: ".
    const qsizetype start = email + 7;
    const qsizetype end = cell.indexOf(QLatin1Char('<'), start);
    if (end <= start) return cell;
    const QString address = cell.mid(start, end - start);
    const qsizetype at = cell.indexOf(address);
    cell.replace(at, address.size(),
                 QLatin1String("<a href='mailto:") + address + QLatin1String("'>") + address + QLatin1String("</a>"));
    return cell;
}

QString footer(const QString& footerText, const QUrl& webSite)
{
    QString shown = webSite.toString(QUrl::RemoveScheme);
    if (shown.startsWith(QLatin1String("//"))) shown = shown.mid(2);
    return QLatin1String("</TR></TABLE><br>") + QLatin1String("<h3>") + html::escape(footerText) +
           QLatin1String(" - <a href='") + html::escape(html::encodeLink(webSite.toString())) + QLatin1String("'>") +
           html::escape(shown) + QLatin1String("</h3></a></body></html>");
}

QStringList layoutBoxTexts(const Herd& herd, bool designerOpen, const QString& subjectId,
                           QStringList generationTemplates, bool damOnTop)
{
    charts::ChartModel model(charts::fiveGeneration::items());
    // A generation past the templates reads the last one, as the surface does.
    while (!generationTemplates.isEmpty() && generationTemplates.size() <= model.generations())
        generationTemplates << generationTemplates.last();
    charts::FillOptions options;
    options.view = charts::DetailsOnMouseOver;
    options.damOnTop = damOnTop;
    options.printMode = true;
    options.generationTemplates = generationTemplates;
    options.herd = herd;
    options.designerOpen = designerOpen;
    charts::processTree(model, herd.connection(), subjectId, options);
    QStringList texts;
    for (int box = 0; box <= lastBox; ++box) {
        const charts::ChartItem* item = model.item(charts::Family::Box, box);
        texts << (item && item->visible ? item->text : QString());
    }
    return texts;
}

PageBuild createHtmlText(const Herd& herd, bool designerOpen, const displayGraphics::PictureDictionary* pictures,
                         const PageRequest& request)
{
    PageBuild build;
    if (request.subjectId.isEmpty()) return build;
    int generations = request.generations;
    Family_Tree::FillFamilyArray(*currentPedigree(herd.sharedConnection().get()), request.subjectId, build.tree,
                                 lastIndexFor(generations == 0 ? mostGenerations : generations), QString(), QString(),
                                 false, request.damOnTop);
    if (generations == 0) generations = getHTMLGenNum(build.tree);
    build.generations = generations;

    const std::optional<QHash<QString, charts::BoxName>> names = charts::readChartNames(herd.connection(), build.tree);
    if (!names || !names->contains(request.subjectId)) return build;
    const charts::BoxName& subject = names->value(request.subjectId);

    describe::Render render = describe::Render::onGuiThread(herd, designerOpen);
    web::PageCache cache;
    web::BuildContext context{render, false, request.htmlFolder, {}, cache, pictures};
    QString pictureCell;
    if (request.includePictures) {
        // The subject's picture and folder go by the stem its page file has.
        build.picFolderName = web::fileStemOf(context, request.subjectId) + QStringLiteral("_files");
        build.picFolderPath = childPath(request.htmlFolder, build.picFolderName, ChildName::AsItStands).value_or(QString());
        if (const std::optional<QString> file = web::copyPicToHtmlFolder(context, build.picFolderPath, request.subjectId))
            if (const std::optional<QSize> size = pictureSize(*file))
                pictureCell = QLatin1String(" <td width='33%'>") +
                              imageTag(pictureHref(build.picFolderName, QFileInfo(*file).fileName()),
                                       web::displaySize(*size, 200)) +
                              QLatin1String("</td>") + lineEnd;
    }

    CellSource cells;
    cells.tree = build.tree;
    cells.names = *names;
    cells.boxTexts =
        layoutBoxTexts(herd, designerOpen, request.subjectId, request.settings.generationTemplates(), request.damOnTop);
    cells.includePictures = request.includePictures && !build.picFolderPath.isEmpty();
    cells.picFolderPath = build.picFolderPath;
    cells.pictures = &context;
    const PedigreeTable table(cells);

    const QString name = html::escape(subject.name);
    QString page;
    page += QStringLiteral("<!DOCTYPE html><html><head>") + lineEnd;
    page += QLatin1String("<title>") + QLatin1String("Velmoran Pedigree - ") + name + QLatin1String("</title>") + lineEnd;
    page += fontLinkLine(request.fontSheetAddress, request.settings);
    page += styleSheet(request.settings, request.includePictures);
    page += QStringLiteral("</head>") + lineEnd;
    page += QStringLiteral("<body>");
    page += QLatin1String("<CENTER><p><h1>Pedigree of ") + name + QLatin1String("</Font></h1><br></CENTER></p>") + lineEnd;
    page += pictureCell;
    page += QLatin1String("<p>") + table.br(0) + QLatin1String("</p></td>") + lineEnd;
    page += detailsCell(request.details) + lineEnd;
    page += QStringLiteral("<table style='width:100%; border: 0px;'>") + lineEnd + headerRow(generations) + lineEnd;
    page += table.makePedigree(generations);
    page += footer(request.footerText, request.webSite);
    build.html = page;
    build.ok = true;
    return build;
}

QString getHtmlMetaData(db::Connection& connection, const QString& id, QStringList& tree)
{
    Family_Tree::FillFamilyArray(*HerdCaches::of(connection).pedigree().current(), id, tree, 501, QString(), QString(), false, false);
    QVariantList ids;
    for (qsizetype index = 0; index < blockEntries && index < tree.size(); ++index)
        if (!tree.at(index).isEmpty()) ids << tree.at(index);
    if (ids.isEmpty()) return {};
    const QHash<QString, dataConnect::StoredAnimalTexts> animals = dataConnect::readStoredTexts(connection, ids);
    if (animals.isEmpty()) return {};
    QHash<QString, QString> lineOf;
    for (auto it = animals.cbegin(); it != animals.cend(); ++it) {
        const dataConnect::StoredAnimalTexts& a = it.value();
        if (a.name.isEmpty()) continue;
        const QStringList values{a.name, a.callname, a.sex, a.dob,    a.breed, a.ps,
                                 a.pd,   a.colour,   a.tag, a.prefix, a.suffix};
        lineOf.insert(it.key(), values.join(QLatin1Char(',')));
    }
    // In the array's order, each animal where it stands; the readers stop at 63.
    QStringList lines;
    for (qsizetype index = 0; index < blockEntries && index < tree.size() && lines.size() < blockLines; ++index) {
        const auto found = lineOf.constFind(textnumbers::canonicalId(tree.at(index)));
        if (found != lineOf.cend()) lines << *found;
    }
    return webblock::scramble(lines.join(QLatin1Char('\n')));
}

} // namespace designerpage
