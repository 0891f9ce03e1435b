// The reminders list with 10,000 reminders added to a copy of the herd, the
// cages window's views over every animal, and one journal entry's save.

#include "benchherd.h"

#include "data/db/database.h"
#include "data/records/journalentries.h"
#include "data/lists/cages.h"
#include "widgets/publicvar.h"
#include "windows/cages/frmcage.h"
#include "windows/reminders/frmreminders.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

namespace {

// Times the reminders list, the views of the cages window and the storing of a journal entry, each
// on a herd opened for that benchmark. The cage view is measured in layers: the whole window, its
// rows without the list, and the bare ids in name order, so the differences show where the time
// goes. Windows are closed and deleted before the function returns, because the herd they were
// opened on is released there.
constexpr int reminderCount = 10000;

// The commit is reached only once all 10,000 inserts have succeeded; the first failure returns
// false before it.
bool addReminders(db::Connection& connection)
{
    db::Transaction transaction(connection);
    // The spellings of done and not done take turns, 2,000 reminders each. Because 2000 is a
    // multiple of 5, reminders due on one day share a word: numbers 0, 2000 and 4000 are all due
    // on 2020-01-01 with "yes".
    const QStringList words{"yes", "n", "no", "y", ""};
    for (int i = 0; i < reminderCount; ++i) {
        // The remainder keeps the dates within 2,000 days, from 2020-01-01 to 2025-06-22, with
        // five reminders on each.
        const QString due = QDate(2020, 1, 1).addDays(i % 2000).toString(Qt::ISODate);
        if (!connection.exec(QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES (?, ?, ?)"),
                             {due, QStringLiteral("Worm pen ") + QString::number(i % 40), words.at(i % words.size())}))
            return false;
    }
    return transaction.commit();
}

// A herd copy with the reminders already in it. Callers must check ready() before using herd().
class RemindersHerd {
public:
    explicit RemindersHerd(const char* copyName) : herd_(true, QString::fromLatin1(copyName))
    {
        // The order of the test matters: the connection is touched only if the herd opened.
        ready_ = herd_.isOpen() && addReminders(herd_.herd()->connection());
    }
    bool ready() const { return ready_; }
    const std::shared_ptr<Herd>& herd() const { return herd_.herd(); }

private:
    benchherd::ProgramHerd herd_;
    bool ready_ = false;
};

// Arg 0: every reminder; 1: those not done.
void BM_RemindersList(benchmark::State& state)
{
    RemindersHerd herd("reminders-list.qbx");
    if (!herd.ready()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmReminders* list = frmReminders::shared(herd.herd());
    list->optReminderDone[state.range(0) == 0 ? 0 : 1]->setChecked(true);
    for (auto _ : state) {
        list->FillReminderList();
        // The rows a user sees are written.
        for (int row = 0; row < std::min(40, list->lstReminders->rowCount()); ++row)
            benchmark::DoNotOptimize(list->lstReminders->cell(row, 2));
    }
    state.counters["rows"] = list->lstReminders->rowCount();
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RemindersList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: the view (0 cage, 1 name: every animal, 2 tag).
void BM_CageView(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    frmCage* cages = frmCage::shared(herd.herd());
    // The argument is cast straight to the enum, so the numbers given to the benchmark must follow
    // the order of its values.
    const auto order = static_cast<lists::cages::Order>(state.range(0));
    for (auto _ : state) {
        cages->FillCageList(order);
        // The view is read aside: it counts once it is shown.
        if (!QTest::qWaitFor([cages] { return !cages->isReading(); }, 10 * 60 * 1000))
            return state.SkipWithError("the view was not read");
        for (int row = 0; row < std::min(30, cages->lstCage->rowCount()); ++row)
            benchmark::DoNotOptimize(cages->lstCage->cell(row, 1));
    }
    state.counters["rows"] = cages->lstCage->rowCount();
    cages->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
// The name view runs first, then the cage view; the tag view is not measured.
BENCHMARK(BM_CageView)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The view's rows alone, without the list.
void BM_CageRows(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    const lists::cages::Request request{static_cast<lists::cages::Order>(state.range(0)), QString(), false};
    size_t rows = 0;
    // The last row count is kept for the counter, so the result is used outside the loop.
    for (auto _ : state) rows = lists::cages::animals(herd.herd()->connection(), request).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CageRows)->Arg(1)->Unit(benchmark::kMillisecond);

// What the name view would cost reading only the ids in order from the
// name index (0: by the index's own order; 1: letter case ignored).
void BM_CageIdsByName(benchmark::State& state)
{
    benchherd::ProgramHerd herd(false, QString());
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // Equal names are ordered by id in both queries. They differ on letter case: the index's own
    // order may put "Zoe" before "ann", while NOCASE puts "ann" first.
    const QString sql = state.range(0) == 0
                            ? QStringLiteral("SELECT id FROM tree WHERE typeof(id) = 'integer' ORDER BY name, id")
                            : QStringLiteral("SELECT id FROM tree WHERE typeof(id) = 'integer' ORDER BY name COLLATE NOCASE, id");
    size_t rows = 0;
    for (auto _ : state) {
        // The vector and the statement are made anew in each iteration, so the growth of the one
        // and the preparing of the other are part of the time.
        std::vector<qint64> ids;
        db::Statement all = herd.herd()->connection().prepare(sql);
        while (all.step() == db::Statement::Step::Row) ids.push_back(all.integer(0));
        rows = ids.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CageIdsByName)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One entry stored as its own action, with the auto-save copy.
void BM_JournalSave(benchmark::State& state)
{
    benchherd::ProgramHerd herd(true, QStringLiteral("journal-save.qbx"));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    // The apostrophe and the percent sign are there as characters that need care when text is put
    // into SQL or format strings.
    const journalEntries::Entry entry{QStringLiteral("17"), QStringLiteral("2024-03-05"), QStringLiteral("09:30"),
                                      QStringLiteral("Weighed and wormed, it's 50% done")};
    // The same entry is stored each time, so the journal grows by one row per iteration.
    for (auto _ : state) {
        const journalEntries::Outcome outcome = journalEntries::insertEntry(herd.herd()->connection(), herd.herd()->user(), entry);
        if (!outcome.written()) {
            state.SkipWithError("the entry was not stored");
            return;
        }
    }
}
BENCHMARK(BM_JournalSave)->Unit(benchmark::kMillisecond);

} // namespace
