// The diet window's Save, Update and Delete, and its animal list. A Save
// stores every feeding as one action or nothing; every refusal leaves the
// window open with what the user entered.
#include "windows/treatments/frmadddiet.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animal.h"
#include "data/diet.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QFont>
#include <QTextEdit>

#include <exception>

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromLatin1(text));
}

void say(const char* text)
{
    messages::msgBox(gl(text));
}

constexpr int everyday = 0;

} // namespace

bool frmAddDiet::Validate() const
{
    try {
        QString message;
        const QString lineEnd = QStringLiteral("\n");
        // A day no list entry names would be stored as a day nothing shows;
        // an update writes one row, so it takes a weekday, never every day.
        const int day = chosenDay();
        if (day < 0 || (mode_ == Mode::Edit && day == everyday)) message += gl("Please choose a day") + lineEnd;
        if (txtDiet->toPlainText().isEmpty())
            message += gl("Please enter a short description of the diet") + lineEnd;
        if (cboHour->currentText().isEmpty()) message += gl("Please choose the hour of the feeding") + lineEnd;
        if (cboMinutes->currentText().isEmpty()) message += gl("Please choose the minutes of the feeding") + lineEnd;
        if (message.isEmpty()) return true;
        messages::msgBox(message);
    } catch (const std::exception& error) {
        // Counts as not passed, without a word.
        Error::writeErrorLog(QStringLiteral("frmAddDiet.Validate"), QString::fromUtf8(error.what()));
    }
    return false;
}

void frmAddDiet::cmdSave_Action()
{
    if (mode_ == Mode::Edit) updateRecord();
    else saveRecord();
}

bool frmAddDiet::storeFor(const QStringList& animalIds)
{
    const diet::FeedingForm form{diet::storedTime(cboHour->currentText(), cboMinutes->currentText()),
                                 txtDiet->toPlainText()};
    const diet::SaveOutcome outcome =
        diet::insertFeedings(*publicVar.db, animalIds, diet::storedDays(chosenDay()), form);
    if (!outcome.saved) messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    return outcome.saved;
}

void frmAddDiet::saveRecord()
{
    if (!Validate()) return;
    QStringList animals;
    for (const AnimalSelectionList::Chosen& animal : SearchList->chosen()) animals << animal.id;
    if (animals.isEmpty()) {
        const Animal* current = publicVar.A.get();
        if (!current || current->id.isEmpty()) return say("Please select a name to add a diet");
        const QString question =
            gl("You haven't selected a name. Do you want to add this diet to ") + current->name + QLatin1Char('?');
        if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) {
            close();
            return;
        }
        animals << current->id;
    }
    if (storeFor(animals)) close();
}

void frmAddDiet::updateRecord()
{
    if (!Validate()) return;
    const diet::FeedingForm form{diet::storedTime(cboHour->currentText(), cboMinutes->currentText()),
                                 txtDiet->toPlainText()};
    const diet::UpdateOutcome outcome = diet::updateFeeding(rowId_, QString::number(chosenDay()), form);
    if (outcome.written) {
        close();
        return;
    }
    // A refused write has told the user why; anything else goes to the log.
    if (!outcome.failure.isEmpty()) Error::writeErrorLog(QStringLiteral("frmAddDiet"), outcome.failure, false);
}

void frmAddDiet::cmdDelete_Action()
{
    const QString question = gl("Are you sure you want to permanently delete this record") + QLatin1Char('?');
    if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) return;
    deleteDiet();
    publicVar.editmode = false;
    if (!closingStepsDone_) close();
}

void frmAddDiet::deleteDiet()
{
    if (!diet::deleteFeeding(rowId_)) return say("Failed to delete record");
    close();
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
