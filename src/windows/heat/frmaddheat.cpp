/*
 * Runs the window that adds, edits and deletes one heat cycle of a female. The constructor binds
 * the controls, wires the handlers and then opens. A date landing in a stage field goes through
 * txtHeatDate_TextChange to adjustHeatCycle, which rewrites the stage fields and the next heat;
 * fills by the program bypass that path, so stored dates stay as stored. Saving reads the fields
 * through shownCycle, checks them, asks about the animal's sex, then inserts or updates by the
 * window's mode. Opened from the calendar, the window ends in backToCalendar, which reads the
 * savedFemale_ that a save has set.
 */
#include "windows/heat/frmaddheat.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animaldates.h"
#include "data/herd/herd.h"
#include "data/records/heatcycles.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/animals/settingslookups.h"
#include "data/db/user.h"
#include "engine/heatstages.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "widgets/userquestions.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QSignalBlocker>

using editwindows::Mode;
using editwindows::TabList;

namespace {

// The base class gets this table in the constructor; deleteClicked also reads optionCombo from it,
// to refill the heat list under the option chosen there.
const editwindows::WindowSpec heatSpec{
    .name = editwindows::recordWindows("frmAddHeat"),
    .defaultTitle = "Add Heat Cycle",
    .layout = heatwindow::controls,
    .designWidth = heatwindow::designWidth,
    .designHeight = heatwindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboHeatOptions"),
    .list = TabList::Heat,
    .addTitle = "Add Heat Cycle",
    .editTitle = "Edit Heat Cycle",
    .saveButton = heatwindow::heatControls("btnSave"),
    .deleteButton = heatwindow::heatControls("btnDelete"),
    .writeTexts = {.insertFailed = "Error saving record - ",
                   .updateFailed = "Error Updating record - ",
                   .rowGone = "Error updating record - "},
    .animalChooser = heatwindow::heatControls("picName"),
};

using language::gl;

// A stage's text as a date: the user's short form or an SQL date.
std::optional<QDate> stageDate(const QString& text)
{
    // Text that is no date, or that converts to none, gives nullopt, on which adjustHeatCycle
    // leaves the fields alone.
    if (!mysystem::IsDate(text)) return std::nullopt;
    const mysystem::Date date = mysystem::convSqlToDate(mysystem::convDisplayDateToSql(text));
    if (!date) return std::nullopt;
    return date->date();
}

QString shown(const QDate& date)
{
    return mysystem::cShortDate(QDateTime(date, QTime(0, 0)));
}

} // namespace

const char* const frmAddHeat::windowName = editwindows::recordWindows("frmAddHeat");

frmAddHeat::frmAddHeat(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : EditWindow(heatSpec, lists, std::move(herd), parent)
{
    // The order matters: the handlers connect to members that bindControls sets, and open comes
    // last, when controls and connections are both in place.
    bindControls();
    connectHandlers();
    open();
}

void frmAddHeat::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_HEAT_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_HEAT_SETS(OSTREVANE_BIND_SET)
    // The pickers take the focus when clicked, not by Tab.
    for (PictureButton* picker : btnDatePicker) picker->setFocusPolicy(Qt::ClickFocus);
    fitOwnTexts();
}

// The date fields show any date whole.
void frmAddHeat::fitOwnTexts()
{
    // Day 28 and month 12 both take two digits, so the sample is not narrower for want of a digit,
    // as 1 January could be.
    const QString widestDate = shown(QDate(2024, 12, 28));
    for (TextField* stage : txtHeatDate) textFit::fitSample(stage, widestDate, textFit::smallestTextSize);
}

void frmAddHeat::connectHandlers()
{
    for (int stage = 0; stage < heatCycles::stageCount; ++stage) {
        const auto index = static_cast<size_t>(stage);
        // The textChanged signal also fires when code sets the text, which is how a date written
        // by the picker reaches adjustHeatCycle although the field takes no typing. Each lambda
        // copies its own stage number.
        connect(txtHeatDate[index], &QLineEdit::textChanged, this, [this, stage] { txtHeatDate_TextChange(stage); });
        // A field's own press acts as its picker's whenever the field is enabled.
        connect(txtHeatDate[index], &TextField::mouseDown, this, [this, stage] { btnDatePicker_MouseUp(stage); });
        connect(btnDatePicker[index], &PictureButton::mouseUp, this, [this, stage] { btnDatePicker_MouseUp(stage); });
    }
    // Another female brings her own interval between heats; a fill sets
    // the next heat itself.
    connect(picName, &nameChooser::nameChanged, this, [this] {
        // During showForEdit the name changes before the dates are filled, so an answer here would
        // use the old anestrus date; showForEdit calls showNextHeat itself once they are in.
        if (!isProgramWriting()) showNextHeat();
    });
}

void frmAddHeat::prepareOpen()
{
    picName->findSex = QStringLiteral("female");
    const QString animalWord = herd() ? herd()->user().animalType : QString();
    lblInfo->setText(gl("Enter your") + QLatin1Char(' ') + animalWord + QLatin1Char(' ') + gl("Heat Cycle"));
}

frmAddHeat* frmAddHeat::openFromCalendar(editwindows::EditWindowRegistry& windows)
{
    // The cast gives null when there is no window or one of another class; the calendar then stays
    // on screen.
    auto* window = qobject_cast<frmAddHeat*>(windows.forNewRecord(QLatin1String(windowName)));
    if (!window) return nullptr;
    window->returnToCalendarOnClose([window] { window->backToCalendar(); });
    if (frmCalendar* calendar = frmCalendar::existing()) calendar->hide();
    return window;
}

// The calendar shows the own stock's cycles only.
void frmAddHeat::backToCalendar() const
{
    // Without a save savedFemale_ is empty, so closing an abandoned window brings up no message.
    if (savedFemale_ && !dataConnect::GetStatusMyStock(herd()->connection(), *savedFemale_))
        messages::msgBox(gl("This heat has been saved but it wont appear in the calendar as it is not your stock."));
    frmCalendar* calendar = frmCalendar::instance(herd());
    calendar->loadCalendar(false);
    calendar->show();
}

void frmAddHeat::showForEdit(const std::optional<heatCycles::Cycle>& stored)
{
    // A missing row becomes an empty cycle, which blanks the fields instead of leaving earlier
    // contents in them.
    const heatCycles::Cycle shown = stored.value_or(heatCycles::Cycle{});
    {
        // Marks the writes in this block as the program's own; the guard ends with the block,
        // before forgetChanges.
        const ProgramWrite writing(*this);
        txtID->setText(rowId());
        // The id first: the chooser shows that animal's name, then the name given.
        picName->txtId->setText(shown.femaleId);
        picName->txtName->setText(dataConnect::readAnimal(herd()->connection(), shown.femaleId).titleName());
        for (size_t index = 0; index < shown.startDates.size(); ++index) {
            // Unblocked, the first stored date would run adjustHeatCycle and overwrite the other
            // stages with dates derived from today's stage lengths.
            const QSignalBlocker quiet(txtHeatDate[index]);
            txtHeatDate[index]->setText(mysystem::convSqlToShortDate(shown.startDates[index]));
        }
        showNextHeat();
    }
    forgetChanges();
}

// ---- The stage dates ----

void frmAddHeat::txtHeatDate_TextChange(int stage)
{
    if (mysystem::IsDate(txtHeatDate.at(static_cast<size_t>(stage))->text())) adjustHeatCycle(stage);
}

void frmAddHeat::btnDatePicker_MouseUp(int stage)
{
    mysystem::setDatePicker(txtHeatDate.at(static_cast<size_t>(stage)));
}

void frmAddHeat::adjustHeatCycle(int stage)
{
    // A number outside 0 to stageCount - 1 names no field to derive from, so just the next heat is
    // refreshed.
    if (stage < 0 || stage >= heatCycles::stageCount) {
        showNextHeat();
        return;
    }
    const std::optional<QDate> picked = stageDate(txtHeatDate[static_cast<size_t>(stage)]->text());
    if (!picked) return;
    const auto dates = heatStages::fromStage(stage, *picked, heatStages::settingsLengths(herd()->user()));
    if (!dates) return;
    // Written without their change handling: only the user's pick derives.
    for (size_t index = 0; index < dates->size(); ++index) {
        // Example: a pick for stage 2 runs adjustHeatCycle(2), which writes the fields from index
        // 0 up. Unblocked, writing field 0 would start adjustHeatCycle(0) in the middle of this
        // loop and derive everything again from that stage.
        const QSignalBlocker quiet(txtHeatDate[index]);
        txtHeatDate[index]->setText(shown((*dates)[index]));
    }
    showNextHeat();
}

void frmAddHeat::showNextHeat()
{
    // The last stage, index stageCount - 1, is the anestrus start from which the next heat is
    // reckoned; with no date there the label is emptied, so no earlier result lingers.
    const QString anestrus = txtHeatDate[heatCycles::stageCount - 1]->text();
    if (anestrus.isEmpty()) {
        lblNextHeat->clear();
        return;
    }
    lblNextHeat->setText(
        mysystem::nextHeatOf(herd()->connection(), settings(), picName->txtId->text(), anestrus));
}

// ---- Storing ----

heatCycles::Cycle frmAddHeat::shownCycle() const
{
    // Validate and saveClicked both read the fields through here, so what is checked and what is
    // stored are converted alike. Element i of startDates belongs to field i.
    heatCycles::Cycle cycle;
    cycle.femaleId = picName->txtId->text();
    for (size_t index = 0; index < cycle.startDates.size(); ++index)
        cycle.startDates[index] = mysystem::convDisplayDateToSql(txtHeatDate[index]->text());
    return cycle;
}

bool frmAddHeat::Validate()
{
    const QStringList problems = heatCycles::problems(shownCycle());
    if (problems.isEmpty()) return true;
    messages::msgBox(problems.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return false;
}

void frmAddHeat::saveClicked()
{
    if (!Validate()) return;
    // Read once, so the question about the sex, the write and savedFemale_ all concern the same
    // female.
    const heatCycles::Cycle cycle = shownCycle();
    // The chooser offers females, but a preset or a typed id can name a male.
    if (!userQuestions::goesOn(heatCycles::sexQuestion(herd()->connection(), settings(), cycle.femaleId))) return;
    // The mode alone picks between update and insert; rowId() is used just for the update.
    const bool editing = mode() == Mode::Edit;
    const heatCycles::Outcome outcome = onDatabase([&](db::Connection& connection) {
        return editing ? heatCycles::updateCycle(connection, settings(), rowId(), cycle)
                       : heatCycles::insertCycle(connection, settings(), cycle);
    });
    // Nothing was stored: the window stays with what was typed, to try again.
    if (!reportWrite(outcome)) return;
    // Set before closeSaved, because closing can run backToCalendar, which looks at it to tell
    // whether the saved female is the user's own stock.
    savedFemale_ = cycle.femaleId;
    closeSaved();
}

void frmAddHeat::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to remove the heat cycle for ") + picName->txtName->text()
                   + QLatin1Char('?')))
        return;
    deleteHeatCycle(rowId());
    // The refill comes after the deletion, so the list is read again without the row.
    lists().refillTabList(TabList::Heat, lists().optionIndex(QLatin1String(heatSpec.optionCombo)));
    closeDone();
}

bool frmAddHeat::deleteHeatCycle(const QString& id)
{
    const heatCycles::Outcome outcome = onDatabase([&](db::Connection& connection) {
        return heatCycles::deleteCycle(connection, settings(), id);
    });
    // A row that went already is no failure.
    if (outcome.written() || outcome.result == heatCycles::Result::NoSuchRow) return true;
    messages::msgBox(gl("Failed to delete record"));
    return false;
}
