// The output kinds, and the texts that exist only as HTML.

#include "engine/describe/output.h"

#include "base/htmlwriter.h"
#include "engine/describe/singletexts.h"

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

QString siblingsHtml(Render&, const Animal&) { return {}; }

} // namespace describe
