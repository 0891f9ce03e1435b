// The record bar's Delete button: the selected rows of the tab's list, the
// chosen document of the current animal, or the animals selected in the
// search list. One press is one transaction: its rows go together or not at
// all, and the count told is what was really deleted.
#include "windows/mainwindow/recordbar_delete.h"
#include "windows/mainwindow/recordbar.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/animals/documentfolders.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "data/db/rowdeletion.h"
#include "data/db/user.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include "data/db/readonlyfile.h"

using editwindows::TabList;

namespace recorddelete {

namespace {

using mainwindow::listOf;
using mainwindow::optionOf;

using T = Target;

const DeleteRow table[] = {
    {nullptr, T::Animals},
    {"Journal", T::Rows, listOf<TabList::Journal>, records::Table::Journal, "journal records", TabList::Journal,
     optionOf<TabList::Journal>},
    {"Shows", T::Rows, listOf<TabList::Shows>, records::Table::Shows, "Show records", TabList::Shows, optionOf<TabList::Shows>},
    {"Documents", T::Document},
    {"Treatments", T::Rows, listOf<TabList::Treatments>, records::Table::Treatments, "Treatment records", TabList::Treatments,
     optionOf<TabList::Treatments>},
    {"Diet", T::Rows, listOf<TabList::Diet>, records::Table::Diet, "Diet records", TabList::Diet, optionOf<TabList::Diet>},
    {"Weights", T::Rows, listOf<TabList::Weights>, records::Table::Weights, "Weight records", TabList::Weights,
     optionOf<TabList::Weights>},
    {"Heat", T::Rows, listOf<TabList::Heat>, records::Table::Heats, "Heat records", TabList::Heat, optionOf<TabList::Heat>},
    {"Mating", T::Rows, listOf<TabList::Matings>, records::Table::Matings, "Mating records", TabList::Matings,
     optionOf<TabList::Matings>},
    {"Purchases", T::Rows, listOf<TabList::Purchases>, records::Table::Purchases, "Purchase records", TabList::Purchases,
     optionOf<TabList::Purchases>},
    {"Sold", T::Rows, listOf<TabList::Sold>, records::Table::Sales, "Sale records", TabList::Sold, optionOf<TabList::Sold>},
    // Refilled with the animals marked for sale, whatever the combo shows.
    {"For Sale", T::Rows, listOf<TabList::ForSale>, records::Table::Sales, "Sale records", TabList::ForSale, nullptr, true},
    {"Produce", T::Rows, listOf<TabList::Produce>, records::Table::Produce, "Produce records", TabList::Produce,
     optionOf<TabList::Produce>},
    // The Expenditure tab offers Delete too; it works as on its neighbours.
    {"Expenditure", T::Rows, listOf<TabList::Expenditure>, records::Table::Expenditure, "Expenditure records", TabList::Expenditure,
     optionOf<TabList::Expenditure>},
    {"Waiting", T::Rows, listOf<TabList::Waiting>, records::Table::Waiting, "records from Waiting list", TabList::Waiting,
     optionOf<TabList::Waiting>},
};

} // namespace

std::span<const DeleteRow> deleteRows()
{
    return table;
}

const DeleteRow* deleteRowFor(const QString& tabKey, const QString& animalType)
{
    for (const DeleteRow& row : table) {
        const QString key = row.key ? QString::fromLatin1(row.key) : animalType;
        if (!key.isEmpty() && key.compare(tabKey, Qt::CaseInsensitive) == 0) return &row;
    }
    return nullptr;
}

} // namespace recorddelete

namespace {

using recorddelete::DeleteRow;
using recorddelete::Target;

#ifdef Q_OS_WIN
const QString lineEnd = QStringLiteral("\r\n");
#else
const QString lineEnd = QStringLiteral("\n");
#endif

void say(const char* text)
{
    messages::msgBox(language::gl(QString::fromLatin1(text)));
}

// ---- rows of a tab's list ----

struct Chosen {
    QStringList ids;
    bool stopped = false; // a row without an id ended the choice
};

// The ids of the selected rows, top to bottom.
Chosen chosenIds(const RecordList& list, bool emptyIdStops)
{
    Chosen chosen;
    for (const int row : list.selectedRows()) {
        const QString id = list.cell(row, 0);
        if (id.isEmpty()) {
            chosen.stopped = emptyIdStops;
            if (chosen.stopped) break;
            continue;
        }
        chosen.ids << id;
    }
    return chosen;
}

rowDeletion::Outcome deleteIds(const Herd* herd, records::Table table, const QStringList& ids)
{
    if (!herd) return {false, 0, QStringLiteral("No database is open")};
    return rowDeletion::deleteByIds(herd->connection(), herd->user(), table, ids);
}

void refill(mainwindow::RecordBarHost& host, const DeleteRow& row)
{
    const int option = row.option ? std::max(row.option(host)->currentIndex(), 0) : 0;
    host.refillList(row.refill, option);
}

// The Produce list's monthly averages hold animal ids in column 0: no
// produce record can be deleted through them.
bool listsAverages(mainwindow::RecordBarHost& host, const DeleteRow& row)
{
    constexpr int monthlyForAnimal = 4;
    constexpr int monthlyForAll = 5;
    if (row.refill != TabList::Produce) return false;
    const int option = host.tabOption(TabList::Produce)->currentIndex();
    return option == monthlyForAnimal || option == monthlyForAll;
}

void deleteSelectedRows(mainwindow::RecordBarHost& host, const DeleteRow& row)
{
    if (listsAverages(host, row)) return;
    const Chosen chosen = chosenIds(*row.list(host), row.emptyIdStops);
    const rowDeletion::Outcome outcome = deleteIds(host.openHerd().get(), row.table, chosen.ids);
    if (!outcome.ok) {
        messages::msgBox(language::gl(QStringLiteral("Failed to delete record")) + QStringLiteral(" - ") +
                         outcome.error);
    } else if (chosen.stopped) {
        // What went before the row without a sales record stays deleted.
        say("There is no sales record created for this animal. To remove from list edit the main record and "
            "uncheck FOR SALE");
    } else {
        messages::msgBox(language::gl(QStringLiteral("Deleted")) + QLatin1Char(' ') +
                         QString::number(outcome.deleted) + QLatin1Char(' ') +
                         language::gl(QString::fromLatin1(row.kindText)));
    }
    refill(host, row);
}

// ---- the Documents tab ----

// The file of the list's selected row, inside the current animal's folder in
// the open herd's documents folder; empty when there is none there (a name
// that would lead out of the folder, a link to elsewhere, a file gone
// meanwhile).
QString selectedDocument(const mainwindow::RecordBarHost& host)
{
    constexpr int documentColumn = 3;
    const RecordList& documents = *host.documentsList();
    const std::shared_ptr<Herd> herd = host.openHerd();
    const int row = documents.listIndex();
    if (row < 0 || !publicVar.A || !herd) return {};
    const QString name = documents.cell(row, documentColumn);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QString folder = documentFolders::animalFolder(herd->folders().documents, publicVar.A->prefix,
                                                         publicVar.A->dbName, publicVar.A->id);
    const QString canonicalFolder = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty()) return {};
    const QString path = QDir(canonicalFolder).filePath(name);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || QFileInfo(canonical).absolutePath() != canonicalFolder) return {};
    return path;
}

bool confirmDocumentDelete(const QString& path)
{
    const QString question = language::gl(QStringLiteral("Are you sure you want to permanently delete")) + lineEnd +
                             QFileInfo(path).fileName() + QLatin1Char(' ') +
                             language::gl(QStringLiteral("from the Velmoran folder")) + QLatin1Char('?') + lineEnd +
                             language::gl(QStringLiteral(
                                 "Note: The original (source) copy of the file will not be deleted."));
    return messages::askYesNo(question, QStringLiteral("Delete File?"), messages::Icon::Question) ==
           messages::Answer::Yes;
}

void deleteSelectedDocument(mainwindow::RecordBarHost& host)
{
    const QString path = selectedDocument(host);
    if (path.isEmpty()) {
        say("Please chose a file to delete");
        return;
    }
    if (!confirmDocumentDelete(path)) return;
    QFile file(path);
    // A file that stays is told to the user; why it stayed goes to the log.
    if (!file.remove())
        Error::writeErrorLog(QStringLiteral("RecordBar.deleteDocument"),
                             path + QStringLiteral(" - ") + file.errorString());
    if (QFileInfo::exists(path)) say("File is in use, close the file and try again.");
    host.refreshShownPage();
}

// ---- the Individual tab ----

void deleteSearchListAnimals(mainwindow::RecordBarHost& host)
{
    if (!host.openHerd()) {
        say("Please open a database first");
        return;
    }
    host.deleteSelectedAnimals();
}

} // namespace

void RecordBar::connectDeleteActions()
{
    connect(btnGenericDelete, &QPushButton::clicked, this, &RecordBar::btnGenericDelete_Action);
}

void RecordBar::btnGenericDelete_Action()
{
    try {
        const DeleteRow* row = recorddelete::deleteRowFor(publicVar.activeTab, settings().animalType);
        if (!row) return;
        // Rows of a read-only herd: said before anything is asked.
        if (row->target != Target::Document && host_.openHerd()
            && db::readOnlyFile::refused(host_.openHerd()->connection()))
            return;
        switch (row->target) {
        case Target::Animals: deleteSearchListAnimals(host_); break;
        case Target::Rows: deleteSelectedRows(host_, *row); break;
        case Target::Document: deleteSelectedDocument(host_); break;
        }
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
    }
}
