// The two windows that edit a text of the current animal's own row: its
// health notes and its awards. Each opens anew on the animal's stored text.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "widgets/namechooser.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/shows/frmaddawards.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <exception>

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;

namespace {

enum class CloseStep {
    Always,     // runs even when no window was open (one is made to be closed)
    WhenOpen,   // runs only for a window that was open
};

// A new window in place of an open one, shown centred and in add mode;
// nullptr when the open one holds unsaved input and is left as it stands.
EditWindow* openAnew(EditWindowRegistry& windows, const QString& name, CloseStep closing)
{
    publicVar.editmode = false;
    QWidget* window = nullptr;
    if (closing == CloseStep::Always || windows.find(name)) {
        const EditWindowRegistry::Reach reached = windows.fresh(name);
        if (!reached.created) return nullptr;
        window = reached.window;
    } else {
        window = windows.reused(name);
    }
    if (!window) return nullptr;
    mysystem::centreMe(window, false);
    return EditWindowRegistry::asEditWindow(window);
}

// The column of the current animal's tree row, unescaped.
QString animalColumn(const QString& id, const QString& column)
{
    const auto row = dataConnect::GetRecordset(
        QStringLiteral("SELECT id, %1 FROM tree WHERE id = ?").arg(column), {id});
    return dataConnect::GetFieldString(row.get(), column);
}

// The window now edits the animal's row.
void editTheAnimal(EditWindow& window, const Animal& animal, const char* title)
{
    window.setWindowTitle(language::gl(QString::fromLatin1(title)));
    publicVar.editmode = true;
    window.setMode(editwindows::Mode::Edit);
    window.setRowId(animal.id);
}

} // namespace

void HealthSection::editHealth()
{
    try {
        EditWindow* notes = openAnew(window_.editWindows(), QStringLiteral("frmAddHealth"), CloseStep::Always);
        const Animal* animal = publicVar.A.get();
        if (!notes || !animal || animal->name.isEmpty()) return;
        const EditWindow::ProgramWrite writing(*notes);
        editTheAnimal(*notes, *animal, "Edit Health Notes");
        if (nameChooser* chooser = notes->chooser(QStringLiteral("picName"))) {
            chooser->txtId->setText(animal->id);
            chooser->txtName->setText(dataConnect::getName(animal->id, QStringLiteral("titleName")));
        }
        if (QPlainTextEdit* text = notes->area(QStringLiteral("txtHealth")))
            text->setPlainText(animalColumn(animal->id, QStringLiteral("health")));
    } catch (const std::exception&) {
        // The window stays as far as it was filled.
    }
}

void AnimalSection::editAwards()
{
    try {
        frmaddAwards::openForCurrentAnimal();
    } catch (const std::exception&) {
        // Ends quietly.
    }
}
