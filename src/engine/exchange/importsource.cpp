#include "engine/exchange/importsource.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/validate.h"
#include "data/settings/customfields.h"
#include "data/db/database.h"
#include "data/herd/encryption.h"
#include "engine/exchange/sourcetree.h"

#include <QDir>
#include <QFileInfo>

namespace exchange {
namespace {

bool liesIn(const QString& file, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && QFileInfo(QFileInfo(file).canonicalFilePath()).absolutePath() == canonicalFolder;
}

} // namespace

SourceCopy copyIntoImportFolder(const QString& chosen, const QString& importFolder, const QByteArray& key)
{
    if (!QFileInfo(chosen).isFile()) return {{}, QStringLiteral("No such file: ") + chosen};
    if (liesIn(chosen, importFolder)) return {chosen, {}};
    if (!QDir().mkpath(importFolder)) return {{}, QStringLiteral("Cannot make the folder ") + importFolder};
    const QString target = QDir(importFolder).filePath(QFileInfo(chosen).fileName());

    db::Connection probe;
    QByteArray usedKey;
    if (!db::openUnderKeyOrPlain(probe, chosen, key, usedKey, true))
        return {{}, probe.lastError().isEmpty() ? QStringLiteral("Cannot open database.") : probe.lastError()};
    probe.close();
    if (usedKey.isEmpty()) {
        QString error;
        if (!encryption::writeCopy(chosen, QByteArray(), target, key, &error)) return {{}, error};
        return {target, {}};
    }
    const atomicFile::WriteResult copied = atomicFile::copyFile(chosen, target, true, false, atomicFile::Access::OwnerOnly);
    if (!copied) return {{}, copied.error};
    return {target, {}};
}

bool openSource(db::Connection& source, const QString& path, const QByteArray& key)
{
    QByteArray usedKey;
    return db::openUnderKeyOrPlain(source, path, key, usedKey, true);
}

bool sameCustomfields(db::Connection& source, db::Connection& target)
{
    const QStringList theirs = lists::storedCustomFieldNames(source);
    const QStringList ours = lists::storedCustomFieldNames(target);
    for (int n = 0; n < 15; ++n)
        if (theirs.value(n).compare(ours.value(n), Qt::CaseInsensitive) != 0) return false;
    return true;
}

SourceListing listAnimals(db::Connection& source)
{
    SourceListing listing;
    db::Statement rows = source.prepare(
        QStringLiteral("SELECT id, %1 FROM tree ORDER BY +name, id").arg(sourceColumns(source, {"prefix", "name"})));
    if (!rows.isValid()) {
        listing.error = source.lastError();
        return listing;
    }
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row)
        listing.rows.push_back({rows.text(0), validate::rpa(rows.text(1)), validate::rpa(rows.text(2))});
    listing.ok = step != db::Statement::Step::Error;
    if (!listing.ok) listing.error = source.lastError();
    return listing;
}

} // namespace exchange
