// The heat cycle and weight windows on a copy of the 50,000-animal herd: Edit
// reaching and filling each window (opened anew or reused), and one weighing
// stored with its animal's weight field, through the store and through the
// window's Save.

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/health/weighings.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/heat/frmaddheat.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/tabrecordfills.h"
#include "windows/weights/frmaddweight.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <functional>

namespace {

// These two values are the benchmark arguments that runEdit reads from state.range(0).
constexpr int reopened = 0;
constexpr int reused = 1;

// A heat cycle for every fourth female, over the last five years.
bool addHeatCycles(const QString& path)
{
    db::Connection connection;
    if (!connection.open(path, programSettings::databaseKey())) return false;
    db::Transaction transaction(connection);
    // Picks by id, not by counting: only females whose id divides by four get a cycle. Their ids
    // are read while the second statement inserts into another table.
    db::Statement females = connection.prepare(QStringLiteral("SELECT id FROM tree WHERE sex = 'female' AND id % 4 = 0"));
    db::Statement insert = connection.prepare(QStringLiteral(
        "INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate) VALUES (?, ?, ?, ?, ?)"));
    QRandomGenerator random(31);
    const QDate today = QDate::currentDate();
    const auto sql = [](const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); };
    while (females.step() == db::Statement::Step::Row) {
        // The start lies 0 to 1,824 days back. A recent one puts the later phases after today.
        const QDate start = today.addDays(-random.bounded(5 * 365));
        insert.reset();
        // The phases start 9, 18 and 78 days after the first date. A start on 2024-01-01 gives
        // 2024-01-10, 2024-01-19 and 2024-03-19, in the column order of the INSERT.
        if (!insert.bindAll({females.text(0), sql(start), sql(start.addDays(9)), sql(start.addDays(18)),
                             sql(start.addDays(78))})
            || insert.step() != db::Statement::Step::Done)
            return false;
    }
    return transaction.commit();
}

// The herd copy with its heat cycles, open in the main window; a weight field
// named as the breeder would.
bool openCopy(benchherd::MainWindowHerd& herd, benchmark::State& state)
{
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("HeatWeightHerd.qbx"));
    // The copy is made and filled only when the file is absent, so a change to addHeatCycles needs
    // the old file removed first.
    if (!QFile::exists(copy) && (!QFile::copy(benchherd::herdFile(), copy) || !addHeatCycles(copy))) {
        state.SkipWithError("the herd copy with its heat cycles could not be made");
        return false;
    }
    if (!herd.open(copy)) {
        state.SkipWithError("the herd did not open");
        return false;
    }
    // The name belongs to field 15, the column removeAdded clears; the two numbers have to stay
    // the same.
    herd.herd()->user().customName15 = QStringLiteral("Weight");
    return true;
}

// Collects the first column of every row in query order. The list is empty when nothing matches,
// so callers that need rows must check.
QStringList ids(db::Connection& connection, const QString& sql)
{
    QStringList found;
    db::Statement rows = connection.prepare(sql);
    while (rows.step() == db::Statement::Step::Row) found << rows.text(0);
    return found;
}

void closeWindow(frmTree& window, const char* name)
{
    if (QWidget* open = window.editWindows().find(QString::fromLatin1(name))) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What runEdit needs to know about one kind of record: where its rows are, which window shows
// them, where the chosen row id is put and what carries out Edit.
struct Edit {
    const char* table;
    const char* window;
    // Returns a reference because runEdit assigns through it. A lambda given here must state
    // QString& as its return type, or it would return a copy and the section's id would stay
    // unchanged.
    std::function<QString&(frmTree&)> rowId;
    // A plain function pointer, so only a lambda without captures fits.
    void (*fill)(frmTree&);
};

// Times Edit on up to 200 rows in turn, starting over when they run out. The argument decides
// whether the window is closed before each pass or left open to be filled again.
void runEdit(benchmark::State& state, const Edit& edit)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    frmTree& window = herd.window();
    const QStringList rows = ids(herd.herd()->connection(), QStringLiteral("SELECT id FROM %1 WHERE id % 13 = 0 LIMIT 200").arg(QLatin1String(edit.table)));
    if (rows.isEmpty()) {
        state.SkipWithError("no rows to edit");
        return;
    }
    const bool reuse = state.range(0) == reused;
    qsizetype next = 0;
    QString last;
    for (auto _ : state) {
        state.PauseTiming();
        // In the reused case the window stays open between passes, so only the first pass may have
        // to create it.
        if (!reuse) closeWindow(window, edit.window);
        last = rows.at(next++ % rows.size());
        // The fill function receives only the main window. The row and the edit mode reach it
        // through the section's id field and publicVar, so both must be set before the call.
        edit.rowId(window) = last;
        publicVar.editmode = true;
        state.ResumeTiming();
        edit.fill(window);
    }
    const auto* filled = editwindows::EditWindowRegistry::asEditWindow(
        window.editWindows().find(QString::fromLatin1(edit.window)));
    // Compares the window's row with the last one asked for, so a fill that did nothing is
    // reported and not timed as a fast one. Only the final pass is checked.
    if (!filled || filled->rowId() != last) state.SkipWithError("the window was not filled with the row");
    closeWindow(window, edit.window);
}

void BM_EditHeatCycle(benchmark::State& state)
{
    runEdit(state, {"heat", frmAddHeat::windowName,
                    [](frmTree& w) -> QString& { return w.breedingSection().currentHeatId; },
                    [](frmTree& w) { tabrecordfills::editHeatRecord(w); }});
}
BENCHMARK(BM_EditHeatCycle)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

void BM_EditWeighing(benchmark::State& state)
{
    runEdit(state, {"weights", frmAddWeight::windowName,
                    [](frmTree& w) -> QString& { return w.healthSection().currentWeightId; },
                    [](frmTree& w) { tabrecordfills::editWeightRecord(w); }});
}
BENCHMARK(BM_EditWeighing)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

// Animals that have weighings already, so the latest is looked for among them.
QStringList weighedAnimals(db::Connection& connection)
{
    return ids(connection, QStringLiteral("SELECT DISTINCT nameId FROM weights WHERE id % 29 = 0 LIMIT 200"));
}

// The weighings the run added go again, their fields with them, untimed;
// false when the copy could not be put back.
bool removeAdded(db::Connection& connection, qint64 firstAdded)
{
    // Deletes every weighing from the given id upwards, so that id must be the first one added.
    // The UPDATE runs only if the delete worked; it has no WHERE and clears field 15 on every
    // animal, weighed in the run or not.
    return connection.exec(QStringLiteral("DELETE FROM weights WHERE id >= ?"), {firstAdded})
           && connection.exec(QStringLiteral("UPDATE tree SET customField15 = NULL"));
}

void BM_SaveWeighing(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    const QStringList animals = weighedAnimals(herd.herd()->connection());
    qsizetype next = 0;
    qint64 firstAdded = 0;
    for (auto _ : state) {
        // The initializers must keep the order in which the struct declares its members. Only the
        // animal changes from pass to pass.
        const weighings::Weighing weighing{.animalId = animals.at(next++ % animals.size()),
                                           .date = QStringLiteral("2024-03-05"),
                                           .time = QStringLiteral("13:23"),
                                           .weight = QStringLiteral("412"),
                                           .pregnant = false,
                                           .notes = QString()};
        const weighings::Outcome outcome = weighings::addWeighing(herd.herd()->connection(), herd.herd()->user(), weighing);
        if (!outcome.written()) {
            state.SkipWithError("the weighing was not stored");
            break;
        }
        // Remembers the first new id only, as later ones are higher and go with it. Zero means
        // that nothing was stored, and the clean-up is then skipped.
        if (firstAdded == 0) firstAdded = outcome.id;
    }
    if (firstAdded != 0 && !removeAdded(herd.herd()->connection(), firstAdded)) state.SkipWithError("the added weighings stayed");
}
BENCHMARK(BM_SaveWeighing)->Unit(benchmark::kMillisecond);

// Save pressed in the window: the checks, the store with the weight field,
// the question (answered No) and the close step.
void BM_SaveWeighingFromWindow(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    frmTree& window = herd.window();
    const QStringList animals = weighedAnimals(herd.herd()->connection());
    qsizetype next = 0;
    // An empty result becomes 0 here, which makes 1 the first id to remove.
    const qint64 before = ids(herd.herd()->connection(), QStringLiteral("SELECT max(id) FROM weights")).value(0).toLongLong();
    for (auto _ : state) {
        state.PauseTiming();
        // Closing, opening and filling are all untimed, so each pass measures the save alone, from
        // a newly made window.
        closeWindow(window, frmAddWeight::windowName);
        publicVar.editmode = false;
        auto* weight = qobject_cast<frmAddWeight*>(window.editWindows().reused(QLatin1String(frmAddWeight::windowName)));
        weight->picName->setChosen(QStringLiteral("x"), animals.at(next++ % animals.size()));
        weight->txtWeight->setText(QStringLiteral("412"));
        state.ResumeTiming();
        weight->saveClicked();
    }
    // removeAdded includes the id it is given, while before is the last weighing that was already
    // there: with 5000 as the maximum, removal starts at 5001.
    if (!removeAdded(herd.herd()->connection(), before + 1)) state.SkipWithError("the added weighings stayed");
}
BENCHMARK(BM_SaveWeighingFromWindow)->Unit(benchmark::kMillisecond);

} // namespace
