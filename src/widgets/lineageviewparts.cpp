/*
 * Builds the one-column list that fills a lineage view and writes its heading row, which names the
 * animal publicVar.A holds at the time of the call.
 */
#include "widgets/lineageviewparts.h"

#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/publicvar.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace lineageViews {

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

void showDictionaryHeading(QTreeWidget* list, const QString& words)
{
    // Cleared before the checks, so that with no current animal or no dictionary entry the list
    // ends up empty instead of keeping the previous animal's heading.
    list->clear();
    if (!publicVar.A || !publicVar.animals) return;
    const std::optional<AnimalsDictionary::Entry> entry = publicVar.animals->find(publicVar.A->id);
    if (!entry) return;
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{words + entry->name}));
}

} // namespace lineageViews
