#include "windows/editwindows/searchlistfills.h"

#include "base/mysystem_dates.h"
#include "data/animalrelations.h"
#include "data/lookups.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/standincontrols.h"

#include <QLineEdit>

namespace editwindows {

namespace {

// Setting a chooser's id shows that animal's title name beside it.
void chooseParent(nameChooser* chooser, const QString& id)
{
    chooser->setChosen(id.isEmpty() ? QString() : dataConnect::getName(id, QStringLiteral("titleName")), id);
}

} // namespace

void fillWaitingFromModel(EditWindow& window, const QString& modelId)
{
    const EditWindow::ProgramWrite writing(window);
    window.setMode(Mode::Add);
    window.setRowId(QString());
    using standins::waitingControls;
    const auto name = [](const char* checked) { return QString::fromLatin1(checked); };
    window.field(name(waitingControls("txtOffpringName")))
        ->setText(dataConnect::getName(modelId, QStringLiteral("titleName")));
    chooseParent(window.chooser(name(waitingControls("picFather"))),
                 animalrelations::parentId(modelId, QStringLiteral("father")));
    chooseParent(window.chooser(name(waitingControls("picMother"))),
                 animalrelations::parentId(modelId, QStringLiteral("mother")));
    window.field(name(waitingControls("txtDateDue")))->setText(mysystem::cShortDate(dataConnect::GetDob(modelId)));
}

} // namespace editwindows
