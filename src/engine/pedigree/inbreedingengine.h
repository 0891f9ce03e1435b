#pragma once
// The inbreeding engine: common ancestors of a sire's side and a dam's side
// of the ancestor array, the path listing of Wright's coefficient, and the
// exact coefficient of every record written into `tree.coi`.
//
// The engine is an ordinary object of the GUI thread. Only the run over all
// records has a half that works on a worker (writeRun), on the worker's own
// connection to the herd's file. The calculator window holds one
// (`inbreeding1`), and the charts, the certificate text and the animal record
// make one when they need it. Coefficients are fractions of 1 everywhere
// (0.25, not 25).

#include "base/progress.h"
#include "data/lineage/pedigreegraph.h"
#include "data/lineage/pedigreeservice.h"
#include "data/lists/storedcoefficients.h"
#include "engine/pedigree/commonancestor.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pedigree {
class ExactInbreeding;
}
namespace db {
class Connection;
}

// The table form of one side of the ancestor array that the search works
// on: one id (or the empty text) for each position 0 to 2046.
using SideCopy = std::vector<QString>;

// One row of the path listing: one path through a common ancestor.
struct CoiPathRow {
    QString id;                 // the common ancestor
    QString name;               // its title name
    qint64 sireGeneration = 0;  // generation of its position on the sire's side (the sire is 1)
    qint64 damGeneration = 0;   // the same on the dam's side
    double contribution = 0;    // (1/2)^(sire gen + dam gen - 1) * (1 + own coefficient)
    double ancestorCoi = 0;     // the ancestor's own coefficient over the whole pedigree
    QString contributionText;   // as the list shows it
    QString ancestorCoiText;    // empty when the ancestor is not inbred
    QString calculation;        // the path's sum written out, e.g. "[1/2 ^(2+1))x(1 + 0]"
};

// What the list of stored coefficients shows after a run over all records.
struct CoiResults {
    QString description;  // the three lines of the calculator's label
    QStringList ids;      // every record, highest stored coefficient first, then by name
    // The listed cells of those records in the same order, when the caller
    // reads them (`inbreedingold::listedRows`) on the run's own connection
    // once its writes were committed, so that the window does not read the
    // list again on the GUI thread.
    std::vector<lists::storedCoefficients::Record> rows;
    // The generations of known ancestors of each of those records in the
    // run's pedigree (`inbreedingold::listedDepths`), read with them.
    std::vector<qint64> depths;
};

// How a run over all records went.
struct CoiRunResult {
    // Failed: a write or the commit failed; the run's writes were rolled back
    // and the failure was shown and logged.
    enum class End { NotStarted, Completed, Interrupted, Failed };
    End end = End::NotStarted;
    qint64 total = 0;     // records of `tree`
    qint64 visited = 0;   // records read, skipped ones included
    qint64 computed = 0;  // records computed and committed
    qint64 found = 0;     // records stored with a coefficient above 0 at the end
    double sum = 0;       // the sum of the stored coefficients at the end
    // The calculator's label: the results' description, after a Stop how
    // many coefficients Update All stored ("Operation interrupted" for
    // Update New), or the failure; empty when the run did not start.
    QString description;
    CoiResults results;   // filled when the run completed
    QString error;        // the database's message of a failure, for the log
};

class inbreedingold : public QObject {
    Q_OBJECT
public:
    explicit inbreedingold(QObject* parent = nullptr);

    // Positions of a ten-generation ancestor array.
    static constexpr qint64 sideRows = 2047;

    // Running total of the path sum during a listing, and its result after.
    double totalCoefficient = 0;

    // Stores the coefficient in the animal's `tree.coi` on the herd's
    // connection (nothing for an id without a row, or while it is closed). A
    // failed write is shown as "Error Updating record - ".
    static void UpdateRecord(db::Connection& connection, const QString& id, double coefficient);
    // The same telling nothing: false with the database's reason in `error`.
    static bool storeCoefficient(db::Connection& connection, const QString& id, double coefficient,
                                 QString& error);
    // The stored text of a coefficient: fixed decimals without an exponent
    // or trailing zeros ("0.25", "0.0009765625", "0"), so that sorting the
    // column as text sorts the values.
    static QString coiText(double coefficient);

    // Clears, in the side copy, the ancestors of a position (its parents'
    // rows and theirs, down to `last`); stops at empty rows.
    static void removeFamily(SideCopy& side, qint64 position, qint64 last);
    // The same, doing nothing for a position above `last`.
    static void removeFamily1(SideCopy& side, qint64 position, qint64 last);
    // The records of a search result (index 0 being its empty entry) without
    // repeats of the same ancestor at the same positions, from index 0.
    static CommonAncestorList removeCOIDuplicates(const CommonAncestorList& records);
    // Generation of a position: 0 for the subject, 1 for 1-2, 2 for 3-6 ...
    // 10 for 1023-2046, 11 beyond.
    static qint64 GetGeneration(qint64 position);
    // The position of the child whose parent stands at `position`; -1 for 0.
    static qint64 getOffspringIndex(qint64 position);
    // The last position searched for a generation count: 30 for 4 or fewer,
    // 62, 126 ... 2046 for 10 or more.
    static qint64 lastPosition(qint64 generations);
    // For each id in rows 0 to `last` of a side copy (empty ids and
    // "Unknown" left out), the rows where it stands, ascending.
    static QHash<QString, QList<qint64>> BuildIndex(const SideCopy& side, qint64 last);
    // The ancestor's own coefficient: the kinship of its recorded parents in
    // the connection's pedigree.
    static double GetAncestorCOI(db::Connection& connection, const QString& id);
    // Number of distinct non-empty ancestor ids in a list, letter case ignored.
    static qint64 countUniqueInArray(const CommonAncestorList& records);

    // Records every pair of positions, one on the sire's side and one on the
    // dam's side of the subject's ancestor array (or of a planned mating of
    // father and mother when `id` is empty) in the pedigree `graph`, that
    // hold the same animal. The
    // result gets an empty entry at index 0, then the pairs found walking the
    // sire's side, then those found walking the dam's side (so each pair
    // stands twice). With `prune`, only the pairs that are paths of Wright's
    // coefficient are kept: those whose two lines down to the sire and to
    // the dam share no animal but the common ancestor.
    void FindCommonAncestors(const PedigreeGraph& graph, const QString& id, const QString& father,
                             const QString& mother, CommonAncestorList& results, qint64 generations, bool prune);
    // The same records, in the pedigree `graph`, from comparing every
    // position with every other; for more than 10 generations it says so in
    // a message.
    void FindCommonAncestors1(const PedigreeGraph& graph, const QString& id, const QString& father,
                              const QString& mother, CommonAncestorList& results, qint64 generations, bool prune);

    // On the connection's pedigree, the ancestors named from its records.
    // Listing off: the exact coefficient of an offspring of father and
    // mother (their kinship over the whole pedigree). Listing on: the sum of
    // the path contributions within the searched generations, one row per
    // path in pathRows(), and the summary ("N common ancestors found in the
    // first G generations") in commonAncestorsSummary().
    double findCoefficient(db::Connection& connection, const QString& id, const QString& father,
                           const QString& mother, qint64 generations, bool listing);
    const QList<CoiPathRow>& pathRows() const { return pathRows_; }
    const QString& commonAncestorsSummary() const { return commonAncestorsSummary_; }

    // The exact coefficient of every record (or of those without a stored
    // value above 0) into `tree.coi` of the connection, computed in
    // memory and written in one transaction, oldest record first, with
    // progress() every fifth record. Each run takes a new, lowered stop token;
    // raising it (requestStop(), or the wait window it is attached to) ends
    // the run after the record being written.
    CoiRunResult CalculateAllCOI(db::Connection& connection, bool onlyNew);
    // The listed cells of the records `ids` names, in their order.
    static std::vector<lists::storedCoefficients::Record> listedRows(db::Connection& connection,
                                                                     const QStringList& ids);
    // The generations of known ancestors of each record in the pedigree of
    // the run going, for its worker once writeRun has returned; empty when no
    // run holds the pedigree's engine.
    std::vector<qint64> listedDepths(const std::vector<lists::storedCoefficients::Record>& rows) const;
    // The same run in three steps, for a worker writing on a connection of
    // its own to the herd's file (CalculateAllCOI takes the three on one
    // connection):
    // - beginRun, on the GUI thread, the herd's connection holding no
    //   transaction: a new, lowered stop token and the engine of the herd's
    //   pedigree, held by the run alone until it ends; false (nothing
    //   begun) while a run is going or the herd is closed.
    // - writeRun, on the worker: the reads, the computation and the writes
    //   on `connection` (each a step of engine/pedigree/inbreedingrun.h). It
    //   shows nothing: a failure is in the result. Its signals reach
    //   receivers of the GUI thread queued.
    // - endRun, on the GUI thread once writeRun has returned (also with a
    //   run that did not start): the herd keeps the pedigree it had read
    //   and takes back its engine, its caches count the rows written, and a
    //   failure is logged and shown.
    bool beginRun(db::Connection& herd);
    CoiRunResult writeRun(db::Connection& connection, bool onlyNew);
    void endRun(db::Connection& herd, const CoiRunResult& result);
    bool isRunning() const { return running_; }
    // The token of the current (or last) run.
    const StopToken& stopToken() const { return stop_; }

    // The label and the order of the list of stored coefficients of the
    // connection's records; nothing while it is closed.
    static CoiResults DisplayCOIResults(db::Connection& connection, qint64 found, double sum, qint64 total);

public Q_SLOTS:
    void requestStop();

Q_SIGNALS:
    // A search was asked for more than 10 generations and searched 10.
    void generationsLimited();
    // A run over all records found records and begins to write.
    void runStarted();
    // "Calculated COI for 5 of 12 records." and the found count below it.
    void progress(const QString& message, qint64 maximum, qint64 value);
    // The run ended, completed or interrupted.
    void runEnded();

private:
    void finishRun(db::Connection& herd, const CoiRunResult& result);

    StopToken stop_ = newStopToken();
    bool running_ = false;
    std::shared_ptr<pedigree::ExactInbreeding> runEngine_;  // from beginRun to endRun
    PedigreeService::Hold pedigreeHold_;
    QList<CoiPathRow> pathRows_;
    QString commonAncestorsSummary_;
};
