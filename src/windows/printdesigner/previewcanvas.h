#pragma once
// The print designer's preview canvas: shows the last rendered certificate
// image over its backdrop. Painting only copies the image; rendering happens
// elsewhere, once per refresh.

#include <QImage>
#include <QPixmap>
#include <QWidget>

class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(QWidget* parent = nullptr);

    void setBackdrop(const QPixmap& backdrop);
    // The image shown from now on; a null image shows the backdrop alone.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void clear() { setImage(QImage()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap backdrop_;
    QImage image_;
};
