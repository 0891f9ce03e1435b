#include "data/displaygraphics.h"

#include "data/publicvar.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/dataconnect.h"

#include <QDir>
#include <QFileInfo>

namespace displayGraphics {

PictureDictionary PictureDictionary::fromFolder(const QString& folder)
{
    PictureDictionary dictionary;
    if (folder.isEmpty()) return dictionary;
    // Sorted by name so that of two files with the same key the same one wins
    // on every run.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) dictionary.add(file.filePath());
    return dictionary;
}

void PictureDictionary::add(const QString& filePath)
{
    paths_.insert(pictureKey(QFileInfo(filePath).fileName()).toLower(), filePath);
}

QString PictureDictionary::find(const QString& key) const { return paths_.value(key.toLower()); }

QString imageFolder()
{
    if (publicVar.VelmoranFolder.isEmpty()) return {};
    return QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures"));
}

QString pictureKey(const QString& fileName)
{
    QString key = fileName;
    if (key.startsWith(QLatin1Char('_'))) key.remove(0, 1);
    const qsizetype extension = key.indexOf(QLatin1String(".jpg"), 0, Qt::CaseInsensitive);
    if (extension >= 0) key.truncate(extension);
    const qsizetype caption = key.indexOf(QLatin1Char('['));
    if (caption >= 0) key.truncate(caption);
    return mysystem::formatFileName(key);
}

QString pictureFileBase(const QString& prefix, const QString& name)
{
    return mysystem::formatFileName(prefix + QLatin1Char('_') + name);
}

void buildPictureDictionary()
{
    publicVar.dictPictures = std::make_shared<const PictureDictionary>(PictureDictionary::fromFolder(imageFolder()));
}

QString pictureFileName(const QString& storedPrefix, const QString& storedName, const QString& slot)
{
    const std::shared_ptr<const PictureDictionary> dictionary = publicVar.dictPictures;
    if (!dictionary) return {};
    // The prefix with its apostrophes back, the name as stored: the file base
    // puts both into the stored form again.
    const QString base = mysystem::formatFileName(validate::rpa(storedPrefix, true) + QLatin1Char('_') + storedName);
    return dictionary->find(base + slot);
}

QString getPictureFileName(const QString& id, const QString& slot)
{
    if (id.isEmpty() || !publicVar.dictPictures) return {};
    const auto rs = dataConnect::GetRecordset(QStringLiteral("SELECT prefix, name FROM tree WHERE id = ?"), {id});
    if (!rs) return {};
    return pictureFileName(dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix"), true),
                           dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true), slot);
}

}  // namespace displayGraphics
