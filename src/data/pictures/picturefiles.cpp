/*
 * Encodes pictures as JPEG files of the picture folder, names them so that the dictionary key
 * leads back to the animal and slot, and renames them when a caption or an animal's name changes.
 * The name builders join file base, slot text and caption; pictureFilePath cleans that name and
 * makes the path, and writePictureFile encodes, writes and enters it. The caller's dictionary is
 * the shared state: its entries change only after the matching step on the disk has succeeded. The
 * renames of one animal run through a RenameJournal, so that a failure in a later slot can give
 * the earlier files their names back.
 */
#include "data/pictures/picturefiles.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "base/mysystem_text.h"
#include "base/pictures.h"
#include "base/progress.h"
#include "base/renamejournal.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/pictures/animalpictures.h"
#include "data/db/dataconnect.h"
#include "data/pictures/displaygraphics.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace displayGraphics {

QImage openPicture(const QString& path)
{
    // A missing file, a folder and an empty path give the same null image as an unreadable
    // picture, so callers need only test isNull.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    QImageReader reader(path);
    // Applies the orientation kept in the file's metadata, so the width and height that scaledSize
    // sees are those of the upright picture.
    reader.setAutoTransform(true);
    return reader.read();
}

QSize scaledSize(const QSize& size, int limit)
{
    const int w = size.width();
    const int h = size.height();
    // Returning empty sizes here also keeps the division below from a height of zero.
    if (w <= 0 || h <= 0 || (w <= limit && h <= limit)) return size;
    const double ratio = static_cast<double>(w) / h;
    // Under the limit 800, 600x1200 has the ratio 0.5 and becomes 400x800; 1600x800 has the ratio
    // 2 and becomes 800x400. A square has the ratio 1 and takes the second return, 800 on both
    // sides.
    if (ratio < 1) return {static_cast<int>(limit * ratio), limit};
    return {limit, static_cast<int>(limit / ratio)};
}

QImage scaledPicture(const QImage& source, int limit)
{
    QImage scaled(scaledSize(source.size(), limit), QImage::Format_ARGB32);
    scaled.fill(Qt::white);  // JPEG keeps no transparency
    QPainter painter(&scaled);
    // Blends neighbouring pixels; without the hint, shrinking would simply drop pixels and leave
    // jagged edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), source);
    return scaled;
}

std::optional<QImage> createPicture(const QString& path, int limit)
{
    const QImage source = openPicture(path);
    if (source.isNull()) return std::nullopt;
    return scaledPicture(source, limit);
}

QByteArray jpegBytes(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding may have left some bytes in the buffer, so an empty array is returned
    // instead; writePictureFile takes emptiness as the sign of failure.
    if (!picture.save(&buffer, "JPEG", quality)) return {};
    return bytes;
}

QString clickFileName(const QString& prefix, const QString& name, int slot, const QString& caption)
{
    const QString stem = pictureFileBase(prefix, name) + animalPictures::slotText(slot);
    // No caption still writes the bare brackets, as in "K_Rex(3)[].jpg"; dropFileName leaves them
    // out.
    const QString captionPart = caption.isEmpty() ? QStringLiteral("[]")
                                                  : mysystem::formatFileName(QLatin1Char('[') + caption + QLatin1Char(']'));
    return stem + captionPart + QStringLiteral(".jpg");
}

namespace {

QString dashedCaptionPart(const QString& caption)
{
    if (caption.isEmpty()) return {};
    // Works on a copy of the caption and changes only the slash, which would otherwise split the
    // name into folders.
    return QLatin1Char('[') + QString(caption).replace(QLatin1Char('/'), QLatin1Char('-')) + QLatin1Char(']');
}

} // namespace

QString dropFileName(const QString& prefix, const QString& name, int slot, const QString& caption)
{
    const QString stem = pictureFileBase(prefix, name);
    return stem + animalPictures::slotText(slot) + dashedCaptionPart(caption) + QStringLiteral(".jpg");
}

QString storedPictureFileName(const QString& prefix, const QString& name, int slot, const QString& caption)
{
    const QString stem = pictureFileBase(prefix, name) + animalPictures::slotText(slot);
    const QString extension = QStringLiteral(".jpg");
    // Control characters go before the test for emptiness, so a caption made of nothing else gives
    // no brackets.
    const QString captionText = withoutControlCharacters(caption);
    const QString captionPart = dashedCaptionPart(captionText);
    if (captionPart.isEmpty() || fitsAsName(stem + captionPart + extension)) return stem + captionPart + extension;
    // The picture is found by its base and slot: a caption too long for the
    // room they leave is cut to fit, a whole character at a time.
    const qsizetype used = QFile::encodeName(stem + extension).size();
    // The closing bracket is taken off before the cut and handed over as the ending, so that the
    // cut falls in the caption text and the part still closes. The room used by stem and extension
    // is counted in encoded bytes, as one character may take several.
    const QString cut = fittedName(dashedCaptionPart(captionText).chopped(1), QStringLiteral("]"), used);
    // A cut that leaves only "[]" has two characters and is dropped; "[a]" has three and stays.
    return stem + (cut.size() > 2 ? cut : QString()) + extension;
}

std::optional<QString> pictureFilePath(const QString& folder, const QString& fileName)
{
    // The cleaning can change the name, so later steps must use the path returned here and not
    // join folder and fileName themselves.
    return childPath(folder, cleanedPictureFileName(fileName), ChildName::AsItStands);
}

QString whyNoPictureFile(const QString& fileName)
{
    // The file base fits already (pictureFileBaseOf): a name still too long
    // is one given whole by its caller, and said to be.
    if (!fitsAsName(childName(fileName).value_or(fileName)))
        return language::gl(QStringLiteral("The name is too long for a file name."));
    return language::gl(QStringLiteral("The name makes no file name in the picture folder."));
}

namespace {

QString cannotWrite(const QString& fileName)
{
    return language::gl(QStringLiteral("Could not write the picture file")) + QStringLiteral(" ") + fileName;
}

bool sameFile(const QString& a, const QString& b)
{
    // Compares the absolute paths as text, so neither file has to exist; sameEntry asks the file
    // system instead.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// The order protects the slot's former picture: name and encoding are checked before the folder is
// touched, and the former file is removed only when the new one has been written. While both exist
// they may share one key, which the dictionary allows.
PictureWrite writePictureFile(const QString& pictureFolder, DictionaryHolder& dictionary, const QImage& picture,
                              const QString& fileName, const QString& formerPath)
{
    const std::optional<QString> target = pictureFilePath(pictureFolder, fileName);
    if (!target) return {false, {}, cannotWrite(fileName) + QLatin1Char('\n') + whyNoPictureFile(fileName)};
    const QByteArray bytes = jpegBytes(picture, filePictureQuality);
    if (bytes.isEmpty()) return {false, {}, cannotWrite(fileName)};
    if (const atomicFile::WriteResult written = atomicFile::writeFile(*target, bytes); !written)
        return {false, {}, written.error};
    dictionaryAdd(dictionary, *target);
    // A former path that is the target itself must not be removed, as it now holds the new
    // picture. One that no longer exists needs no removal.
    if (formerPath.isEmpty() || sameFile(formerPath, *target) || !QFileInfo::exists(formerPath)) return {true, *target, {}};
    if (!QFile::remove(formerPath))
        return {false, *target, language::gl(QStringLiteral("Could not remove the former picture file")) + QStringLiteral(" ") + formerPath};
    dictionaryRemove(dictionary, formerPath);
    return {true, *target, {}};
}

namespace {

// The file name with its caption part replaced (or put before the extension).
QString withCaption(const QString& fileName, const QString& caption)
{
    const QString captionPart = mysystem::formatFileName(QLatin1Char('[') + caption + QLatin1Char(']'));
    // A name may hold brackets of its own: the caption part is the one after the slot.
    if (const std::optional<PictureFileParts> parts = pictureFileParts(fileName))
        return parts->base + parts->slot + (parts->captionPart.startsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString())
               + captionPart + parts->extension;
    // Names of another form: the first bracket pair is replaced where it stands, so "x[old]y.jpg"
    // with the caption "new" becomes "x[new]y.jpg".
    const qsizetype open = fileName.indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : fileName.indexOf(QLatin1Char(']'), open);
    if (close >= 0) return fileName.left(open) + captionPart + fileName.mid(close + 1);
    // Without a closed pair the caption goes before the last dot, "photo.jpg" becoming
    // "photo[new].jpg", or to the end of a name that has no dot.
    const qsizetype extension = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = extension < 0 ? fileName.size() : extension;
    return fileName.left(at) + captionPart + fileName.mid(at);
}

} // namespace

std::optional<QString> renameCaption(DictionaryHolder& dictionary, const QString& path, const QString& caption)
{
    const QFileInfo file(path);
    const QString newName = withCaption(file.fileName(), caption);
    // An unchanged name counts as success and touches neither disk nor dictionary.
    if (newName == file.fileName()) return path;
    const std::optional<QString> target = pictureFilePath(file.absolutePath(), newName);
    if (!target) {
        messages::msgBox(cannotWrite(newName));
        return std::nullopt;
    }
    // pictureFilePath cleans the new name once more, so the target can turn out to be the present
    // path; that is no other picture in the way.
    if (QFileInfo::exists(*target) && !sameFile(*target, path)) {
        messages::msgBox(language::gl(QStringLiteral("Another picture file already has this caption.")));
        return std::nullopt;
    }
    if (const atomicFile::WriteResult renamed = atomicFile::renameFile(path, *target); !renamed) {
        messages::msgBox(renamed.error);
        return std::nullopt;
    }
    dictionaryRename(dictionary, path, *target);
    return *target;
}

namespace {

struct StoredNames {
    QString prefix;
    QString name;
};

std::optional<StoredNames> storedNames(db::Connection& connection, const QString& id)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT prefix, name FROM tree WHERE id = ?"), {id});
    if (!rs) return std::nullopt;
    return StoredNames{dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix"), true),
                       dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true)};
}

// One entry under two spellings: a change of letter case on a case-blind
// file system names the picture itself.
bool sameEntry(const QString& a, const QString& b)
{
    // The canonical path is empty for a file that does not exist; without the test for that, two
    // missing files would pass as one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// A file of the new name that is not the picture itself is asked about first.
bool overwriteAllowed(const QString& current, const QString& target, const OverwriteQuestion& overwrite)
{
    if (!QFileInfo::exists(target) || sameEntry(current, target)) return true;
    // An empty std::function must not be called, as that throws; it counts as a No.
    return overwrite && overwrite(target);
}

} // namespace

bool renamePictures(db::Connection& connection, DictionaryHolder& dictionary, const QString& id,
                    const QString& newBaseText, const OverwriteQuestion& overwrite)
{
    const std::optional<StoredNames> names = storedNames(connection, id);
    // Without the animal's row there is no old base to look for: nothing needs renaming, and the
    // caller may go on.
    if (!names) return true;
    RenameJournal journal;
    if (!renamePictures(dictionary, names->prefix, names->name, newBaseText, journal, overwrite)) {
        // One failed slot takes back the renames of all slots before it, so the animal's files do
        // not end up split between two bases.
        for (const QString& reason : journal.revert()) messages::msgBox(reason);
        return false;
    }
    for (const QString& reason : journal.keep()) messages::msgBox(reason);
    return true;
}

// Each slot is handled alone: a missing file, a name without the old base or a refused overwrite
// skips that slot, and only a failed rename ends the loop. The journal is neither kept nor
// reverted here; that is left to the caller, who owns it.
bool renamePictures(DictionaryHolder& dictionary, const QString& storedPrefix, const QString& storedName,
                    const QString& newBaseText, RenameJournal& journal, const OverwriteQuestion& overwrite)
{
    const QString oldBase = pictureFileBaseOf(validate::rpa(storedPrefix, true) + QLatin1Char('_') + storedName);
    const QString newBase = pictureFileBaseOf(newBaseText);
    for (int slot = 0; slot < Animal::slotCount; ++slot) {
        const QString current = pictureFileName(dictionary.get(), storedPrefix, storedName, animalPictures::slotText(slot));
        if (current.isEmpty() || !QFileInfo::exists(current)) continue;
        const QFileInfo file(current);
        // Letter case is ignored as in the dictionary, which may have found a file whose name
        // spells the base differently.
        const qsizetype at = file.fileName().indexOf(oldBase, 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        // Only the stretch found is replaced, so the same text in a caption stays: from "K_Rex" to
        // "K_Max", "K_Rex(2)[K_Rex].jpg" becomes "K_Max(2)[K_Rex].jpg".
        const QString newName = QString(file.fileName()).replace(at, oldBase.size(), newBase);
        // A change of letter case alone renames the file too.
        if (newName == file.fileName()) continue;
        const std::optional<QString> target = pictureFilePath(file.absolutePath(), newName);
        if (!target || !overwriteAllowed(current, *target, overwrite)) continue;
        // Has to be asked before the rename, since afterwards a file of the target name exists in
        // either case.
        const bool replaces = QFileInfo::exists(*target) && !sameEntry(current, *target);
        // Runs when the journal takes this rename back. The paths are held as copies because the
        // loop's variables are gone by then, while the dictionary is held by reference and must
        // outlive the journal. Renaming the entry back also takes away the target's entry, so a
        // file that had been replaced is entered again.
        const auto undone = [&dictionary, current, target = *target, replaces] {
            dictionaryRename(dictionary, target, current);
            if (replaces) dictionaryAdd(dictionary, target);
        };
        if (const atomicFile::WriteResult renamed = journal.rename(current, *target, true, undone); !renamed) {
            messages::msgBox(language::gl(QStringLiteral("Renaming of pictures failed")) + QStringLiteral("\n") + renamed.error);
            return false;
        }
        dictionaryRename(dictionary, current, *target);
    }
    return true;
}

namespace {

// The name without everything up to its first "_"; empty when none is left.
std::optional<QString> withoutPrefix(const QString& fileName)
{
    // "K_Rex(1).jpg" gives "Rex(1).jpg" and "A_B_C.jpg" gives "B_C.jpg". A name without "_" gives
    // nothing and is passed over without being counted as skipped.
    const qsizetype underscore = fileName.indexOf(QLatin1Char('_'));
    if (underscore < 0) return std::nullopt;
    return fileName.mid(underscore + 1);
}

void reportSkipped(int skipped)
{
    if (skipped == 0) return;
    messages::msgBox(QString::number(skipped) + QStringLiteral(" ")
                     + language::gl(QStringLiteral("picture files kept their names: a file of the new name exists or the new name would be empty.")));
}

} // namespace

int revertPictureFileNames(const QString& pictureFolder, DictionaryHolder& dictionary)
{
    const QDir folder(pictureFolder);
    // An empty path makes QDir stand for the working directory, whose files would then be renamed.
    if (pictureFolder.isEmpty()) return 0;
    // The list is read once before the first rename, so a renamed file does not come round again
    // and lose the text before its next "_". The order by name settles clashes: of "A_Rex(1).jpg"
    // and "B_Rex(1).jpg" the first gets the new name and the second is skipped.
    const QStringList files = folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return 0;
    const QString message = language::gl(QStringLiteral(
        "Removing prefixes to picture file names.\nThis process will only need to be run once for this database -  please wait."));
    int renamed = 0;
    int skipped = 0;
    QString failure;
    for (int done = 0; done < files.size() && failure.isEmpty(); ++done) {
        progress::showProgressMessage(message, static_cast<int>(files.size()), done, pictures::photos());
        const std::optional<QString> newName = withoutPrefix(files.at(done));
        if (!newName) continue;
        const QString source = folder.filePath(files.at(done));
        const QString target = folder.filePath(*newName);
        // "K_.jpg" would become ".jpg", a name with nothing before its extension; the leading dot
        // catches that case.
        if (newName->isEmpty() || newName->startsWith(QLatin1Char('.')) || QFileInfo::exists(target)) {
            ++skipped;
            continue;
        }
        // The first failure ends the loop through its condition; files renamed until then keep
        // their new names.
        if (const atomicFile::WriteResult moved = atomicFile::renameFile(source, target); !moved) failure = moved.error;
        else ++renamed;
    }
    progress::close();
    // Built anew after a failure too, since files before the failing one may already have been
    // renamed.
    dictionary = buildPictureDictionary(pictureFolder);
    if (!failure.isEmpty()) messages::msgBox(failure);
    reportSkipped(skipped);
    return renamed;
}

} // namespace displayGraphics
