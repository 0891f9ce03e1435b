#include "engine/web/webpages.h"

#include "base/childpath.h"
#include "base/htmlwriter.h"
#include "base/language.h"
#include "base/mysystem_files.h"

#include <QRegularExpression>
#include <QUrl>

#include "data/animals/documentfolders.h"

#include <QFile>

#include <algorithm>

namespace web {

using language::gl;

ShowMode showModeOf(const QString& mode)
{
    if (mode.compare(QLatin1String("browser"), Qt::CaseInsensitive) == 0) return ShowMode::Browser;
    if (mode.compare(QLatin1String("window"), Qt::CaseInsensitive) == 0) return ShowMode::Window;
    return ShowMode::Silent;
}

atomicFile::WriteResult writeHtmlToFile(const QString& path, const QString& html, const QString& mode,
                                        const PageShowers& showers)
{
    atomicFile::WriteResult written = atomicFile::writeFile(path, html.toUtf8());
    if (!written) return written;
    switch (showModeOf(mode)) {
    case ShowMode::Browser:
        if (showers.browser && !showers.browser(path))
            return atomicFile::WriteResult::failure(gl("The page could not be opened: ") + path);
        break;
    case ShowMode::Window:
        if (showers.viewer) showers.viewer(path);
        break;
    case ShowMode::Silent:
        break;
    }
    return written;
}

namespace {

// The longest ending put after a stem (" report.html") takes 12 of the 16
// bytes kept back.
constexpr qsizetype endingBytes = 16;

} // namespace

QString fileStem(const QString& cleanedName, const QString& recordNumber)
{
    const QString stem = documentFolders::visibleName(withoutControlCharacters(cleanedName));
    if (stem.isEmpty()) return recordNumber;
    if (fitsAsName(stem, endingBytes)) return stem;
    return fittedName(stem, QLatin1Char('_') + recordNumber, endingBytes);
}

QString numberedFileStem(const QString& cleanedName, const QString& recordNumber)
{
    return fittedName(documentFolders::visibleName(withoutControlCharacters(cleanedName)),
                      QLatin1Char('_') + recordNumber, endingBytes);
}

QString pageFileName(const QString& titleName, const QString& recordNumber)
{
    return fileStem(mysystem::shownWebName(titleName), recordNumber) + QLatin1String(".html");
}

QString linkToFile(const QString& fileName)
{
    // Letters, digits and "-._~" stand for themselves in a path segment.
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
               c == u'.' || c == u'_' || c == u'~';
    };
    if (std::all_of(fileName.begin(), fileName.end(), plain)) return fileName;
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString indexRow(const IndexEntry& entry, const IndexLink& page)
{
    // The link is percent-encoded: it holds nothing that needs escaping.
    const QString link = linkToFile(page.fileName.isEmpty() ? pageFileName(entry.titleName) : page.fileName);
    QString row;
    row.reserve(80 + link.size() + 2 * (entry.name.size() + entry.prefix.size() + entry.suffix.size() +
                                        entry.registration.size()));
    if (page.written) {
        row.append(QLatin1String("\n<tr><td><a href='")).append(link).append(QLatin1String("'>"));
        row.append(html::escape(entry.name)).append(QLatin1String("</a></td><td>"));
    } else {
        row.append(QLatin1String("\n<tr><td>")).append(html::escape(entry.name)).append(QLatin1String("</td><td>"));
    }
    row.append(html::escape(entry.prefix)).append(QLatin1String("</td><td>"));
    row.append(html::escape(entry.suffix)).append(QLatin1String("</td><td>"));
    row.append(html::escape(entry.registration)).append(QLatin1String("</td></tr>"));
    return row;
}

namespace {

// The organisation's details: each line escaped, one "<br>" per line end.
QString detailsPiece(const IndexHeading& heading)
{
    if (!heading.showDetails) return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString details = html::escape(heading.customDetails);
    details.replace(lineEnd, QStringLiteral("<br>"));
    return QLatin1String("<p class ='d' style = 'border-spacing: 10px; border-collapse: separate;'>") +
           html::escape(heading.stud) + QLatin1String("<br>") + details + QLatin1String("</p>");
}

} // namespace

QString getIndexHtml(const QStringList& rows, const IndexHeading& heading)
{
    const QString stud = html::escape(heading.stud);
    QString page;
    page += QLatin1String("<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.1//EN' "
                          "'http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd'>\n");
    page += QLatin1String("<html xmlns='http://www.w3.org/1999/xhtml' version='-//W3C//DTD XHTML 1.1//EN' "
                          "xml:lang='en'><head>\n");
    page += QLatin1String("<meta http-equiv='Content-Type' content='text/html; charset=UTF-8'>\n");
    page += QLatin1String("<title>Pedigree Index - ") + stud + QLatin1String("</title>\n");
    page += QLatin1String(
        "<style>body{font-family: 'lucida grande', 'verdana';padding: 30px 50px 50px 50px;margin: 0;}\n"
        "h2{font-family: tahoma;letter-spacing: -1px;margin: 0;padding: 2px 10px 10px 10px;}\n"
        "table {border-collapse:collapse; padding: 5px 5px 5px 5px; margin: 2em 0 2em 0;}\n"
        "td {border-collapse:collapse; padding: 5px 5px 5px 5px;}\n"
        "th {border-collapse:collapse; background-color: #04AA6D; color: white; text-align: left; "
        "padding: 5px 5px 5px 5px;}\n"
        ".otable{border-collapse:collapse;border-color: black; border-style:solid; border-width:3px; "
        "padding: 20px 10px 10px 10px;}\n"
        ".itable{border-collapse:collapse; border-color:#cccccc; /*grey*/border-style:solid; border-width:1px; "
        "padding: 20px 10px 10px 10px;}\n");
    page += QLatin1String("</style></head><body><h2>Pedigree Index - ") + stud + QLatin1String("</h2>\n");
    page += QLatin1String("<table  style='border-collapse: collapse; border-style: hidden;'><tr><td>") +
            heading.logoHtml + QLatin1String("</td><td style= 'border-style: hidden;'>") + detailsPiece(heading) +
            QLatin1String("</td></tr></table>\n");
    page += html::escape(gl("Press ctrl+F or ⌘+F to Search")) + QLatin1String("<br><br><table border = '1' >\n");
    page += QLatin1String("<tr><th>") + html::escape(gl("Name")) + QLatin1String("<br></th><th>") +
            html::escape(gl("Prefix")) + QLatin1String("<br></th><th>") + html::escape(gl("Suffix")) +
            QLatin1String("<br></th><th>") + html::escape(gl("Registration")) + QLatin1String("<br></th></tr><tbody>");
    for (const QString& row : rows) page += row;
    page += QLatin1String("</tbody></table></body></html>");
    return page;
}

qint64 leadingWholeNumber(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch()) return 0;
    bool ok = false;
    const qint64 number = match.captured(1).toLongLong(&ok);
    return ok ? number : 0;
}

QString showNotesFor(int detailsMember)
{
    if (detailsMember == 0) return QStringLiteral("none");
    if (detailsMember == 1) return QStringLiteral("short");
    return QStringLiteral("full");
}

} // namespace web
