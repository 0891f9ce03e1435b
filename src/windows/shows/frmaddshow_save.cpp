// The show result window's checks and writes: Save (insert or update by the
// window's mode), Delete, and a new judge through the contact window.
#include "windows/shows/frmaddshow.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/database.h"
#include "data/publicvar.h"
#include "data/showresults.h"
#include "widgets/formhelpers.h"
#include "windows/contacts/frmaddcontact.h"

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

showresults::Outcome noDatabase()
{
    return {showresults::Result::Failed, 0, QStringLiteral("No database is open")};
}

} // namespace

// The animal counts by its id: a name typed without choosing an animal
// would store a result no list shows.
bool frmAddShow::findValidateBoxErrors() const
{
    QString problems;
    if (picName->txtId->text().trimmed().isEmpty())
        problems += gl("Please choose a name from the Search list first") + QLatin1Char('\n');
    if (!mysystem::IsDate(txtDate->text()))
        problems += gl("Please enter the show date in the same date format as your Operating System Settings.")
                    + QLatin1Char('\n') + gl("Use yyyy-mm-dd if your local date format causes errors.")
                    + QLatin1Char('\n');
    if (cboShow->currentText().isEmpty()) problems += gl("Please choose a show or enter one in the box.") + QLatin1Char('\n');
    if (problems.isEmpty()) return false;
    messages::msgBox(problems);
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

void frmAddShow::cmdSave_Action()
{
    if (findValidateBoxErrors()) return;
    if (mode_ == Mode::Edit) {
        if (UpdateRecord()) close();
        else messages::msgBox(gl("Record failed to update"));
        return;
    }
    if (!SaveRecord()) {
        messages::msgBox(gl("Record failed to save"));
        return;
    }
    const messages::Answer another = messages::askYesNo(gl("Do you want to add another show event") + QLatin1Char('?'),
                                                        QStringLiteral("Add Show"), messages::Icon::Question);
    if (another != messages::Answer::Yes) {
        close();
        return;
    }
    // The fields and both choosers empty, the awards stay for the next result.
    publicVar.editmode = false;
    mysystem::clearForm(this);
}

bool frmAddShow::SaveRecord()
{
    const showresults::Outcome outcome =
        publicVar.db ? showresults::addShowResult(*publicVar.db, shownResult()) : noDatabase();
    if (outcome.written()) return true;
    messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    return false;
}

// A row that went meanwhile fails without a word of its own; the caller
// says the update failed.
bool frmAddShow::UpdateRecord()
{
    const showresults::Outcome outcome =
        publicVar.db ? showresults::updateShowResult(*publicVar.db, txtID->text(), shownResult()) : noDatabase();
    if (outcome.written()) return true;
    if (outcome.result == showresults::Result::Failed)
        messages::msgBox(QStringLiteral("Error Updating record - ") + outcome.error);
    return false;
}

void frmAddShow::cmdDelete_Action()
{
    const QString question = gl("Are you sure you want to permanently delete this record") + QLatin1Char('?');
    if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) return;
    const showresults::Outcome outcome =
        publicVar.db ? showresults::deleteShowResult(*publicVar.db, txtID->text()) : noDatabase();
    // A row that went already is no failure.
    if (outcome.result == showresults::Result::Failed) messages::msgBox(gl("Failed to delete record"));
    close();
}

void frmAddShow::cmdAddJudge_Action()
{
    frmAddContact::shared()->addFor(picJudge, QStringLiteral("Add New Judge"), QStringLiteral("Judge"));
}
