#include "widgets/ancestorsview.h"

#include "widgets/lineageviewparts.h"

#include <QTreeWidget>

using lineageViews::addFillingList;
using lineageViews::showDictionaryHeading;

familyTreeview::familyTreeview(QWidget* parent) : QWidget(parent), list_(addFillingList(this)) {}

void familyTreeview::LoadFamilyTree()
{
    // The ancestors under the heading come with the lineage views.
    showDictionaryHeading(list_, QStringLiteral("Family of "));
}
