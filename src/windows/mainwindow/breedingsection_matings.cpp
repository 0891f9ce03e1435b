// The Matings page: the matings, or the clutches of an egg-laying species,
// by option, year and mate, and the list's own events.
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "windows/mainwindow/matinglist.h"
#include "windows/bulkmating/frmaddbulkmating.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/namechooser.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// These numbers are positions in cboBreedOptions. They are used both to select an entry and to
// recognise the one passed in as option, so they must follow the order in which cboLoadOptions
// fills the combo.
constexpr int lastYearOption = 0;
constexpr int parentOption = 3;
constexpr int mateOption = 6;

// The setting is text: the word True in any letter case gives true, while no herd, an empty text
// or another word gives false and sends refillMatingsList to the matings.
bool isEggLayer(const Herd* herd)
{
    return herd && herd->user().egglayer.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// Any text but "male", an empty one included, counts as not male, and LoadBreedsMatings then looks
// for male mates.
bool isMale(const QString& sex)
{
    return sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
}

// The option a load starts with: the current animal's own matings, or the
// last twelve months while none is chosen.
int startingOption()
{
    return publicVar.A && !publicVar.A->name.isEmpty() ? parentOption : lastYearOption;
}

} // namespace

// Sets the combo and the mate chooser up in silence, then fills once. The inner block must end
// before the fill, so that the hold on listFills_ and the signal blocker are gone when
// fillMatingList runs.
void BreedingSection::LoadBreedsMatings()
{
    {
        // The one fill is the one below.
        const mainwindow::HeldListFills hold(listFills_);
        // Loading the entries and setting the index both change the combo's current index, and
        // each change would otherwise be signalled.
        const QSignalBlocker quiet(cboBreedOptions);
        optionCombos_.cboLoadOptions(cboBreedOptions);
        cboBreedOptions->setCurrentIndex(startingOption());
        // The mate offered is of the other sex.
        if (publicVar.A && !publicVar.A->name.isEmpty())
            picBreedMate->findSex = isMale(publicVar.A->sex) ? QStringLiteral("female") : QStringLiteral("male");
    }
    fillMatingList(cboBreedOptions->currentIndex());
}

void BreedingSection::LoadBreedsHatch()
{
    hideHatchColumns();
    {
        // The one fill is the one below.
        const mainwindow::HeldListFills hold(listFills_);
        const QSignalBlocker quiet(cboBreedOptions);
        optionCombos_.cboLoadOptions(cboBreedOptions);
        // Without a current animal the load ends here and no fill follows. An animal with an empty
        // name does go on, and starts with the last twelve months.
        if (!publicVar.A) return;
        cboBreedOptions->setCurrentIndex(startingOption());
    }
    fillHatchList(cboBreedOptions->currentIndex());
}

void BreedingSection::fillMatingList(int option)
{
    if (optionCombos_.dontFillList()) return;
    fillBreedingList(option, false);
}

void BreedingSection::fillHatchList(int option)
{
    fillBreedingList(option, true);
}

// Shared end of both lists: it sets which inputs show, gathers their values into a request and
// lets matinglist::rows answer it. The flag clutches picks the name guarded::run is given and is
// passed on in the request.
void BreedingSection::fillBreedingList(int option, bool clutches)
{
    guarded::run(clutches ? "frmTree.fillHatchList" : "frmTree.fillMatingList", [&] {
        const matinglist::Filter filter = matinglist::filterFor(option);
        // Visibility follows filter and not request.filter, which may become None further down.
        // With option 6 and no mate chosen, the chooser therefore stays on screen although nothing
        // is asked for.
        cboYearBreed->setVisible(filter == matinglist::Filter::YearMated || filter == matinglist::Filter::YearBorn);
        picBreedMate->setVisible(filter == matinglist::Filter::Mate);

        matinglist::Request request;
        request.filter = filter;
        request.clutches = clutches;
        // Without a current animal the ids and the birth date keep their default values. A missing
        // DOB gives an empty text; 5 March 2021 gives 2021-03-05.
        if (const Animal* animal = publicVar.A.get()) {
            request.animalId = animal->id;
            request.fatherId = animal->fatherId;
            request.motherId = animal->motherId;
            request.birthDate = animal->DOB ? animal->DOB->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
        }
        request.mateId = picBreedMate->txtId->text();
        request.yearText = cboYearBreed->currentText();
        request.now = clock();
        // The chooser waits, shown, for a mate to be chosen.
        if (option == mateOption && picBreedMate->txtName->text().isEmpty()) request.filter = matinglist::Filter::None;
        // The pointer is null while no file is open. Otherwise the shared pointer returned by
        // openHerd() lives until this call ends, so the herd cannot go while its rows are being
        // read.
        mainwindow::fillUnlessStopped(*lstMating, [&] { return matinglist::rows(host_.openHerd().get(), request); });
    });
}

// Asks the open herd at each refill which of the two lists applies, so the change events below
// need not know the species.
void BreedingSection::refillMatingsList()
{
    if (isEggLayer(host_.openHerd().get()))
        fillHatchList(cboBreedOptions->currentIndex());
    else
        fillMatingList(cboBreedOptions->currentIndex());
}

void BreedingSection::cboBreedOptions_Change()
{
    refillMatingsList();
}

void BreedingSection::cboYearBreed_Change()
{
    refillMatingsList();
}

// Choosing a mate ends the wait in fillBreedingList: the chooser's name is no longer empty, so the
// same option now lists rows.
void BreedingSection::picBreedMate_Change()
{
    refillMatingsList();
}

void BreedingSection::lstMating_CellClick(int row)
{
    // The id comes from the clicked row's own cell, so it stays right however the rows are
    // ordered.
    currentMatingId = lstMating->cell(row, matinglist::IdColumn);
    using enum mainwindow::RecordButton;
    host_.showRecordButtons({Add, Edit, Delete, Calendar, Export, Pdf, Print});
}

void BreedingSection::addBulkMatings()
{
    if (!host_.openHerd()) {
        messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
        return;
    }
    const QStringList ids = host_.chosenSearchAnimals();
    // One selected animal is no bulk.
    if (ids.size() < 2) {
        messages::msgBox(language::gl(QStringLiteral("No record selected in SEARCH list.")));
        return;
    }
    // reach() may give no window, and then nothing more happens. The ids arrive in the row order
    // of the search list.
    if (frmAddBulkMating* bulk = frmAddBulkMating::reach(recordWindows_.recordWindows())) bulk->fillBulkMatingList(ids);
}
