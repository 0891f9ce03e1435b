#pragma once
// The run over all records of the inbreeding engine (inbreedingold::writeRun)
// in its steps, each with one job: the read of the records and their stored
// texts, the computation of their values, the writes of those that differ,
// and the results' list after. writeRun holds the order of the steps, the
// signals and the result; the steps show nothing and report through what
// they are handed.

#include "data/db/database.h"
#include "data/lineage/coiwriter.h"
#include "data/lineage/idindex.h"
#include "data/lineage/oldestfirst.h"
#include "engine/pedigree/inbreedingengine.h"

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace pedigree {
class ExactInbreeding;
}

namespace coirun {

// ---- read ----

// The records oldest first, as the run visits them (the progress and a Stop
// follow that order).
struct Records {
    // As read, with their stored texts: let go of once the values are
    // computed (releaseRead), before the writes.
    std::vector<oldestFirst::StoredCoefficient> read;
    ids::TextPool storedTexts;
    // Each record's id, and its stored value as a number (the run's own once
    // committed), held to the end of the run.
    std::vector<qint64> ids;
    std::vector<double> stored;

    void releaseRead();
};

// The records from the index of the coefficients, room made for `expected`
// at once: what a run would write again is known before it writes. None
// when the table could not be read or holds no record.
Records readRecords(db::Connection& connection, std::size_t expected);

// The order by name for the results, which the run's writes leave as it is,
// read beside the run's own reads on a connection of its own; taken before
// the writes begin, which a reader would hold up.
class NamesAhead {
public:
    // Starts the read for an Update All of a studbook outside a transaction
    // (a connection of its own costs its key derivation, which only a large
    // herd's reads earn back); nothing otherwise.
    void start(db::Connection& connection, std::size_t expected);
    // The order read, once the read has ended; none when it did not run or
    // could not open its connection.
    std::optional<std::vector<qint64>> take();

private:
    struct ByName {
        std::vector<qint64> order;
        bool read = false;
    };
    std::future<ByName> ahead_;
};

// ---- compute ----

// The texts of a run's values, each distinct value formatted once, with the
// number the database reads back from it. Values are the same when their
// bits are.
class RunTexts {
public:
    std::size_t placeOf(double coefficient);
    QByteArrayView text(std::size_t place) const { return pool_.at(entries_[place].text); }
    double number(std::size_t place) const { return entries_[place].number; }
    // The value itself.
    double coefficient(std::size_t place) const { return entries_[place].coefficient; }

private:
    struct Entry {
        qint64 text = 0;
        double number = 0;
        double coefficient = 0;
    };
    std::unordered_map<quint64, std::size_t> places_;
    std::vector<Entry> entries_;
    ids::TextPool pool_;
};

// A computed record: its place in the records and its value's in the texts.
struct Computed {
    quint32 record;
    quint32 value : 31;   // place in `texts`
    quint32 differs : 1;  // from the stored text read first: to be written
};

struct Computation {
    // Each distinct value and its text once: a studbook holds far fewer
    // distinct values than records, and formatting one costs more than
    // finding it again.
    RunTexts texts;
    std::vector<Computed> computed;  // in the order visited
    qint64 visited = 0;              // records read, skipped ones included
    qint64 found = 0;                // values above 0 computed
    bool interrupted = false;
};

// "Calculated COI for 5 of 12 records.\n2 inbreeding percentages found",
// made for every fifth record of a studbook: put together in one piece.
class ProgressLine {
public:
    explicit ProgressLine(qint64 total);
    QString operator()(qint64 visited, qint64 found) const;

private:
    QString ofTotal_;
};

// The value of each record (of those without a stored value above 0 with
// `onlyNew`) from `exact`, oldest first, until `stop` is raised;
// `report(visited, found)` every fifth record visited. A computation that
// did not reach every record (`computedAll` false) visits none. A Stop seen
// at any record, the first or after the last, marks the run interrupted.
Computation compute(pedigree::ExactInbreeding& exact, const Records& records, bool onlyNew, bool computedAll,
                    const std::atomic<bool>& stop, const std::function<void(qint64, qint64)>& report);

// ---- write ----

// The values to write: those that differ from the texts read, ascending by id.
std::vector<CoiWriter::Value> valuesToWrite(const Computation& computation, const std::vector<qint64>& ids);

// How the writes of a run went.
struct WriteOutcome {
    std::size_t written = 0;  // values of the stretches written
    qint64 rowsWritten = 0;
    bool failed = false;
    bool stopped = false;
};

// The values in stretches of ids, one transaction for all: a Stop between
// stretches keeps those written, a failure keeps nothing. `between` reports
// progress before each stretch after the first and says whether to stop.
WriteOutcome writeStretches(db::Connection& connection, std::span<const CoiWriter::Value> values,
                            const std::function<bool()>& between);

// Whether nothing but the run's `rowsWritten` changed the file since `before`:
// the values read before and the order by name still hold.
bool onlyRunWrote(const db::Connection::ChangeStamp& before, const db::Connection::ChangeStamp& after,
                  qint64 rowsWritten);

// The stored values of the records as they are now, read again: the records
// the run left keep theirs (all of them after a failed write).
void rereadStored(db::Connection& connection, Records& records);

// The run's values into the records' stored values where they were
// committed; the count of records computed and committed.
qint64 keepCommitted(Records& records, const Computation& computation, std::span<const CoiWriter::Value> values,
                     const WriteOutcome& outcome);

// ---- results ----

// "Stopped: the coefficients of 5 of 12 animals were stored; run Update All
// again to finish."
QString stoppedText(qint64 stored, qint64 total);

// What a run found: "Found inbreeding in 3 records" and the average over
// `total` records on the next line.
QString foundText(qint64 found, double sum, qint64 total);

// The list of stored coefficients read from the connection: highest first,
// then by name.
CoiResults storedResults(db::Connection& connection, qint64 found, double sum, qint64 total);

// The same list after an Update All that nothing else changed while it ran:
// every stored text is the run's own, so the order needs only the names
// (`byName`, or read now). The run's records go as the list is made.
CoiResults runResults(db::Connection& connection, Records records, Computation computation,
                      std::optional<std::vector<qint64>> byName, std::size_t expected, qint64 found, double sum,
                      qint64 total);

} // namespace coirun
