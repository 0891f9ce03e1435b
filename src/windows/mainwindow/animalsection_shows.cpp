// The Animal section's Shows page: show results by the last twelve months, a
// year, the current animal or all of them.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "data/db/user.h"
#include "windows/mainwindow/showlist.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/animals/groups.h"
#include "data/db/guarded.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "widgets/userquestions.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QSignalBlocker>

namespace {

const QString createGroupItem = QStringLiteral("Create Group");
constexpr int animalOption = 2;

} // namespace

void AnimalSection::connectShowsHandlers()
{
    connect(cboShowOptions, &QComboBox::currentIndexChanged, this, &AnimalSection::cboShowOptions_Change);
    connect(cboYearShow, &QComboBox::currentTextChanged, this, &AnimalSection::cboYearShow_Change);
    connect(lstShows, &RecordList::cellClick, this, [this](int row, int, int, int) { lstShows_CellClick(row); });
    connect(lstShows, &RecordList::constructContextualMenu, this,
            [this](QMenu* menu, int, int) { lstShows_ConstructContextualMenu(menu); });
    connect(lstShows, &RecordList::contextualMenuAction, this,
            [this](QAction* action) { lstShows_ContextualMenuAction(action); });
    lstShows->setSortKeyColumn(4, 1);
}

void AnimalSection::LoadShows()
{
    guarded::run("frmTree.LoadShows", [this] {
        cboYearShow->hide();
        const bool named = publicVar.A && !publicVar.A->name.isEmpty();
        // One fill below, not one for the new rows and one for the choice.
        links_.optionCombos.loadOptionRows(cboShowOptions, named ? animalOption : 0);
        FillShowList(cboShowOptions->currentIndex());
    });
}

void AnimalSection::FillShowList(int option)
{
    if (links_.optionCombos.dontFillList()) return;
    guarded::run("frmTree.FillShowList", [this, option] {
        showlist::Request request;
        request.filter = showlist::filterFor(option);
        cboYearShow->setVisible(request.filter == showlist::Filter::Year);
        request.animalId = publicVar.A ? publicVar.A->id : QString();
        request.yearText = cboYearShow->currentText();
        request.now = QDateTime::currentDateTime();
        mainwindow::fillUnlessStopped(*lstShows, [&] { return showlist::rows(links_.host.openHerd().get(), request); });
    });
}

void AnimalSection::cboShowOptions_Change()
{
    FillShowList(cboShowOptions->currentIndex());
}

void AnimalSection::cboYearShow_Change()
{
    FillShowList(cboShowOptions->currentIndex());
}

// The years are put in when the list opens, never on hover.
void AnimalSection::lstShows_CellClick(int row)
{
    currentShowId = lstShows->cell(row, 0);
    links_.host.showAnimalRecordButtons(mainwindow::AnimalRecordButtons::ShowEntry);
}

void AnimalSection::lstShows_ConstructContextualMenu(QMenu* menu)
{
    // The item's text is what the action handler recognises: not translated.
    menu->addAction(createGroupItem);
}

// The group is made of the animals picked in the search list, not of the
// show rows.
bool AnimalSection::lstShows_ContextualMenuAction(const QAction* action)
{
    return guarded::run("frmTree.lstShows_ContextualMenuAction", [this, action] {
        if (!action || action->text() != createGroupItem) return;
        const std::shared_ptr<Herd> herd = links_.host.openHerd();
        lists::createGroup(herd ? herd->connection() : *std::make_shared<db::Connection>(), herd ? herd->user() : User(),
                           links_.host.pickedSearchAnimals(), true, userQuestions::askText(lists::newGroupPrompt()));
    });
}
