#include "data/documentfolders.h"

#include "base/childpath.h"
#include "base/validate.h"
#include "data/publicvar.h"

#include <QDir>

#include <algorithm>

namespace documentFolders {

namespace {

bool isDotsOnly(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('.'); });
}

} // namespace

QString folderName(const QString& prefix, const QString& name)
{
    QString base = validate::rma((prefix + QLatin1Char('_') + name).trimmed());
    if (base.startsWith(QLatin1Char('_'))) base.remove(0, 1);
    base.remove(QChar(0));
    if (isDotsOnly(base)) base.replace(QLatin1Char('.'), QLatin1String("-chr46-"));
    return base;
}

QString animalFolder(const QString& docfiles, const QString& prefix, const QString& name)
{
    const QString base = folderName(prefix, name);
    if (base.isEmpty() || docfiles.isEmpty()) return {};
    const QString folder = QDir(docfiles).filePath(base);
    // The stored-text form codes "/" already; the check also catches a link
    // that leads out of Docfiles.
    if (base.contains(QLatin1Char('/')) || !liesInside(docfiles, folder)) return {};
    return folder;
}

QString animalFolder(const QString& prefix, const QString& name)
{
    return animalFolder(publicVar.documentFolder, prefix, name);
}

} // namespace documentFolders
