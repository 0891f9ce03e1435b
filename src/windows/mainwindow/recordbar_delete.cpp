// The record bar's Delete button: the selected rows of the tab's list, the
// chosen document of the current animal, or the animals selected in the
// search list. One press is one transaction: its rows go together or not at
// all, and the count told is what was really deleted.
#include "windows/mainwindow/recordbar_delete.h"
#include "windows/mainwindow/recordbar.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animal.h"
#include "data/documentfolders.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "data/rowdeletion.h"
#include "data/user.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/searchpane.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>

using editwindows::TabList;

namespace recorddelete {

namespace {

// ---- the rows ----

RecordList* journal(const frmTree& w) { return w.animalSection().lstJournal; }
RecordList* shows(const frmTree& w) { return w.animalSection().lstShows; }
RecordList* treatments(const frmTree& w) { return w.healthSection().lstReminders; }
RecordList* diet(const frmTree& w) { return w.healthSection().lstDiet; }
RecordList* weights(const frmTree& w) { return w.healthSection().lstWeight; }
RecordList* heat(const frmTree& w) { return w.breedingSection().lstHeat; }
RecordList* matings(const frmTree& w) { return w.breedingSection().lstMating; }
RecordList* purchases(const frmTree& w) { return w.financeSection().lstPurchases; }
RecordList* sold(const frmTree& w) { return w.financeSection().lstSold; }
RecordList* forSale(const frmTree& w) { return w.financeSection().lstForSale; }
RecordList* produce(const frmTree& w) { return w.financeSection().lstProduce; }
RecordList* expenditure(const frmTree& w) { return w.financeSection().lstExpenditure; }
RecordList* waiting(const frmTree& w) { return w.financeSection().lstWaiting; }

QComboBox* journalOption(const frmTree& w) { return w.animalSection().cboJournalOptions; }
QComboBox* showOption(const frmTree& w) { return w.animalSection().cboShowOptions; }
QComboBox* treatmentOption(const frmTree& w) { return w.healthSection().cboVaccinationOptions; }
QComboBox* dietOption(const frmTree& w) { return w.healthSection().cboDietOptions; }
QComboBox* weightOption(const frmTree& w) { return w.healthSection().cboWeightOptions; }
QComboBox* heatOption(const frmTree& w) { return w.breedingSection().cboHeatOptions; }
QComboBox* matingOption(const frmTree& w) { return w.breedingSection().cboBreedOptions; }
QComboBox* purchaseOption(const frmTree& w) { return w.financeSection().cboPurchaseOptions; }
QComboBox* saleOption(const frmTree& w) { return w.financeSection().cboSaleOptions; }
QComboBox* produceOption(const frmTree& w) { return w.financeSection().cboProduceOptions; }
QComboBox* expenditureOption(const frmTree& w) { return w.financeSection().cboFinanceOptions; }
QComboBox* waitingOption(const frmTree& w) { return w.financeSection().cboWaitingOptions; }

using T = Target;

const DeleteRow table[] = {
    {nullptr, T::Animals},
    {"Journal", T::Rows, journal, "journal", "journal records", TabList::Journal, journalOption},
    {"Shows", T::Rows, shows, "shows", "Show records", TabList::Shows, showOption},
    {"Documents", T::Document},
    {"Treatments", T::Rows, treatments, "vaccinations", "Treatment records", TabList::Treatments, treatmentOption},
    {"Diet", T::Rows, diet, "diet", "Diet records", TabList::Diet, dietOption},
    {"Weights", T::Rows, weights, "weights", "Weight records", TabList::Weights, weightOption},
    {"Heat", T::Rows, heat, "heat", "Heat records", TabList::Heat, heatOption},
    {"Mating", T::Rows, matings, "breeding", "Mating records", TabList::Matings, matingOption},
    {"Purchases", T::Rows, purchases, "purchases", "Purchase records", TabList::Purchases, purchaseOption},
    {"Sold", T::Rows, sold, "soldStock", "Sale records", TabList::Sold, saleOption},
    // Refilled with the animals marked for sale, whatever the combo shows.
    {"For Sale", T::Rows, forSale, "soldStock", "Sale records", TabList::ForSale, nullptr, true},
    {"Produce", T::Rows, produce, "produce", "Produce records", TabList::Produce, produceOption},
    // The Expenditure tab offers Delete too; it works as on its neighbours.
    {"Expenditure", T::Rows, expenditure, "expenditure", "Expenditure records", TabList::Expenditure,
     expenditureOption},
    {"Waiting", T::Rows, waiting, "waiting", "records from Waiting list", TabList::Waiting, waitingOption},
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

QString animalTypeWord()
{
    return publicVar.U ? publicVar.U->animalType : QString();
}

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

rowDeletion::Outcome deleteIds(const QString& table, const QStringList& ids)
{
    if (!publicVar.db) return {false, 0, QStringLiteral("No database is open")};
    return rowDeletion::deleteByIds(*publicVar.db, table, ids);
}

void refill(frmTree& window, const DeleteRow& row)
{
    const int option = row.option ? std::max(row.option(window)->currentIndex(), 0) : 0;
    window.refillTabList(row.refill, option);
}

void deleteSelectedRows(frmTree& window, const DeleteRow& row)
{
    const Chosen chosen = chosenIds(*row.list(window), row.emptyIdStops);
    const rowDeletion::Outcome outcome = deleteIds(QString::fromLatin1(row.table), chosen.ids);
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
    refill(window, row);
}

// ---- the Documents tab ----

// The file of the list's selected row, inside the current animal's documents
// folder; empty when there is none there (a name that would lead out of the
// folder, a link to elsewhere, a file gone meanwhile).
QString selectedDocument(const AnimalSection& section)
{
    constexpr int documentColumn = 3;
    const int row = section.lstDocuments->listIndex();
    if (row < 0 || !publicVar.A) return {};
    const QString name = section.lstDocuments->cell(row, documentColumn);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QString folder = documentFolders::animalFolder(publicVar.A->prefix, publicVar.A->dbName);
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

void deleteSelectedDocument(frmTree& window)
{
    const QString path = selectedDocument(window.animalSection());
    if (path.isEmpty()) {
        say("Please chose a file to delete");
        return;
    }
    if (!confirmDocumentDelete(path)) return;
    QFile::remove(path);
    if (QFileInfo::exists(path)) say("File is in use, close the file and try again.");
    window.refreshTab();
}

// ---- the Individual tab ----

void deleteSearchListAnimals(frmTree& window)
{
    if (publicVar.DataPath.isEmpty()) {
        say("Please open a database first");
        return;
    }
    window.searchPane().deleteBulkRecords();
}

} // namespace

void RecordBar::connectDeleteActions()
{
    connect(btnGenericDelete, &QPushButton::clicked, this, &RecordBar::btnGenericDelete_Action);
}

void RecordBar::btnGenericDelete_Action()
{
    try {
        const DeleteRow* row = recorddelete::deleteRowFor(publicVar.activeTab, animalTypeWord());
        if (!row) return;
        switch (row->target) {
        case Target::Animals: deleteSearchListAnimals(window_); break;
        case Target::Rows: deleteSelectedRows(window_, *row); break;
        case Target::Document: deleteSelectedDocument(window_); break;
        }
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
    }
}
