#include "widgets/picturechooser.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int margin = 4;
constexpr int gap = 4;
constexpr int thumbColumns = 4;
constexpr int thumbRows = 2;

} // namespace

pictureChooser::pictureChooser(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

void pictureChooser::loadPhotoThumbs()
{
    // Reading the animal's pictures comes with the picture panel; the slots stay empty.
}

QRect pictureChooser::slotRect(int slot, const QSize& area)
{
    if (slot < 0 || slot >= slotCount) return {};
    const int width = area.width() - 2 * margin;
    const int height = area.height() - 2 * margin;
    const int thumbSide = std::min((width - (thumbColumns - 1) * gap) / thumbColumns,
                                   (height / 3 - (thumbRows - 1) * gap) / thumbRows);
    if (thumbSide <= 0) return {};

    // The thumbnails keep square slots along the bottom; the main picture takes
    // what is left above them.
    const int thumbsHeight = thumbRows * thumbSide + (thumbRows - 1) * gap;
    const int mainHeight = height - thumbsHeight - gap;
    if (slot == 0) return {margin, margin, width, mainHeight};

    const int thumb = slot - 1;
    const int column = thumb % thumbColumns;
    const int row = thumb / thumbColumns;
    const int rowWidth = thumbColumns * thumbSide + (thumbColumns - 1) * gap;
    const int left = margin + (width - rowWidth) / 2 + column * (thumbSide + gap);
    const int top = margin + mainHeight + gap + row * (thumbSide + gap);
    return {left, top, thumbSide, thumbSide};
}

void pictureChooser::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    for (int slot = 0; slot < slotCount; ++slot) {
        const QRect box = slotRect(slot, size());
        if (box.isEmpty()) continue;
        painter.fillRect(box, palette().color(QPalette::Base));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}
