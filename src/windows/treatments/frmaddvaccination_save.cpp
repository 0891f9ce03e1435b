// The treatment window's Save, Update and Delete. A Save stores its whole
// series as one action or nothing; every refusal leaves the window open with
// what the user entered.
#include "windows/treatments/frmaddvaccination.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/health/treatments.h"
#include "widgets/frmwait.h"
#include "widgets/windowplacement.h"

#include <QElapsedTimer>
#include <QLabel>

#include <optional>
#include <vector>

using editwindows::Mode;
using editwindows::TabList;

namespace {

using language::gl;

void say(const char* text)
{
    messages::msgBox(gl(text));
}

const char* const untilMessage = "Please enter a proper date in the UNTIL box";
const char* const intervalMessage = "Please enter a schedule interval";
const char* const dateMessage = "Please enter the treatment date in a valid format";

// The wait window of a scheduled save: the animal being stored, redrawn at
// once but no more than about twenty times a second, without running the
// event loop. The save cannot be stopped, so it offers no Stop.
class SaveProgress {
public:
    explicit SaveProgress(bool shown) : shown_(shown)
    {
        if (!shown_) return;
        frmWait* wait = frmWait::instance();
        wait->btnStop->hide();
        mysystem::centreMe(wait, false);
    }
    ~SaveProgress()
    {
        if (shown_) frmWait::closeIfOpen();
    }
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    void storing(const QString& shownName)
    {
        if (!shown_) return;
        frmWait* wait = frmWait::instance();
        const QString message = QStringLiteral("Add treatment for - ") + shownName;
        if (wait->lblMessage->text() != message) wait->lblMessage->setText(message);
        if (clock_.isValid() && clock_.elapsed() < repaintEvery) return;
        clock_.start();
        wait->repaint();
    }

private:
    static constexpr qint64 repaintEvery = 50; // milliseconds
    bool shown_;
    QElapsedTimer clock_;
};

} // namespace

QString frmAddVaccination::getChkVacsString(bool done)
{
    return treatments::doneText(done);
}

bool frmAddVaccination::Validate() const
{
    QString message;
    for (const QString& problem : treatments::problems(shownTreatment())) message += problem + QLatin1Char('\n');
    // A typed date that is no date is the window's to tell, before it becomes a value.
    if (!mysystem::IsDate(txtVacsDate->text())) message += gl(dateMessage);
    if (message.isEmpty()) return true;
    messages::msgBox(message);
    return false;
}

void frmAddVaccination::saveClicked()
{
    if (mode() == Mode::Edit) updateRecord();
    else saveRecord();
}

void frmAddVaccination::saveRecord()
{
    const QString every = txtVacsEvery->text();
    const QString until = txtVacsUntil->text();
    if (!every.isEmpty() && !mysystem::IsDate(until)) return say(untilMessage);
    if (every.isEmpty() && !until.isEmpty()) return say(intervalMessage);
    // A step of no whole day would never reach the last date.
    const std::optional<qint64> interval = treatments::intervalDays(every);
    if (interval && *interval < 1) return say(intervalMessage);
    if (!Validate()) return;

    const std::optional<QDate> due = treatments::readDate(txtVacsDate->text());
    if (!due) return say(dateMessage);
    std::vector<QDate> dates{*due};
    if (interval) {
        const std::optional<QDate> last = treatments::readDate(until);
        if (!last) return say(untilMessage);
        dates = treatments::scheduleDates(*due, *last, *interval);
    }

    std::vector<AnimalSelectionList::Chosen> animals = SearchList->chosen();
    if (animals.empty() && !dates.empty()) {
        // Asked once for the whole series, about the animal held: while the
        // question is open another may become the current one.
        const std::shared_ptr<const Animal> current = publicVar.A;
        if (!current || current->id.isEmpty()) return say("Please select a name to add a treatment");
        if (!confirmed(gl("You haven't selected a name. Do you want to add this treatment to ") + current->name
                       + QLatin1Char('?'))) {
            // A single date closes all the same; a series stays to be changed.
            if (!interval) close();
            return;
        }
        animals.push_back({current->id, current->name});
    }

    QStringList ids;
    for (const AnimalSelectionList::Chosen& animal : animals) ids << animal.id;
    const treatments::TreatmentForm form = shownTreatment();
    const rowWrite::Outcome outcome = onDatabase([&](db::Connection& connection) {
        SaveProgress progress(interval.has_value());
        return rowWrite::outcomeOf(treatments::insertSeries(
            connection, settings(), form, ids, dates, [&](int animal) { progress.storing(animals.at(animal).shownName); }));
    });
    if (!reportWrite(outcome)) return;
    closeAfterSave(ids);
}

void frmAddVaccination::updateRecord()
{
    if (!Validate()) return;
    const std::optional<QDate> due = treatments::readDate(txtVacsDate->text());
    if (!due) return say(dateMessage);
    const treatments::UpdateOutcome outcome = treatments::updateTreatment(herd()->connection(), settings(), rowId(), *due, shownTreatment());
    if (outcome.written) {
        closeAfterSave({editedAnimalId_});
        return;
    }
    if (!outcome.failure.isEmpty()) messages::msgBox(QStringLiteral("Error updating record - ") + outcome.failure);
    else say("Record failed to update");
}

void frmAddVaccination::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    deleteTreatment();
    closeDone();
}

void frmAddVaccination::deleteTreatment()
{
    if (!treatments::deleteTreatment(herd()->connection(), rowId())) return say("Failed to delete record");
    lists().refillTabList(TabList::Treatments, lists().optionIndex(QLatin1String(table().optionCombo)));
}
