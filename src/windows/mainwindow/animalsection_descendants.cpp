// The Descendants tab: the current animal's family as a table of
// descendants, a tree of descendants or a list of ancestors.

#include "windows/mainwindow/animalsection.h"
#include "data/lineage/herdcaches.h"
#include "data/db/guarded.h"
#include "base/programsettings.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/lineageviews.h"

#include <utility>

namespace {

// The views' top left in window coordinates, and their gap to the right edge.
constexpr QPoint descendantViewPlace(300, 107);
constexpr int descendantViewRightGap = 22;
constexpr int descendantsTab = 3;

bool isChecked(const std::vector<QRadioButton*>& set, size_t index)
{
    return index < set.size() && set[index] && set[index]->isChecked();
}

} // namespace

void AnimalSection::connectDescendantHandlers()
{
    connect(btnRefreshDictionary, &PictureButton::mouseDown, this, &AnimalSection::btnRefreshDictionary_MouseDown);
    connect(btnRefreshDictionary, &PictureButton::mouseUp, this, &AnimalSection::btnRefreshDictionary_MouseUp);
    // The three views read the herd the window holds.
    const auto openHerd = [this] { return links_.host.openHerd(); };
    DescendantsTable1->setHerdSource(openHerd);
    DescendantsTreeview1->setHerdSource(openHerd);
    familyTreeview1->setHerdSource(openHerd);
}

void AnimalSection::startDictionaryLoad()
{
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    if (!herd) return;
    HerdAnimals& animals = herd->animals();
    // A rebuild starts by installing an empty dictionary: the view the tab
    // showed from it loads again once the full one is in.
    connect(&animals.loader(), &loadAnimalsDictionary::finished, this, &AnimalSection::dictionaryInstalled,
            Qt::UniqueConnection);
    animals.load();
}

void AnimalSection::resizeDescendantView(QWidget* view)
{
    if (!view) return;
    // A view that cannot be placed keeps its place.
    guarded::run("AnimalSection.resizeDescendantView", [this, view] {
        const QWidget* area = links_.contentArea;
        const QWidget* parent = view->parentWidget();
        const QPoint place = parent ? parent->mapFrom(area, descendantViewPlace) : descendantViewPlace;
        view->setGeometry(place.x(), place.y(), area->width() - descendantViewPlace.x() - descendantViewRightGap,
                          area->height() - descendantViewPlace.y());
    });
}

QWidget* AnimalSection::chosenDescendantView() const
{
    if (isChecked(optDescendantView, 0)) return DescendantsTable1;
    if (isChecked(optDescendantView, 1)) return DescendantsTreeview1;
    return familyTreeview1;
}

// The view follows the choice on the page; the argument is not read.
void AnimalSection::selectDescendantView(bool)
{
    // The tab shows what it reached before a failure.
    guarded::run("AnimalSection.selectDescendantView", [this] {
        DescendantsTreeview1->hide();
        familyTreeview1->hide();
        DescendantsTable1->hide();
        QWidget* view = chosenDescendantView();
        resizeDescendantView(view);
        links_.host.showAnimalRecordButtons(view == DescendantsTable1
                                                ? mainwindow::AnimalRecordButtons::DescendantsTable
                                                : mainwindow::AnimalRecordButtons::DescendantsTree);
        view->show();
        if (view == DescendantsTable1)
            DescendantsTable1->loadDescendantsTable();
        else if (view == DescendantsTreeview1)
            DescendantsTreeview1->LoadDescendants();
        else
            familyTreeview1->LoadFamilyTree();
    });
}

void AnimalSection::optDescendantView_Action(int)
{
    selectDescendantView(false);
}

void AnimalSection::dictionaryInstalled()
{
    if (!std::exchange(reloadDescendantViewOnDictionary_, false)) return;
    if (!links_.host.animalSectionOnShow() || tabstripIndividual->value() != descendantsTab) return;
    QWidget* view = chosenDescendantView();
    if (view == DescendantsTreeview1)
        DescendantsTreeview1->LoadDescendants();
    else if (view == familyTreeview1)
        familyTreeview1->LoadFamilyTree();
}

bool AnimalSection::btnRefreshDictionary_MouseDown(int, int)
{
    // The button's pressed look hides its picture until the release.
    return true;
}

void AnimalSection::btnRefreshDictionary_MouseUp(int, int)
{
    guarded::run("AnimalSection.btnRefreshDictionary_MouseUp", [this] {
        startDictionaryLoad();
        // Not translated: the words are shown as they stand.
        const QString animalType = links_.host.openHerd() ? links_.host.openHerd()->user().animalType : QString();
        DescendantsTreeview1->showPrompt(QStringLiteral("Choose a ") + animalType + QStringLiteral(" from the Search list"));
    }, guarded::Report::LogAndShow);
}
