#include "engine/web/htmllist.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "engine/web/reportblocks.h"

#include <QDir>

namespace web {

QString htmlListDocument(const ListSource& list, const QString& title)
{
    return addHtmlHeader(title) + addHtmlList(list, title) + QLatin1String("</body>\n</html>");
}

HtmlReportOutcome createHtmlList(const ListSource& list, const QString& title, const QString& htmlFolder)
{
    // Untranslated, as the animal report says it.
    const QString saveError = QStringLiteral("Error saving file: ");
    if (htmlFolder.isEmpty() || !QDir().mkpath(htmlFolder)) return {{}, saveError + htmlFolder};
    const std::optional<QString> name = fittedChildName(title.trimmed(), QStringLiteral(".html"), ChildName::Clean);
    const std::optional<QString> path = name ? childPath(htmlFolder, *name, ChildName::AsItStands) : std::nullopt;
    if (!path) return {{}, saveError + title};
    const atomicFile::WriteResult written = atomicFile::writeFile(*path, htmlListDocument(list, title).toUtf8());
    if (!written) return {{}, saveError + written.error};
    return {*path, {}};
}

} // namespace web
