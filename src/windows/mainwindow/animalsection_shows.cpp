// The Animal section's Shows page: show results by the last twelve months, a
// year, the current animal or all of them.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/mainwindow/showlist.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/errorlog.h"
#include "data/groups.h"
#include "data/publicvar.h"
#include "widgets/userquestions.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QSignalBlocker>

#include <exception>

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
    try {
        {
            const frmTree::ListFillHold hold(window_);
            window_.cboLoadOptions(cboShowOptions);
            cboYearShow->hide();
            const bool named = publicVar.A && !publicVar.A->name.isEmpty();
            cboShowOptions->setCurrentIndex(named ? animalOption : 0);
        }
        FillShowList(cboShowOptions->currentIndex());
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("frmTree.LoadShows"), QString::fromUtf8(error.what()));
    }
}

void AnimalSection::FillShowList(int option)
{
    if (window_.dontFillList()) return;
    try {
        showlist::Request request;
        request.filter = showlist::filterFor(option);
        cboYearShow->setVisible(request.filter == showlist::Filter::Year);
        request.animalId = publicVar.A ? publicVar.A->id : QString();
        request.yearText = cboYearShow->currentText();
        request.now = QDateTime::currentDateTime();
        lstShows->setRows(showlist::rows(request));
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("frmTree.FillShowList"), QString::fromUtf8(error.what()));
    }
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
    RecordBar& bar = window_.recordBar();
    bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericDelete, bar.btnGenericPdf,
                     bar.btnGenericPrint});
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
    try {
        if (action && action->text() == createGroupItem)
            lists::createGroup(window_.searchPane().lstSearch->selectionModel(), true, userQuestions::askText(lists::newGroupPrompt()));
        return true;
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("frmTree.lstShows_ContextualMenuAction"), QString::fromUtf8(error.what()));
        return false;
    }
}
