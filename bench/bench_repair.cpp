// The repair window's operations over the whole generated herd, each on a
// copy of the herd file, one action each (the auto-save copy once, one
// transaction).

#include "benchherd.h"

#include "base/messages.h"
#include "data/lineage/herdcaches.h"
#include "data/herd/connectdata.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/records/animalsave.h"
#include "data/repair/repair.h"
#include "data/repair/repairaction.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Questions answered Yes, messages dropped: the operations run to their end.
class YesMessages final : public messages::Handler {
public:
    void show(const QString&, const QString&, messages::Icon) override {}
    messages::Answer askYesNo(const QString&, const QString&, messages::Icon) override { return messages::Answer::Yes; }
};

// Every question answered Yes.
repair::Hooks yes()
{
    // Only confirm is set; the other hooks keep their defaults.
    repair::Hooks hooks;
    hooks.confirm = [](const QString&, const QString&) { return true; };
    return hooks;
}

// The frame around each repair benchmark: it opens a herd copy under its own file name, runs the
// operation and reports the last outcome. The optional `before` puts the damage to be repaired
// back ahead of every iteration, outside the timing, since the previous run may have mended it. An
// operation that needs no damage leaves `before` empty.
void runRepair(benchmark::State& state, const char* copyName,
               const std::function<repair::Outcome(db::Connection&, const User&, int iteration)>& run,
               const std::function<bool(db::Connection&)>& before = {})
{
    benchherd::ProgramHerd herd(true, QString::fromLatin1(copyName));
    if (!herd.isOpen()) {
        state.SkipWithError("the herd file did not connect");
        return;
    }
    // Set only after the herd is known to be open, so the early return above has no handler to
    // restore.
    auto previous = messages::setHandler(std::make_unique<YesMessages>());
    db::Connection& connection = herd.herd()->connection();
    const User& user = herd.herd()->user();
    int iteration = 0;
    int changed = 0;
    for (auto _ : state) {
        if (before) {
            state.PauseTiming();
            if (!before(connection)) {
                state.SkipWithError("the herd could not be prepared");
                // Leaves the loop but not the function, so the message handler is still put back
                // below.
                break;
            }
            state.ResumeTiming();
        }
        // The operation receives 0 in the first iteration and 1 in the second, which lets it vary
        // its work.
        const repair::Outcome outcome = run(connection, user, iteration++);
        if (outcome.failed()) state.SkipWithError(outcome.error.toStdString().c_str());
        // Overwritten each time: the counter shows the last iteration, not a sum.
        changed = outcome.changed;
    }
    state.counters["animals"] = benchherd::herdSize();
    state.counters["changed"] = changed;
    messages::setHandler(std::move(previous));
}

void BM_RepairChangeCase(benchmark::State& state)
{
    // Upper and proper case in turn, so that every run changes the names.
    runRepair(state, "repair-case.qbx", [](db::Connection& c, const User& user, int i) {
        // Iteration 0 asks for upper case and iteration 1 for proper case.
        return repair::changeCase(c, user, {HerdCaches::of(c).pictures(), QString()}, i % 2 ? QStringLiteral("proper") : QStringLiteral("upper"));
    });
}
// Two iterations are fixed here instead of left to the library, which gives one run of each case.
// The reported time is their mean, and "changed" comes from the proper case run.
BENCHMARK(BM_RepairChangeCase)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RepairRelinkParents(benchmark::State& state)
{
    // The parents' names written from the links, then every link emptied:
    // both parents of every animal from names.
    runRepair(
        state, "repair-relink.qbx", [](db::Connection& c, const User& user, int) { return repair::getParentIds(c, user, true); },
        [](db::Connection& c) {
            // The names must be written before the links are emptied, as they are looked up
            // through them. The && keeps the links if the first update fails. An empty link casts
            // to 0, and where no animal has that id coalesce stores an empty name instead of NULL.
            return c.exec(QStringLiteral(
                       "UPDATE tree SET ps = coalesce((SELECT p.name FROM tree p WHERE p.id = CAST(tree.fatherId AS INTEGER)), ''), "
                       "pd = coalesce((SELECT p.name FROM tree p WHERE p.id = CAST(tree.motherId AS INTEGER)), '')"))
                   && c.exec(QStringLiteral("UPDATE tree SET fatherId = '', motherId = ''"));
        });
}
BENCHMARK(BM_RepairRelinkParents)->Unit(benchmark::kMillisecond)->Iterations(2);

// The floors under the two above on the same herd: one pass over the rows
// they read, and every row written once with no index entry moved.
void BM_RepairFloorTablePass(benchmark::State& state)
{
    // Nothing is written and no preparation is needed, so both iterations read the same rows.
    runRepair(state, "repair-floor-pass.qbx", [](db::Connection& c, const User&, int) {
        db::Statement rows = c.prepare(QStringLiteral("SELECT id, prefix, name, ps, pd, fatherId, motherId FROM tree"));
        repair::Outcome outcome = repair::notWriting();
        while (rows.step() == db::Statement::Step::Row) {
            // Columns count from zero, so 2 is the name. Using one text per row keeps the read
            // from being optimized away.
            benchmark::DoNotOptimize(rows.text(2));
            // Counts rows read, so "changed" here is the size of the pass and not a number of
            // edits.
            ++outcome.changed;
        }
        return outcome;
    });
}
BENCHMARK(BM_RepairFloorTablePass)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RepairFloorRowWrite(benchmark::State& state)
{
    runRepair(state, "repair-floor-write.qbx", [](db::Connection& c, const User& user, int) {
        // Runs inside the same wrapper for a single repair action, so the cost of that wrapper is
        // part of this floor. An empty optional reports the failed update.
        return repair::asOneRepair(c, user, [&c]() -> std::optional<int> {
            if (!c.exec(QStringLiteral("UPDATE tree SET ps = ps"))) return std::nullopt;
            // A fixed 1 for the one update, not the number of rows it wrote.
            return 1;
        });
    });
}
BENCHMARK(BM_RepairFloorRowWrite)->Unit(benchmark::kMillisecond)->Iterations(2);

// Both stored parent names are emptied before each run while the links stay, so the names have to
// be found again from fatherId and motherId.
void BM_RepairStoreParentNames(benchmark::State& state)
{
    runRepair(
        state, "repair-names.qbx", [](db::Connection& c, const User& user, int) { return dataConnect::convertDatabaseIds(c, user); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET ps = '', pd = ''")); });
}
BENCHMARK(BM_RepairStoreParentNames)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every tenth animal gets the title in front of its name: "Bella" with id 20 becomes "CH Bella".
// The title is passed as "ch", in the other letter case from the stored one.
void BM_RepairSeparateTitle(benchmark::State& state)
{
    runRepair(
        state, "repair-title.qbx", [](db::Connection& c, const User& user, int) { return repair::separateTitle(c, user, {HerdCaches::of(c).pictures(), QString()}, QStringLiteral("ch")); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET name = 'CH ' || name WHERE id % 10 = 0")); });
}
BENCHMARK(BM_RepairSeparateTitle)->Unit(benchmark::kMillisecond)->Iterations(2);

// In SQL a doubled quote inside a literal is one apostrophe, so '''s' is the text 's and "Bella"
// becomes "Bella's" for every tenth id.
void BM_RepairApostrophes(benchmark::State& state)
{
    runRepair(
        state, "repair-apostrophes.qbx", [](db::Connection& c, const User& user, int) { return repair::removeBadCharacters(c, user, true); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET name = name || '''s' WHERE id % 10 = 0")); });
}
BENCHMARK(BM_RepairApostrophes)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every third animal, with ids 3, 6, 9 and so on, is marked sold with the word 'true' before the
// check.
void BM_RepairCheckStatus(benchmark::State& state)
{
    runRepair(
        state, "repair-status.qbx", [](db::Connection& c, const User& user, int) { return repair::checkStatus(c, user, true); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET sold = 'true' WHERE id % 3 = 0")); });
}
BENCHMARK(BM_RepairCheckStatus)->Unit(benchmark::kMillisecond)->Iterations(2);

// Takes no user and needs no preparation; the second iteration searches the same herd as the
// first.
void BM_RepairListDuplicates(benchmark::State& state)
{
    runRepair(state, "repair-duplicates.qbx", [](db::Connection& c, const User&, int) { return repair::listDuplicates(c, {}); });
}
BENCHMARK(BM_RepairListDuplicates)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RepairFutureDob(benchmark::State& state)
{
    runRepair(
        state, "repair-century.qbx", [](db::Connection& c, const User& user, int) { return repair::checkFutureDOB(c, user, QString()); },
        [](db::Connection& c) {
            // substr counts from 1, so position 5 is the first character after the year:
            // "2019-04-12" becomes "2077-04-12". Empty dates are left out, as they would turn into
            // a bare "2077".
            return c.exec(QStringLiteral("UPDATE tree SET dob = '2077' || substr(dob, 5) WHERE id % 10 = 0 AND dob <> ''"));
        });
}
BENCHMARK(BM_RepairFutureDob)->Unit(benchmark::kMillisecond)->Iterations(2);

// A time is added to every tenth date, making "2019-04-12" into "2019-04-12 10:30". Empty dates
// are skipped so that no value consists of a time alone.
void BM_RepairDobFormat(benchmark::State& state)
{
    runRepair(
        state, "repair-dobformat.qbx", [](db::Connection& c, const User& user, int) { return repair::checkDOBformat(c, user); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET dob = dob || ' 10:30' WHERE id % 10 = 0 AND dob <> ''")); });
}
BENCHMARK(BM_RepairDobFormat)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RepairZeroRegistrations(benchmark::State& state)
{
    // The operation is given hooks whose confirm returns true, so a question asked through them is
    // answered without a user. Every tenth animal has its tag set to '0' first.
    runRepair(
        state, "repair-zero.qbx", [](db::Connection& c, const User& user, int) { return repair::clearZeroRegistrations(c, user, yes()); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE tree SET tag = '0' WHERE id % 10 = 0")); });
}
BENCHMARK(BM_RepairZeroRegistrations)->Unit(benchmark::kMillisecond)->Iterations(2);

// The remainder is taken on the treatment's own id, not the animal's. Emptying nameId leaves the
// row tied to no animal, which makes it an orphan.
void BM_RepairOrphanTreatments(benchmark::State& state)
{
    runRepair(
        state, "repair-orphans.qbx", [](db::Connection& c, const User& user, int) { return repair::removeOrphan(c, user, QStringLiteral("vaccinations")); },
        [](db::Connection& c) { return c.exec(QStringLiteral("UPDATE vaccinations SET nameId = '' WHERE id % 10 = 0")); });
}
BENCHMARK(BM_RepairOrphanTreatments)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
