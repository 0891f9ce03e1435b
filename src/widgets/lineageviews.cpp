#include "widgets/lineageviews.h"

#include "widgets/lineageviewparts.h"

#include <QTreeWidget>

using lineageViews::addFillingList;

DescendantsTable::DescendantsTable(QWidget* parent) : QWidget(parent), list_(addFillingList(this)) {}

void DescendantsTable::loadDescendantsTable()
{
    // Filling the table comes with the lineage views; it stays empty.
}
