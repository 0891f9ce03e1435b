/*
 * Adds slot behaviour to an image well: empty_ decides what a click, the cursor and the tooltip
 * mean, and showPlaceholder and showPicture set it together with the picture. User actions only
 * leave as signals carrying the slot number; nothing here stores, loads or deletes a picture.
 * Whoever handles a signal has to call one of the two show methods for the thumbnail to change.
 */
#include "widgets/controls/picturethumb.h"

#include "base/language.h"
#include "base/pictures.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

// The first local file of the drag, or the empty text.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

QString openingHelp(bool stored)
{
    const QString first = stored ? QStringLiteral("Click to store an image in your database")
                                 : QStringLiteral("Click to add an image");
    return language::gl(first) + QLatin1Char('\n') + language::gl(QStringLiteral("or drag an image to the box")) + QLatin1Char('.');
}

} // namespace

PictureThumb::PictureThumb(int slot, bool stored, QWidget* parent) : ImageWell(parent), slot_(slot), stored_(stored)
{
    setAcceptDrops(true);
    setToolTip(openingHelp(stored));
    // Slot 3 is named "thumbDb3" when stored and "thumb3" otherwise.
    setObjectName(QStringLiteral("%1%2").arg(stored ? QStringLiteral("thumbDb") : QStringLiteral("thumb")).arg(slot));
    showPlaceholder();
}

void PictureThumb::showPlaceholder()
{
    empty_ = true;
    setImage(stored_ ? pictures::database_add_16() : pictures::photos());
}

void PictureThumb::showPicture(const QPixmap& picture)
{
    // A null picture counts as an empty slot, so empty_ cannot say "filled" while nothing is
    // drawn.
    if (picture.isNull()) return showPlaceholder();
    empty_ = false;
    setImage(picture);
}

// The items emit this thumbnail's signals with its slot. Deleting the returned menu also unlinks
// it from its parent, so the thumbnail does not delete it a second time.
std::unique_ptr<QMenu> PictureThumb::makeMenu()
{
    // The items keep their untranslated texts.
    auto menu = std::make_unique<QMenu>(this);
    connect(menu->addAction(QStringLiteral("Add caption")), &QAction::triggered, this, [this] { Q_EMIT captionWanted(slot_); });
    connect(menu->addAction(QStringLiteral("Delete photo")), &QAction::triggered, this, [this] { Q_EMIT deleteWanted(slot_); });
    return menu;
}

// Replaces the image well's handler, so pressed() is not emitted here, and a left press is not
// passed on to the parent.
void PictureThumb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();  // the context menu event follows
        return;
    }
    event->accept();
    if (empty_) Q_EMIT addWanted(slot_);
    else Q_EMIT showWanted(slot_);
}

void PictureThumb::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // The temporary menu lives until exec returns; its items' signals are sent during that call.
    makeMenu()->exec(event->globalPos());
}

void PictureThumb::enterEvent(QEnterEvent*)
{
    // Chosen on entering, so the tooltip from the constructor gives way to one that fits the
    // slot's present state.
    if (empty_) {
        setCursor(Qt::ArrowCursor);
        setToolTip(language::gl(QStringLiteral("Click the box to add a picture or drag and drop an image file")));
    } else {
        setCursor(Qt::PointingHandCursor);
        setToolTip(language::gl(QStringLiteral("Click to view")) + QStringLiteral(" / ")
                   + language::gl(QStringLiteral("Right-click for options")));
    }
}

void PictureThumb::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void PictureThumb::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Picture data without a file, as dragged from another program, is welcome too.
    if (data->hasImage() || !droppedFile(data).isEmpty()) event->acceptProposedAction();
}

void PictureThumb::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The file wins when a drag carries both a file and picture data, so one drop gives one
    // signal.
    if (const QString path = droppedFile(data); !path.isEmpty()) {
        event->acceptProposedAction();
        Q_EMIT fileDropped(slot_, path);
    } else if (data->hasImage()) {
        event->acceptProposedAction();
        // Data that cannot be turned into a QImage arrives as a null image.
        Q_EMIT imageDropped(slot_, qvariant_cast<QImage>(data->imageData()));
    }
}
