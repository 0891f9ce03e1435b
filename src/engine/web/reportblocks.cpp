#include "engine/web/reportblocks.h"

#include "base/htmlwriter.h"
#include "engine/reports/listsource.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace web {

namespace {

// One line of a fixed template: its indent in blanks and its text.
struct Line {
    int indent;
    const char* text;
};

void append(QString& out, int indent, const QString& text)
{
    out += QString(indent, QLatin1Char(' '));
    out += text;
    out += QLatin1Char('\n');
}

void append(QString& out, const Line& line)
{
    append(out, line.indent, QLatin1String(line.text));
}

template <size_t N>
void appendAll(QString& out, const Line (&lines)[N])
{
    for (const Line& line : lines) append(out, line);
}

// Lines 1 to 5 of both page heads; the title follows.
const Line documentStart[] = {
    {0, "<!DOCTYPE html>"},
    {0, "<html lang=\"en\">"},
    {0, "<head>"},
    {4, "<meta charset=\"UTF-8\">"},
    {4, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"},
};

void appendTitle(QString& out, const QString& title)
{
    append(out, 4, QLatin1String("<title>") + EncodeHTMLEntities(title) + QLatin1String("</title>"));
}

// The report's style sheet, from "<style>" to "</body>"'s opening tag. The
// last four rules are the branch pedigree page's own, for the pedigree the
// report embeds.
const Line reportStyle[] = {
    {4, "<style>"},
    {8, "body {"},
    {12, "font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif;"},
    {12, "margin: 0;"},
    {12, "padding: 20px;"},
    {12, "background-color: #f5f5f5;"},
    {8, "}"},
    {8, ".container {"},
    {12, "background-color: white;"},
    {12, "border-radius: 8px;"},
    {12, "box-shadow: 0 2px 10px rgba(0,0,0,0.1);"},
    {12, "padding: 20px;"},
    {12, "width: 100%;"},
    {12, "box-sizing: border-box;"},
    {8, "}"},
    {8, "h1 {"},
    {12, "color: #333;"},
    {12, "text-align: left;"},
    {12, "margin-bottom: 30px;"},
    {8, "}"},
    {8, "table {"},
    {12, "margin: 2em 0 2em 0;border-spacing: 0px;"},
    {8, "}"},
    {8, "th, td {"},
    {12, "padding: 12px;"},
    {12, "text-align: left;"},
    {8, "}"},
    {8, "th {"},
    {12, "background-color: #4CAF50;"},
    {12, "color: white;"},
    {12, "font-weight: bold;"},
    {12, "position: sticky;"},
    {12, "top: 0;"},
    {8, "}"},
    {8, "tr:nth-child(even) {"},
    {8, "}"},
    {8, ".info {"},
    {12, "margin-top: 20px;"},
    {12, "padding: 10px;"},
    {12, "background-color: #e7f3ff;"},
    {12, "border-left: 4px solid #2196F3;"},
    {12, "color: #666;"},
    {8, "}"},
    {8, "@media (max-width: 768px) {"},
    {12, "body {"},
    {16, "padding: 10px;"},
    {12, "}"},
    {12, ".container {"},
    {16, "padding: 15px;"},
    {12, "}"},
    {12, "table {"},
    {16, "font-size: 14px;"},
    {12, "}"},
    {12, "th, td {"},
    {16, "padding: 8px;"},
    {12, "}"},
    {8, "}"},
    {6, "h2{font-family: tahoma;letter-spacing: -1px;margin: 0;padding: 2px 10px 10px 10px;}"},
    {6, ".n{vertical-align: bottom;border-bottom: solid 2px black; margin: 0;padding: 10px 10px 5px 10px;font-weight: "
        "bold;width: 250px;}"},
    {6, ".d{vertical-align: top;font-size: .85em;color: #777;  margin: 0;padding: 2px 10px 10px 10px;}"},
    {6, ".lb{border-left: solid 5px green; }"},
    {4, "</style>"},
    {0, "</head>"},
    {0, "<body>"},
};

// The style sheet of the text report's own page, which no caller uses yet.
const Line textPageStyle[] = {
    {4, "<style>"},
    {8, "body { font-family: Arial, sans-serif; margin: 0; padding: 20px; background-color: #f5f5f5; color: #333; }"},
    {8, ".report-container { width: 100%; background: white; padding: 30px; box-sizing: border-box; }"},
    {8, ".report-header { border-bottom: 2px solid #333; padding-bottom: 15px; margin-bottom: 25px; }"},
    {8, ".report-title { color: #333; font-size: 28px; font-weight: bold; margin: 0; }"},
    {8, ".report-info { background-color: #f8f9fa; padding: 15px; border-left: 4px solid #007bff; margin-bottom: "
        "20px; }"},
    {8, ".report-content { line-height: 1.7; font-size: 16px; }"},
    {8, ".report-content p { margin-bottom: 15px; }"},
    {8, ".report-footer { margin-top: 30px; padding-top: 15px; border-top: 1px solid #ddd; font-size: 14px; color: "
        "#666; text-align: right; }"},
    {8, "@media print { body { background-color: white; } .report-container { box-shadow: none; } }"},
    {4, "</style>"},
    {0, "</head>"},
    {0, "<body>"},
};

// The information box's opening lines, its date line and its close are
// written by the callers around their own lines.
void appendInfoStart(QString& out)
{
    append(out, 8, QLatin1String("<div class=\"info\">"));
    append(out, 12, QLatin1String("<strong>Report Information:</strong><br>"));
    append(out, 12, QLatin1String("Generated on: ") + generatedOn() + QLatin1String("<br>"));
}

// Included in a table: wider than 20 pixels.
constexpr int narrowestShown = 21;

} // namespace

QString EncodeHTMLEntities(const QString& text)
{
    return html::escape(text);
}

QString generatedOn(const QDateTime& when)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // However many digits the locale gives the year, the report shows four.
    static const QRegularExpression year(QStringLiteral("y+"));
    format.replace(year, QStringLiteral("yyyy"));
    return locale.toString(when.date(), format) + QLatin1Char(' ') +
           locale.toString(when.time(), QLocale::ShortFormat);
}

QString addHtmlHeader(const QString& title)
{
    QString out;
    out.reserve(2048 + title.size() * 6);
    appendAll(out, documentStart);
    appendTitle(out, title);
    appendAll(out, reportStyle);
    return out;
}

QString addHtmlList(const ListSource& list, const QString& title)
{
    const int columns = list.columnCount();
    std::vector<int> shown;
    qint64 totalWidth = 0;
    for (int column = 0; column < columns; ++column) {
        const int width = list.actualWidth(column);
        if (width < narrowestShown) continue;
        shown.push_back(column);
        totalWidth += width;
    }
    const int rows = list.rowCount();

    QString out;
    out.reserve(600 + static_cast<qsizetype>(shown.size()) * 60 + rows * (30 + static_cast<qsizetype>(shown.size()) * 40));
    append(out, 4, QLatin1String("<div class=\"container\">"));
    append(out, 8, QLatin1String("<h1>") + EncodeHTMLEntities(title) + QLatin1String("</h1>"));
    append(out, 8, QLatin1String("<table>"));
    append(out, 12, QLatin1String("<colgroup>"));
    for (const int column : shown) {
        const double share = 100.0 * list.actualWidth(column) / static_cast<double>(totalWidth);
        // A plain decimal with a point, whatever the user's locale.
        append(out, 16, QLatin1String("<col style=\"width: ") + QString::number(share, 'f', 1) + QLatin1String("%\">"));
    }
    append(out, 12, QLatin1String("</colgroup>"));
    append(out, 12, QLatin1String("<thead>"));
    append(out, 16, QLatin1String("<tr>"));
    for (const int column : shown) {
        QString heading = list.heading(column);
        if (heading.isEmpty()) heading = QLatin1String("Column ") + QString::number(column + 1);
        append(out, 20, QLatin1String("<th>") + EncodeHTMLEntities(heading) + QLatin1String("</th>"));
    }
    append(out, 16, QLatin1String("</tr>"));
    append(out, 12, QLatin1String("</thead>"));
    append(out, 12, QLatin1String("<tbody>"));
    for (int row = 0; row < rows; ++row) {
        append(out, 16, QLatin1String("<tr>"));
        for (const int column : shown)
            append(out, 20, QLatin1String("<td>") + EncodeHTMLEntities(list.cell(row, column)) + QLatin1String("</td>"));
        append(out, 16, QLatin1String("</tr>"));
    }
    append(out, 12, QLatin1String("</tbody>"));
    append(out, 8, QLatin1String("</table>"));
    appendInfoStart(out);
    append(out, 12, QLatin1String("Total rows: ") + QString::number(rows) + QLatin1String("<br>"));
    append(out, 8, QLatin1String("</div>"));
    append(out, 4, QLatin1String("</div>"));
    return out;
}

QString FormatTextAsParagraphs(const QString& text)
{
    QStringList pieces = text.split(QLatin1String("\n\n"));
    if (pieces.size() == 1) pieces = text.split(QLatin1Char('\n'));
    QString out;
    for (const QString& piece : pieces) {
        QString paragraph = piece.trimmed();
        if (paragraph.isEmpty()) continue;
        paragraph.replace(QLatin1String("\r\n"), QLatin1String(" "));
        paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
        append(out, 12, QLatin1String("<p>") + EncodeHTMLEntities(paragraph) + QLatin1String("</p>"));
    }
    return out;
}

QString GenerateHTMLReport(const QString& text, const QString& title, bool wholePage)
{
    QString out;
    if (wholePage) {
        appendAll(out, documentStart);
        appendTitle(out, title);
        appendAll(out, textPageStyle);
    }
    append(out, 4, QLatin1String("<div class=\"report-container\">"));
    append(out, 8, QLatin1String("<div class=\"report-header\">"));
    append(out, 8, QLatin1String("<h1>") + EncodeHTMLEntities(title) + QLatin1String("</h1>"));
    append(out, 8, QLatin1String("</div>"));
    append(out, 8, QLatin1String("<div class=\"report-content\">"));
    out += FormatTextAsParagraphs(text);
    append(out, 8, QLatin1String("</div>"));
    appendInfoStart(out);
    append(out, 8, QLatin1String("</div>"));
    append(out, 4, QLatin1String("</div>"));
    if (wholePage) {
        append(out, 0, QLatin1String("</body>"));
        out += QLatin1String("</html>");
    }
    return out;
}

} // namespace web
