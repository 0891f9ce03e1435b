// The finance windows and the produce averages on a copy of the herd with
// 100,000 produce entries over 300 animals: the monthly averages of all
// animals, each window opened for a new record, and each window's Save.

#include "benchherd.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "engine/finance/produceaverages.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/finance/frmaddexpenditure.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/mainwindow/frmtree.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

// Together the two counts settle how much each animal gets: 100,000 entries over 300 animals is
// 333 each, with one more for the first 100 animals.
constexpr int produceEntries = 100000;
constexpr int producingAnimals = 300;

// 100,000 amounts of milk over the last three years, from 300 animals.
bool addProduce(const QString& path)
{
    db::Connection connection;
    if (!connection.open(path, programSettings::databaseKey())) return false;
    // One transaction spans the whole fill, so the 100,000 inserts share a single commit, made on
    // the last line once every row is in.
    db::Transaction transaction(connection);
    QStringList animals;
    db::Statement females =
        connection.prepare(QStringLiteral("SELECT id FROM tree WHERE sex = 'female' LIMIT %1").arg(producingAnimals));
    while (females.step() == db::Statement::Step::Row) animals << females.text(0);
    // The loop below takes entry % animals.size(), which would divide by zero on an empty list.
    // Fewer than 300 females is accepted and gives each of them more entries.
    if (animals.isEmpty()) return false;
    // The product name has to match the one in the insert below and the one BM_ProduceAveragesAll
    // asks for.
    if (!connection.exec(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'L')")))
        return false;
    db::Statement insert = connection.prepare(
        QStringLiteral("INSERT INTO produce (nameId, product, produceDate, amount) VALUES (?, 'Milk', ?, ?)"));
    // The fixed seed gives the same draws every time. Only the dates move, because they count back
    // from the current day.
    QRandomGenerator random(55);
    const QDate today = QDate::currentDate();
    for (int entry = 0; entry < produceEntries; ++entry) {
        // bounded(1095) gives 0 to 1094, so the days run from today back to 1,094 days ago.
        const QDate day = today.addDays(-random.bounded(3 * 365));
        insert.reset();
        // Amounts are quarter steps from 0 to 9.75: a draw of 10 is stored as 2.5.
        if (!insert.bindAll({animals.at(entry % animals.size()), day.toString(QStringLiteral("yyyy-MM-dd")),
                             QString::number(random.bounded(40) / 4.0)})
            || insert.step() != db::Statement::Step::Done)
            return false;
    }
    return transaction.commit();
}

bool openCopy(benchherd::MainWindowHerd& herd, benchmark::State& state)
{
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("FinanceHerd.qbx"));
    // A copy that is already there is used as it stands, since the first test then ends the
    // condition. A change to addProduce or its counts therefore shows only after the old file is
    // removed.
    if (!QFile::exists(copy) && (!QFile::copy(benchherd::herdFile(), copy) || !addProduce(copy))) {
        state.SkipWithError("the herd copy with its produce could not be made");
        return false;
    }
    if (!herd.open(copy)) {
        state.SkipWithError("the herd did not open");
        return false;
    }
    return true;
}

// Closes the named window if one is open. Deferred deletes normally wait for the event loop, so
// they are delivered here by type, for all objects, and a window closed this way with its delete
// pending is gone before the next one is asked for.
void closeWindow(frmTree& window, const char* name)
{
    if (QWidget* open = window.editWindows().find(QString::fromLatin1(name))) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the first column of the first row. No row and a failed step both come back as an empty
// string.
QString firstId(db::Connection& connection, const QString& sql)
{
    db::Statement row = connection.prepare(sql);
    return row.step() == db::Statement::Step::Row ? row.text(0) : QString();
}

void BM_ProduceAveragesAll(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    size_t rows = 0;
    for (auto _ : state) {
        const calc_produce::Averages averages =
            calc_produce::getProduceAverageAll(herd.herd()->connection(), QStringLiteral("Milk"), QDate::currentDate());
        // The count is kept outside the loop because the check and the counter after it need the
        // last result.
        rows = averages.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    // Guards against timing a query that found little: 299 rows would already mark the run as
    // failed.
    if (rows < producingAnimals) state.SkipWithError("too few rows");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ProduceAveragesAll)->Unit(benchmark::kMillisecond);

// The benchmark argument indexes this array, and the tables array in BM_SaveFinanceWindow follows
// the same order, so both must change together.
const char* const windows[] = {frmAddWaiting::windowName, frmAddExpenditure::windowName, frmAddProduce::windowName};

// The window made for a new record and shown, as Add on its page does.
void BM_OpenFinanceWindow(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    frmTree& window = herd.window();
    const char* name = windows[state.range(0)];
    for (auto _ : state) {
        // Closing the window of the pass before stays outside the timing. Without it reused()
        // could find that window still open, and the pass would not measure a new one.
        state.PauseTiming();
        closeWindow(window, name);
        publicVar.editmode = false;
        state.ResumeTiming();
        QWidget* opened = window.editWindows().reused(QString::fromLatin1(name));
        benchmark::DoNotOptimize(opened);
    }
    state.SetLabel(name);
    closeWindow(window, name);
}
BENCHMARK(BM_OpenFinanceWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Save pressed on a filled new record: the checks, the one transaction, the
// question (answered No) and the close step with its list refill. The
// auto-save copy of the action before has finished, as it does while the
// user fills the window. Arguments: the window; auto-save off (0) or on (1).
void BM_SaveFinanceWindow(benchmark::State& state)
{
    benchherd::MainWindowHerd herd;
    if (!openCopy(herd, state)) return;
    frmTree& window = herd.window();
    const char* name = windows[state.range(0)];
    const QString animal = firstId(herd.herd()->connection(), QStringLiteral("SELECT nameId FROM produce LIMIT 1"));
    const QString contact = firstId(herd.herd()->connection(), QStringLiteral("SELECT id FROM contacts LIMIT 1"));
    // Same order as the windows array: argument 1 is the expenditure window and the expenditure
    // table.
    const char* const tables[] = {"waiting", "expenditure", "produce"};
    const QString table = QString::fromLatin1(tables[state.range(0)]);
    // The highest id before any save marks where the added rows begin. IFNULL makes it 0 for an
    // empty table, so the comparison and the DELETE at the end still have a number.
    const QString before = firstId(herd.herd()->connection(), QStringLiteral("SELECT IFNULL(MAX(id), 0) FROM %1").arg(table));
    herd.herd()->user().autoSave = state.range(1) ? QStringLiteral("True") : QStringLiteral("False");
    // A new record of the window, filled; its Save button (none when missing).
    const auto filledWindow = [&]() -> QPushButton* {
        // The copy started by the save before must end first, or its work would overlap the next
        // timed click.
        undoData::waitForFinished();
        closeWindow(window, name);
        publicVar.editmode = false;
        QWidget* opened = window.editWindows().reused(QString::fromLatin1(name));
        // The casts give null for the other window classes, so just the branch of the opened
        // window fills its fields.
        if (auto* waiting = qobject_cast<frmAddWaiting*>(opened)) {
            waiting->picBuyer->txtName->setText(QStringLiteral("Buyer"));
            waiting->picBuyer->txtId->setText(contact);
            waiting->txtPrice->setText(QStringLiteral("500"));
            waiting->txtDeposit->setText(QStringLiteral("150"));
            waiting->cboStatus->setEditText(QStringLiteral("Deposit paid"));
            waiting->picFather->setChosen(QStringLiteral("Sire"), animal);
            waiting->picMother->setChosen(QStringLiteral("Dam"), animal);
        } else if (auto* finance = qobject_cast<frmAddExpenditure*>(opened)) {
            finance->picName->setChosen(QStringLiteral("Animal"), animal);
            finance->cboCategory->setEditText(QStringLiteral("Feed"));
            finance->txtExpenditure->setText(QStringLiteral("Hay"));
            finance->txtAmount->setText(QStringLiteral("$12.50"));
        } else if (auto* produce = qobject_cast<frmAddProduce*>(opened)) {
            produce->picName->setChosen(QStringLiteral("Animal"), animal);
            produce->txtAmount->setText(QStringLiteral("2.5"));
        }
        // The button is found by the name in the window's own table, so the three windows need no
        // separate code here.
        auto* edit = editwindows::EditWindowRegistry::asEditWindow(opened);
        return edit ? edit->registry().get<QPushButton>(QString::fromLatin1(edit->table().saveButton)) : nullptr;
    };
    // One save untimed first: the session's first auto-save copy is made
    // from scratch, every later one only brought up to date.
    if (QPushButton* first = filledWindow()) first->click();
    for (auto _ : state) {
        state.PauseTiming();
        QPushButton* save = filledWindow();
        if (!save) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("no Save button");
            break;
        }
        state.ResumeTiming();
        save->click();
    }
    // The last click has no later filledWindow() to wait for its copy, so the wait is repeated
    // before the table is read and cleaned.
    undoData::waitForFinished();
    state.SetLabel(name);
    closeWindow(window, name);
    const QString after = firstId(herd.herd()->connection(), QStringLiteral("SELECT IFNULL(MAX(id), 0) FROM %1").arg(table));
    if (after == before) state.SkipWithError("nothing was stored");
    // Takes out every row above the old maximum, the untimed first save included, so the next
    // argument pair starts from the same table. With a maximum of 40, rows from 41 on go.
    if (!herd.herd()->connection().exec(QStringLiteral("DELETE FROM %1 WHERE id > ?").arg(table), {before}))
        state.SkipWithError("the added rows stayed");
}
// Three windows times two auto-save settings make six runs.
BENCHMARK(BM_SaveFinanceWindow)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
