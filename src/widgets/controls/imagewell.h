#pragma once

#include <QPixmap>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// An image well: a control that shows one picture centred in its area,
// without a frame, transparent where the picture does not reach. A press is
// reported, and passed on.
class ImageWell : public QWidget {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent = nullptr);
    void setImage(const QPixmap& picture);
    QPixmap image() const { return image_; }

Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap image_;
};
