#include "widgets/coiresultsview.h"

#include "engine/pedigree/coiresultslist.h"
#include "widgets/controls/recordlist.h"

namespace coiResultsView {

void formatListAll(CoiResultsModel& model, RecordList* list)
{
    if (!list) return;
    if (list->externalModel() != &model) list->setExternalModel(&model, CoiResultsModel::TagRole);
    list->setHeadingVisible(true);
    list->setColumnWidthsText(QStringLiteral("0,*,100,70,0,90,150,130"));
    list->sortByColumn(CoiResultsModel::Coefficient, Qt::DescendingOrder);
}

} // namespace coiResultsView
