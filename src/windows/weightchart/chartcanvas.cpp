#include "windows/weightchart/chartcanvas.h"

#include "base/graphics.h"

#include <QPainter>

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent)
{
    // Transparent: the chart control's background shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void ChartCanvas::paintEvent(QPaintEvent*)
{
    if (!drawing_) return;
    QPainter painter(this);
    PainterGraphics graphics(painter);
    drawing_(graphics);
}
