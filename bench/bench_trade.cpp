// The purchase and sale windows on the 50,000-animal herd (or the studbook):
// Edit reaching and filling each window (opened anew or reused), and a Save
// and a Delete of each record as the windows run them: the checks, the look
// for the animal's row, every write of the one transaction and its commit.

#include "benchherd.h"

#include "data/db/database.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/records/traderecords.h"
#include "data/db/user.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/tabrecordfills.h"
#include "windows/trade/frmaddpurchase.h"
#include "windows/trade/frmaddsold.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>

namespace {

constexpr int reopened = 0;
constexpr int reused = 1;

// Collects the first column of the query as text, so the wanted column must be selected first. It
// serves for contact names as well as for ids, and an empty list means that no row was found.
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

// One kind of trade record for runEdit. The fill call is handed the row's id directly, so no
// chosen row has to be set in the main window beforehand.
struct Edit {
    const char* table;
    const char* window;
    std::function<void(mainwindow::RecordBarHost&, const QString&)> fill;
};

// Times reaching and filling the window for a row, on a copy of the herd. Closing the previous
// window and picking the row happen while the timer is paused, and the last row is checked after
// the loop.
void runEdit(benchmark::State& state, const Edit& edit)
{
    benchherd::MainWindowHerd herd;
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("TradeHerd.qbx"));
    // The tests run from left to right: a copy is made only when none exists, and it is opened
    // only when it is there. An existing copy is used as it stands.
    if ((!QFile::exists(copy) && !QFile::copy(benchherd::herdFile(), copy)) || !herd.open(copy)) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmTree& window = herd.window();
    const QStringList rows =
        ids(herd.herd()->connection(), QStringLiteral("SELECT id FROM %1 WHERE id % 13 = 0 LIMIT 200").arg(QLatin1String(edit.table)));
    if (rows.isEmpty()) {
        state.SkipWithError("no rows to edit");
        return;
    }
    const bool reuse = state.range(0) == reused;
    qsizetype next = 0;
    QString last;
    for (auto _ : state) {
        state.PauseTiming();
        if (!reuse) closeWindow(window, edit.window);
        last = rows.at(next++ % rows.size());
        state.ResumeTiming();
        edit.fill(window, last);
    }
    const auto* filled =
        editwindows::EditWindowRegistry::asEditWindow(window.editWindows().find(QString::fromLatin1(edit.window)));
    // Compares against the row of the final round, so a fill that kept an earlier row in a reused
    // window is noticed.
    if (!filled || filled->rowId() != last) state.SkipWithError("the window was not filled with the row");
    closeWindow(window, edit.window);
}

void BM_EditPurchase(benchmark::State& state)
{
    runEdit(state, {"purchases", frmAddPurchase::windowName, tabrecordfills::editPurchase});
}
BENCHMARK(BM_EditPurchase)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

void BM_EditSale(benchmark::State& state)
{
    runEdit(state, {"soldstock", frmAddSold::windowName, tabrecordfills::editSale});
}
BENCHMARK(BM_EditSale)->Arg(reopened)->Arg(reused)->Unit(benchmark::kMillisecond);

// Animals without a sale or a purchase, with a contact to tell.
QStringList freeAnimals(db::Connection& connection, const char* table)
{
    // The NULL test is essential: in SQL, NOT IN over a set that contains a NULL is never true, so
    // a single record without an animal would leave the list empty. The ids are compared as text,
    // '7' rather than 7.
    return ids(connection, QStringLiteral("SELECT id FROM tree WHERE id % 7 = 0 AND CAST(id AS TEXT) NOT IN "
                              "(SELECT nameId FROM %1 WHERE nameId IS NOT NULL) LIMIT 300")
                   .arg(QLatin1String(table)));
}

// Contacts to tell in turn, so no one's notes grow long over a run.
QStringList someContacts(db::Connection& connection)
{
    return ids(connection, QStringLiteral("SELECT name FROM contacts LIMIT 300"));
}

traderecords::Sale saleOf(const QString& animal, const QString& buyer)
{
    // The buyer is given by name only, with the first of its two parts left empty. Designated
    // initialisers must follow the order of the struct's members, so a new field has to be placed
    // accordingly.
    return {.animalId = animal, .animalName = QStringLiteral("Bench ") + animal,
            .dateForSale = QStringLiteral("2024-02-01"), .dateSold = QStringLiteral("2024-03-01"),
            .price = QStringLiteral("200"), .deposit = QStringLiteral("50"), .buyer = {QString(), buyer},
            .notes = QStringLiteral("Collects at Easter")};
}

traderecords::Purchase purchaseOf(const QString& animal, const QString& seller)
{
    return {.animalId = animal, .animalName = QStringLiteral("Bench ") + animal, .date = QStringLiteral("2024-03-01"),
            .price = QStringLiteral("150"), .seller = {QString(), seller}, .notes = QStringLiteral("Vet checked")};
}

// A Save as the window runs it for a new record: the checks, the look for
// the animal's row, then the insert with its marks, finance row and note.
struct Trade {
    // The table the records go into; runTrade uses it to find animals that have no record there
    // yet.
    const char* table;
    std::function<qint64(const QString& animal, const QString& party)> save; // the new row's id, 0 when refused
    std::function<bool(const QString& rowId)> remove;
};

const QString pattern = QStringLiteral("$###,###.00");

// The lambdas hold a reference to the herd, so the returned Trade must not outlive it. Both checks
// belong to the save and are therefore timed with it.
Trade sales(const Herd& herd)
{
    return {"soldstock",
            [&herd](const QString& animal, const QString& party) {
                const traderecords::Sale sale = saleOf(animal, party);
                // Written as qint64(0) because the lambda's return type is deduced, and all its
                // returns must agree on it.
                if (!traderecords::problems(sale, QStringLiteral("Dog")).isEmpty()) return qint64(0);
                // An animal has at most one sale here. Rounds can come back to the same animal
                // only because each one deletes the sale it stored.
                if (traderecords::hasSale(herd.connection(), animal)) return qint64(0);
                return traderecords::insertSale(herd.connection(), herd.user(), sale, pattern).id;
            },
            [&herd](const QString& row) { return traderecords::deleteSale(herd.connection(), herd.user(), row).written(); }};
}

// Works as sales() does, with the same order of checks and the same hold on the herd.
Trade purchases(const Herd& herd)
{
    return {"purchases",
            [&herd](const QString& animal, const QString& party) {
                const traderecords::Purchase purchase = purchaseOf(animal, party);
                if (!traderecords::problems(purchase, QStringLiteral("Dog")).isEmpty()) return qint64(0);
                if (traderecords::hasPurchase(herd.connection(), animal)) return qint64(0);
                return traderecords::insertPurchase(herd.connection(), herd.user(), purchase, pattern).id;
            },
            [&herd](const QString& row) { return traderecords::deletePurchase(herd.connection(), herd.user(), row).written(); }};
}

// Each round stores one new record and deletes it again; the one timed is
// the Save (`timeSave`) or the Delete.
void runTrade(benchmark::State& state, Trade (*made)(const Herd&), const char* table, bool timeSave)
{
    // Table and timed step go into the file name, as in TradeWrites-soldstock-save.qbx, so each of
    // the four write benchmarks works on a copy under its own name.
    const benchherd::ProgramHerd herd(
        true, QStringLiteral("TradeWrites-%1-%2.qbx").arg(QLatin1String(table), timeSave ? "save" : "delete"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd copy did not open");
        return;
    }
    const Trade trade = made(*herd.herd());
    const QStringList animals = freeAnimals(herd.herd()->connection(), trade.table);
    const QStringList parties = someContacts(herd.herd()->connection());
    if (animals.isEmpty() || parties.isEmpty()) {
        state.SkipWithError("no animal without a record");
        return;
    }
    qsizetype next = 0;
    for (auto _ : state) {
        const QString animal = animals.at(next % animals.size());
        // Both lists are read at the same position before it moves on. With 300 animals and 120
        // contacts, round 301 returns to the first animal but pairs it with the contact at index
        // 60.
        const QString party = parties.at(next++ % parties.size());
        // For a timed Delete the timer stops here and runs again once the record is stored. For a
        // timed Save it runs through the save and stops for the delete. Either way it is running
        // again at the end of the round, as the next PauseTiming() requires.
        if (!timeSave) state.PauseTiming();
        const qint64 saved = trade.save(animal, party);
        const QString row = QString::number(saved);
        if (timeSave) state.PauseTiming();
        else state.ResumeTiming();
        const bool removed = trade.remove(row);
        if (timeSave) state.ResumeTiming();
        // Tested only after the timer runs again, so leaving the loop here does not leave it
        // paused.
        if (saved == 0 || !removed) {
            state.SkipWithError("a write was refused");
            break;
        }
    }
}

// The table name given here only becomes part of the copy's file name; the query for free animals
// takes its table from the Trade that sales() builds.
void BM_SaveSale(benchmark::State& state) { runTrade(state, sales, "soldstock", true); }
BENCHMARK(BM_SaveSale)->Unit(benchmark::kMillisecond);

void BM_DeleteSale(benchmark::State& state) { runTrade(state, sales, "soldstock", false); }
BENCHMARK(BM_DeleteSale)->Unit(benchmark::kMillisecond);

void BM_SavePurchase(benchmark::State& state) { runTrade(state, purchases, "purchases", true); }
BENCHMARK(BM_SavePurchase)->Unit(benchmark::kMillisecond);

void BM_DeletePurchase(benchmark::State& state) { runTrade(state, purchases, "purchases", false); }
BENCHMARK(BM_DeletePurchase)->Unit(benchmark::kMillisecond);

} // namespace
