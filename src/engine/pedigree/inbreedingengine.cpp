#include "engine/pedigree/inbreedingengine.h"

#include "data/herd/connectdata.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_numbers.h"
#include "base/mysystem_text.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/animals/lookups.h"
#include "data/lineage/pedigreegraph.h"
#include "engine/pedigree/ancestorpairs.h"
#include "engine/pedigree/familytree.h"
#include "data/lineage/herdcaches.h"
#include "engine/pedigree/herdkinship.h"
#include "engine/pedigree/inbreedingrun.h"
#include "engine/pedigree/kinship.h"

#include <QSet>

#include <unordered_map>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool isUnknownId(const QString& id)
{
    return id.isEmpty() || id.compare(QLatin1String("Unknown"), Qt::CaseInsensitive) == 0;
}

// The four side copies of an ancestor array, and the end of the search.
struct Sides {
    SideCopy sireScan = SideCopy(inbreedingold::sideRows);
    SideCopy sireMatch = SideCopy(inbreedingold::sideRows);
    SideCopy damScan = SideCopy(inbreedingold::sideRows);
    SideCopy damMatch = SideCopy(inbreedingold::sideRows);
    qint64 end = 0;
};

Sides splitArray(const QStringList& array, qint64 last)
{
    Sides sides;
    const qint64 highest = std::min<qint64>(array.size() - 1, inbreedingold::sideRows - 1);
    for (qint64 p = 0; p <= highest; ++p) {
        const auto row = static_cast<std::size_t>(p);
        if (ancestorPairs::onSireSide(p)) {
            sides.sireScan[row] = sides.sireMatch[row] = array.at(p);
        } else {
            sides.damScan[row] = sides.damMatch[row] = array.at(p);
        }
    }
    sides.end = std::min(highest, last);
    return sides;
}

// The ids on the line from a position down to the sire (position 1) or the
// dam (position 2), the position itself left out. The subject's own position
// is a line of its own.
QStringList lineBelow(const SideCopy& side, qint64 position)
{
    QStringList ids;
    for (qint64 p = position; p > 2;) {
        p = inbreedingold::getOffspringIndex(p);
        ids.append(side[static_cast<std::size_t>(p)]);
    }
    return ids;
}

// A pair is a path of Wright's coefficient when the line from the sire up to
// the ancestor and the line from the dam up to it meet only in it.
bool isPath(const Sides& sides, qint64 sirePosition, qint64 damPosition)
{
    const QString& ancestor = sides.sireScan[static_cast<std::size_t>(sirePosition)];
    const QStringList sireLine = lineBelow(sides.sireScan, sirePosition);
    const QStringList damLine = lineBelow(sides.damScan, damPosition);
    for (const QString& id : sireLine) {
        if (id == ancestor || damLine.contains(id)) return false;
    }
    return !damLine.contains(ancestor);
}

CommonAncestor makeRecord(const QString& id, qint64 sirePosition, qint64 damPosition, const QString& offspringId)
{
    CommonAncestor record;
    record.nameId = id;
    record.gen1 = inbreedingold::GetGeneration(damPosition);
    record.gen2 = inbreedingold::GetGeneration(sirePosition);
    record.positions = QStringLiteral("%1/%2").arg(sirePosition).arg(damPosition);
    record.contributors = QStringLiteral("%1/%2").arg(damPosition).arg(sirePosition);
    record.offspringId = offspringId;
    return record;
}

// The id at the child position of a position in a side copy; empty for 0.
QString offspringOf(const SideCopy& side, qint64 position)
{
    const qint64 child = inbreedingold::getOffspringIndex(position);
    return child < 0 ? QString() : side[static_cast<std::size_t>(child)];
}

// The id at the child position of a position, on the same side; empty for
// 0 and for the dam (whose child, the subject, stands on the sire's side).
QString offspringOf(const ancestorPairs::AncestorArray& array, qint64 position)
{
    const qint64 child = inbreedingold::getOffspringIndex(position);
    if (child < 0 || ancestorPairs::onSireSide(child) != ancestorPairs::onSireSide(position)) return {};
    return array.idOf(array.at(child));
}

QStringList ancestorArray(const PedigreeGraph& graph, const QString& id, const QString& father, const QString& mother,
                          qint64 last)
{
    QStringList array;
    if (id.isEmpty()) {
        Family_Tree::FillFamilyArray(graph, QString(), array, last, father, mother, false, false);
    } else {
        Family_Tree::FillFamilyArray(graph, id, array, last, QString(), QString(), false, false);
    }
    return array;
}

// An ancestor's own coefficient, as GetAncestorCOI gives it: the kinship of
// its recorded parents, 0 when either is unknown.
double ancestorCoefficient(pedigree::ExactInbreeding& exact, const ancestorPairs::AncestorArray& array, int entry)
{
    if (!array.isNode(entry)) return 0.0;
    const int sire = exact.graph().sire(entry);
    const int dam = exact.graph().dam(entry);
    if (sire < 0 || dam < 0) return 0.0;
    return exact.kinship(sire, dam);
}

template <typename Ancestors>
void nameAncestors(db::Connection& connection, const ancestorPairs::AncestorArray& array,
                   const std::unordered_map<int, std::size_t>& places, Ancestors& ancestors)
{
    // The animals with a row in one read. The others (a parent id naming no
    // row, an id the pedigree does not know) alone, as the database compares
    // their text.
    QStringList rows;
    for (const auto& [entry, place] : places)
        if (array.isNode(entry) && array.graph().hasRow(entry)) rows.append(ancestors[place].id);
    const QHash<QString, QString> names = dataConnect::getTitleNames(connection, rows);
    for (const auto& [entry, place] : places) {
        auto& ancestor = ancestors[place];
        ancestor.name = array.isNode(entry) && array.graph().hasRow(entry)
                            ? names.value(ancestor.id)
                            : dataConnect::readAnimal(connection, ancestor.id).titleName();
    }
}

} // namespace

inbreedingold::inbreedingold(QObject* parent) : QObject(parent) {}

void inbreedingold::requestStop() { stop_->store(true); }

QString inbreedingold::coiText(double coefficient)
{
    if (!(coefficient > 0)) return QStringLiteral("0");
    QString text = QString::number(coefficient, 'f', 15);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

void inbreedingold::UpdateRecord(db::Connection& connection, const QString& id, double coefficient)
{
    // A stored value put right as it is shown: a read-only herd keeps its own.
    if (connection.readOnly()) return;
    QString error;
    if (!storeCoefficient(connection, id, coefficient, error))
        messages::msgBox(QStringLiteral("Error Updating record - ") + error);
}

bool inbreedingold::storeCoefficient(db::Connection& connection, const QString& id, double coefficient,
                                     QString& error)
{
    if (!connection.isOpen() || id.isEmpty()) return true;
    if (connection.exec(QStringLiteral("UPDATE tree SET coi = ? WHERE id = ?"), {coiText(coefficient), id}))
        return true;
    error = connection.lastError();
    return false;
}

void inbreedingold::removeFamily(SideCopy& side, qint64 position, qint64 last)
{
    for (const qint64 parent : {2 * position + 1, 2 * position + 2}) {
        if (parent > last || parent >= static_cast<qint64>(side.size())) continue;
        QString& row = side[static_cast<std::size_t>(parent)];
        if (row.isEmpty()) continue;
        row.clear();
        removeFamily(side, parent, last);
    }
}

void inbreedingold::removeFamily1(SideCopy& side, qint64 position, qint64 last)
{
    if (position > last) return;
    removeFamily(side, position, last);
}

CommonAncestorList inbreedingold::removeCOIDuplicates(const CommonAncestorList& records)
{
    CommonAncestorList kept;
    QSet<QString> keys;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const CommonAncestor& record = records.at(i);
        const QString key = record.nameId + QLatin1Char('/') + record.positions;
        if (keys.contains(key)) continue;
        keys.insert(key);
        kept.append(record);
    }
    return kept;
}

qint64 inbreedingold::GetGeneration(qint64 position)
{
    if (position <= 0) return 0;
    if (position >= sideRows) return 11;
    qint64 generation = 0;
    for (qint64 p = position + 1; p > 1; p >>= 1) ++generation;
    return generation;
}

qint64 inbreedingold::getOffspringIndex(qint64 position)
{
    if (position % 2 == 0) --position;
    // Floor division: position 0 becomes -1, which gives -1.
    return position >= 0 ? position / 2 : -1;
}

qint64 inbreedingold::lastPosition(qint64 generations)
{
    const qint64 searched = std::clamp<qint64>(generations, 4, 10);
    return (qint64(1) << (searched + 1)) - 2;
}

QHash<QString, QList<qint64>> inbreedingold::BuildIndex(const SideCopy& side, qint64 last)
{
    QHash<QString, QList<qint64>> index;
    const qint64 end = std::min<qint64>(last, static_cast<qint64>(side.size()) - 1);
    for (qint64 p = 0; p <= end; ++p) {
        const QString& id = side[static_cast<std::size_t>(p)];
        if (!isUnknownId(id)) index[id].append(p);
    }
    return index;
}

double inbreedingold::GetAncestorCOI(db::Connection& connection, const QString& id)
{
    const std::shared_ptr<pedigree::ExactInbreeding> exact = kinship::engine(connection);
    const QString father = Family_Tree::FindParent(exact->graph(), id, QStringLiteral("father"));
    const QString mother = Family_Tree::FindParent(exact->graph(), id, QStringLiteral("mother"));
    if (father.isEmpty() || mother.isEmpty()) return 0.0;
    return kinship::Kinship(*exact, father, mother);
}

qint64 inbreedingold::countUniqueInArray(const CommonAncestorList& records)
{
    QStringList ids;
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        if (!records.at(i).nameId.isEmpty()) ids.append(records.at(i).nameId);
    }
    mysystem::SortAndDeleteDuplicates(ids);
    return ids.size();
}

void inbreedingold::FindCommonAncestors(const PedigreeGraph& graph, const QString& id, const QString& father,
                                        const QString& mother, CommonAncestorList& results, qint64 generations,
                                        bool prune)
{
    const qint64 last = lastPosition(generations);
    if (generations > 10) Q_EMIT generationsLimited();
    const ancestorPairs::AncestorArray array(graph, id, father, mother, last);
    std::vector<ancestorPairs::Pair> pairs = ancestorPairs::commonAncestors(array, prune);

    results.clear();
    results.append(CommonAncestor{});
    // Walking the sire's side: by sire position, then dam position.
    for (const ancestorPairs::Pair& pair : pairs)
        results.append(makeRecord(array.idOf(pair.ancestor), pair.sirePosition, pair.damPosition,
                                  offspringOf(array, pair.sirePosition)));
    // Walking the dam's side: the same pairs by dam position, then sire position.
    std::stable_sort(pairs.begin(), pairs.end(), [](const ancestorPairs::Pair& a, const ancestorPairs::Pair& b) {
        return a.damPosition < b.damPosition;
    });
    for (const ancestorPairs::Pair& pair : pairs)
        results.append(makeRecord(array.idOf(pair.ancestor), pair.sirePosition, pair.damPosition,
                                  offspringOf(array, pair.damPosition)));
}

void inbreedingold::FindCommonAncestors1(const PedigreeGraph& graph, const QString& id, const QString& father,
                                         const QString& mother, CommonAncestorList& results, qint64 generations,
                                         bool prune)
{
    if (generations > 10) {
        messages::msgBox(language::gl(QStringLiteral("Maximum search is 10 generations")));
        Q_EMIT generationsLimited();
    }
    const qint64 last = lastPosition(generations);
    const QString sire = father.isEmpty() ? Family_Tree::FindParentId(graph, id, QStringLiteral("Father")) : father;
    const QString dam = mother.isEmpty() ? Family_Tree::FindParentId(graph, id, QStringLiteral("Mother")) : mother;
    const Sides sides = splitArray(ancestorArray(graph, id, sire, dam, last), sideRows - 1);

    results.clear();
    results.append(CommonAncestor{});
    auto match = [&](const SideCopy& outer, const SideCopy& inner, bool outerIsSire) {
        for (qint64 i = 0; i < sideRows; ++i) {
            const QString& a = outer[static_cast<std::size_t>(i)];
            if (isUnknownId(a)) continue;
            for (qint64 j = 0; j < sideRows; ++j) {
                const QString& b = inner[static_cast<std::size_t>(j)];
                if (isUnknownId(b) || a.compare(b, Qt::CaseInsensitive) != 0) continue;
                const qint64 s = outerIsSire ? i : j;
                const qint64 d = outerIsSire ? j : i;
                if (prune && !isPath(sides, s, d)) continue;
                results.append(makeRecord(a, s, d, offspringOf(outer, i)));
            }
        }
    };
    match(sides.sireScan, sides.damMatch, true);
    match(sides.damScan, sides.sireMatch, false);
}

double inbreedingold::findCoefficient(db::Connection& connection, const QString& id, const QString& father,
                                      const QString& mother, qint64 generations, bool listing)
{
    totalCoefficient = 0;
    if (!listing) return kinship::Kinship(connection, father, mother);

    pathRows_.clear();
    commonAncestorsSummary_.clear();
    // One pedigree for the whole listing: the search, the ancestors' own
    // coefficients and their parents.
    const std::shared_ptr<pedigree::ExactInbreeding> exact = kinship::engine(connection);
    const PedigreeGraph& graph = exact->graph();
    if (generations > 10) Q_EMIT generationsLimited();
    const ancestorPairs::AncestorArray array(graph, id, father, mother, lastPosition(generations));
    const std::vector<ancestorPairs::Pair> paths = ancestorPairs::commonAncestors(array, true);

    // Each ancestor once, with its name and its own coefficient.
    struct Ancestor {
        QString id;
        QString name;
        double coefficient = 0;
    };
    std::vector<Ancestor> ancestors;
    std::unordered_map<int, std::size_t> ancestorOf;  // entry -> its place in `ancestors`
    for (const ancestorPairs::Pair& path : paths)
        if (ancestorOf.emplace(path.ancestor, ancestors.size()).second)
            ancestors.push_back({array.idOf(path.ancestor), QString(), ancestorCoefficient(*exact, array, path.ancestor)});
    QStringList distinct;
    for (const Ancestor& ancestor : ancestors) distinct.append(ancestor.id);
    nameAncestors(connection, array, ancestorOf, ancestors);
    mysystem::SortAndDeleteDuplicates(distinct);
    commonAncestorsSummary_ = QStringLiteral("%1 common ancestors found in the first %2 generations")
                                  .arg(distinct.size())
                                  .arg(generations);

    // Paths through one ancestor at one distance read alike: each such row
    // is written once and copied.
    std::unordered_map<quint64, CoiPathRow> written;
    // Equal values (founders at one distance) are formatted once.
    QHash<double, QString> percentages;
    const auto percentage = [&percentages](double value) {
        auto known = percentages.constFind(value);
        if (known == percentages.constEnd())
            known = percentages.insert(value, mysystem::formatCoiAsPercentage(value, QString()));
        return *known;
    };
    pathRows_.reserve(qsizetype(paths.size()));
    for (const ancestorPairs::Pair& path : paths) {
        const std::size_t place = ancestorOf.at(path.ancestor);
        const qint64 damGeneration = GetGeneration(path.damPosition);
        const qint64 sireGeneration = GetGeneration(path.sirePosition);
        const qint64 distance = damGeneration + sireGeneration;
        auto [known, fresh] = written.try_emplace((quint64(place) << 8) | quint64(distance));
        CoiPathRow& row = known->second;
        if (fresh) {
            const Ancestor& ancestor = ancestors[place];
            row.id = ancestor.id;
            row.name = ancestor.name;
            row.ancestorCoi = ancestor.coefficient;
            row.contribution = std::pow(0.5, double(distance - 1)) * (1.0 + row.ancestorCoi);
            row.contributionText = percentage(row.contribution);
            if (row.contributionText == QLatin1String("00.000%"))
                row.contributionText = QStringLiteral("00.0009% ") + language::gl(QStringLiteral("or less"));
            row.ancestorCoiText = row.ancestorCoi > 0 ? percentage(row.ancestorCoi) : QString();
            row.calculation =
                QStringLiteral("[1/2 ^(%1+1))x(1 + %2]").arg(distance - 2).arg(QString::number(row.ancestorCoi));
        }
        row.sireGeneration = sireGeneration;
        row.damGeneration = damGeneration;
        totalCoefficient += row.contribution;
        pathRows_.append(row);
    }
    return totalCoefficient;
}

CoiResults inbreedingold::DisplayCOIResults(db::Connection& connection, qint64 found, double sum, qint64 total)
{
    if (!connection.isOpen()) return {};
    return coirun::storedResults(connection, found, sum, total);
}

bool inbreedingold::beginRun(db::Connection& herd)
{
    // A run started while one is going is refused.
    if (running_ || !herd.isOpen()) return false;
    // A Stop left from an earlier run must not end this one.
    stop_ = newStopToken();
    // The pedigree as it is now; the run holds its engine alone until it ends.
    runEngine_ = kinship::takeEngine(herd);
    pedigreeHold_ = HerdCaches::of(herd).pedigree().holdAcrossWorkerWrite();
    running_ = true;
    return true;
}

CoiRunResult inbreedingold::writeRun(db::Connection& connection, bool onlyNew)
{
    CoiRunResult result;
    if (!connection.isOpen() || !runEngine_) return result;
    // A worker's own connection starts with a small page cache, which the
    // writes of a whole herd would spill over and over: it takes the herd's.
    (void)dataConnect::useHerdCache(connection);

    // Read. What the run writes is known: any other change in between shows
    // here. Every coefficient is in memory first, from the pedigree as it is
    // now, before the records and the order by name are read: the
    // computation's own room is given back before theirs is taken.
    const db::Connection::ChangeStamp beforeRead = connection.changeStamp();
    const std::shared_ptr<pedigree::ExactInbreeding> exact = runEngine_;
    const bool computedAll = exact->computeAll(stop_.get());
    // The pedigree counts about as many animals as the table rows.
    const auto expected = std::size_t(std::max(0, exact->graph().size()));
    coirun::NamesAhead namesAhead;
    if (!onlyNew) namesAhead.start(connection, expected);
    coirun::Records records = coirun::readRecords(connection, expected);
    if (records.ids.empty()) return result;
    result.total = static_cast<qint64>(records.ids.size());
    Q_EMIT runStarted();

    // Compute. The records are visited oldest first; the values are then
    // written in the order of the ids, which touches each page of the table
    // once. All of it is one transaction, so the order of the writes is seen
    // by nobody.
    const coirun::ProgressLine line(result.total);
    const auto report = [&](qint64 visited, qint64 found) {
        Q_EMIT progress(line(visited, found), result.total, visited);
    };
    coirun::Computation computation = coirun::compute(*exact, records, onlyNew, computedAll, *stop_, report);
    result.visited = computation.visited;
    // What is left to do needs only the ids, the values and whether each
    // differs: the records as read and their texts go first.
    records.releaseRead();

    // Write. Only the values that differ from those read, in stretches: the
    // window hears of a studbook's writes between them, and a Stop ends the
    // writes there, keeping those made. The new values count only once they
    // are committed; until then the stored ones stand, and a failed write
    // leaves them standing.
    std::vector<CoiWriter::Value> values = coirun::valuesToWrite(computation, records.ids);
    std::optional<std::vector<qint64>> byName = namesAhead.take();
    const coirun::WriteOutcome outcome = coirun::writeStretches(connection, values, [&] {
        report(computation.visited, computation.found);
        return bool(*stop_);
    });
    // A Stop during the last stretch of writes ends the run as stopped too:
    // every Stop is told as one, with what was stored.
    if (outcome.stopped || *stop_) computation.interrupted = true;
    const QString writeError = outcome.failed ? connection.lastError() : QString();
    // Every record holds the run's own text: "Update All" went through them
    // all and wrote every one that differed.
    const bool allFromRun = !onlyNew && !outcome.failed && computation.computed.size() == records.ids.size()
                            && outcome.written == values.size();
    const bool onlyRunWrote = coirun::onlyRunWrote(beforeRead, connection.changeStamp(), outcome.rowsWritten);
    if (!onlyNew && !allFromRun && !onlyRunWrote) coirun::rereadStored(connection, records);
    if (!outcome.failed) result.computed = coirun::keepCommitted(records, computation, values, outcome);
    // The writes are done with: their room goes before the results' list is made.
    std::vector<CoiWriter::Value>().swap(values);

    for (const double value : records.stored) {
        if (value > 0) {
            ++result.found;
            result.sum += value;
        }
    }
    if (outcome.failed) {
        result.end = CoiRunResult::End::Failed;
        result.description =
            language::gl(QStringLiteral("The inbreeding coefficients could not be saved.")) + QLatin1Char('\n') + writeError;
    } else if (computation.interrupted) {
        result.end = CoiRunResult::End::Interrupted;
        // What Update All committed before the Stop stays and is right: the
        // user is told how much, and how to finish.
        result.description = onlyNew ? language::gl(QStringLiteral("Operation interrupted"))
                                     : coirun::stoppedText(result.computed, result.total);
    } else {
        result.end = CoiRunResult::End::Completed;
        // The average is over the stored values of all records, those an
        // "Update New" left as they were included.
        result.results = allFromRun && onlyRunWrote
                             ? coirun::runResults(connection, std::move(records), std::move(computation),
                                                  std::move(byName), expected, result.found, result.sum, result.total)
                             : DisplayCOIResults(connection, result.found, result.sum, result.total);
        result.description = result.results.description;
    }
    result.error = writeError;
    Q_EMIT runEnded();
    return result;
}

void inbreedingold::endRun(db::Connection& herd, const CoiRunResult& result)
{
    // The run wrote coefficients only: the pedigree read before still holds.
    HerdCaches::of(herd).pedigree().keepAfterWorkerWrite(std::exchange(pedigreeHold_, {}));
    if (result.computed > 0) herd.noteWrittenElsewhere(QStringLiteral("tree"));
    finishRun(herd, result);
}

void inbreedingold::finishRun(db::Connection& herd, const CoiRunResult& result)
{
    kinship::adopt(herd, std::exchange(runEngine_, nullptr));
    running_ = false;
    // After the wait window has closed.
    if (result.end == CoiRunResult::End::Failed) {
        Error::writeErrorLog(QStringLiteral("inbreedingold.CalculateAllCOI"), result.error);
        messages::msgBox(result.description, QString(), messages::Icon::Critical);
    }
}

std::vector<lists::storedCoefficients::Record> inbreedingold::listedRows(db::Connection& connection,
                                                                       const QStringList& ids)
{
    namespace stored = lists::storedCoefficients;
    const stored::Listing listing = stored::read(connection, false, stored::Order::CoiHighest);
    QHash<QString, const stored::Record*> byId;
    byId.reserve(qsizetype(listing.records.size()));
    for (const stored::Record& record : listing.records) byId.insert(record.id, &record);
    std::vector<stored::Record> rows;
    rows.reserve(std::size_t(ids.size()));
    for (const QString& id : ids)
        if (const stored::Record* record = byId.value(id)) rows.push_back(*record);
    return rows;
}

std::vector<qint64> inbreedingold::listedDepths(const std::vector<lists::storedCoefficients::Record>& rows) const
{
    std::vector<qint64> depths;
    if (!runEngine_) return depths;
    depths.reserve(rows.size());
    for (const lists::storedCoefficients::Record& row : rows) depths.push_back(kinship::PedDepth(*runEngine_, row.id));
    return depths;
}

CoiRunResult inbreedingold::CalculateAllCOI(db::Connection& connection, bool onlyNew)
{
    if (!beginRun(connection)) return {};
    const CoiRunResult result = writeRun(connection, onlyNew);
    pedigreeHold_ = {};
    finishRun(connection, result);
    return result;
}
