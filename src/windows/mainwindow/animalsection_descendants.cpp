// The Descendants tab: the current animal's family as a table of
// descendants, a tree of descendants or a list of ancestors.

#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/animalsdictionary.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/lineageviews.h"

#include <QTreeWidget>

#include <exception>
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
    // A rebuild starts by installing an empty dictionary: the view the tab
    // showed from it loads again once the full one is in.
    connect(&loadAnimalsDictionary::instance(), &loadAnimalsDictionary::finished, this,
            &AnimalSection::dictionaryInstalled);
}

void AnimalSection::resizeDescendantView(QWidget* view)
{
    try {
        if (!view) return;
        const QWidget* area = window_.contentArea();
        const QWidget* parent = view->parentWidget();
        const QPoint place = parent ? parent->mapFrom(area, descendantViewPlace) : descendantViewPlace;
        view->setGeometry(place.x(), place.y(), area->width() - descendantViewPlace.x() - descendantViewRightGap,
                          area->height() - descendantViewPlace.y());
    } catch (const std::exception&) {
    }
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
    RecordBar& bar = window_.recordBar();
    try {
        DescendantsTreeview1->hide();
        familyTreeview1->hide();
        DescendantsTable1->hide();
        QWidget* view = chosenDescendantView();
        resizeDescendantView(view);
        if (view == DescendantsTable1)
            bar.sortToolbar({bar.btnGenericPdf});
        else
            bar.sortToolbar({});
        view->show();
        if (view == DescendantsTable1)
            DescendantsTable1->loadDescendantsTable();
        else if (view == DescendantsTreeview1)
            DescendantsTreeview1->LoadDescendants();
        else
            familyTreeview1->LoadFamilyTree();
    } catch (const std::exception&) {
    }
}

void AnimalSection::optDescendantView_Action(int)
{
    selectDescendantView(false);
}

void AnimalSection::dictionaryInstalled()
{
    if (!std::exchange(reloadDescendantViewOnDictionary_, false)) return;
    const bool shown = window_.toolbarSet.compare(QStringLiteral("Animal"), Qt::CaseInsensitive) == 0
        && tabstripIndividual->value() == descendantsTab && !window_.isOpenPageShown();
    if (!shown) return;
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
    try {
        loadAnimalsDictionary::instance().LoadAnimalsFromDb();
        // Not translated: the words are shown as they stand.
        const QString animalType = publicVar.U ? publicVar.U->animalType : QString();
        DescendantsTreeview1->lstDescendantsTree->clear();
        DescendantsTreeview1->lstDescendantsTree->addTopLevelItem(new QTreeWidgetItem(
            QStringList{QStringLiteral("Choose a ") + animalType + QStringLiteral(" from the Search list")}));
    } catch (const std::exception&) {
    }
}
