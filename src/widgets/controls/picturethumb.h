#pragma once
// One thumbnail of the picture panel: the picture of one slot of one store,
// or that store's placeholder while the slot is empty. The left button adds
// (empty) or shows (filled); the right button only opens the thumbnail's own
// menu, whose items act on this thumbnail. Dropped picture files and dropped
// picture data are handed on as they come.

#include "widgets/controls/imagewell.h"

#include <QImage>
#include <QString>

#include <memory>

class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QEnterEvent;
class QMenu;

class PictureThumb : public ImageWell {
    Q_OBJECT
public:
    PictureThumb(int slot, bool stored, QWidget* parent);

    int slot() const { return slot_; }
    bool stored() const { return stored_; }
    bool isEmptySlot() const { return empty_; }

    // Shows the store's placeholder and marks the slot empty.
    void showPlaceholder();
    // Shows the slot's picture and marks it filled.
    void showPicture(const QPixmap& picture);

    // The menu a right press opens; its items act on this thumbnail.
    std::unique_ptr<QMenu> makeMenu();

Q_SIGNALS:
    void addWanted(int slot);
    void showWanted(int slot);
    void captionWanted(int slot);
    void deleteWanted(int slot);
    void fileDropped(int slot, const QString& path);
    void imageDropped(int slot, const QImage& picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const int slot_;
    const bool stored_;
    bool empty_ = true;
};
