/*
 * Keeps a web view as tall as the viewport; viewport resizes reach fitHeight through the event
 * filter, and setPageWidth ends the following of its width.
 */
#include "windows/webpedigree/zoomedpage.h"

#include <QEvent>
#include <QWebEngineView>

#include <algorithm>

ZoomedPage::ZoomedPage(QWidget* parent) : QScrollArea(parent), view_(new QWebEngineView())
{
    // Otherwise the area would size the page itself and undo a set width.
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only across: the page itself scrolls up and down.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(view_);
    viewport()->installEventFilter(this);
    fitHeight();
}

int ZoomedPage::pageWidth() const
{
    return view_->width();
}

void ZoomedPage::setPageWidth(int width)
{
    widthSet_ = true;
    view_->resize(std::clamp(width, narrowest, widest), viewport()->height());
}

bool ZoomedPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize) fitHeight();
    return QScrollArea::eventFilter(watched, event);
}

void ZoomedPage::fitHeight()
{
    // Before a width is set, a viewport 60 wide gives a page of 100.
    const int width = widthSet_ ? view_->width() : std::max(viewport()->width(), narrowest);
    view_->resize(width, viewport()->height());
}
