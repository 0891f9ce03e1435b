#pragma once
// Thumbnails of picture files kept per path, modification time and size, so
// that reloading a panel or resizing it decodes no file twice.

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

class ThumbnailCache {
public:
    // The file's picture fitted into `size`; a null picture when the file is
    // missing or no picture.
    QPixmap thumbnail(const QString& path, const QSize& size);
    qsizetype size() const { return kept_.size(); }

private:
    struct Kept {
        QDateTime modified;
        QSize size;
        QPixmap picture;
    };
    QHash<QString, Kept> kept_;  // path -> its latest thumbnail
};
