// The search list's commands: its context menu, the deletion of the selected
// animals, and the print and export buttons of the Filters page. They read the
// animals from the rows' tags, whichever model the list shows.
//
// The bulk mating, waiting list and export windows they open live in files of
// their own; the list printing is kept small here.
#include "windows/mainwindow/searchpane.h"
#include "data/db/user.h"
#include "data/db/guarded.h"

#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/frmexport.h"
#include "windows/records/frmaddrecord.h"
#include "data/animals/animalrelations.h"

#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordlistmodel.h"
#include "data/animals/groups.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "widgets/paperprint.h"
#include "widgets/recordlistsource.h"
#include "widgets/windowplacement.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "widgets/userquestions.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <utility>

namespace {

// ---- The list's animals ----

// A row's animal id: its tag, which the search model gives as Qt::UserRole
// and the plain record-list model under its own tag role.
QString rowId(const QAbstractItemModel& model, int row)
{
    const QModelIndex index = model.index(row, 0);
    QVariant tag = model.data(index, Qt::UserRole);
    if (!tag.isValid()) tag = model.data(index, RecordListModel::TagRole);
    return tag.toString();
}

// The ids of the selected rows, top to bottom, whatever order they were
// selected in.
QStringList selectedIds(const RecordList& list)
{
    QStringList ids;
    const QAbstractItemModel* model = list.model();
    const QItemSelectionModel* selection = list.selectionModel();
    if (!model || !selection) return ids;
    std::set<int> rows;
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    for (const int row : rows) ids << rowId(*model, row);
    return ids;
}

void askForDatabase()
{
    messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
}

// ---- Windows the commands open ----

// The topmost selected animal serves as the model of the offspring a buyer
// waits for: its parents are the planned parents, its birth date the due date.
// A new entry: whatever entry the open window showed, none of it is kept.
void addToWaitingList(editwindows::EditWindowRegistry& windows, const RecordList& list)
{
    const QStringList ids = selectedIds(list);
    if (ids.isEmpty()) return;
    auto* window = qobject_cast<frmAddWaiting*>(windows.forNewRecord(QLatin1String(frmAddWaiting::windowName)));
    // Kept for its typing: the window stands as typed.
    if (!window) return;
    mysystem::centreMe(window, false);
    window->showModel(ids.first());
}

void addBulkMatings(editwindows::EditWindowRegistry& windows, const RecordList& list)
{
    frmAddBulkMating* window = frmAddBulkMating::reach(windows);
    if (!window) return;
    window->fillBulkMatingList(selectedIds(list));
    mysystem::centreMe(window, false);
}

SearchPane::ListPrinter& listPrinter()
{
    static SearchPane::ListPrinter printer;
    return printer;
}

// The context menu's items, in order, shown as they stand.
const std::array<const char*, 6> contextItems = {"Edit",         "Delete",           "Duplicate",
                                                 "Create Group", "Add Bulk Matings", "Add To Waiting List"};

} // namespace

SearchPane::ListPrinter SearchPane::setListPrinter(ListPrinter printer)
{
    return std::exchange(listPrinter(), std::move(printer));
}

// ---- Context menu ----

bool SearchPane::lstSearch_ConstructContextualMenu(QMenu* base, int, int)
{
    const bool built = guarded::run("SearchPane.lstSearch_ConstructContextualMenu", [base] {
        for (const char* item : contextItems) base->addAction(QString::fromLatin1(item));
    });
    // No half-built menu is shown.
    if (!built) base->clear();
    return built;
}

bool SearchPane::lstSearch_ContextualMenuAction(QAction* hitItem)
{
    // A command the user gave: its failure is shown as well as logged.
    return guarded::run("SearchPane.lstSearch_ContextualMenuAction", [&] {
        const QString chosen = hitItem ? hitItem->text() : QString();
        const auto is = [&chosen](const char* item) {
            return chosen.compare(QLatin1String(item), Qt::CaseInsensitive) == 0;
        };
        if (is("Edit")) {
            host_.editRecords();
        } else if (is("Delete")) {
            if (openHerd())
                deleteBulkRecords();
            else
                askForDatabase();
        } else if (is("Duplicate")) {
            if (openHerd())
                frmAddRecord::duplicateRecord(openHerd());
            else
                askForDatabase();
        } else if (is("Create Group")) {
            const std::shared_ptr<Herd> herd = openHerd();
            lists::createGroup(herd ? herd->connection() : *std::make_shared<db::Connection>(), herd ? herd->user() : User(), lstSearch->selectionModel(), true, userQuestions::askText(lists::newGroupPrompt()));
        } else if (is("Add Bulk Matings")) {
            if (openHerd())
                addBulkMatings(recordWindows_, *lstSearch);
            else
                askForDatabase();
        } else if (is("Add To Waiting List")) {
            addToWaitingList(recordWindows_, *lstSearch);
        }
    }, guarded::Report::LogAndShow);
}

// ---- Bulk delete ----

void SearchPane::deleteBulkRecords()
{
    // On a failure what was deleted stays deleted; the list is left as it was.
    guarded::run("SearchPane.deleteBulkRecords", [this] {
        const QStringList ids = selectedIds(*lstSearch);
        if (ids.isEmpty()) {
            messages::msgBox(
                language::gl(QStringLiteral("Please select one or more records from the Search list to delete")));
            return;
        }
        // One animal is asked about by name; several are asked about once.
        bool ask = true;
        if (ids.size() > 1) {
            const QString question = language::gl(QStringLiteral("Are you sure you want to permanently delete")) +
                                     QLatin1Char(' ') + QString::number(ids.size()) + QLatin1Char(' ') +
                                     language::gl(QStringLiteral("records from your database")) + QLatin1Char('?');
            if (messages::askYesNo(question, QStringLiteral("Delete Bulk Record?"), messages::Icon::Question) !=
                messages::Answer::Yes)
                return;
            ask = false;
        }

        QStringList deleted;
        for (const QString& id : ids) {
            if (host_.deleteAnimal(id, ask))
                deleted << id;
            else if (guiWait::actionStopped())
                break;  // stopped behind another program's hold: the rest is not asked for
        }
        if (!ask && deleted.size() != 1)
            messages::msgBox(QString::number(deleted.size()) + QLatin1Char(' ') +
                             language::gl(QStringLiteral("records deleted")));
        // Nothing deleted before the Stop: the list and its chosen rows stay as they were.
        if (deleted.isEmpty() && guiWait::actionStopped()) return;
        if (forgetDeletedAnimals(deleted)) pages_.refreshTab();
    });
}

bool SearchPane::forgetDeletedAnimals(const QStringList& deleted)
{
    if (!deleted.isEmpty()) host_.markAnimalsChanged();
    refillShownList();

    // A deleted current animal is no longer shown: the sections show no animal.
    if (!publicVar.A || publicVar.A->id.isEmpty() || !deleted.contains(publicVar.A->id)) return false;
    publicVar.A = std::make_shared<Animal>();
    lblSubjectAnimal->clear();
    return true;
}

// ---- Print and export of the list ----

// The title restates the filter the list was filled with.
void SearchPane::cmdPrintList_MouseUp(int, int)
{
    guarded::run("SearchPane.cmdPrintList_MouseUp", [this] {
        const QChar blank(QLatin1Char(' '));
        QString title = language::gl(QStringLiteral("List of names where")) + blank + cboSearch->currentText() +
                        blank + language::gl(QStringLiteral("is")) + blank + cboBreed->currentText();
        if (!cboSearch2->currentText().isEmpty()) {
            static const std::array<const char*, 3> comparisons = {"is", "contains", "is not"};
            const int option = std::clamp(checkSearchOption(), 0, 2);
            title += blank + language::gl(QStringLiteral("and")) + blank + cboSearch2->currentText() + blank +
                     language::gl(QString::fromLatin1(comparisons[static_cast<size_t>(option)])) + blank +
                     cboBreed2->currentText();
        }
        if (listPrinter())
            listPrinter()(lstSearch, 0, title, 0);
        else {
            const std::shared_ptr<Herd> herd = openHerd();
            db::Connection closed; // no file open: no row names an animal
            Print::printPaintedNames(herd ? herd->connection() : closed, RecordListSource(*lstSearch), 0, title, 0,
                                     lstSearch->window());
        }
    });
}

void SearchPane::cmdExportSearch_MouseUp(int, int)
{
    guarded::run("SearchPane.cmdExportSearch_MouseUp", [this] {
        frmExport* window = frmExport::shared(openHerd());
        mysystem::centreMe(window, false);
        window->chooseRecords(frmExport::SearchList);
    });
}
