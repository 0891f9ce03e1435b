// Edit on the Matings and Weights pages of the 50,000-animal herd, and on the
// Journal, Waiting and Expenditure pages of a copy with 5,000 rows on each:
// the chosen row's record window reached and filled, opened anew each time or
// reused.

#include "benchherd.h"

#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/tabrecordfills.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>

#include <functional>

namespace {

// The benchmark's argument: reopened closes the window before each Edit, reused leaves it standing
// for the next row.
constexpr int reopened = 0;
constexpr int reused = 1;

// Rows spread over the table, so each Edit reads another row and other animals.
QStringList rowIds(db::Connection& connection, const char* table)
{
    QStringList ids;
    // With ids from 1 to 5,000 this finds 51 rows, 97 to 4947; in a larger table without gaps the
    // limit stops it at id 19400. The space in "% 97" matters, since arg() would take a percent
    // sign followed directly by a digit as a place marker. An empty result makes runTabEdit skip
    // the run.
    const auto rs = dataConnect::GetRecordset(connection,
        QStringLiteral("SELECT id FROM %1 WHERE id % 97 = 0 LIMIT 200").arg(QString::fromLatin1(table)));
    if (!rs) return ids;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
    return ids;
}

// Describes one page to runTabEdit: the table its rows come from, the name its window is
// registered under, the line edit in that window that shows the row's id, where the page keeps its
// chosen row, and the call that edits it.
struct TabEdit {
    const char* table;
    const char* window;
    const char* idField;
    // Must return a reference to the page's own string, because the runner assigns the row to it.
    // The lambdas spell out "-> QString&" for this reason; a deduced return type would give a
    // copy.
    std::function<QString&(frmTree&)> rowId;
    void (*edit)(frmTree&);
    QString rowsBefore = {}; // run on a copy of the herd first, when given
};

void closeOpenWindow(frmTree& window, const char* name)
{
    if (QWidget* open = window.editWindows().find(QString::fromLatin1(name))) open->close();
    // Carries out a pending deletion now, within the paused part of the round, so that it does not
    // fall into the next timed Edit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Chooses a row the way the page holds it, then times the Edit alone. After the loop it looks into
// the window for the last row's id, so a call that opened nothing, or showed another row, does not
// pass as a fast one.
void runTabEdit(benchmark::State& state, const TabEdit& tab)
{
    benchherd::MainWindowHerd herd;
    // Added rows go into a copy, so the herd file that the other benchmarks read keeps its
    // contents.
    const bool opened =
        tab.rowsBefore.isEmpty() ? herd.open(benchherd::herdFile()) : herd.openCopy("TabEditHerd.qbx", tab.rowsBefore);
    if (!opened) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmTree& window = herd.window();
    const QStringList ids = rowIds(herd.herd()->connection(), tab.table);
    if (ids.isEmpty()) {
        state.SkipWithError("the herd has no such rows");
        return;
    }
    const bool reuse = state.range(0) == reused;
    qsizetype next = 0;
    QString last;
    for (auto _ : state) {
        state.PauseTiming();
        // In a reused run the first round still has to open the window; from the second on it is
        // only filled again.
        if (!reuse) closeOpenWindow(window, tab.window);
        last = ids.at(next++ % ids.size());
        // edit() receives nothing but the main window, so the row has to be stored in the page
        // before it is called.
        tab.rowId(window) = last;
        publicVar.editmode = true;
        state.ResumeTiming();
        tab.edit(window);
    }
    const auto* edit = editwindows::EditWindowRegistry::asEditWindow(window.editWindows().find(QString::fromLatin1(tab.window)));
    const QLineEdit* id = edit ? edit->registry().get<QLineEdit>(QString::fromLatin1(tab.idField)) : nullptr;
    // Covers a missing window and a missing id field as well as a wrong row. Only the last round
    // is checked.
    if (!id || id->text() != last) state.SkipWithError("the window was not filled with the row");
    closeOpenWindow(window, tab.window);
}

void BM_EditMatingRow(benchmark::State& state)
{
    // Without a rowsBefore value the herd file itself is opened, and its own matings are edited.
    runTabEdit(state, {"breeding", "frmAddBreed", "txtID",
                       [](frmTree& w) -> QString& { return w.breedingSection().currentMatingId; },
                       [](frmTree& w) { tabrecordfills::editMatingRecord(w); }});
}
BENCHMARK(BM_EditMatingRow)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

void BM_EditWeighingRow(benchmark::State& state)
{
    runTabEdit(state, {"weights", "frmAddWeight", "txtWeightID",
                       [](frmTree& w) -> QString& { return w.healthSection().currentWeightId; },
                       [](frmTree& w) { tabrecordfills::editWeightRecord(w); }});
}
BENCHMARK(BM_EditWeighingRow)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

// 5,000 rows added by `insert`, which selects from the numbers i of n.
QString fiveThousand(const QString& insert)
{
    // The recursion starts at 1 and adds a row while i is below 5000: 4999 still yields 5000, and
    // 5000 yields nothing. The insert is appended behind the WITH clause, so it has to be a whole
    // statement that reads from n.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) ") + insert;
}

// An animal id spread over the herd by `step`; none for one row in ten.
QString animalOf(int step)
{
    // With step 7919, row 1 gets animal 7920, row 7 gets 55433 % 50000 + 1 = 5434 and row 10 gets
    // an empty id. The results stay within 1 to 50000. A step that shares no factor with 50000
    // gives each filled row a different animal.
    return QStringLiteral("CASE WHEN i % 10 = 0 THEN '' ELSE (i * %1) % 50000 + 1 END").arg(step);
}

// The journal rows are added to the copy before the run, so rowIds has entries to pick from. One
// in ten belongs to no animal, so both kinds of row occur in the table.
void BM_EditJournalRow(benchmark::State& state)
{
    runTabEdit(state, {"journal", "frmJournal", "txtJournalID",
                       [](frmTree& w) -> QString& { return w.animalSection().currentJournalId; },
                       [](frmTree& w) { tabrecordfills::editJournalRecord(w); },
                       fiveThousand(QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) "
                                                   "SELECT %1, '2024-03-05', '9:15', 'Weighed and checked over' FROM n")
                                        .arg(animalOf(7919)))});
}
BENCHMARK(BM_EditJournalRow)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

void BM_EditWaitingRow(benchmark::State& state)
{
    // The two steps keep the parents apart: row 1 gets father 7920 and mother 4730, and no row
    // names the same animal twice. The contacts go round from 1 to 50, row 50 taking contact 1.
    // Both ids are filled in by a single arg() call, which does not search the inserted SQL for
    // markers.
    runTabEdit(state, {"waiting", "frmAddWaiting", "txtID",
                       [](frmTree& w) -> QString& { return w.financeSection().currentWaitId; },
                       [](frmTree& w) { tabrecordfills::editWaitingRecord(w); },
                       fiveThousand(QStringLiteral("INSERT INTO waiting (contactId, appliedDate, agreedPrice, father, "
                                                   "mother, offSpringName, status, depositPaid, due, received, notes) "
                                                   "SELECT i % 50 + 1, '2024-01-05', '250', %1, %2, 'Pip', "
                                                   "'Deposit paid', '50', '2024-06-01', '', 'Wants a doe`s kit' FROM n")
                                        .arg(animalOf(7919), animalOf(104729)))});
}
BENCHMARK(BM_EditWaitingRow)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

void BM_EditExpenditureRow(benchmark::State& state)
{
    // The backtick in the details stands inside a quoted SQL text, where a single apostrophe would
    // end the text early.
    runTabEdit(state, {"expenditure", "frmAddExpenditure", "txtID",
                       [](frmTree& w) -> QString& { return w.financeSection().currentExpenditureId; },
                       [](frmTree& w) { tabrecordfills::editExpenditureRecord(w); },
                       fiveThousand(QStringLiteral("INSERT INTO expenditure (nameId, expense_date, details, category, "
                                                   "expense) SELECT %1, '2024-04-02', 'Hay`s bale', 'Feed', '12.50' "
                                                   "FROM n")
                                        .arg(animalOf(7919)))});
}
BENCHMARK(BM_EditExpenditureRow)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

} // namespace
