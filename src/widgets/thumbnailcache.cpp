/*
 * Decodes a picture file into a pixmap scaled within the asked size, and answers from memory while
 * the file's modification time and that size stay the same.
 */
#include "widgets/thumbnailcache.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap ThumbnailCache::thumbnail(const QString& path, const QSize& size)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) return {};
    const QDateTime modified = file.lastModified();
    if (const auto found = kept_.constFind(path); found != kept_.cend() && found->modified == modified && found->size == size)
        return found->picture;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    const QPixmap picture = QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Replaces the path's earlier entry, so only the last size asked for is kept.
    kept_.insert(path, {modified, size, picture});
    return picture;
}
