// The Pairs page: offspring as litters, for a parent, the last twelve months,
// a year or a pair, and the list's own events.
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "windows/mainwindow/litterlist.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/frmwait.h"
#include "widgets/namechooser.h"
#include "widgets/windowplacement.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using litterlist::Choice;

// The wait window for the time of one fill: shown as it begins, closed at
// whichever end the fill comes to.
class WaitNotice {
public:
    WaitNotice()
    {
        // The text is set before repaint(), which paints at once; update() would only queue the
        // painting for the event loop, and the fill that follows may hold that up.
        frmWait* wait = frmWait::instance();
        mysystem::centreMe(wait, false);
        wait->lblMessage->setText(QStringLiteral("Retrieving Data - please wait"));
        wait->repaint();
    }
    ~WaitNotice() { frmWait::closeIfOpen(); }
    // A copy would close the window at its own end, while the fill of the first was still running.
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;
};

} // namespace

// Puts the page in its starting state without a fill for each change, then fills once. As on the
// Matings page, the hold and the blockers must be gone before that fill, or it would be skipped or
// doubled.
void BreedingSection::LoadBreedsPairs()
{
    {
        // The one fill is the one below.
        const mainwindow::HeldListFills hold(listFills_);
        const QSignalBlocker quietOptions(optLitterGroup_);
        const QSignalBlocker quietYear(cboLitterYear);
        optionCombos_.cboLoadYears(cboLitterYear, 0);
        cboLitterYear->hide();
        const Animal* animal = publicVar.A.get();
        // Only an animal with a name can be the parent: for one titled Bella the first button
        // reads "Parent is Bella". Otherwise the second choice is checked and the label goes back
        // to plain "Parent", so that no earlier animal's name stays on it.
        if (animal && !animal->name.isEmpty()) {
            optLitter[0]->setChecked(true);
            optLitter[0]->setText(language::gl(QStringLiteral("Parent is")) + QLatin1Char(' ') + animal->titleName);
            // An empty or unknown sex counts as not male, so the chooser then looks for males.
            const bool male = animal->sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
            picPairsMate->findSex = male ? QStringLiteral("female") : QStringLiteral("male");
        } else {
            optLitter[1]->setChecked(true);
            optLitter[0]->setText(QStringLiteral("Parent"));
        }
    }
    fillLitterList();
}

// Each event of the page's inputs ends here, and so does the load. Both extra inputs are hidden
// first and only the one the checked choice needs is shown again, so nothing has to remember the
// choice before.
void BreedingSection::fillLitterList()
{
    if (optionCombos_.dontFillList()) return;
    guarded::run("frmTree.fillLitterList", [&] {
        // Made only after the test for held fills, so a skipped fill shows no window. Being inside
        // the guarded call, it is also closed when the fill throws.
        const WaitNotice wait;
        cboLitterYear->hide();
        picPairsMate->hide();
        // checkedId() is -1 when no button is checked, which is caught below before any rows are
        // asked for. Any other id is taken as a Choice by its number, so the ids given to the
        // group must equal the enum's values.
        const int checked = optLitterGroup_->checkedId();
        litterlist::Request request;
        request.choice = static_cast<Choice>(checked);
        if (request.choice == Choice::Year) cboLitterYear->show();
        if (request.choice == Choice::Mate) picPairsMate->show();
        const bool waitsForMate = request.choice == Choice::Mate && picPairsMate->txtName->text().isEmpty();
        if (checked < 0 || waitsForMate) {
            // The list is emptied rather than left alone, since its rows belong to an earlier
            // choice. The mate chooser stays shown, and choosing a mate brings the next fill.
            lstLitters->setRows(std::vector<QStringList>());
            return;
        }
        request.animalId = publicVar.A ? publicVar.A->id : QString();
        request.mateId = picPairsMate->txtId->text();
        request.yearText = cboLitterYear->currentText();
        request.breederOnly = chkLitterBreeder->isChecked();
        request.now = clock();
        mainwindow::fillUnlessStopped(*lstLitters, [&] { return litterlist::rows(host_.openHerd().get(), request); });
    });
}

// Loads the animal into a temporary record just for its age text. An age of "2 years" comes back
// with three spaces after it, ready for more text; an empty age comes back empty, without the
// spaces. A file must be open, as the herd is used directly.
QString BreedingSection::getStatusDetails(const QString& id)
{
    Animal animal;
    const std::shared_ptr<Herd> herd = host_.openHerd();
    animal.setAnimal(herd->connection(), herd->user(), id, false, herd->pictures().get());
    return animal.age.isEmpty() ? QString() : animal.age + QStringLiteral("   ");
}

void BreedingSection::optLitter_Action()
{
    fillLitterList();
}

void BreedingSection::cboLitterYear_Change()
{
    fillLitterList();
}

void BreedingSection::chkLitterBreeder_Action()
{
    fillLitterList();
}

void BreedingSection::picPairsMate_Change()
{
    fillLitterList();
}

void BreedingSection::lstLitters_CellClick(int row)
{
    currentPairsId = lstLitters->cell(row, litterlist::IdColumn);
    // A litter row offers Edit alone, where a row of the matings list offers seven buttons.
    host_.showRecordButtons({mainwindow::RecordButton::Edit});
}
