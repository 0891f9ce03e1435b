#include "data/certificate/certificatepictures.h"
#include "data/pictures/picturestore.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/sqlcondition.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"

#include <QDir>
#include <QFileInfo>

namespace certificatePictures {
namespace {

QString cannotRead(const QString& path)
{
    return language::gl(QStringLiteral("The picture file cannot be read:")) + QLatin1Char(' ') + path;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

Outcome failure(const QString& error)
{
    messages::msgBox(error);
    return Outcome::Failed;
}

} // namespace

QString descriptionPrompt()
{
    return language::gl(QStringLiteral("If you want to you can enter a description below for your picture."))
           + QLatin1Char('\n') + language::gl(QStringLiteral("No name needed - don't use characters"))
           + QStringLiteral(" [ ] ( ) \\ / : * ? < > |");
}

Outcome writeMainPictureFile(const QString& pictureFolder, displayGraphics::DictionaryHolder& dictionary,
                             const Animal& animal, const QString& source, const QString& description)
{
    const QString fileName = mainPictureFileName(animal.prefix, animal.name, description);
    const std::optional<QString> target = childPath(pictureFolder, fileName);
    if (!target)
        return failure(language::gl(QStringLiteral("Could not write the picture file")) + QLatin1Char(' ') + fileName);
    if (sameFile(source, *target)) {
        displayGraphics::dictionaryAdd(dictionary, *target);
        return Outcome::Changed;
    }
    const QImage picture = displayGraphics::openPicture(source);
    if (picture.isNull()) return failure(cannotRead(source));
    // Any picture format becomes a JPEG file, as the folder's names promise.
    const displayGraphics::PictureWrite written = displayGraphics::writePictureFile(
        pictureFolder, dictionary, displayGraphics::scaledPicture(picture, displayGraphics::filePictureLimit), fileName, QString());
    if (!written.ok) return failure(written.error);
    return Outcome::Changed;
}

std::optional<QImage> chosenPicture(const QString& source)
{
    QImage picture = displayGraphics::openPicture(source);
    if (picture.isNull()) {
        messages::msgBox(cannotRead(source));
        return std::nullopt;
    }
    return picture;
}

namespace {

std::optional<Background> copyBackgroundFile(const QString& pictureFolder, const QString& source)
{
    const QString name = QFileInfo(source).fileName();
    const std::optional<QString> target = childPath(pictureFolder, name);
    if (!target) {
        messages::msgBox(language::gl(QStringLiteral("Could not write the picture file")) + QLatin1Char(' ') + name);
        return std::nullopt;
    }
    const QString kept = QFileInfo(*target).fileName();
    if (sameFile(source, *target)) return Background{kept, {}};
    if (const atomicFile::WriteResult copied = atomicFile::copyFile(source, *target, true, true); !copied) {
        messages::msgBox(copied.error);
        return std::nullopt;
    }
    return Background{kept, {}};
}

} // namespace

bool picturesInDatabase(const User& settings)
{
    return pictureStore::inDatabase(settings);
}

QString mainPictureFileName(const QString& prefix, const QString& name, const QString& description)
{
    QString fileName = displayGraphics::pictureFileBase(prefix, name) + QStringLiteral("(0)");
    if (!description.isEmpty())
        fileName += QLatin1Char(' ') + mysystem::formatFileName(QLatin1Char('[') + description + QLatin1Char(']'));
    return fileName + QStringLiteral(".jpg");
}

QString backgroundTitle()
{
    return language::gl(QStringLiteral("Select a background file"));
}

std::optional<Background> customBackground(const User& settings, const QString& pictureFolder, const QString& source)
{
    if (!picturesInDatabase(settings)) return copyBackgroundFile(pictureFolder, source);
    const std::optional<QImage> picture = chosenPicture(source);
    if (!picture) return std::nullopt;
    // Shrunk keeping its proportions and its transparency; never enlarged.
    const QSize size = displayGraphics::scaledSize(picture->size(), backgroundLimit);
    if (size == picture->size()) return Background{{}, *picture};
    return Background{{}, picture->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
}

std::vector<StoredMainPicture> storedMainPictures(db::Connection& connection, const QVariantList& animalIds,
                                                  bool withBytes)
{
    std::vector<StoredMainPicture> pictures;
    if (animalIds.isEmpty() || !connection.isOpen()) return pictures;
    const sql::Condition condition = sql::Condition::in("nameId", animalIds);
    const QString sql = (withBytes ? QStringLiteral("SELECT nameId, pic0") : QStringLiteral("SELECT nameId, pic0 IS NOT NULL"))
                        + QStringLiteral(" FROM pictures") + condition.where() + QStringLiteral(" ORDER BY id DESC");
    db::Statement rows = connection.prepare(sql);
    db::Statement::Step step = rows.isValid() && condition.bindTo(rows) ? rows.step() : db::Statement::Step::Error;
    for (; step == db::Statement::Step::Row; step = rows.step()) {
        StoredMainPicture picture{rows.isNull(0) ? QString() : rows.value(0).toString(), {}, false};
        if (withBytes) {
            if (!rows.isNull(1)) picture.bytes = rows.value(1).toByteArray();
            picture.present = !picture.bytes.isEmpty();
        } else {
            picture.present = !rows.isNull(1) && rows.value(1).toLongLong() != 0;
        }
        pictures.push_back(std::move(picture));
    }
    if (step == db::Statement::Step::Error) {
        // As a refused record set: nothing was read.
        Error::writeErrorLog(QStringLiteral("dataConnect.GetRecordset"), connection.lastError() + QStringLiteral(" - ") + sql);
        pictures.clear();
    }
    return pictures;
}

} // namespace certificatePictures
