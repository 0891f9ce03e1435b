#include "widgets/designscroll.h"

#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>

namespace mysystem {

namespace {

const QString scrollName = QStringLiteral("contentScroll");

QWidget* designArea(QWidget* window)
{
    auto* content = window->findChild<QWidget*>(QLatin1String(designAreaName), Qt::FindDirectChildrenOnly);
    if (!content || content->minimumSize() != content->maximumSize()) return nullptr;
    return content;
}

QScrollArea* newScrollArea(QWidget* window)
{
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(scrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    // The design keeps its size; the window shows part of it.
    scroll->setWidgetResizable(false);
    return scroll;
}

// The area goes from its place in the window into the scroll area, which
// takes that place; false when the window holds it in no known place.
bool moveIntoScrollArea(QWidget* window, QWidget* content, QScrollArea* scroll)
{
    const bool filled = content->autoFillBackground();
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget() == content) {
        main->takeCentralWidget();
        scroll->setWidget(content);
        main->setCentralWidget(scroll);
    } else if (QLayoutItem* replaced = window->layout() ? window->layout()->replaceWidget(content, scroll) : nullptr) {
        delete replaced;
        scroll->setWidget(content);
    } else {
        return false;
    }
    // The scroll area fills what it holds; the design decides that itself.
    content->setAutoFillBackground(filled);
    return true;
}

} // namespace

QScrollArea* designScrollArea(const QWidget* window)
{
    return window ? window->findChild<QScrollArea*>(scrollName, Qt::FindDirectChildrenOnly) : nullptr;
}

bool scrollDesignContent(QWidget* window)
{
    if (!window) return false;
    if (designScrollArea(window)) return true;
    QWidget* content = designArea(window);
    QLayout* frame = window->layout();
    if (!content || !frame) return false;
    if (frame->isEnabled()) frame->activate();
    const QSize full = window->size();
    auto* scroll = newScrollArea(window);
    if (!moveIntoScrollArea(window, content, scroll)) {
        delete scroll;
        return false;
    }
    // The layout no longer fixes the window's size: from what the menu bar
    // and the scroll bars need up to the whole design.
    frame->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setMinimumSize(0, 0);
    // Room for the scroll bar across a direction the screen cuts.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    window->setMaximumSize(full + QSize(bar, bar));
    frame->activate();
    return true;
}

} // namespace mysystem
