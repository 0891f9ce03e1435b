// What the Breeding section asks of the window besides what the Health
// section asks too: the animals chosen in the search list.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"

#include "widgets/controls/recordlist.h"

QItemSelectionModel* frmTree::searchListSelection() const
{
    return searchPane().lstSearch->selectionModel();
}

QStringList frmTree::chosenSearchAnimals() const
{
    const RecordList* search = searchPane().lstSearch;
    QStringList ids;
    for (const int row : search->selectedRows()) ids << search->rowTag(row).toString();
    return ids;
}
