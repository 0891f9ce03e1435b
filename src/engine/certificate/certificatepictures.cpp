#include "engine/certificate/certificatepictures.h"

#include "base/builtinpictures.h"
#include "base/childpath.h"
#include "base/pictures.h"
#include "data/pictures/picturefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace certificate {
namespace {

// The program's own pictures as images, converted once: they never change.
QImage builtIn(const QPixmap& picture)
{
    if (picture.isNull()) return {};
    static QHash<qint64, QImage> converted;
    const auto found = converted.constFind(picture.cacheKey());
    if (found != converted.constEnd()) return *found;
    return *converted.insert(picture.cacheKey(), picture.toImage());
}

// The picture file of that name directly inside the folder; null when the
// name is no plain file name there or the file is no picture.
QImage pictureIn(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return {};
    const QString path = QDir(folder).filePath(name);
    if (!QFileInfo(path).isFile() || !liesDirectlyInside(folder, path)) return {};
    return displayGraphics::openPicture(path);
}

} // namespace

QImage backgroundPicture(const PrintSettings& settings, bool storePhotos, const QString& picturesFolder,
                         const QString& backgroundsFolder)
{
    if (storePhotos && !settings.backgroundPic.isNull()) return settings.backgroundPic;
    // The designer's list offers the files of the backgrounds folder as well
    // as those it copied into the pictures folder.
    for (const QString& folder : {picturesFolder, backgroundsFolder}) {
        QImage picture = pictureIn(folder, settings.background);
        if (!picture.isNull()) return picture;
    }
    return builtIn(displayGraphics::getBuiltInBackgroundName(settings.background));
}

QImage overlayPicture(const PrintSettings& settings)
{
    return builtIn(pictures::overlay(settings.overlayType, printSettings::flag(settings.overlay)));
}

QImage bracketPicture(const QString& style)
{
    return builtIn(pictures::bracketOrnament(style));
}

} // namespace certificate
