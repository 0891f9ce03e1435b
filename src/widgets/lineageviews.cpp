#include "widgets/lineageviews.h"

#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/publicvar.h"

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

// The heading row of a view read from the animals dictionary: the words and
// the current animal's name there; no row when the dictionary lacks it.
void showDictionaryHeading(QTreeWidget* list, const QString& words)
{
    list->clear();
    if (!publicVar.A || !publicVar.animals) return;
    const std::optional<AnimalsDictionary::Entry> entry = publicVar.animals->find(publicVar.A->id);
    if (!entry) return;
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{words + entry->name}));
}

} // namespace

familyTreeview::familyTreeview(QWidget* parent) : QWidget(parent), list_(addFillingList(this)) {}

void familyTreeview::LoadFamilyTree()
{
    // The ancestors under the heading come with the lineage views.
    showDictionaryHeading(list_, QStringLiteral("Family of "));
}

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

DescendantsTable::DescendantsTable(QWidget* parent) : QWidget(parent), list_(addFillingList(this)) {}

void DescendantsTable::loadDescendantsTable()
{
    // Filling the table comes with the lineage views; it stays empty.
}
