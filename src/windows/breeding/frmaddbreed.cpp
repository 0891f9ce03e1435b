/*
 * Builds the mating and clutch windows from their specs and gives the registry a factory for each.
 * Both classes pass a BreedingSpec to BreedingWindow, and the spec's window name is also the
 * registry key. The mating window has a second route, from the calendar, which hides the calendar
 * on opening and reloads and shows it on closing. That route asks the registry by name, so it
 * relies on registerWindows having run.
 */
#include "windows/breeding/frmaddbreed.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/herd/herd.h"
#include "data/animals/settingslookups.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"

namespace breeding {

namespace {

QString nameOf(const BreedingSpec& spec)
{
    return QString::fromLatin1(spec.window.name);
}

} // namespace

frmAddBreed::frmAddBreed(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : BreedingWindow(matingSpec(), lists, std::move(herd), parent)
{
}

frmAddBreed* frmAddBreed::openFromCalendar(editwindows::EditWindowRegistry& windows)
{
    auto* mating = qobject_cast<frmAddBreed*>(windows.forNewRecord(nameOf(matingSpec())));
    // Null when the registry gives no window or one of another type; the calendar then stays as it
    // was.
    if (!mating) return nullptr;
    mating->returnToCalendarOnClose([mating] { mating->backToCalendar(); });
    if (frmCalendar* calendar = frmCalendar::existing()) calendar->hide();
    return mating;
}

// A mating saved from the calendar shows there only for a female of the
// breeder's own stock: say so when it will not.
void frmAddBreed::backToCalendar() const
{
    // An empty id means no female was saved, so there is nothing to say about stock.
    if (!savedFemaleId().isEmpty() && !dataConnect::GetStatusMyStock(herd()->connection(), savedFemaleId())) {
        messages::msgBox(language::gl(
            QStringLiteral("This mating has been saved but it wont appear in the calendar as it is not your stock.")));
    }
    frmCalendar* calendar = frmCalendar::instance(herd());
    calendar->loadCalendar(false);
    calendar->show();
}

frmAddClutch::frmAddClutch(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : BreedingWindow(clutchSpec(), lists, std::move(herd), parent)
{
}

void registerWindows(editwindows::EditWindowRegistry& windows, editwindows::TabListOwner& lists,
                     std::function<std::shared_ptr<Herd>()> openHerd, QWidget* parent)
{
    // `lists` is captured by reference and must outlive the factory; `openHerd` is copied and
    // called anew for each window.
    windows.setFactory(nameOf(matingSpec()), [&lists, openHerd, parent]() -> QWidget* {
        return new frmAddBreed(lists, openHerd(), parent);
    });
    windows.setFactory(nameOf(clutchSpec()), [&lists, openHerd, parent]() -> QWidget* {
        return new frmAddClutch(lists, openHerd(), parent);
    });
}

} // namespace breeding
