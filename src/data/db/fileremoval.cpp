#include "data/db/fileremoval.h"

#include "data/db/errorlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fileRemoval {

bool removeOrLog(const QString& source, const QString& path)
{
    QFile file(path);
    // A dangling link is still an entry to remove, though exists() says no.
    if (!QFileInfo(path).isSymLink() && !file.exists()) return true;
    if (file.remove()) return true;
    Error::writeErrorLog(source, QStringLiteral("The file could not be removed: ") + QDir::toNativeSeparators(path)
                                     + QStringLiteral(" (") + file.errorString() + QLatin1Char(')'));
    return false;
}

} // namespace fileRemoval
