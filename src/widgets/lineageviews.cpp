#include "widgets/lineageviews.h"

#include <QEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The list a view fills: it takes the whole view, so the view's anchors size it.
QTreeWidget* addFillingList(QWidget* view)
{
    // The view itself takes no focus; Tab reaches its list.
    view->setFocusPolicy(Qt::NoFocus);
    view->setAutoFillBackground(false);

    auto* list = new QTreeWidget(view);
    list->setHeaderHidden(true);
    list->setColumnCount(1);
    list->setRootIsDecorated(true);
    list->setUniformRowHeights(true);

    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    return list;
}

} // namespace

familyTreeview::familyTreeview(QWidget* parent) : QWidget(parent), list_(addFillingList(this)) {}

void familyTreeview::LoadFamilyTree()
{
    // Building the ancestor list comes with the lineage views; it stays empty.
}

DescendantsTreeview::DescendantsTreeview(QWidget* parent)
    : QWidget(parent), lstDescendantsTree(addFillingList(this))
{
    lstDescendantsTree->setObjectName(QStringLiteral("lstDescendantsTree"));
}

void DescendantsTreeview::LoadDescendants()
{
    // Building the descendant tree comes with the lineage views; it stays empty.
}

bool DescendantsTreeview::event(QEvent* event)
{
    // Qt passes the activation of a window on to its visible children.
    if (event->type() == QEvent::WindowActivate) Q_EMIT activate();
    return QWidget::event(event);
}

DescendantsTable::DescendantsTable(QWidget* parent) : QWidget(parent), list_(addFillingList(this)) {}

void DescendantsTable::loadDescendantsTable()
{
    // Filling the table comes with the lineage views; it stays empty.
}
