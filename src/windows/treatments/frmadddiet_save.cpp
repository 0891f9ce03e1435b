// The diet window's Save, Update and Delete, and its animal list. A Save
// stores every feeding as one action or nothing; every refusal leaves the
// window open with what the user entered.
#include "windows/treatments/frmadddiet.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/health/diet.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "widgets/textfit.h"

#include <QFont>

namespace {

using language::gl;

void say(const char* text)
{
    messages::msgBox(gl(text));
}

} // namespace

using editwindows::Mode;

bool frmAddDiet::Validate() const
{
    const diet::Write write = mode() == Mode::Edit ? diet::Write::OneFeeding : diet::Write::NewFeedings;
    const QStringList problems = diet::problems(shownFeeding(), write);
    if (problems.isEmpty()) return true;
    messages::msgBox(problems.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return false;
}

void frmAddDiet::saveClicked()
{
    if (mode() == Mode::Edit) updateRecord();
    else saveRecord();
}

bool frmAddDiet::storeFor(const QStringList& animalIds)
{
    const diet::FeedingForm form = shownFeeding();
    return reportWrite(onDatabase([&](db::Connection& connection) {
        return rowWrite::outcomeOf(diet::insertFeedings(connection, settings(), animalIds, form));
    }));
}

void frmAddDiet::saveRecord()
{
    if (!Validate()) return;
    QStringList animals;
    for (const AnimalSelectionList::Chosen& animal : SearchList->chosen()) animals << animal.id;
    if (animals.isEmpty()) {
        // Held: while the question is open another animal may become the current one.
        const std::shared_ptr<const Animal> current = publicVar.A;
        if (!current || current->id.isEmpty()) return say("Please select a name to add a diet");
        if (!confirmed(gl("You haven't selected a name. Do you want to add this diet to ") + current->name
                       + QLatin1Char('?'))) {
            close();
            return;
        }
        animals << current->id;
    }
    if (storeFor(animals)) closeSaved();
}

void frmAddDiet::updateRecord()
{
    if (!Validate()) return;
    const diet::UpdateOutcome outcome = diet::updateFeeding(herd()->connection(), settings(), rowId(), shownFeeding());
    if (outcome.written) {
        closeSaved();
        return;
    }
    // A refused write has told the user why; anything else goes to the log.
    if (!outcome.failure.isEmpty()) Error::writeErrorLog(QStringLiteral("frmAddDiet"), outcome.failure);
}

void frmAddDiet::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    deleteDiet();
    // After Yes the window closes, whether the row went or not.
    closeSaved();
}

void frmAddDiet::deleteDiet()
{
    if (!diet::deleteFeeding(herd()->connection(), rowId())) say("Failed to delete record");
}

// ---- the animal list ----

// The caption the refill writes is fitted to its box.
void frmAddDiet::refillList(bool myStockOnly)
{
    SearchList->refill(myStockOnly, lblFilter);
    QFont caption = lblFilter->font();
    caption.setPointSize(publicVar.gIntFontSize);
    lblFilter->setFont(caption);
    textFit::fitText(lblFilter, textFit::smallestTextSize);
}

void frmAddDiet::ChooseSelect(bool selected)
{
    SearchList->chooseAll(selected);
}

void frmAddDiet::optCStock_Action()
{
    refillList(optCStock->isChecked());
}

void frmAddDiet::cmdSelectAll_Action()
{
    ChooseSelect(true);
}

void frmAddDiet::cmdClear_Action()
{
    ChooseSelect(false);
}
