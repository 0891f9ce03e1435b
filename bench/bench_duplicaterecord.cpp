// Duplicating an animal on the 50,000-animal herd: the hidden window, the
// load, the free name, the validation and the insert of the copy.

#include "benchherd.h"

#include "windows/records/frmaddrecord.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

// The herd with a bred animal of its middle as the current animal; the
// copies are taken out again afterwards, so the shared herd file keeps its
// size from run to run.
class DuplicateHerd {
public:
    // The message handler is swapped in the first member's initializer, so it is in place before
    // the folders are set up and the herd opens.
    DuplicateHerd() : previous_(messages::setHandler(std::make_unique<benchherd::PrintedMessages>()))
    {
        herd_ = benchherd::openBenchHerd();
        if (!herd_) return;
        // One row brings both the animal to copy and the highest id before any copy exists. OFFSET
        // 25000 takes the 25,001st animal with both parents; a herd with fewer gives no row, and
        // isOpen then says false.
        const auto rs = dataConnect::GetRecordset(herd_->connection(), QStringLiteral(
            "SELECT id, (SELECT max(id) FROM tree) AS last FROM tree "
            "WHERE fatherId <> '' AND motherId <> '' ORDER BY id LIMIT 1 OFFSET 25000"));
        if (!rs || rs->eof()) return;
        lastId_ = dataConnect::GetFieldString(rs.get(), QStringLiteral("last"));
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(herd_->connection(), herd_->user(), dataConnect::GetFieldString(rs.get(), QStringLiteral("id")), true, herd_->pictures().get());
    }
    ~DuplicateHerd()
    {
        // An empty id means the set-up stopped early, perhaps without a herd, so there is nothing
        // to take out.
        if (!lastId_.isEmpty()) {
            bool removed = true;
            // With 50000 as the last id, copies start above it and the rows beyond it go. The cast
            // makes the comparison numeric: as text, '9' would rank above '50000'. The earlier
            // result stands after the &&, so each delete runs even when one before it failed.
            for (const char* table : {"soldstock", "purchases", "expenditure"})
                removed = herd_->connection().exec(QStringLiteral("DELETE FROM %1 WHERE CAST(nameId AS INTEGER) > ?")
                                                 .arg(QLatin1String(table)),
                                             {lastId_.toLongLong()}) && removed;
            removed = herd_->connection().exec(QStringLiteral("DELETE FROM tree WHERE id > ?"), {lastId_.toLongLong()}) &&
                      removed;
            if (!removed) std::fprintf(stderr, "the copies stay in the herd: %s\n", qPrintable(herd_->connection().lastError()));
        }
        messages::setHandler(std::move(previous_));
    }
    DuplicateHerd(const DuplicateHerd&) = delete;
    DuplicateHerd& operator=(const DuplicateHerd&) = delete;

    bool isOpen() const { return !lastId_.isEmpty(); }
    const std::shared_ptr<Herd>& herd() const { return herd_; }

private:
    std::unique_ptr<messages::Handler> previous_;
    // Declared before herd_, so the herd is released before the folders are.
    benchherd::ProgramFolders folders_;
    std::shared_ptr<Herd> herd_;
    // Highest id before the copies; also the sign that the set-up succeeded.
    QString lastId_;
};

void BM_DuplicateRecord(benchmark::State& state)
{
    DuplicateHerd herd;
    if (!herd.isOpen()) {
        state.SkipWithError("the herd did not open");
        return;
    }
    int saved = 0;
    for (auto _ : state) {
        saved += frmAddRecord::duplicateRecord(herd.herd()) ? 1 : 0;
        state.PauseTiming();
        // Delivers the deletion of the hidden window off the clock, so windows do not pile up from
        // pass to pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // Each saved copy adds one, so a single failure leaves the sum short of the iterations.
    if (saved != state.iterations()) state.SkipWithError("a duplicate was not saved");
}
BENCHMARK(BM_DuplicateRecord)->Unit(benchmark::kMillisecond);

} // namespace
