#include "widgets/descendantstreeview.h"

#include "widgets/lineageviewparts.h"

#include <QEvent>
#include <QTreeWidget>

using lineageViews::addFillingList;
using lineageViews::showDictionaryHeading;

DescendantsTreeview::DescendantsTreeview(QWidget* parent)
    : QWidget(parent), lstDescendantsTree(addFillingList(this))
{
    lstDescendantsTree->setObjectName(QStringLiteral("lstDescendantsTree"));
}

void DescendantsTreeview::LoadDescendants()
{
    // The descendants under the heading come with the lineage views.
    showDictionaryHeading(lstDescendantsTree, QStringLiteral("Descendants of "));
}

bool DescendantsTreeview::event(QEvent* event)
{
    // Qt passes the activation of a window on to its visible children.
    if (event->type() == QEvent::WindowActivate) Q_EMIT activate();
    return QWidget::event(event);
}
