#include "windows/editwindows/editwindowregistry.h"

#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/newrecordwindow.h"
#include "windows/editwindows/windowspec.h"
#include "base/guiwait.h"
#include "base/messages.h"
#include "data/db/lockwait.h"
#include "widgets/publicvar.h"
#include "data/db/readonlyfile.h"
#include "data/herd/herd.h"

#include <utility>

namespace editwindows {

namespace {

// Window names are compared without regard to case, as the tables' are.
QString key(const QString& name)
{
    return name.toLower();
}

QHash<const QWidget*, EditWindowRegistry*>& registriesByParent()
{
    static QHash<const QWidget*, EditWindowRegistry*> registries;
    return registries;
}

} // namespace

EditWindowRegistry::EditWindowRegistry(QWidget* parent, TabListOwner& lists, HerdSource openHerd)
    : parent_(parent), lists_(lists), openHerd_(std::move(openHerd))
{
    registriesByParent().insert(parent_, this);
}

EditWindowRegistry::~EditWindowRegistry()
{
    if (registriesByParent().value(parent_) == this) registriesByParent().remove(parent_);
}

EditWindowRegistry* EditWindowRegistry::of(const QWidget* parent)
{
    return parent ? registriesByParent().value(parent) : nullptr;
}

std::shared_ptr<Herd> EditWindowRegistry::openHerd() const
{
    return openHerd_ ? openHerd_() : nullptr;
}

void EditWindowRegistry::setFactory(const QString& name, Factory factory)
{
    factories_.insert(key(name), std::move(factory));
}

QWidget* EditWindowRegistry::find(const QString& name) const
{
    QWidget* window = open_.value(key(name)).data();
    return window && !ofAnotherOpening(window) ? window : nullptr;
}

bool EditWindowRegistry::ofAnotherOpening(QWidget* window) const
{
    const EditWindow* editWindow = asEditWindow(window);
    return openHerd_ && editWindow && !herdwindows::sameOpening(editWindow->herd(), openHerd_());
}

bool EditWindowRegistry::closeOfAnotherOpening(const QString& name)
{
    QWidget* window = open_.value(key(name)).data();
    if (!window || !ofAnotherOpening(window)) return true;
    if (!window->close()) return false;
    open_.remove(key(name));
    return true;
}

std::vector<QWidget*> EditWindowRegistry::openWindows() const
{
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : open_)
        if (window) windows.push_back(window.data());
    return windows;
}

QWidget* EditWindowRegistry::reused(const QString& name)
{
    if (!closeOfAnotherOpening(name)) return nullptr;
    if (QWidget* open = find(name)) return open;
    return create(name);
}

QWidget* EditWindowRegistry::reusedForAnotherRecord(const QString& name)
{
    if (!closeOfAnotherOpening(name)) return nullptr;
    if (EditWindow* open = asEditWindow(find(name)); open && !open->mayTakeAnotherRecord()) return nullptr;
    return reused(name);
}

bool EditWindowRegistry::refusedAsReadOnly() const
{
    const std::shared_ptr<Herd> herd = openHerd();
    return herd && db::readOnlyFile::refused(herd->connection());
}

QWidget* EditWindowRegistry::forNewRecord(const QString& name)
{
    if (refusedAsReadOnly() || !closeOfAnotherOpening(name)) return nullptr;
    return inPlaceOf(find(name), [this, &name] { return createAdding(name); });
}

EditWindowRegistry::Reach EditWindowRegistry::fresh(const QString& name)
{
    if (refusedAsReadOnly() || !closeOfAnotherOpening(name)) return {};
    QWidget* open = find(name);
    if (!open) open = create(name);
    // Stopped behind another program's hold: nothing more is made.
    if (!open && guiWait::actionStopped()) return {};
    // The close asks where the window holds typing; a No keeps it raised.
    if (open && !open->close()) return {open, false};
    return {createAdding(name), true};
}

bool EditWindowRegistry::closeAnyOpen(const QString& name, const WindowSpec& spec, const std::function<void()>& ownStep)
{
    if (QWidget* open = find(name)) return open->close();
    // Making a window only to close it would cost a whole build (a list of
    // the herd's animals) for nothing the user sees.
    EditWindow::runCloseStepWithoutWindow(spec, lists_);
    if (ownStep) ownStep();
    return true;
}

EditWindow* EditWindowRegistry::asEditWindow(QWidget* window)
{
    return qobject_cast<EditWindow*>(window);
}

QWidget* EditWindowRegistry::createAdding(const QString& name)
{
    // The open step reads the program's edit flag: whatever a list's click
    // or another window left in it, this window adds. The flag is the
    // caller's again after.
    const bool flag = std::exchange(publicVar.editmode, false);
    QWidget* made = create(name);
    publicVar.editmode = flag;
    return made;
}

QWidget* EditWindowRegistry::create(const QString& name)
{
    QWidget* window = nullptr;
    if (const auto factory = factories_.constFind(key(name)); factory != factories_.cend()) window = (*factory)();
    if (!window) return nullptr;
    // Another program held the file as the window read what it shows and
    // the user stopped the wait: the action ends, no window opens.
    if (guiWait::actionStopped()) {
        window->deleteLater();
        db::lockWait::tellStoppedOnce();
        return nullptr;
    }
    open_.insert(key(name), window);
    // A closed window waits for its deletion; it is no longer the open one.
    if (EditWindow* editWindow = asEditWindow(window)) {
        QObject::connect(editWindow, &EditWindow::closed, editWindow, [this, name = key(name), editWindow] {
            if (open_.value(name) == editWindow) open_.remove(name);
        });
    }
    window->show();
    return window;
}

} // namespace editwindows
