// The five-generation chart on the Tree tab: what it reads of the window (the
// view choice, the search pane's place) and the actions of its box menu.

#include "windows/mainwindow/animalsection.h"
#include "windows/records/frmaddrecord.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/frmnamepicker.h"

namespace {

constexpr int treeTab = 2;
constexpr int photosPage = 5;
// The picker's caller name for a parent chosen from a chart box.
const QString chartCaller = QStringLiteral("familyTree_Five");

bool isFather(const QString& kind)
{
    return kind.compare(QLatin1String("father"), Qt::CaseInsensitive) == 0;
}

QString parentWord(const QString& kind)
{
    if (!publicVar.U) return {};
    return isFather(kind) ? publicVar.U->father : publicVar.U->mother;
}

} // namespace

void AnimalSection::connectChartMenu()
{
    familyTree_Five->setViewSource([this] { return cboTreeView->currentIndex(); });
    familyTree_Five->setPopupArea([this] { return links_.host.searchPaneArea(); });
    connect(familyTree_Five, &ccPedigree::editRequested, this, &AnimalSection::chartEditAnimal);
    connect(familyTree_Five, &ccPedigree::addPhotosRequested, this, &AnimalSection::chartAddPhotos);
    connect(familyTree_Five, &ccPedigree::deleteRequested, this, &AnimalSection::chartDeleteAnimal);
    connect(familyTree_Five, &ccPedigree::createParentRequested, this, &AnimalSection::chartCreateParent);
    connect(familyTree_Five, &ccPedigree::chooseParentRequested, this, &AnimalSection::chartChooseParent);
}

// The box's animal becomes current without a step in the way back, and the
// record window edits it; the Tree tab reloads when the window is done.
void AnimalSection::chartEditAnimal(const QString& id)
{
    links_.currentAnimal.SetCurrentAnimal(id);
    frmAddRecord::openForEdit()->pageToRefresh = QStringLiteral("Tree");
}

void AnimalSection::chartAddPhotos(const QString& id)
{
    links_.currentAnimal.SetCurrentAnimal(id);
    frmAddRecord* record = frmAddRecord::openForEdit();
    record->pageToRefresh = QStringLiteral("Tree");
    record->TabAddRecord->setValue(photosPage);
}

// The shown tab reloads whatever the answer was; a deleted animal leaves the
// search list, and the current one (box 0) every section, as the list's own
// Delete has it.
void AnimalSection::chartDeleteAnimal(const QString& id)
{
    publicVar.editmode = false;
    links_.host.deleteAnimalAfterAsking(id);
    links_.pages.refreshTab();
}

// A new animal whose save links it to the box's animal as its father or mother.
void AnimalSection::chartCreateParent(const QString& kind, const QString& id)
{
    publicVar.editmode = false;
    frmAddRecord* record = frmAddRecord::openForMissingParent(kind, id);
    // " for " is not translated.
    record->setWindowTitle(language::gl(QStringLiteral("Create new")) + QLatin1Char(' ') + parentWord(kind) +
                           QStringLiteral(" for ") + dataConnect::getName(id, QStringLiteral("titlename")));
}

// The picker lists likely parents; the row chosen at OK becomes the parent.
void AnimalSection::chartChooseParent(const QString& kind, const QString& id)
{
    publicVar.editmode = false;
    frmNamePicker* picker = frmNamePicker::instance(familyTree_Five);
    picker->child_id = id;
    picker->linkchildwithParent = true;
    picker->strSex = isFather(kind) ? QStringLiteral("male") : QStringLiteral("female");
    picker->subjectDOB = dataConnect::GetDob(id);
    picker->frmName = chartCaller;
    picker->chooseParent(id);
    connect(picker, &frmNamePicker::picked, this, &AnimalSection::chartParentPicked, Qt::UniqueConnection);
}

void AnimalSection::chartParentPicked(const QString& caller)
{
    if (caller != chartCaller || tabstripIndividual->value() != treeTab) return;
    // The current animal may be the child: its parents are read again.
    if (publicVar.A && !publicVar.A->id.isEmpty()) links_.currentAnimal.SetCurrentAnimal(publicVar.A->id);
    links_.pages.RunTabProcess(tabstripIndividual->caption(treeTab));
}
