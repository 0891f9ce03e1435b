#include "windows/breeding/frmaddbreed.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/publicvar.h"
#include "data/settingslookups.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"

namespace breeding {

frmAddBreed::frmAddBreed(editwindows::TabListOwner& lists, QWidget* parent) : BreedingWindow(matingSpec(), lists, parent)
{
}

frmAddBreed* frmAddBreed::openFromCalendar(editwindows::EditWindowRegistry& windows)
{
    if (!windows.find(QString::fromLatin1(matingSpec().window.name))) publicVar.editmode = false;
    auto* mating = qobject_cast<frmAddBreed*>(windows.reused(QString::fromLatin1(matingSpec().window.name)));
    if (!mating) return nullptr;
    mating->updateCalendar = true;
    if (frmCalendar* calendar = frmCalendar::existing()) calendar->hide();
    return mating;
}

// A mating saved from the calendar shows there only for a female of the
// breeder's own stock: say so when it will not.
void frmAddBreed::closeSteps()
{
    if (!updateCalendar) {
        BreedingWindow::closeSteps();
        return;
    }
    if (!savedFemaleId().isEmpty() && !dataConnect::GetStatusMyStock(savedFemaleId())) {
        messages::msgBox(language::gl(
            QStringLiteral("This mating has been saved but it wont appear in the calendar as it is not your stock.")));
    }
    frmCalendar* calendar = frmCalendar::instance();
    calendar->loadCalendar(false);
    calendar->show();
}

frmAddClutch::frmAddClutch(editwindows::TabListOwner& lists, QWidget* parent) : BreedingWindow(clutchSpec(), lists, parent)
{
}

void registerWindows(editwindows::EditWindowRegistry& windows, editwindows::TabListOwner& lists, QWidget* parent)
{
    windows.setFactory(QString::fromLatin1(matingSpec().window.name),
                       [&lists, parent]() -> QWidget* { return new frmAddBreed(lists, parent); });
    windows.setFactory(QString::fromLatin1(clutchSpec().window.name),
                       [&lists, parent]() -> QWidget* { return new frmAddClutch(lists, parent); });
}

} // namespace breeding
