// The output kinds, and the texts that exist only as HTML.

#include "engine/describe/output.h"

#include "engine/describe/singletexts.h"

#include "base/htmlwriter.h"
#include "data/db/database.h"
#include "data/settings/words.h"

#include <QStringList>

namespace describe {

QString finish(OutputKind kind, const QString& plain)
{
    QString text = plain;
    text.remove(emptyMarker);
    text.remove(keepMarker);
    if (kind == OutputKind::PlainText) return text;
    text = html::escape(text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString siblingsHtml(Render& render, const Animal& animal)
{
    const std::vector<SiblingRow> rows = siblingRows(render, animal);
    if (rows.empty()) return {};
    const QString lineBreak = QStringLiteral("<br>");
    QString html = lineBreak;
    int number = 0;
    for (const SiblingRow& row : rows) {
        const QString line = finish(OutputKind::Html, QStringLiteral("%1. %2 %3")
                                                         .arg(++number)
                                                         .arg(render.titleName(row.id), render.settings() ? lists::LabelSex(*render.settings(), row.sex) : QString()));
        // The bold comes from the row's id, never from searching the names:
        // a sibling of the same name stays plain.
        html += row.id == animal.id ? QStringLiteral("<b>") + line + QStringLiteral("</b>") : line;
        html += lineBreak;
    }
    return html;
}

} // namespace describe
