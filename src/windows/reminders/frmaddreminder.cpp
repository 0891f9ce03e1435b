#include "windows/reminders/frmaddreminder.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "data/records/doneflag.h"
#include "widgets/publicvar.h"
#include "data/lists/reminders.h"
#include "data/repair/repair.h"
#include "windows/repair/repairoperations.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"
#include "windows/reminders/frmreminders.h"

using editwindows::Mode;

namespace {

const editwindows::WindowSpec reminderSpec{
    .name = editwindows::recordWindows("frmAddReminder"),
    .defaultTitle = "Add Reminder",
    .layout = reminderwindow::controls,
    .designWidth = reminderwindow::designWidth,
    .designHeight = reminderwindow::designHeight,
    .clearsRowId = false,
    .editTitle = "Edit Reminder",
    .saveButton = reminderwindow::reminderControls("cmdSave"),
    .deleteButton = reminderwindow::reminderControls("cmdDelete"),
};

using language::gl;

bool isCommand(const QString& text, const char* command)
{
    return text.compare(QLatin1String(command), Qt::CaseInsensitive) == 0;
}

// A new window for a new reminder: the open one closes first, asking where
// it holds typing.
frmAddReminder* reachedForNew(editwindows::EditWindowRegistry& windows)
{
    return qobject_cast<frmAddReminder*>(windows.forNewRecord(QLatin1String(frmAddReminder::windowName)));
}

// For another reminder: the open window asks first where it holds typing.
frmAddReminder* reachedToRefill(editwindows::EditWindowRegistry& windows)
{
    return qobject_cast<frmAddReminder*>(windows.reusedForAnotherRecord(QLatin1String(frmAddReminder::windowName)));
}

} // namespace

const char* const frmAddReminder::windowName = editwindows::recordWindows("frmAddReminder");

frmAddReminder::frmAddReminder(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent, Clock clock)
    : EditWindow(reminderSpec, lists, std::move(herd), parent),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_REMINDER_CONTROLS(OSTREVANE_BIND_CONTROL)
    // Both run on a worker under the wait window and tell their outcome.
    // Until this window is handed its herd, these run on the program's.
    outputs.decryptDatabase = [this] {
        repairWindow::decryptInBackground(this->herd(), this, [] {});
    };
    outputs.enterSQL = [this] {
        if (!this->herd() || this->herd()->path().isEmpty()) {
            messages::msgBox(gl("Please open a database first"));
            return;
        }
        repairWindow::runPlannedInBackground(
            this->herd(), "Enter SQL Statement", repair::planSQL(this->herd()->connection(), settings(), repairWindow::askingUser()),
            this, [](const repair::Outcome&) {});
    };
    for (QPushButton* button : {cmdSave, cmdDelete}) button->setAutoDefault(false);
    btnDatePicker->setFocusPolicy(Qt::ClickFocus);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddReminder::btnDatePicker_MouseUp);
    open();
}

void frmAddReminder::prepareOpen()
{
    txtDate->setToolTip(gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                        + gl("for example - ") + mysystem::cShortDate(clock_()));
    lblInfo->setText(gl("Enter any general task or appointment. Reminders will appear on the program information "
                        "page under the date entered. Click DONE if task has been completed."));
    // Set after the base fitted the captions: it shrinks to its box as well.
    textFit::fitText(lblInfo, textFit::smallestTextSize);
}

frmAddReminder* frmAddReminder::openForAdd(editwindows::EditWindowRegistry& windows)
{
    frmAddReminder* window = reachedForNew(windows);
    if (!window) return nullptr;
    window->setWindowTitle(gl("Add New Reminder"));
    mysystem::centreMe(window, false);
    return window;
}

frmAddReminder* frmAddReminder::openForEdit(editwindows::EditWindowRegistry& windows, const QString& id,
                                            const std::optional<reminders::Reminder>& stored)
{
    frmAddReminder* window = reachedToRefill(windows);
    if (!window) return nullptr;
    window->setMode(Mode::Edit);
    window->setRowId(id);
    mysystem::centreMe(window, false);
    window->showStored(stored);
    return window;
}

frmAddReminder* frmAddReminder::openFromCalendar(editwindows::EditWindowRegistry& windows)
{
    frmAddReminder* window = reachedForNew(windows);
    if (!window) return nullptr;
    window->updateCalendar = true;
    window->returnToCalendarOnClose([herd = window->herd()] {
        frmCalendar* calendar = frmCalendar::instance(herd);
        calendar->loadCalendar(false);
        calendar->show();
    });
    if (frmCalendar* calendar = frmCalendar::existing()) calendar->hide();
    return window;
}

frmAddReminder* frmAddReminder::openFromCalendar()
{
    editwindows::EditWindowRegistry* windows = editwindows::EditWindowRegistry::of(mysystem::mainWindow());
    return windows ? openFromCalendar(*windows) : nullptr;
}

void frmAddReminder::showStored(const std::optional<reminders::Reminder>& stored)
{
    const reminders::Reminder shown = stored.value_or(reminders::Reminder{});
    {
        const ProgramWrite writing(*this);
        txtID->setText(shown.id);
        txtDate->setText(mysystem::convSqlToShortDate(shown.dueDate));
        txtReminder->setText(shown.text);
        chkDone->setChecked(doneFlag::isDone(shown.done));
    }
    forgetChanges();
}

void frmAddReminder::clearFields()
{
    {
        const ProgramWrite writing(*this);
        for (QLineEdit* field : {static_cast<QLineEdit*>(txtID), static_cast<QLineEdit*>(txtDate),
                                 static_cast<QLineEdit*>(txtReminder)})
            field->clear();
        chkDone->setChecked(false);
    }
    forgetChanges();
}

void frmAddReminder::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtDate);
}

// The whole text, letter case ignored; blanks around make it a reminder.
bool frmAddReminder::runTypedCommand()
{
    const QString text = txtReminder->text();
    if (isCommand(text, "zap unlocks")) {
        outputs.decryptDatabase();
        return true;
    }
    if (isCommand(text, "zap query box")) {
        outputs.enterSQL();
        return true;
    }
    return false;
}

bool frmAddReminder::findValidateBoxErrors()
{
    QString message;
    if (txtDate->text().isEmpty() || !mysystem::IsDate(txtDate->text()))
        message = gl("Please enter the reminder date in the same date format as your Operating System Settings.")
                  + QLatin1Char('\n') + gl("Use yyyy-mm-dd if your local date format causes errors.");
    // Only the empty text counts: blanks are text.
    if (txtReminder->text().isEmpty()) message += QLatin1Char('\n') + gl("You must enter some reminder text.");
    if (message.isEmpty()) return false;
    messages::msgBox(message);
    return true;
}

namespace {

reminders::Form shownForm(const QString& date, const QString& text, bool done)
{
    return {mysystem::convDisplayDateToSql(date), text, done};
}

} // namespace

bool frmAddReminder::SaveRecord()
{
    const reminders::Form form = shownForm(txtDate->text(), txtReminder->text(), chkDone->isChecked());
    const reminders::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return reminders::insertReminder(connection, settings(), form); });
    if (outcome.written()) return true;
    messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    return false;
}

// A row that is gone fails without a word of the database's.
bool frmAddReminder::UpdateRecord()
{
    const reminders::Form form = shownForm(txtDate->text(), txtReminder->text(), chkDone->isChecked());
    const QString id = rowId();
    const reminders::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return reminders::updateReminder(connection, settings(), id, form); });
    if (outcome.written()) return true;
    if (outcome.result != rowWrite::Result::NoSuchRow)
        messages::msgBox(QStringLiteral("Error Updating record - ") + outcome.error);
    return false;
}

void frmAddReminder::saveClicked()
{
    if (runTypedCommand()) return;
    if (findValidateBoxErrors()) return;
    if (mode() == Mode::Edit) {
        if (UpdateRecord()) {
            refreshList();
            closeSaved();
            return;
        }
        messages::msgBox(gl("Record failed to update"));
    } else if (SaveRecord()) {
        // The list shows the new reminder while the question waits.
        refreshList();
        const messages::Answer another = messages::askYesNo(gl("Do you want to add another reminder") + QLatin1Char('?'),
                                                            QString(), messages::Icon::Question);
        if (another != messages::Answer::Yes) {
            closeSaved();
            return;
        }
        clearFields();
        return;
    } else {
        messages::msgBox(gl("Record failed to save"));
    }
    refreshList();
}

void frmAddReminder::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    const QString id = rowId();
    const reminders::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return reminders::deleteReminder(connection, settings(), id); });
    if (outcome.written() || outcome.result == rowWrite::Result::NoSuchRow)
        refreshList();
    else
        messages::msgBox(gl("Failed to delete record"));
    closeDone();
}

void frmAddReminder::refreshList() const
{
    if (updateCalendar) return;
    // Until this window is handed its herd, the list is made for the program's.
    frmReminders::shared(herd())->LoadReminders();
}

// Closing refills an open list; it does not bring a closed one back (the
// program's own clean-up closes this window too).
void frmAddReminder::refillOpenList() const
{
    if (updateCalendar) return;
    if (frmReminders* list = frmReminders::sharedIfOpen()) list->FillReminderList();
}

// The base brings the calendar back when it opened the window.
void frmAddReminder::runCloseStep()
{
    EditWindow::runCloseStep();
    if (!returnsToCalendar()) refillOpenList();
}
