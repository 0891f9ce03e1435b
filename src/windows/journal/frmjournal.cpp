/*
 * Adds, edits and deletes one journal entry. The shared behaviour comes from EditWindow, steered
 * by journalSpec; this class supplies the title, the presets, the filling of the boxes and the
 * database calls. A save goes from saveClicked through Validate to storedAnew, which is given both
 * the update and the insert, and ends in offerAnother. The boxes are the only store of the entry
 * while it is edited: shownEntry reads them afresh for each write.
 */
#include "windows/journal/frmjournal.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/records/journalentries.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "windows/editwindows/notesarea.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QLocale>

using editwindows::Mode;
using editwindows::TabList;

namespace {

const editwindows::CustomClass journalClasses[] = {
    {journalwindow::notesClass, editwindows::makeNotesAreaWithScrollBar}};

// Each row ties a box to the kind of entry it takes and the text shown when the entry does not
// fit.
const editwindows::BoxCheck journalBoxes[] = {
    {journalwindow::journalControls("txtJournalDate"), editwindows::Entry::Date,
     "Please enter the journal date in a date format"},
    {journalwindow::journalControls("txtJournalTime"), editwindows::Entry::Time,
     "Please enter the journal time in valid time format eg 1:23pm, 13:23, 13.23"},
};

const editwindows::WindowSpec journalSpec{
    .name = editwindows::recordWindows("frmJournal"),
    .defaultTitle = "Add Journal",
    .layout = journalwindow::controls,
    .designWidth = journalwindow::designWidth,
    .designHeight = journalwindow::designHeight,
    .customClasses = journalClasses,
    .optionCombo = mainwindow::mainWindowControls("cboJournalOptions"),
    .list = TabList::Journal,
    .saveButton = journalwindow::journalControls("btnSave"),
    .deleteButton = journalwindow::journalControls("btnDelete"),
    .writeTexts = {.insertFailed = "Error saving record - ",
                   .updateFailed = "Error Updating record - ",
                   .rowGone = "Error saving record - "},
    .boxChecks = journalBoxes,
    .animalChooser = journalwindow::journalControls("picName"),
};

using language::gl;

} // namespace

const char* const frmJournal::windowName = editwindows::recordWindows("frmJournal");

// An empty clock falls back to the system's time; one passed in decides the date and time a new
// entry starts with.
frmJournal::frmJournal(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent, Clock clock)
    : EditWindow(journalSpec, lists, std::move(herd), parent),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_JOURNAL_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    // The button takes the focus on a click but is passed over by the Tab key.
    btnDatePicker->setFocusPolicy(Qt::ClickFocus);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmJournal::btnDatePicker_MouseUp);
    // With this policy Qt sends the signal connected below and does not show the text box's own
    // menu.
    txtNote->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtNote, &QWidget::customContextMenuRequested, this, [this] { offerEditItems(txtNote); });
    // Stays last: by now the controls are bound, the handlers connected and clock_ set, and
    // prepareOpen relies on the controls and the clock.
    open();
}

// The main window's animal, whichever entry is edited.
QString frmJournal::titleByMode() const
{
    // Editing shows the animal's title name, a new entry its plain name; without a current animal
    // the title ends after the dash.
    if (mode() == Mode::Edit) return gl("Edit Journal") + QStringLiteral(" - ") + (publicVar.A ? publicVar.A->titleName : QString());
    return gl("New Journal Entry") + QStringLiteral(" - ") + (publicVar.A ? publicVar.A->name : QString());
}

// Add presets now.
void frmJournal::prepareOpen()
{
    const QString animalWord = herd() ? herd()->user().animalType : QString();
    lblInfo->setText(gl("Enter your") + QLatin1Char(' ') + animalWord + QLatin1Char(' ') + gl("Journal Notes"));
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    // Read once, so that the example in the tooltip and the preset date and time agree even around
    // midnight.
    const QDateTime now = clock_();
    txtJournalDate->setToolTip(gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                               + gl("for example - ") + mysystem::cShortDate(now));
    // An existing entry gets its date and time from showForEdit, so the presets must not be put
    // in.
    if (mode() == Mode::Edit) return;
    txtJournalDate->setText(mysystem::cShortDate(now));
    txtJournalTime->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

// With nothing stored, an empty entry is shown, which then reads as a general one.
void frmJournal::showForEdit(const std::optional<journalEntries::StoredEntry>& stored)
{
    const journalEntries::StoredEntry shown = stored.value_or(journalEntries::StoredEntry{});
    // Both must be empty: an entry without an id that still has an animal name shows that name,
    // not "* General Entry".
    const bool general = shown.entry.nameId.isEmpty() && shown.animalName.isEmpty();
    const QString name = general ? QStringLiteral("* ") + gl("General Entry") : shown.animalName;
    {
        const ProgramWrite writing(*this);
        // The name first, then the id, whose change shows that animal's title
        // name; emptying an earlier id empties the name, which comes back.
        picName->txtName->setText(name);
        picName->txtId->setText(shown.entry.nameId);
        if (shown.entry.nameId.isEmpty()) picName->txtName->setText(name);
        // Stored dates are in SQL form and shown as short dates; shownEntry turns them back.
        txtJournalDate->setText(mysystem::convSqlToShortDate(shown.entry.date));
        txtJournalTime->setText(shown.entry.time);
        txtNote->setPlainText(shown.entry.note);
        txtJournalID->setText(shown.id);
    }
    // Comes after the filling, so that loading an entry does not count as a change by the user.
    forgetChanges();
}

void frmJournal::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtJournalDate);
}

// The values go in by position: animal id, date, time, note. The time is passed on as typed, and a
// general entry gives an empty id.
journalEntries::Entry frmJournal::shownEntry() const
{
    return {picName->txtId->text(), mysystem::convDisplayDateToSql(txtJournalDate->text()), txtJournalTime->text(),
            txtNote->toPlainText()};
}

// Only the name text is tested: a general entry shows a name without an id.
bool frmJournal::Validate()
{
    // Faults are gathered, so the user sees them all in one message; an empty text at the end
    // means the entry may be saved.
    QString message;
    if (picName->txtName->text().isEmpty())
        message += gl("Please choose a name from the Search list first") + QLatin1Char('\n');
    if (txtNote->toPlainText().isEmpty()) message += QStringLiteral("Please enter some text in the Notes field\n");
    if (!mysystem::IsDate(txtJournalDate->text()))
        message += QStringLiteral("Please enter the journal date in a date format\n");
    if (message.isEmpty()) return true;
    messages::msgBox(message);
    return false;
}

bool frmJournal::saveRecord()
{
    const journalEntries::Entry entry = shownEntry();
    return reportWrite(onDatabase([&](db::Connection& connection) { return journalEntries::insertEntry(connection, settings(), entry); }));
}

bool frmJournal::updateRecord()
{
    // The id and the boxes are read before the database call, which uses these copies.
    const QString id = rowId();
    const journalEntries::Entry entry = shownEntry();
    return reportWrite(
        onDatabase([&](db::Connection& connection) { return journalEntries::updateEntry(connection, settings(), id, entry); }));
}

// A refusal has said why: the failed-save message is for a failed write.
void frmJournal::saveClicked()
{
    if (!Validate()) return;
    // The question about another entry follows only when storedAnew reports success; otherwise the
    // window stays as it is with the user's text.
    if (storedAnew([this] { return updateRecord(); }, [this] { return saveRecord(); })) offerAnother();
}

// Yes keeps the animal, date and time for the next note.
void frmJournal::offerAnother()
{
    const messages::Answer another = messages::askYesNo(gl("Do you want to add another journal entry") + QLatin1Char('?'),
                                                        gl("Add Journal"), messages::Icon::Question);
    // Any answer but Yes closes the window.
    if (another != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    {
        const ProgramWrite writing(*this);
        txtNote->clear();
    }
    // The emptied note is the new starting point, so clearing it is not taken for an unsaved
    // change.
    forgetChanges();
}

void frmJournal::deleteClicked()
{
    const messages::Answer sure =
        messages::askYesNo(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'),
                           QStringLiteral("Delete Journal Entry?"), messages::Icon::Question);
    // Nothing is touched before a clear Yes.
    if (sure != messages::Answer::Yes) return;
    const QString id = rowId();
    const journalEntries::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return journalEntries::deleteEntry(connection, settings(), id); });
    // A row another action removed meanwhile is gone all the same.
    if (!outcome.written() && outcome.result != rowWrite::Result::NoSuchRow) {
        // On failure the window stays open with the entry still shown.
        messages::msgBox(gl("Failed to delete record"));
        return;
    }
    closeDone();
}
