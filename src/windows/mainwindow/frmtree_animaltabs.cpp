// The Animal section: Individual, Journal, Tree, Descendants, Shows and Documents pages.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/publicvar.h"
#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/lineageviews.h"
#include "widgets/picturechooser.h"

#include <exception>

namespace {

// Both pedigree charts get this width and height in LoadTree, whatever the number of generations
// shown.
constexpr int chartWidth = 1221;
constexpr int chartHeight = 1116;
// The left and top are in content area coordinates, so they pass through inParent before they
// reach setGeometry.
constexpr int descendantViewLeft = 300;
constexpr int descendantViewTop = 107;

// Not translated: the text is written as it stands.
const char* const chooseAnimalHint =
    "Choose a name from the SEARCH list to display information in the tabs. Click in the SEARCH box to display all "
    "animals or use the SEARCH Filters tab to refine your results.";

// An empty string means that no animal is open. LoadAnimal then shows the hint in place of the
// page, while LoadTree hands the empty id on to processTree.
QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

// An index past the end or a null button counts as not checked, so callers fall through to their
// default choice.
bool isChecked(const std::vector<QRadioButton*>& set, size_t index)
{
    return index < set.size() && set[index] && set[index]->isChecked();
}

// A place given in window coordinates, as a place in the control's parent.
QPoint inParent(const QWidget* control, const QWidget* window, const QPoint& place)
{
    // The parent must lie inside the given window, as mapFrom requires. With the parent's left
    // edge at x 200 in the window, a place at x 300 becomes x 100. A control without a parent
    // keeps the place unchanged.
    const QWidget* parent = control->parentWidget();
    return parent ? parent->mapFrom(window, place) : place;
}

} // namespace

void frmTree::LoadShows() {}

void frmTree::LoadJournal() {}

void frmTree::loadDocuments() {}

int frmTree::getGenerationChoice() const
{
    return 0;
}

// Each known page first sets the active tab key, then the toolbar, then loads its content. The
// Descendants page leaves the toolbar to selectDescendantView, because its buttons depend on the
// chosen view. A tab value outside 0 to 5 changes nothing.
void frmTree::LoadAnimal()
{
    try {
        switch (tabstripIndividual->value()) {
        case 0:
            // This page's key is the user's animal type rather than a fixed word, and is empty
            // when no user is loaded.
            publicVar.activeTab = publicVar.U ? publicVar.U->animalType : QString();
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericDelete, recordBar().btnGenericExport, recordBar().btnGenericSwapPics,
                         recordBar().btnGenericPdf, recordBar().btnGenericPrint});
            if (currentAnimalId().isEmpty())
                lblHelp->setText(QString::fromLatin1(chooseAnimalHint));
            else
                loadIndividual();
            break;
        case 1:
            publicVar.activeTab = QStringLiteral("Journal");
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint, recordBar().btnGenericHtmlList});
            LoadJournal();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Tree");
            recordBar().sortToolbar({recordBar().btnGenericDesignPedigree, recordBar().btnGenericHtml, recordBar().btnGenericWebsite});
            ShowTree();
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Descendants");
            // The dictionary is rebuilt once after any number of saves.
            if (treeChanged) loadAnimalsDictionary::instance().LoadAnimalsFromDb();
            // The flag is cleared only after the rebuild has returned. If the rebuild throws, the
            // flag stays set and the next visit to the page tries again.
            treeChanged = false;
            selectDescendantView(false);
            break;
        case 4:
            publicVar.activeTab = QStringLiteral("Shows");
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericExport, recordBar().btnGenericPdf, recordBar().btnGenericPrint, recordBar().btnGenericHtmlList,
                         recordBar().btnGenericImport});
            LoadShows();
            break;
        case 5:
            publicVar.activeTab = QStringLiteral("Documents");
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericHtmlList});
            loadDocuments();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // What was done (the key, the buttons) stays.
    }
}

// An exception while the thumbnails load skips loadNotes, so the group title then keeps its
// earlier text.
void frmTree::loadIndividual()
{
    try {
        pictureChooser1->loadPhotoThumbs();
        loadNotes();
    } catch (const std::exception&) {
    }
}

void frmTree::loadNotes()
{
    try {
        // Without an open animal the title stays as it was; it is not cleared.
        if (!publicVar.A) return;
        grpIndividual->setTitle(publicVar.A->titleName + QLatin1Char(' ') + getCallname());
    } catch (const std::exception&) {
    }
}

void frmTree::ShowTree()
{
    try {
        LoadTree();
    } catch (const std::exception&) {
    }
}

// Places both charts, shows the chosen one and fills only that one with the current animal's tree.
void frmTree::LoadTree()
{
    const int left = tabstripIndividual->x();
    // Only x is converted to the parent's coordinates. Each chart keeps its own y, so a vertical
    // offset left by scrolling survives this call.
    for (pedigreeChartBase* chart : std::initializer_list<pedigreeChartBase*>{familyTree_Five, familyTree_Six})
        chart->setGeometry(inParent(chart, contentArea(), QPoint(left, 0)).x(), chart->y(), chartWidth, chartHeight);
    // Button index 5 selects the five chart; any other choice, or no choice at all, gives
    // familyTree_Six.
    const bool five = isChecked(optTreeGen, 5);
    pedigreeChartBase* shown = five ? static_cast<pedigreeChartBase*>(familyTree_Five) : familyTree_Six;
    pedigreeChartBase* other = five ? static_cast<pedigreeChartBase*>(familyTree_Six) : familyTree_Five;
    shown->show();
    other->hide();
    shown->hidedetails();
    shown->processTree(currentAnimalId());
}

// The page is passed on by its caption text, not its index, so a changed caption changes what
// RunTabProcess receives.
void frmTree::tabstripIndividual_Change()
{
    RunTabProcess(tabstripIndividual->caption(tabstripIndividual->value()));
}

void frmTree::imSplitIndividual_Open()
{
    imSplitIndividual->AddControl(grpIndividual, true);
    imSplitIndividual->AddControl(pictureChooser1, false);
}

void frmTree::imSplitJournal_Open()
{
    imSplitJournal->AddControl(lstJournal, true);
    imSplitJournal->AddControl(txtJournal, false);
}

void frmTree::resizeDescendantView(QWidget* view)
{
    try {
        if (!view) return;
        const QPoint place = inParent(view, contentArea(), QPoint(descendantViewLeft, descendantViewTop));
        const QSize area = contentArea()->size();
        // The height is what remains below the top offset: a content area 700 high gives 700 - 107
        // = 593.
        view->setGeometry(place.x(), place.y(), area.width() - 22, area.height() - descendantViewTop);
    } catch (const std::exception&) {
    }
}

// The view follows the choice on the page; the argument is not read.
void frmTree::selectDescendantView(bool)
{
    try {
        // All three views are hidden before one is chosen, so no earlier view stays visible behind
        // the new one.
        DescendantsTreeview1->hide();
        familyTreeview1->hide();
        DescendantsTable1->hide();
        if (isChecked(optDescendantView, 0)) {
            resizeDescendantView(DescendantsTable1);
            recordBar().sortToolbar({recordBar().btnGenericPdf});
            DescendantsTable1->show();
            DescendantsTable1->loadDescendantsTable();
        } else if (isChecked(optDescendantView, 1)) {
            resizeDescendantView(DescendantsTreeview1);
            recordBar().sortToolbar({});
            DescendantsTreeview1->show();
            DescendantsTreeview1->LoadDescendants();
        } else {
            // The family tree is the fallback when neither of the first two buttons is checked,
            // which includes a page with no choice made.
            recordBar().sortToolbar({});
            resizeDescendantView(familyTreeview1);
            familyTreeview1->show();
            familyTreeview1->LoadFamilyTree();
        }
    } catch (const std::exception&) {
    }
}

// Switching views does not go through LoadAnimal, so treeChanged is neither read nor cleared here.
void frmTree::optDescendantView_Action(int)
{
    selectDescendantView(false);
}

void frmTree::optTreeGen_Action(int)
{
    // Each change runs the scroll bar's own handler, which moves the chart back.
    ScrollBar1->setValue(ScrollBar1->minimum());
    // Both bars go back to their minimum before LoadTree, which reuses the chart's current y.
    ScrollBar2->setValue(ScrollBar2->minimum());
    LoadTree();
}
