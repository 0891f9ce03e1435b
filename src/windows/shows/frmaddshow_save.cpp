// The show result window's checks and writes: Save (insert or update by the
// window's mode), Delete, and a new judge through the contact window.
#include "windows/shows/frmaddshow.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "widgets/publicvar.h"
#include "data/records/showresults.h"
#include "widgets/formhelpers.h"
#include "windows/contacts/frmaddcontact.h"

using language::gl;

bool frmAddShow::findValidateBoxErrors() const
{
    const QStringList problems = showresults::problems(shownResult());
    if (problems.isEmpty()) return false;
    messages::msgBox(problems.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return true;
}

showresults::ShowResult frmAddShow::shownResult() const
{
    return {.animalId = picName->txtId->text().trimmed(),
            .show = cboShow->currentText(),
            .date = mysystem::convDisplayDateToSql(txtDate->text()),
            .className = cboClass->currentText(),
            .entries = txtCompetitorNumber->text(),
            .judge = picJudge->txtName->text(),
            .place = txtPlace->text(),
            .points = txtPoints->text(),
            .awards = txtAwards->toPlainText()};
}

void frmAddShow::saveClicked()
{
    if (findValidateBoxErrors()) return;
    if (!storedAnew([this] { return UpdateRecord(); }, [this] { return SaveRecord(); })) return;
    const messages::Answer another = messages::askYesNo(gl("Do you want to add another show event") + QLatin1Char('?'),
                                                        QStringLiteral("Add Show"), messages::Icon::Question);
    if (another != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    // The fields and both choosers empty, the awards stay for the next
    // result; nothing the window holds is unsaved.
    publicVar.editmode = false;
    const ProgramWrite clearing(*this);
    mysystem::clearForm(this);
    forgetChanges();
}

bool frmAddShow::SaveRecord()
{
    return reportWrite(onDatabase(
        [&](db::Connection& connection) { return showresults::addShowResult(connection, settings(), shownResult()); }));
}

// A row that went meanwhile fails without a word of its own; the caller
// says the update failed.
bool frmAddShow::UpdateRecord()
{
    const showresults::Outcome outcome = onDatabase([&](db::Connection& connection) {
        return showresults::updateShowResult(connection, settings(), rowId(), shownResult());
    });
    if (outcome.result == showresults::Result::NoSuchRow) return false;
    return reportWrite(outcome);
}

void frmAddShow::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    const showresults::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return showresults::deleteShowResult(connection, settings(), rowId()); });
    // A row that went already is no failure.
    if (outcome.result == showresults::Result::Failed) messages::msgBox(gl("Failed to delete record"));
    closeDone();
}

void frmAddShow::cmdAddJudge_Action()
{
    frmAddContact::addFor(herd(), picJudge, QStringLiteral("Add New Judge"), QStringLiteral("Judge"));
}
