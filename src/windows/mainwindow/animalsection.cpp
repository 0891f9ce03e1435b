// The Animal section: Individual, Journal, Tree, Descendants, Shows and Documents pages.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/publicvar.h"
#include "data/animal.h"
#include "data/animalsdictionary.h"
#include "data/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/lineageviews.h"
#include "widgets/picturechooser.h"

#include <QButtonGroup>

#include <exception>

namespace {

constexpr int chartWidth = 1221;
constexpr int chartHeight = 1116;
constexpr int descendantViewLeft = 300;
constexpr int descendantViewTop = 107;

// Not translated: the text is written as it stands.
const char* const chooseAnimalHint =
    "Choose a name from the SEARCH list to display information in the tabs. Click in the SEARCH box to display all "
    "animals or use the SEARCH Filters tab to refine your results.";

QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

bool isChecked(const std::vector<QRadioButton*>& set, size_t index)
{
    return index < set.size() && set[index] && set[index]->isChecked();
}

// A place given in window coordinates, as a place in the control's parent.
QPoint inParent(const QWidget* control, const QWidget* window, const QPoint& place)
{
    const QWidget* parent = control->parentWidget();
    return parent ? parent->mapFrom(window, place) : place;
}

} // namespace

AnimalSection::AnimalSection(frmTree& window, const layout::ControlRegistry& controls)
    : QObject(&window), window_(window), optTreeGenGroup_(controls.buttonGroup(QStringLiteral("optTreeGen"))),
      optDescendantViewGroup_(controls.buttonGroup(QStringLiteral("optDescendantView")))
{
    OSTREVANE_ANIMALTABS_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_ANIMALTABS_SETS(OSTREVANE_BIND_SET)
    OSTREVANE_PEDIGREEPAGES_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_PEDIGREEPAGES_SETS(OSTREVANE_BIND_SET)
    connectHandlers();
}

// Each handled event of a control reaches the method named after the control
// and the event.
void AnimalSection::connectHandlers()
{
    connect(Canvas2, &PictureButton::mouseEnter, this, &AnimalSection::Canvas2_MouseEnter);
    connect(Canvas2, &PictureButton::mouseExit, this, &AnimalSection::Canvas2_MouseExit);
    connect(tabstripIndividual, &TabPanel::change, this, &AnimalSection::tabstripIndividual_Change);
    connect(imSplitJournal, &uxSplitter::open, this, &AnimalSection::imSplitJournal_Open);
    connect(imSplitIndividual, &uxSplitter::open, this, &AnimalSection::imSplitIndividual_Open);
    // The panel's Move Picture opens the swap window for the current animal.
    connect(pictureChooser1, &pictureChooser::swapWanted, &window_, &frmTree::showSwap);
    connect(optTreeGenGroup_, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optTreeGen_Action(index);
    });
    connect(optDescendantViewGroup_, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optDescendantView_Action(index);
    });
    connectShowsHandlers();
}

void AnimalSection::LoadJournal() {}

void AnimalSection::loadDocuments() {}

int AnimalSection::getGenerationChoice() const
{
    return 0;
}

void AnimalSection::LoadAnimal()
{
    RecordBar& bar = window_.recordBar();
    try {
        switch (tabstripIndividual->value()) {
        case 0:
            publicVar.activeTab = publicVar.U ? publicVar.U->animalType : QString();
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericDelete, bar.btnGenericExport,
                             bar.btnGenericSwapPics, bar.btnGenericPdf, bar.btnGenericPrint});
            if (currentAnimalId().isEmpty())
                lblHelp->setText(QString::fromLatin1(chooseAnimalHint));
            else
                loadIndividual();
            break;
        case 1:
            publicVar.activeTab = QStringLiteral("Journal");
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericExport, bar.btnGenericPdf, bar.btnGenericPrint,
                             bar.btnGenericHtmlList});
            LoadJournal();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Tree");
            bar.sortToolbar({bar.btnGenericDesignPedigree, bar.btnGenericHtml, bar.btnGenericWebsite});
            ShowTree();
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Descendants");
            // The dictionary is rebuilt once after any number of saves.
            if (treeChanged) loadAnimalsDictionary::instance().LoadAnimalsFromDb();
            treeChanged = false;
            selectDescendantView(false);
            break;
        case 4:
            publicVar.activeTab = QStringLiteral("Shows");
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericExport, bar.btnGenericPdf, bar.btnGenericPrint,
                             bar.btnGenericHtmlList, bar.btnGenericImport});
            LoadShows();
            break;
        case 5:
            publicVar.activeTab = QStringLiteral("Documents");
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericHtmlList});
            loadDocuments();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // What was done (the key, the buttons) stays.
    }
}

void AnimalSection::loadIndividual()
{
    try {
        pictureChooser1->showAnimal(publicVar.A);
        loadNotes();
    } catch (const std::exception&) {
    }
}

QString AnimalSection::getCallname() const
{
    if (!publicVar.A || publicVar.A->callName.isEmpty()) return QString();
    return QStringLiteral(" (") + publicVar.A->callName + QLatin1Char(')');
}

void AnimalSection::loadNotes()
{
    try {
        if (!publicVar.A) return;
        grpIndividual->setTitle(publicVar.A->titleName + QLatin1Char(' ') + getCallname());
    } catch (const std::exception&) {
    }
}

void AnimalSection::ShowTree()
{
    try {
        LoadTree();
    } catch (const std::exception&) {
    }
}

void AnimalSection::LoadTree()
{
    const int left = tabstripIndividual->x();
    for (pedigreeChartBase* chart : std::initializer_list<pedigreeChartBase*>{familyTree_Five, familyTree_Six})
        chart->setGeometry(inParent(chart, window_.contentArea(), QPoint(left, 0)).x(), chart->y(), chartWidth, chartHeight);
    const bool five = isChecked(optTreeGen, 5);
    pedigreeChartBase* shown = five ? static_cast<pedigreeChartBase*>(familyTree_Five) : familyTree_Six;
    pedigreeChartBase* other = five ? static_cast<pedigreeChartBase*>(familyTree_Six) : familyTree_Five;
    shown->show();
    other->hide();
    shown->hidedetails();
    shown->processTree(currentAnimalId());
}

void AnimalSection::tabstripIndividual_Change()
{
    window_.RunTabProcess(tabstripIndividual->caption(tabstripIndividual->value()));
}

void AnimalSection::imSplitIndividual_Open()
{
    imSplitIndividual->AddControl(grpIndividual, true);
    imSplitIndividual->AddControl(pictureChooser1, false);
}

void AnimalSection::imSplitJournal_Open()
{
    imSplitJournal->AddControl(lstJournal, true);
    imSplitJournal->AddControl(txtJournal, false);
}

void AnimalSection::resizeDescendantView(QWidget* view)
{
    try {
        if (!view) return;
        const QPoint place = inParent(view, window_.contentArea(), QPoint(descendantViewLeft, descendantViewTop));
        const QSize area = window_.contentArea()->size();
        view->setGeometry(place.x(), place.y(), area.width() - 22, area.height() - descendantViewTop);
    } catch (const std::exception&) {
    }
}

// The view follows the choice on the page; the argument is not read.
void AnimalSection::selectDescendantView(bool)
{
    RecordBar& bar = window_.recordBar();
    try {
        DescendantsTreeview1->hide();
        familyTreeview1->hide();
        DescendantsTable1->hide();
        if (isChecked(optDescendantView, 0)) {
            resizeDescendantView(DescendantsTable1);
            bar.sortToolbar({bar.btnGenericPdf});
            DescendantsTable1->show();
            DescendantsTable1->loadDescendantsTable();
        } else if (isChecked(optDescendantView, 1)) {
            resizeDescendantView(DescendantsTreeview1);
            bar.sortToolbar({});
            DescendantsTreeview1->show();
            DescendantsTreeview1->LoadDescendants();
        } else {
            bar.sortToolbar({});
            resizeDescendantView(familyTreeview1);
            familyTreeview1->show();
            familyTreeview1->LoadFamilyTree();
        }
    } catch (const std::exception&) {
    }
}

void AnimalSection::optDescendantView_Action(int)
{
    selectDescendantView(false);
}

void AnimalSection::optTreeGen_Action(int)
{
    // Each change runs the scroll bar's own handler, which moves the chart back.
    ScrollBar1->setValue(ScrollBar1->minimum());
    ScrollBar2->setValue(ScrollBar2->minimum());
    LoadTree();
}
