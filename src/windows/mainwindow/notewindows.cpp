// The window that edits a text of the current animal's own row: its awards.
// It opens anew on the animal's stored text.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "widgets/namechooser.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <exception>

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;

namespace {

// A new window in place of an open one (whose closing steps run), shown
// centred and in add mode; nullptr when the open one holds unsaved input and
// is left as it stands.
EditWindow* openAnew(EditWindowRegistry& windows, const QString& name)
{
    publicVar.editmode = false;
    QWidget* window = nullptr;
    if (windows.find(name)) {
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

void AnimalSection::editAwards()
{
    try {
        EditWindow* awards = openAnew(window_.editWindows(), QStringLiteral("frmaddAwards"));
        const Animal* animal = publicVar.A.get();
        if (!awards || !animal || animal->name.isEmpty()) return;
        const EditWindow::ProgramWrite writing(*awards);
        editTheAnimal(*awards, *animal, "Edit Awards");
        if (nameChooser* chooser = awards->chooser(QStringLiteral("picName"))) {
            chooser->txtName->setText(animal->titleName);
            chooser->txtId->setText(animal->id);
        }
        if (QPlainTextEdit* text = awards->area(QStringLiteral("txtNotes")))
            text->setPlainText(animalColumn(animal->id, QStringLiteral("notes")));
    } catch (const std::exception&) {
        // Ends quietly.
    }
}
