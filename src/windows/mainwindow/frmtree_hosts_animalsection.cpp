// What the Animal section asks of the window.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include "widgets/controls/recordlist.h"

void frmTree::showAnimalRecordButtons(mainwindow::AnimalRecordButtons buttons)
{
    using mainwindow::AnimalRecordButtons;
    RecordBar& bar = recordBar();
    switch (buttons) {
    case AnimalRecordButtons::Individual:
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericDelete, bar.btnGenericExport,
                         bar.btnGenericSwapPics, bar.btnGenericPdf, bar.btnGenericPrint});
        break;
    case AnimalRecordButtons::Journal:
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericExport, bar.btnGenericPdf, bar.btnGenericPrint,
                         bar.btnGenericHtmlList});
        break;
    case AnimalRecordButtons::JournalEntry:
    case AnimalRecordButtons::ShowEntry:
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericDelete, bar.btnGenericPdf,
                         bar.btnGenericPrint});
        break;
    case AnimalRecordButtons::Tree:
        bar.sortToolbar({bar.btnGenericDesignPedigree, bar.btnGenericHtml, bar.btnGenericWebsite});
        break;
    case AnimalRecordButtons::DescendantsTable:
        bar.sortToolbar({bar.btnGenericPdf});
        break;
    case AnimalRecordButtons::DescendantsTree:
        bar.sortToolbar({});
        break;
    case AnimalRecordButtons::Shows:
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericExport, bar.btnGenericPdf, bar.btnGenericPrint,
                         bar.btnGenericHtmlList, bar.btnGenericImport});
        break;
    case AnimalRecordButtons::Documents:
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericHtmlList});
        break;
    case AnimalRecordButtons::DocumentEntry:
        bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericOpenFolder, bar.btnGenericView, bar.btnGenericDelete});
        break;
    }
}

void frmTree::showPictureSwap()
{
    showSwap();
}

void frmTree::deleteAnimalAfterAsking(const QString& id)
{
    if (deleteThisRecord(id, true)) searchPane().forgetDeletedAnimals({id});
}

QRect frmTree::searchPaneArea() const
{
    const QWidget* pane = searchPane().fmeSearch;
    return {pane->mapTo(this, QPoint(0, 0)), pane->size()};
}

QItemSelectionModel* frmTree::pickedSearchAnimals() const
{
    return searchPane().lstSearch->selectionModel();
}

bool frmTree::animalSectionOnShow() const
{
    return toolbarSet.compare(QStringLiteral("Animal"), Qt::CaseInsensitive) == 0 && !isOpenPageShown();
}
