#include "windows/weightchart/chartcanvas.h"

#include "base/graphics.h"
#include "base/guiwait.h"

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
    // The drawing reads nothing; should it ever, a wait for another
    // program's hold is refused here rather than turn the event loop.
    const guiWait::NoTurnHere painting;
    QPainter painter(this);
    PainterGraphics graphics(painter);
    drawing_(graphics);
}
