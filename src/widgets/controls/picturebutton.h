#pragma once
// A small canvas that shows a picture and acts as a button: the command runs
// on release, wherever the pointer is released, like the program's picture
// buttons always have. It can also serve as a plain drawing surface.

#include <QPixmap>
#include <QWidget>

class QMenu;

class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    // The press hides the picture until the release (the pressed look).
    void setPressedLook(bool on) { pressedLook_ = on; }
    bool isPressed() const { return pressed_; }
    // Entering shows the pointing-finger cursor.
    void setFingerCursor(bool on);
    void setFill(const QColor& colour) { fill_ = colour; update(); }
    QColor fill() const { return fill_; }

Q_SIGNALS:
    void mouseDown(int x, int y);
    // The release after a press; the command runs here.
    void mouseUp(int x, int y);
    void mouseEnter();
    void mouseExit();
    void constructContextualMenu(QMenu* menu, int x, int y);
    void contextualMenuAction(QAction* action);
    // Drawing on top of the picture.
    void paint(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPixmap picture_;
    QColor fill_;
    bool pressedLook_ = false;
    bool pressed_ = false;
};
