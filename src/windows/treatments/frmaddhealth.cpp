// The health notes window: its spec, its opener, showing and saving the notes.
#include "windows/treatments/frmaddhealth.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "data/health/healthnotes.h"
#include "widgets/publicvar.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/treatments/healthnotesevents.h"

using editwindows::Mode;

namespace {

const editwindows::WindowSpec healthNotesSpec{
    .name = editwindows::recordWindows("frmAddHealth"),
    .defaultTitle = "Add Health Notes",
    .layout = healthnoteswindow::controls,
    .designWidth = healthnoteswindow::designWidth,
    .designHeight = healthnoteswindow::designHeight,
    // The whole section reloads as the window closes.
    .list = editwindows::TabList::None,
    .clearsRowId = false,
};

using language::gl;

} // namespace

const char* const frmAddHealth::windowName = editwindows::recordWindows("frmAddHealth");

frmAddHealth::frmAddHealth(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : EditWindow(healthNotesSpec, lists, std::move(herd), parent)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_HEALTH_NOTES_CONTROLS(OSTREVANE_BIND_CONTROL)
    txtHealth->setTabChangesFocus(true);
    offerEditItems(txtHealth);
    // Not the table's Save button: its caption stays "Save" whatever the mode.
    connect(cmdSave, &QPushButton::clicked, this, &frmAddHealth::saveWithOneLineFieldsCleaned);
    open();
}

// ---- the opener ----

frmAddHealth* frmAddHealth::editHealth(editwindows::EditWindowRegistry& windows)
{
    if (!windows.closeAnyOpen(QLatin1String(windowName), healthNotesSpec,
                              [] { Q_EMIT HealthNotesEvents::instance().sectionReloadRequested(); }))
        return nullptr;
    publicVar.editmode = false;
    auto* window = windows.reused<frmAddHealth>();
    if (!window) return nullptr;
    mysystem::centreMe(window, false);
    const Animal* animal = publicVar.A.get();
    if (!animal || animal->name.isEmpty()) return window;
    const std::optional<QString> notes = window->herd() ? healthNotes::readNotes(window->herd()->connection(), animal->id) : std::nullopt;
    window->showForEdit({animal->id, notes.value_or(QString())});
    return window;
}

void frmAddHealth::showForEdit(const healthNotes::NotesForm& notes)
{
    const ProgramWrite writing(*this);
    setWindowTitle(gl("Edit Health Notes"));
    publicVar.editmode = true;
    setMode(Mode::Edit);
    picName->setChosen(dataConnect::readAnimal(herd()->connection(), notes.animalId).titleName(), notes.animalId);
    txtHealth->setPlainText(notes.notes);
    forgetChanges();
}

// ---- opening and closing ----

void frmAddHealth::prepareOpen()
{
    lblAddHealthDirections->setText(gl("Add health notes below. Click Save when done."));
    textFit::fitText(lblAddHealthDirections, textFit::smallestTextSize);
}

void frmAddHealth::runCloseStep()
{
    EditWindow::runCloseStep();
    // The reload closes the other windows; this one is closing already.
    Q_EMIT HealthNotesEvents::instance().sectionReloadRequested();
}

// ---- saving ----

healthNotes::NotesForm frmAddHealth::shownNotes() const
{
    return {picName->txtId->text(), txtHealth->toPlainText()};
}

bool frmAddHealth::UpdateRecord()
{
    const healthNotes::NotesForm notes = shownNotes();
    const QStringList problems = healthNotes::problems(notes);
    if (!problems.isEmpty()) {
        messages::msgBox(problems.join(QLatin1Char('\n')));
        return false;
    }
    const rowWrite::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return healthNotes::writeNotes(connection, settings(), notes); });
    if (!outcome.written()) {
        // A refused write says why in the database's words; an animal gone meanwhile says no more.
        if (outcome.result == rowWrite::Result::Failed)
            messages::msgBox(QStringLiteral("Error Updating record - ") + outcome.error);
        return false;
    }
    closeSaved();
    Q_EMIT HealthNotesEvents::instance().notesSaved(notes.animalId);
    return true;
}

// A refusal is its only message; the failed-update message is for a failed write.
void frmAddHealth::saveClicked()
{
    if (const QStringList problems = healthNotes::problems(shownNotes()); !problems.isEmpty()) {
        messages::msgBox(problems.join(QLatin1Char('\n')));
        return;
    }
    if (!UpdateRecord()) messages::msgBox(gl("Record failed to update"));
}
