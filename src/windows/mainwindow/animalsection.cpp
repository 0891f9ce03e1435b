// The Animal section: Individual, Journal, Tree, Descendants, Shows and Documents pages.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "data/db/guarded.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/lineageviews.h"
#include "widgets/longtext.h"
#include "widgets/picturechooser.h"

#include <QButtonGroup>

namespace {

// Not translated: the text is written as it stands.
const char* const chooseAnimalHint =
    "Choose a name from the SEARCH list to display information in the tabs. Click in the SEARCH box to display all "
    "animals or use the SEARCH Filters tab to refine your results.";

} // namespace

// Reads the shared publicVar on each call, so the answer follows whatever animal is current at
// that moment. An empty string stands for no current animal, and LoadAnimal relies on that to
// choose between the hint and the record.
QString AnimalSection::currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

// The registry must already hold the built controls, because both button groups are looked up in
// the initialiser list and the control members are bound in the body.
AnimalSection::AnimalSection(const AnimalSectionLinks& links, const layout::ControlRegistry& controls,
                             QObject* parent)
    : QObject(parent), links_(links), optTreeGenGroup_(controls.buttonGroup(QLatin1String(mainwindow::mainWindowControls("optTreeGen")))),
      optDescendantViewGroup_(controls.buttonGroup(QLatin1String(mainwindow::mainWindowControls("optDescendantView"))))
{
    // Binding has to come before connectHandlers and the other connect steps, which use the bound
    // control pointers as signal senders.
    OSTREVANE_ANIMALTABS_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_ANIMALTABS_SETS(OSTREVANE_BIND_SET)
    OSTREVANE_PEDIGREEPAGES_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_PEDIGREEPAGES_SETS(OSTREVANE_BIND_SET)
    connectHandlers();
    // Runs after connectHandlers, so a signal that the preparation sets off in a control connected
    // there already reaches its handler.
    prepareIndividualTab();
    connectTreeHandlers();
    connectDescendantHandlers();
    connectJournalHandlers();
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
    connect(pictureChooser1, &pictureChooser::swapWanted, this, [this] { links_.host.showPictureSwap(); });
    // idToggled fires for the button that goes off as well as the one that goes on. Moving from
    // index 1 to index 2 emits (1, false) and (2, true), and the test on `on` lets just index 2
    // through, so the action runs once. The signal also fires when code checks a button, not just
    // on a click.
    connect(optTreeGenGroup_, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optTreeGen_Action(index);
    });
    connect(optDescendantViewGroup_, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optDescendantView_Action(index);
    });
    connectDocumentHandlers();
    connectShowsHandlers();
}

// Fills the page that is selected in tabstripIndividual and leaves the others alone. Each case
// sets publicVar.activeTab before it loads, so the key already names the new page while the
// loading runs. A tab value outside 0 to 5 changes nothing.
void AnimalSection::LoadAnimal()
{
    using mainwindow::AnimalRecordButtons;
    // What was done before a failure (the key, the buttons) stays.
    guarded::run("AnimalSection.LoadAnimal", [this] {
        switch (tabstripIndividual->value()) {
        case 0:
            // The Individual page takes its key from the open herd's animal type instead of a
            // fixed word; with no herd open the key is empty.
            publicVar.activeTab = links_.host.openHerd() ? links_.host.openHerd()->user().animalType : QString();
            links_.host.showAnimalRecordButtons(AnimalRecordButtons::Individual);
            // Arrival is tested before the id, so an animal still on its way gets the waiting
            // display whatever id publicVar.A gives meanwhile.
            if (links_.currentAnimal.currentAnimalArriving())
                showAnimalArriving();
            else if (currentAnimalId().isEmpty())
                lblHelp->setText(QString::fromLatin1(chooseAnimalHint));
            else
                loadIndividual();
            break;
        case 1:
            publicVar.activeTab = QStringLiteral("Journal");
            links_.host.showAnimalRecordButtons(AnimalRecordButtons::Journal);
            LoadJournal();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Tree");
            links_.host.showAnimalRecordButtons(AnimalRecordButtons::Tree);
            ShowTree();
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Descendants");
            // The dictionary is rebuilt once after any number of saves.
            if (treeChanged) {
                startDictionaryLoad();
                reloadDescendantViewOnDictionary_ = true;
            }
            // Cleared only after the load has been started: if startDictionaryLoad throws, this
            // line is skipped and the next visit to the page tries again.
            treeChanged = false;
            selectDescendantView(false);
            break;
        case 4:
            publicVar.activeTab = QStringLiteral("Shows");
            links_.host.showAnimalRecordButtons(AnimalRecordButtons::Shows);
            LoadShows();
            break;
        case 5:
            publicVar.activeTab = QStringLiteral("Documents");
            links_.host.showAnimalRecordButtons(AnimalRecordButtons::Documents);
            loadDocuments();
            break;
        default:
            break;
        }
    });
}

// Resets the Individual page's display alone; publicVar.A, the active tab key and the record
// buttons keep their values.
void AnimalSection::showNoAnimal()
{
    grpIndividual->setTitle(QString());
    lblIndividual->clear();
    pictureChooser1->showAnimal(nullptr);
    lblHelp->setText(QString::fromLatin1(chooseAnimalHint));
}

// Differs from showNoAnimal in two ways: the hint is emptied, since an animal has been chosen, and
// lblIndividual is handed to longText::awaitText instead of being cleared.
void AnimalSection::showAnimalArriving()
{
    grpIndividual->setTitle(QString());
    pictureChooser1->showAnimal(nullptr);
    lblHelp->clear();
    longText::awaitText(*lblIndividual);
}

void AnimalSection::tabstripIndividual_Change()
{
    // The page is passed on by its caption, not its index, so changing a tab's caption also
    // changes what RunTabProcess receives.
    links_.pages.RunTabProcess(tabstripIndividual->caption(tabstripIndividual->value()));
}

void AnimalSection::imSplitJournal_Open()
{
    imSplitJournal->AddControl(lstJournal, true);
    imSplitJournal->AddControl(txtJournal, false);
}
