#include "data/pictures/animalpictures.h"

#include "base/mysystem_files.h"
#include "base/mysystem_text.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/errorlog.h"
#include "data/db/fileremoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace animalPictures {

QString slotText(int slot) { return QStringLiteral("(%1)").arg(slot); }

std::optional<QString> fileBaseOf(const QString& fileName)
{
    // Read as the display reads it: the file belongs to the base its
    // dictionary key names, whatever its caption holds (a "]", a blank
    // before its "[").
    static const QRegularExpression slotAtEnd(QStringLiteral(R"(\([0-8]\)$)"));
    const QString key = displayGraphics::pictureKey(fileName);
    const QRegularExpressionMatch match = slotAtEnd.match(key);
    if (!match.hasMatch()) return std::nullopt;
    return key.left(match.capturedStart());
}

// Lower case on both sides, as the database's lower() compares, so that the
// query below finds every animal this comparison would.
bool sameFileBase(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

bool fileBaseNamedByOther(db::Connection& connection, const QString& fileBase, const QString& id)
{
    // A file base always holds its animal's trimmed stored name, so the query
    // narrows the animals to those whose name occurs in the base; names that
    // escape that test (empty names, characters the stored form would escape,
    // blanks beyond ASCII at either end) are examined too. The exact test is
    // the file base itself.
    static const QString sql = QStringLiteral(
        "SELECT id, prefix, name FROM tree WHERE id <> ? AND ("
        "? = '_' "
        "OR trim(coalesce(name, ''), ' ' || char(9, 10, 11, 12, 13)) = '' "
        "OR instr(lower(?), lower(trim(name, ' ' || char(9, 10, 11, 12, 13)))) > 0 "
        "OR name GLOB ? "
        "OR unicode(name) > 127 OR unicode(substr(name, -1)) > 127)");
    static const QString unescaped = QStringLiteral("*['\\/:?<>*%1&@$|%~]*").arg(QChar(0x201C));
    const auto rs = dataConnect::GetRecordset(connection, sql, {id, fileBase, fileBase, unescaped});
    if (!rs) return false;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString base = displayGraphics::pictureFileBase(dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix")),
                                                              dataConnect::GetFieldString(rs.get(), QStringLiteral("name")));
        if (sameFileBase(base, fileBase)) return true;
    }
    return false;
}

}  // namespace animalPictures

void Animal::refreshPictures(db::Connection& connection, const displayGraphics::PictureDictionary* dictionary)
{
    QString storedPrefix;
    QString storedName;
    if (!id.isEmpty() && dictionary) {
        const auto rs =
            dataConnect::GetRecordset(connection, QStringLiteral("SELECT prefix, name FROM tree WHERE id = ?"), {id});
        if (!rs) {
            // No such animal: no slot has a file.
            for (int slot = 0; slot < slotCount; ++slot) {
                picturePath(slot).clear();
                pictureLabel(slot).clear();
            }
            return;
        }
        storedPrefix = dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix"), true);
        storedName = dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true);
    }
    refreshPictures(dictionary, storedPrefix, storedName);
}

void Animal::refreshPictures(const displayGraphics::PictureDictionary* dictionary, const QString& storedPrefix,
                             const QString& storedName)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        QString path;
        if (!id.isEmpty())
            path = displayGraphics::pictureFileName(dictionary, storedPrefix, storedName, animalPictures::slotText(slot));
        // A file the dictionary still lists but that has gone is no picture.
        if (!path.isEmpty() && !QFileInfo::exists(path)) path.clear();
        picturePath(slot) = path;
        // The caption is part of the file's name, never of its folder.
        pictureLabel(slot) = path.isEmpty() ? QString() : displayGraphics::pictureCaption(QFileInfo(path).fileName());
    }
}

void Animal::refreshdbPictures(db::Connection& connection)
{
    if (id.isEmpty()) return;
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM pictures WHERE nameId = ?"), {id});
    if (!rs) return;
    for (int slot = 0; slot < slotCount; ++slot) {
        const QString column = QStringLiteral("pic%1").arg(slot);
        const std::optional<QVariant> value = rs->value(column);
        if (!value) return;  // a file without the column: stop here
        const QByteArray bytes = value->isNull() ? QByteArray() : value->toByteArray();
        if (bytes.isEmpty()) {
            storedPicture(slot).reset();
            continue;
        }
        QImage image = QImage::fromData(bytes);
        if (image.isNull()) return;  // a picture that cannot be read ends the refresh
        storedPicture(slot) = std::move(image);
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        const QString column = QStringLiteral("pic%1caption").arg(slot);
        if (!rs->value(column)) return;
        storedCaption(slot) = dataConnect::GetFieldString(rs.get(), column, true);
    }
}

namespace {
const QString deletePicturesSource = QStringLiteral("Animal.DeletePictures");
}

void Animal::DeletePictures(db::Connection& connection, const QString& pictureFolder,
                            std::shared_ptr<const displayGraphics::PictureDictionary>& dictionary)
{
    // An animal that was never loaded names no files; deleting "its" pictures
    // would hit the files of nameless pictures.
    if (id.isEmpty()) return;

    const QString fileBase = displayGraphics::pictureFileBase(prefix, name);
    const QString& folder = pictureFolder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        QStringList ownFiles;
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& file : files) {
            const std::optional<QString> base = animalPictures::fileBaseOf(file.fileName());
            if (base && animalPictures::sameFileBase(*base, fileBase)) ownFiles << file.filePath();
        }
        // Another animal with the same prefix and name still shows these files.
        if (!ownFiles.isEmpty() && !animalPictures::fileBaseNamedByOther(connection, fileBase, id)) {
            // One that stays does not stop the rest, and the log says which it
            // is; the dictionary forgets the files that went.
            for (const QString& path : ownFiles)
                if (fileRemoval::removeOrLog(deletePicturesSource, path)) displayGraphics::dictionaryRemove(dictionary, path);
        }
    }

    // The deletion of an animal goes on without a word to the user; a stored
    // picture row that stays is written to the error log.
    if (connection.isOpen() && !connection.exec(QStringLiteral("DELETE FROM pictures WHERE nameId = ?"), {id})) {
        Error::writeErrorLog(deletePicturesSource, QStringLiteral("The stored pictures of the animal %1 were not deleted: ")
                                                       .arg(id)
                                                       + connection.lastError());
    }
}
