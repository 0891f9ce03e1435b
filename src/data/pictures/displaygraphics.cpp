#include "data/pictures/displaygraphics.h"

#include "base/childpath.h"
#include "base/mysystem_files.h"
#include "base/mysystem_text.h"
#include "base/validate.h"
#include "data/animals/documentfolders.h"
#include "data/db/dataconnect.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>

namespace displayGraphics {

PictureDictionary PictureDictionary::fromFolder(const QString& folder)
{
    PictureDictionary dictionary;
    if (folder.isEmpty()) return dictionary;
    // Of two files with the same key the one last by name wins on every run
    // (see add).
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) dictionary.add(dir.filePath(name));
    return dictionary;
}

void PictureDictionary::add(const QString& filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    paths_[pictureKey(fileName).toLower()].insert_or_assign(fileName, filePath);
}

void PictureDictionary::remove(const QString& filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    const QString key = pictureKey(fileName).toLower();
    const auto entry = paths_.find(key);
    if (entry == paths_.end()) return;
    entry->erase(fileName);
    if (entry->empty()) paths_.erase(entry);
}

QString PictureDictionary::find(const QString& key) const
{
    const auto entry = paths_.constFind(key.toLower());
    if (entry == paths_.constEnd()) return {};
    // Keys compare without letter case, but "Rex" and "rex" are two animals
    // whose files both stand here: the file of the exact key comes first.
    for (auto candidate = entry->rbegin(); candidate != entry->rend(); ++candidate)
        if (pictureKey(candidate->first) == key) return candidate->second;
    return entry->rbegin()->second;
}

QString imageFolder(const QString& dataFolder)
{
    if (dataFolder.isEmpty()) return {};
    return QDir(dataFolder).filePath(QStringLiteral("Pictures"));
}

std::optional<PictureFileParts> pictureFileParts(const QString& fileName)
{
    // The longest base that leaves a slot text, an optional caption (the
    // certificate's picture puts a blank before it) and the extension: a name
    // may hold "(1)" or "[1]" itself, a caption anything.
    static const QRegularExpression pattern(QStringLiteral(R"(^(.*)(\([0-8]\))( ?\[(.*)\])?(\.jpg)$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch()) return std::nullopt;
    return PictureFileParts{match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5)};
}

QString pictureCaption(const QString& fileName)
{
    if (const std::optional<PictureFileParts> parts = pictureFileParts(fileName))
        return validate::rpa(parts->caption, false);
    return mysystem::getBracketContents(fileName);
}

QString fileBaseKey(const QString& base)
{
    QString key = validate::rma(withoutControlCharacters(base).trimmed());
    key.remove(QChar(0));
    return key.isEmpty() ? QStringLiteral("_") : key;
}

QString cleanedPictureFileName(const QString& fileName)
{
    QString name = validate::rma(withoutControlCharacters(fileName).trimmed());
    name.remove(QChar(0));
    return name;
}

QString pictureKey(const QString& fileName)
{
    if (const std::optional<PictureFileParts> parts = pictureFileParts(fileName))
        return fileBaseKey(parts->base) + parts->slot;
    // A name of another form keeps the key it always had.
    QString key = fileName;
    if (key.startsWith(QLatin1Char('_'))) key.remove(0, 1);
    const qsizetype extension = key.indexOf(QLatin1String(".jpg"), 0, Qt::CaseInsensitive);
    if (extension >= 0) key.truncate(extension);
    const qsizetype caption = key.indexOf(QLatin1Char('['));
    if (caption >= 0) key.truncate(caption);
    return mysystem::formatFileName(key);
}

namespace {

// "." and "..": the text cleaned up to the point where formatFileName
// gives such names the "_" of an empty one; nothing for any other text.
std::optional<QString> dotsOnlyName(const QString& text)
{
    const QString cleaned = mysystem::trimUnderslashFromBeginning(validate::rma(withoutControlCharacters(text).trimmed()));
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String("..")) return cleaned;
    return std::nullopt;
}

} // namespace

QString pictureFileBaseOf(const QString& text)
{
    QString base = mysystem::formatFileName(text);
    // Dots alone would share "_" with an animal of that name, and with each
    // other: coded as leading dots are, each keeps a base of its own.
    if (const std::optional<QString> dots = dotsOnlyName(text)) base = *dots;
    if (base.startsWith(QLatin1Char('.'))) base = documentFolders::visibleName(base);
    // The shortest picture file name of the base: its slot text and ".jpg".
    if (fitsAsName(base + QStringLiteral("(0).jpg"))) return base;
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
    return fittedName(base, QLatin1Char('_') + digest, NAME_MAX - cutPictureBaseBytes);
}

QString pictureFileBase(const QString& prefix, const QString& name)
{
    return pictureFileBaseOf(prefix + QLatin1Char('_') + name);
}

DictionaryHolder buildPictureDictionary(const QString& pictureFolder)
{
    // Made as a changeable object, so that changeDictionary may change it in
    // place while nobody else holds it.
    return std::make_shared<PictureDictionary>(PictureDictionary::fromFolder(pictureFolder));
}

namespace {

template <typename Change>
void changeDictionary(DictionaryHolder& dictionary, Change change)
{
    // Readers may hold the present dictionary: the change goes to a copy.
    // Held by nobody else (the holder lives on the GUI thread), it is
    // changed in place: renaming the pictures of many animals would otherwise
    // copy the whole dictionary for every file.
    if (!dictionary) return;
    if (dictionary.use_count() == 1) {
        change(const_cast<PictureDictionary&>(*dictionary));
        return;
    }
    auto changed = std::make_shared<PictureDictionary>(*dictionary);
    change(*changed);
    dictionary = std::move(changed);
}

} // namespace

void dictionaryAdd(DictionaryHolder& dictionary, const QString& filePath)
{
    changeDictionary(dictionary, [&](PictureDictionary& d) { d.add(filePath); });
}

void dictionaryRemove(DictionaryHolder& dictionary, const QString& filePath)
{
    changeDictionary(dictionary, [&](PictureDictionary& d) { d.remove(filePath); });
}

void dictionaryRename(DictionaryHolder& dictionary, const QString& from, const QString& to)
{
    changeDictionary(dictionary, [&](PictureDictionary& d) {
        d.remove(from);
        d.add(to);
    });
}

QString getDictionarySearchName(const QString& path) { return pictureKey(QFileInfo(path).fileName()); }

QString pictureFileName(const PictureDictionary* dictionary, const QString& storedPrefix, const QString& storedName,
                        const QString& slot)
{
    if (!dictionary) return {};
    // The prefix with its apostrophes back, the name as stored: the file base
    // puts both into the stored form again.
    const QString text = validate::rpa(storedPrefix, true) + QLatin1Char('_') + storedName;
    const QString base = pictureFileBaseOf(text);
    const QString found = dictionary->find(base + slot);
    // A base made a file name of finds a file of the former form too; dots
    // alone had the "_" of the animal named so, whose files those are.
    const QString former = mysystem::formatFileName(text);
    if (!found.isEmpty() || former == base || dotsOnlyName(text)) return found;
    return dictionary->find(former + slot);
}

QString getPictureFileName(db::Connection& connection, const PictureDictionary* dictionary, const QString& id,
                           const QString& slot)
{
    if (id.isEmpty() || !dictionary) return {};
    const auto rs =
        dataConnect::GetRecordset(connection, QStringLiteral("SELECT prefix, name FROM tree WHERE id = ?"), {id});
    if (!rs) return {};
    return pictureFileName(dictionary, dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix"), true),
                           dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true), slot);
}

}  // namespace displayGraphics
