// What the main window does for the animal record window after a save or
// when it closes.

#include "windows/mainwindow/frmtree.h"

#include "windows/cages/frmcage.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/records/recordevents.h"
#include "base/language.h"
#include "data/animals/animal.h"
#include "widgets/publicvar.h"

#include <QCheckBox>
#include <QSignalBlocker>

void frmTree::connectRecordEvents()
{
    RecordEvents& events = RecordEvents::instance();
    connect(&events, &RecordEvents::addedAnimalChosen, this, &frmTree::SetCurrentAnimal);
    connect(&events, &RecordEvents::animalAdded, this, &frmTree::recordAdded);
    connect(&events, &RecordEvents::animalUpdated, this, &frmTree::recordUpdated);
    connect(&events, &RecordEvents::refreshTabRequested, this, &frmTree::refreshTab);
    connect(&events, &RecordEvents::cageListRequested, this, [this](int sortBy) { frmCage::showForOrder(openHerd(), sortBy); });
    connect(&events, &RecordEvents::animalsListed, this,
            [this](const QStringList& ids, const QStringList& names) { searchPane().showListedAnimals(ids, names); });
    connect(&events, &RecordEvents::parentLinked, this, [this] {
        if (publicVar.A && !publicVar.A->id.isEmpty()) SetCurrentAnimal(publicVar.A->id);
        refreshTab();
    });
}

// The new animal shows in the search list, which is emptied of its search
// text and of the Recent choice.
void frmTree::recordAdded(const QString&, const QString& pageToRefresh)
{
    SearchPane& pane = searchPane();
    {
        const QSignalBlocker quiet(pane.txtFind);
        pane.txtFind->clear();
    }
    pane.chkRecent->setChecked(false);
    pane.searchCharacter();
    if (!pageToRefresh.isEmpty()) RunTabProcess(language::gl(pageToRefresh));
    animalSection().treeChanged = true;
}

// The current animal (not always the edited one) is read again, and the
// search list shows the animal under its new name.
void frmTree::recordUpdated(const QString&, const QString& pageToRefresh)
{
    if (publicVar.A && !publicVar.A->id.isEmpty()) SetCurrentAnimal(publicVar.A->id);
    if (!pageToRefresh.isEmpty() && pageToRefresh.compare(QLatin1String("Cage"), Qt::CaseInsensitive) != 0)
        RunTabProcess(language::gl(pageToRefresh));
    searchPane().searchCharacter();
    animalSection().treeChanged = true;
}
