/*
 * Lets the user edit one animal's awards text through the shared EditWindow base, which awardsSpec
 * configures. The constructor binds the controls and then opens the window; prepareOpen fills it
 * from publicVar.A and the stored text. Save goes through saveClicked to UpdateRecord, which
 * writes, closes, reloads the current animal and refills the Individual list, in that order.
 */
#include "windows/shows/frmaddawards.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/records/showresults.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"

#include <QMenu>

using editwindows::TabList;

namespace {

// Closing reloads the main window's animal page.
const editwindows::WindowSpec awardsSpec{
    .name = editwindows::recordWindows("frmaddAwards"),
    .defaultTitle = "Add Notes",
    .layout = awardswindow::controls,
    .designWidth = awardswindow::designWidth,
    .designHeight = awardswindow::designHeight,
    .list = TabList::Individual,
    .clearsRowId = false,
    .saveButton = awardswindow::awardsControls("cmdSave"),
};

using language::gl;

} // namespace

const char* const frmaddAwards::windowName = editwindows::recordWindows("frmaddAwards");

frmaddAwards::frmaddAwards(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : EditWindow(awardsSpec, lists, std::move(herd), parent)
{
    // The local is there for the binding macro on the next line; nothing else in the body uses it.
    // The member pointers are null or unset until that line has run.
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_AWARDS_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    picName->multiselect = false;
    txtNotes->setFrameShape(QFrame::NoFrame);
    txtNotes->setTabChangesFocus(true);
    offerEditItems(txtNotes);
    lblAddHealthDirections->setText(gl("Add Award below. Click Save when done."));
    // Fitted after setText, because the room needed depends on the translated sentence, not on the
    // English one.
    textFit::fitText(lblAddHealthDirections, textFit::smallestTextSize);
    open();
}

void frmaddAwards::prepareOpen()
{
    const Animal* animal = publicVar.A.get();
    // Without a named current animal the default title "Add Notes" and the empty fields stay, and
    // the user picks an animal.
    if (!animal || animal->name.isEmpty()) return;
    setWindowTitle(gl("Edit Awards"));
    picName->txtName->setText(animal->titleName);
    picName->txtId->setText(animal->id);
    // Both a missing herd and a missing stored text end as nullopt, which shows as an empty box.
    const std::optional<QString> stored =
        herd() ? showresults::readAwards(herd()->connection(), animal->id) : std::nullopt;
    txtNotes->setPlainText(stored.value_or(QString()));
}

// Cut, Copy, Paste and Select All of the window's own Edit menu.
// The animal counts by its id: a typed name names no row. That refusal
// is its only message; the failed-update message is for a failed write.
void frmaddAwards::saveClicked()
{
    // Tested here although UpdateRecord tests the same: its false would otherwise add "Record
    // failed to update" after the refusal.
    if (picName->txtId->text().trimmed().isEmpty() || picName->txtName->text().isEmpty()) {
        messages::msgBox(gl("Please choose a name from the list."));
        return;
    }
    if (UpdateRecord()) return;
    messages::msgBox(gl("Record failed to update"));
}

bool frmaddAwards::UpdateRecord()
{
    const QString id = picName->txtId->text().trimmed();
    if (id.isEmpty() || picName->txtName->text().isEmpty()) {
        messages::msgBox(gl("Please choose a name from the list."));
        return false;
    }
    const showresults::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return showresults::saveAwards(connection, settings(), id, txtNotes->toPlainText()); });
    if (!outcome.written()) return false;
    // The lines below still call herd(), settings() and lists() on this window, so closing must
    // not destroy the object before the function returns.
    closeSaved();
    // The current animal shows the text, whichever animal it went to.
    if (publicVar.A) publicVar.A->setAnimal(herd()->connection(), settings(), publicVar.A->id, true, herd()->pictures().get());
    lists().refillTabList(TabList::Individual, 0);
    return true;
}
