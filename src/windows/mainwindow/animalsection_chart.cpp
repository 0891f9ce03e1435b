// The pedigree charts on the Tree tab: what they read of the window (the view
// choice, the search pane's place) and the actions of their box menus.

#include "windows/mainwindow/animalsection.h"
#include "windows/records/frmaddrecord.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/frmnamepicker.h"

namespace {

constexpr int treeTab = 2;
constexpr int photosPage = 5;

bool isFather(const QString& kind)
{
    return kind.compare(QLatin1String("father"), Qt::CaseInsensitive) == 0;
}

QString parentWord(const Herd* herd, const QString& kind)
{
    if (!herd) return {};
    return isFather(kind) ? herd->user().father : herd->user().mother;
}

} // namespace

void AnimalSection::connectChartMenu(ccPedigree& chart)
{
    chart.setViewSource([this] { return cboTreeView->currentIndex(); });
    chart.setPopupArea([this] { return links_.host.searchPaneArea(); });
    connect(&chart, &ccPedigree::editRequested, this, &AnimalSection::chartEditAnimal);
    connect(&chart, &ccPedigree::addPhotosRequested, this, &AnimalSection::chartAddPhotos);
    connect(&chart, &ccPedigree::deleteRequested, this, &AnimalSection::chartDeleteAnimal);
    connect(&chart, &ccPedigree::createParentRequested, this, &AnimalSection::chartCreateParent);
    connect(&chart, &ccPedigree::chooseParentRequested, this,
            [this, &chart](const QString& kind, const QString& id) { chartChooseParent(chart, kind, id); });
}

// The record window edits the box's animal, which then becomes current
// without a step in the way back; the Tree tab reloads when the window is
// done. A window kept for its unsaved input (null) stands as typed, and the
// current animal stays.
frmAddRecord* AnimalSection::chartEditRecord(const QString& id)
{
    frmAddRecord* record = frmAddRecord::openForEdit(links_.host.openHerd(), id);
    if (!record) return nullptr;
    links_.currentAnimal.SetCurrentAnimal(id);
    record->pageToRefresh = QStringLiteral("Tree");
    return record;
}

void AnimalSection::chartEditAnimal(const QString& id)
{
    chartEditRecord(id);
}

void AnimalSection::chartAddPhotos(const QString& id)
{
    if (frmAddRecord* record = chartEditRecord(id)) record->TabAddRecord->setValue(photosPage);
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
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    if (!herd) return;
    publicVar.editmode = false;
    frmAddRecord* record = frmAddRecord::openForMissingParent(links_.host.openHerd(), kind, id);
    if (!record) return; // the open window kept for its unsaved input
    // " for " is not translated.
    record->setWindowTitle(language::gl(QStringLiteral("Create new")) + QLatin1Char(' ') + parentWord(links_.host.openHerd().get(), kind) +
                           QStringLiteral(" for ") + dataConnect::readAnimal(herd->connection(), id).titleName());
}

// The picker lists likely parents; the row chosen at OK becomes the parent.
void AnimalSection::chartChooseParent(const ccPedigree& chart, const QString& kind, const QString& id)
{
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    if (!herd) return;
    publicVar.editmode = false;
    frmNamePicker* picker = frmNamePicker::instance(herd, familyTree_Five);
    picker->child_id = id;
    picker->linkchildwithParent = true;
    picker->strSex = isFather(kind) ? QStringLiteral("male") : QStringLiteral("female");
    picker->subjectDOB = dataConnect::readAnimal(herd->connection(), id).dob();
    picker->frmName = chart.objectName();
    picker->chooseParent(id);
    connect(picker, &frmNamePicker::picked, this, &AnimalSection::chartParentPicked, Qt::UniqueConnection);
}

void AnimalSection::chartParentPicked(const QString& caller)
{
    const bool fromChart = caller == familyTree_Five->objectName() || caller == familyTree_Six->objectName();
    if (!fromChart || tabstripIndividual->value() != treeTab) return;
    // The current animal may be the child: its parents are read again.
    if (publicVar.A && !publicVar.A->id.isEmpty()) links_.currentAnimal.SetCurrentAnimal(publicVar.A->id);
    links_.pages.RunTabProcess(tabstripIndividual->caption(treeTab));
}
