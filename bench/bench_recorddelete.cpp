// The record bar's Delete on the Journal page of the 50,000-animal herd with
// about 50,000 journal entries: 1,000 selected rows deleted in one press (one
// transaction, one refill of the list).

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QSet>

namespace {

constexpr int journalEntries = 50000;
constexpr int selectedRows = 1000;

// Entries over the last ten years, one in ten a general entry.
bool addJournal(db::Connection& connection, int count, bool today)
{
    db::Transaction transaction(connection);
    db::Statement insert = connection.prepare(
        QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, ?, '08:00', ?)"));
    QRandomGenerator random(23);
    const QDate now = QDate::currentDate();
    for (int entry = 0; entry < count; ++entry) {
        const QString animal =
            random.bounded(10) == 0 ? QString() : QString::number(random.bounded(1, benchherd::herdSize() + 1));
        const QString date = now.addDays(today ? 0 : -random.bounded(3650)).toString(QStringLiteral("yyyy-MM-dd"));
        insert.reset();
        if (!insert.bindAll({animal, date, QStringLiteral("Checked over")}) ||
            insert.step() != db::Statement::Step::Done)
            return false;
    }
    return transaction.commit();
}

// Selects the listed rows whose ids are above `firstId`: the entries just added.
void selectNewRows(RecordList& list, qint64 firstId)
{
    QItemSelection selection;
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.cell(row, 0).toLongLong() > firstId)
            selection.select(list.model()->index(row, 0), list.model()->index(row, 0));
    list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void BM_DeleteSelectedJournalRows(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("DeleteHerd.qbx"));
    {
        db::Connection connection;
        if (!QFile::copy(benchherd::herdFile(), copy) || !connection.open(copy, programSettings::databaseKey()) ||
            !addJournal(connection, journalEntries, false)) {
            state.SkipWithError("the herd copy with its journal could not be made");
            return;
        }
    }
    if (!herd.open(copy)) {
        state.SkipWithError("the herd did not open");
        return;
    }
    herd.herd()->user().autoSave = state.range(0) ? QStringLiteral("True") : QStringLiteral("False");
    frmTree& window = herd.window();
    AnimalSection& section = window.animalSection();
    publicVar.activeTab = QStringLiteral("Journal");
    int listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db::Statement last = herd.herd()->connection().prepare(QStringLiteral("SELECT max(id) FROM journal"));
        const qint64 firstId = last.step() == db::Statement::Step::Row ? last.integer(0) : 0;
        // Added as a user action would be, so that with auto-save on the
        // press finds the copy of the file as it stands ready, as it does
        // after any earlier action.
        const bool copied = dataConnect::startAutoSave(herd.herd()->connection(), herd.herd()->user(), false);
        if (!addJournal(herd.herd()->connection(), selectedRows, true)) {
            state.SkipWithError("the entries to delete could not be added");
            break;
        }
        if (copied) undoData::written(herd.herd()->connection(), herd.herd()->user());
        undoData::waitForFinished();
        section.fillJournalList(section.cboJournalOptions->currentIndex());
        selectNewRows(*section.lstJournal, firstId);
        if (section.lstJournal->selectedRows().size() != selectedRows) {
            state.SkipWithError("the new entries are not all listed");
            break;
        }
        state.ResumeTiming();
        window.recordBar().btnGenericDelete->click();
        listed = section.lstJournal->rowCount();
    }
    state.counters["listed"] = listed;
}
// Argument: auto-save off (0) or on (1).
BENCHMARK(BM_DeleteSelectedJournalRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
