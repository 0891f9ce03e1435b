// The Heat Cycle page: the recorded cycles, the stage lengths they need, and
// the list's own events.
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "windows/mainwindow/heatlist.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/textnumbers.h"
#include "data/animals/animal.h"
#include "data/db/guarded.h"
#include "data/animals/groups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/userquestions.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace {

const QString createGroupItem = QStringLiteral("Create Group");
constexpr int lastYearOption = 0;
constexpr int animalOption = 2;

} // namespace

bool BreedingSection::checkHeatSettings(bool showMessage)
{
    const std::shared_ptr<Herd> herd = host_.openHerd();
    const User* settings = herd ? &herd->user() : nullptr;
    const bool numeric = settings && textnumbers::isNumeric(settings->proestrus) && textnumbers::isNumeric(settings->estrus)
                         && textnumbers::isNumeric(settings->diestrus) && textnumbers::isNumeric(settings->anestrus);
    if (!numeric && showMessage)
        messages::msgBox(language::gl(QStringLiteral(
            "Please enter numeric values in SETTINGS for the number of days for the four stages of the heat cycle.")));
    return numeric;
}

void BreedingSection::LoadBreedsHeat()
{
    {
        // The one fill is the one below.
        const QSignalBlocker quiet(cboHeatOptions);
        optionCombos_.cboLoadOptions(cboHeatOptions);
        if (!publicVar.A) return;
        cboHeatOptions->setCurrentIndex(publicVar.A->name.isEmpty() ? lastYearOption : animalOption);
    }
    fillHeatList(cboHeatOptions->currentIndex());
}

void BreedingSection::fillHeatList(int option)
{
    guarded::run("frmTree.fillHeatList", [&] {
        if (!checkHeatSettings(false)) {
            const std::vector<QStringList> notices = heatlist::noticeRows();
            lstHeat->setRows(notices);
            // The notices stand in the name column: it is made as wide as they need.
            for (const QStringList& notice : notices)
                lstHeat->widenColumnToFit(heatlist::FemaleColumn, notice.at(heatlist::FemaleColumn));
            return;
        }
        heatlist::Request request;
        request.filter = heatlist::filterFor(option);
        request.animalId = publicVar.A ? publicVar.A->id : QString();
        request.now = clock();
        // Without a current animal there are no cycles of its to list.
        if (request.filter == heatlist::Filter::Animal && request.animalId.isEmpty()) {
            lstHeat->setRows(std::vector<QStringList>());
            return;
        }
        mainwindow::fillUnlessStopped(*lstHeat, [&] { return heatlist::rows(host_.openHerd().get(), request); });
    });
}

void BreedingSection::cboHeatOptions_Change()
{
    fillHeatList(cboHeatOptions->currentIndex());
}

void BreedingSection::lstHeat_CellClick(int row)
{
    currentHeatId = lstHeat->cell(row, heatlist::IdColumn);
    using enum mainwindow::RecordButton;
    host_.showRecordButtons({Add, Edit, Delete, Calendar, Export, Pdf, Print});
}

void BreedingSection::lstHeat_ConstructContextualMenu(QMenu* menu)
{
    // The item's text is what the action handler recognises: not translated.
    menu->addAction(createGroupItem);
}

// The group is made of the animals picked in the search list, not of the
// heat rows.
bool BreedingSection::lstHeat_ContextualMenuAction(const QAction* action)
{
    guarded::run("frmTree.lstHeat_ContextualMenuAction", [&] {
        if (action && action->text().compare(createGroupItem, Qt::CaseInsensitive) == 0)
            lists::createGroup(*(host_.openHerd() ? host_.openHerd()->sharedConnection() : std::make_shared<db::Connection>()), host_.openHerd() ? host_.openHerd()->user() : User(), host_.searchListSelection(), true, userQuestions::askText(lists::newGroupPrompt()));
    });
    return true;
}
