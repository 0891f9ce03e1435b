#include "widgets/rowpainting.h"

#include "base/darkmode.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace displayGraphics {

void paintRows(QPainter* painter, const QRect& cell, int row, const QPalette& palette)
{
    if (!painter) return;
    const bool even = row % 2 == 0;
    QColor colour;
    if (darkmode::isDark(palette)) colour = even ? QColor(15, 15, 15) : QColor(Qt::black);
    else colour = even ? QColor(Qt::white) : QColor(243, 247, 251);
    painter->fillRect(cell, colour);
}

} // namespace displayGraphics
