#include "engine/pedigree/inbreedingengine.h"

#include "data/lineage/coiwriter.h"
#include "data/herd/connectdata.h"
#include "data/lineage/idindex.h"
#include "data/lineage/oldestfirst.h"
#include "data/db/schema.h"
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

#include <QSet>

#include <unordered_map>

#include <algorithm>
#include <bit>
#include <future>
#include <cmath>
#include <optional>
#include <span>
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
    if (!connection.isOpen() || id.isEmpty()) return;
    if (!connection.exec(QStringLiteral("UPDATE tree SET coi = ? WHERE id = ?"), {coiText(coefficient), id}))
        messages::msgBox(QStringLiteral("Error Updating record - ") + connection.lastError());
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

namespace {

// An animal of the results: whether it has no stored value, the value as a
// number, and its place in the order by name.
struct ResultItem {
    double value = 0;
    qint64 id = 0;
    quint32 rank = 0;
    bool none = true;
};

// Highest coefficient first by number (not as text), records without one
// last, equal values by name: made here rather than by a sort of the table.
void sortResults(std::vector<ResultItem>& items)
{
    std::sort(items.begin(), items.end(), [](const ResultItem& a, const ResultItem& b) {
        if (a.none != b.none) return b.none;
        if (a.value != b.value) return a.value > b.value;
        return a.rank < b.rank;
    });
}

// Every record's id in the order by name, from its index. Room for
// `expected` records is made at once.
std::vector<qint64> idsByName(db::Connection& connection, std::size_t expected = 0)
{
    std::vector<qint64> order;
    order.reserve(expected);
    db::Statement statement = connection.prepare(
        QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY name, id").arg(QLatin1String(schema::wholeHerd)));
    while (statement.step() == db::Statement::Step::Row) order.push_back(statement.integer(0));
    return order;
}

// The records of `order` (ids by name) without a value yet; `byId` gets
// each id's place. The order is let go of.
std::vector<ResultItem> itemsOf(std::vector<qint64> order, ids::NumberIndex& byId)
{
    std::vector<ResultItem> items;
    if (order.empty()) return items;
    items.reserve(order.size());
    const auto [lowest, highest] = std::minmax_element(order.begin(), order.end());
    byId.prepare(*lowest, *highest, order.size());
    for (const qint64 id : order) {
        byId.insert(id, int(items.size()));
        items.push_back({0.0, id, quint32(items.size()), true});
    }
    return items;
}

// Whether the herd spans a studbook's ids: a connection of its own costs its
// key derivation (tens of milliseconds), which only a large herd's reads
// earn back.
bool isStudbook(db::Connection& connection)
{
    constexpr qint64 studbookIds = 100000;
    db::Statement span = connection.prepare(
        QStringLiteral("SELECT (SELECT max(rowid) FROM tree) - (SELECT min(rowid) FROM tree)"));
    return span.isValid() && span.step() == db::Statement::Step::Row && !span.isNull(0)
           && span.integer(0) >= studbookIds;
}

// The stored values as the database turns the texts into numbers, read from
// the index of the coefficients.
std::vector<ResultItem> storedOrder(db::Connection& connection)
{
    ids::NumberIndex byId;
    std::vector<ResultItem> items = itemsOf(idsByName(connection), byId);
    db::Statement values =
        connection.prepare(QStringLiteral("SELECT id, (coi IS NULL OR coi = ''), CAST(coi AS REAL) FROM tree"));
    while (values.step() == db::Statement::Step::Row) {
        const int found = byId.find(values.integer(0));
        if (found < 0) continue;
        items[std::size_t(found)].none = values.integer(1) != 0;
        items[std::size_t(found)].value = values.real(2);
    }
    sortResults(items);
    return items;
}

// The ids of the results in their order; the items are let go of first, so
// that they are not held beside the texts of the ids.
CoiResults describeResults(std::vector<ResultItem> items, qint64 found, double sum, qint64 total)
{
    std::vector<qint64> order;
    order.reserve(items.size());
    for (const ResultItem& item : items) order.push_back(item.id);
    std::vector<ResultItem>().swap(items);
    CoiResults results;
    const double average = total >= 1 ? sum / double(total) : 0.0;
    results.description = language::gl(QStringLiteral("Found inbreeding in ")) + QString::number(found)
                          + QLatin1Char(' ') + language::gl(QStringLiteral("records")) + QLatin1Char('\n')
                          + language::gl(QStringLiteral("Average inbreeding coefficient")) + QStringLiteral(": ")
                          + mysystem::formatCoiAsPercentage(average, QString()) + QLatin1Char('\n')
                          + QStringLiteral("Select a row to view individual calculation");
    results.ids.reserve(qsizetype(order.size()));
    for (const qint64 id : order) results.ids.append(QString::number(id));
    return results;
}

// "Stopped: the coefficients of 5 of 12 animals were stored; run Update All
// again to finish."
QString stoppedText(qint64 stored, qint64 total)
{
    using language::gl;
    return gl(QStringLiteral("Stopped: the coefficients of")) + QLatin1Char(' ') + QString::number(stored)
           + QLatin1Char(' ') + gl(QStringLiteral("of")) + QLatin1Char(' ') + QString::number(total) + QLatin1Char(' ')
           + gl(QStringLiteral("animals were stored; run Update All again to finish."));
}

// Every record's stored value as the run counts it (a text that is no number
// as 0), read from the index of the coefficients in one pass.
std::unordered_map<qint64, double> storedValues(db::Connection& connection)
{
    std::unordered_map<qint64, double> values;
    const std::optional<oldestFirst::StoredCoefficients> stored = oldestFirst::read(connection);
    if (!stored) return values;
    for (const oldestFirst::StoredCoefficient& record : stored->records)
        values.emplace(record.id, record.text < 0 ? 0.0 : stored->texts.at(record.text).toDouble());
    return values;
}

// The texts of a run's values, each distinct value formatted once, with the
// number the database reads back from it. Values are the same when their
// bits are.
class RunTexts {
public:
    std::size_t placeOf(double coefficient)
    {
        const auto [found, added] = places_.try_emplace(std::bit_cast<quint64>(coefficient), entries_.size());
        if (added) {
            const QByteArray text = inbreedingold::coiText(coefficient).toLatin1();
            entries_.push_back({pool_.add(QByteArrayView(text)), QByteArrayView(text).toDouble(), coefficient});
        }
        return found->second;
    }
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

// How the writes of a run went.
struct WriteOutcome {
    std::size_t written = 0;  // values of the stretches written
    qint64 rowsWritten = 0;
    bool failed = false;
    bool stopped = false;
};

// The values (ascending by id, each differing from the stored text read
// before) in stretches of ids, one transaction for all: a Stop between
// stretches keeps those written, a failure keeps nothing. `between` reports
// progress before each stretch after the first and says whether to stop.
// The index of the coefficients stays and takes each write: its entries lie
// in id order, as the writes go, and on a studbook whose every value is
// written that costs less than dropping it and making it again after the
// writes (a pass over the whole table).
template <typename Between>
WriteOutcome writeStretches(db::Connection& connection, std::span<const CoiWriter::Value> values, Between&& between)
{
    constexpr std::size_t valuesPerStretch = 2000;
    WriteOutcome outcome;
    if (values.empty()) return outcome;
    db::Transaction transaction(connection);
    CoiWriter writer(connection, values);
    outcome.failed = !transaction.isActive() || !writer.isValid();
    if (outcome.failed) return outcome;
    while (outcome.written < values.size() && !outcome.failed) {
        if (outcome.written > 0 && between()) {
            outcome.stopped = true;
            break;
        }
        const std::size_t end = std::min(values.size(), outcome.written + valuesPerStretch);
        outcome.failed = !writer.write(outcome.written, end);
        if (!outcome.failed) outcome.written = end;
    }
    outcome.rowsWritten = writer.rowsWritten();
    // What was written stays, whatever ended the run, unless a write failed:
    // then nothing of the run is kept.
    if (!outcome.failed) outcome.failed = !transaction.commit();
    return outcome;
}

} // namespace

CoiResults inbreedingold::DisplayCOIResults(db::Connection& connection, qint64 found, double sum, qint64 total)
{
    if (!connection.isOpen()) return {};
    return describeResults(storedOrder(connection), found, sum, total);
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

    // What the run writes is known: any other change in between shows here.
    const db::Connection::ChangeStamp beforeRead = connection.changeStamp();
    // The order by name for the results, which the run's writes leave as it
    // is, read beside the run's own reads on a connection of its own; taken
    // before the writes begin, which a reader would hold up.
    struct ByName {
        std::vector<qint64> order;
        bool read = false;
    };
    // Every coefficient in memory first, from the pedigree as it is now,
    // before the records and the order by name are read: the computation's
    // own room is given back before theirs is taken.
    const std::shared_ptr<pedigree::ExactInbreeding> exact = runEngine_;
    const bool computedAll = exact->computeAll(stop_.get());
    // The pedigree counts about as many animals as the table rows.
    const auto expected = std::size_t(std::max(0, exact->graph().size()));
    std::future<ByName> byNameAhead;
    if (!onlyNew && !connection.inTransaction() && isStudbook(connection))
        byNameAhead = std::async(std::launch::async, [&connection, expected] {
            ByName byName;
            db::Connection beside;
            byName.read = beside.openReadOnlyBeside(connection);
            if (byName.read) byName.order = idsByName(beside, expected);
            return byName;
        });
    // The records oldest first with their stored texts, from the index of
    // the coefficients: what a run would write again is known before it
    // writes.
    std::optional<oldestFirst::StoredCoefficients> oldest =
        oldestFirst::read(connection, oldestFirst::Contents::Coefficients, expected);
    if (!oldest) return result;
    std::vector<oldestFirst::StoredCoefficient> records = std::move(oldest->records);
    ids::TextPool storedTexts = std::move(oldest->texts);
    oldest.reset();
    if (records.empty()) return result;
    // Each record's id, and its stored value as a number (the run's own once
    // committed), held to the end of the run; the records as read are let go
    // of before the writes.
    std::vector<qint64> recordIds;
    std::vector<double> stored;
    recordIds.reserve(records.size());
    stored.reserve(records.size());
    for (const oldestFirst::StoredCoefficient& record : records) {
        recordIds.push_back(record.id);
        stored.push_back(record.text < 0 ? 0.0 : storedTexts.at(record.text).toDouble());
    }

    result.total = static_cast<qint64>(records.size());
    Q_EMIT runStarted();

    qint64 foundThisRun = 0;
    bool interrupted = !computedAll;
    // The records are visited oldest first (the progress and a Stop follow
    // that order); the values are then written in the table's own order,
    // which touches each of its pages once. All of it is one transaction, so
    // the order of the writes is seen by nobody.
    // Each distinct value and its text once: a studbook holds far fewer
    // distinct values than records, and formatting one costs more than
    // finding it again. A computed record is its place and its value's.
    RunTexts texts;
    struct Computed {
        quint32 record;
        quint32 value : 31;   // place in `texts`
        quint32 differs : 1;  // from the stored text read first: to be written
    };
    std::vector<Computed> computed;
    // At most one for each record: room made once, not grown by copies.
    computed.reserve(records.size());
    // "Calculated COI for 5 of 12 records.\n2 inbreeding percentages found",
    // made for every fifth record of a studbook: put together in one piece.
    const QString ofTotal = QStringLiteral(" of ") + QString::number(result.total) + QStringLiteral(" records.\n");
    const auto report = [&] {
        QString message;
        message.reserve(ofTotal.size() + 64);
        message.append(QLatin1String("Calculated COI for ")).append(QString::number(result.visited)).append(ofTotal);
        message.append(QString::number(foundThisRun)).append(QLatin1String(" inbreeding percentages found"));
        Q_EMIT progress(message, result.total, result.visited);
    };
    for (std::size_t at = 0; at < records.size(); ++at) {
        if (interrupted || *stop_) break;
        ++result.visited;
        if (onlyNew && stored[at] > 0) continue;
        const double coefficient = exact->inbreeding(exact->graph().indexOfNumber(recordIds[at]));
        if (coefficient > 0) ++foundThisRun;
        if (result.visited % 5 == 0) report();
        const std::size_t value = texts.placeOf(coefficient);
        const qint64 text = records[at].text;
        const bool differs = text < 0 || storedTexts.at(text) != texts.text(value);
        computed.push_back({quint32(at), quint32(value), differs ? 1u : 0u});
        if (*stop_) interrupted = true;
    }
    // Only the values that differ from those read are written, in the order
    // of the ids. The records as read and their texts go first: what is left
    // to do needs only the ids, the values and whether each differs.
    std::vector<oldestFirst::StoredCoefficient>().swap(records);
    storedTexts = ids::TextPool();
    const auto differing = std::size_t(
        std::count_if(computed.begin(), computed.end(), [](const Computed& entry) { return entry.differs != 0; }));
    std::vector<CoiWriter::Value> values;
    values.reserve(differing);
    for (const Computed& entry : computed)
        if (entry.differs) values.push_back({recordIds[entry.record], texts.text(entry.value)});
    std::sort(values.begin(), values.end(),
              [](const CoiWriter::Value& a, const CoiWriter::Value& b) { return a.id < b.id; });

    // The new values count only once they are committed; until then the
    // stored ones stand, and a failed write leaves them standing. Writing a
    // whole studbook takes a while: the window hears of it between stretches
    // of ids, and a Stop ends the writes there, keeping those made.
    ByName ahead = byNameAhead.valid() ? byNameAhead.get() : ByName();
    const WriteOutcome outcome = writeStretches(connection, values, [&] {
        report();
        return bool(*stop_);
    });
    if (outcome.stopped) interrupted = true;
    const bool writeFailed = outcome.failed;
    const QString writeError = writeFailed ? connection.lastError() : QString();
    // Every record holds the run's own text: "Update All" went through them
    // all and wrote every one that differed.
    const bool allFromRun =
        !onlyNew && !writeFailed && computed.size() == recordIds.size() && outcome.written == values.size();
    // Nothing but the run's writes changed the file: the values read before
    // and the order by name still hold.
    const db::Connection::ChangeStamp afterRun = connection.changeStamp();
    const bool onlyRunWrote = afterRun.opening == beforeRead.opening && afterRun.dataVersion == beforeRead.dataVersion
                              && afterRun.changes == beforeRead.changes + outcome.rowsWritten;
    if (!onlyNew && !allFromRun && !onlyRunWrote) {
        // The records the run left keep their stored values (all of them
        // after a failed write), as they are now.
        const std::unordered_map<qint64, double> storedById = storedValues(connection);
        for (std::size_t at = 0; at < recordIds.size(); ++at) {
            const auto found = storedById.find(recordIds[at]);
            stored[at] = found == storedById.end() ? 0.0 : found->second;
        }
    }
    if (!writeFailed) {
        // The values written are those of the ids below the first not
        // written: they were written in the order of the ids.
        const bool everyWrite = outcome.written == values.size();
        const qint64 firstLeft = everyWrite ? 0 : values[outcome.written].id;
        for (const Computed& entry : computed) {
            if (entry.differs && !everyWrite && recordIds[entry.record] >= firstLeft) continue;
            stored[entry.record] = texts.coefficient(entry.value);
            ++result.computed;
        }
    }
    // The writes are done with: their room goes before the results' list is made.
    std::vector<CoiWriter::Value>().swap(values);

    for (const double value : stored) {
        if (value > 0) {
            ++result.found;
            result.sum += value;
        }
    }
    if (writeFailed) {
        result.end = CoiRunResult::End::Failed;
        result.description =
            language::gl(QStringLiteral("The inbreeding coefficients could not be saved.")) + QLatin1Char('\n') + writeError;
    } else if (interrupted) {
        result.end = CoiRunResult::End::Interrupted;
        // What Update All committed before the Stop stays and is right: the
        // user is told how much, and how to finish.
        result.description = onlyNew ? language::gl(QStringLiteral("Operation interrupted"))
                                     : stoppedText(result.computed, result.total);
    } else {
        result.end = CoiRunResult::End::Completed;
        // The average is over the stored values of all records, those an
        // "Update New" left as they were included. After "Update All" that
        // nothing else changed while it ran, every stored text is the run's
        // own: the order needs only the names.
        if (allFromRun && onlyRunWrote) {
            std::vector<double>().swap(stored);
            ids::NumberIndex byName;
            std::vector<ResultItem> items =
                itemsOf(ahead.read ? std::move(ahead.order) : idsByName(connection, expected), byName);
            for (const Computed& entry : computed) {
                const int place = byName.find(recordIds[entry.record]);
                if (place < 0) continue;
                items[std::size_t(place)].none = false;
                items[std::size_t(place)].value = texts.number(entry.value);
            }
            // Every value is in the list now: the run's records go before its ids are written out.
            std::vector<Computed>().swap(computed);
            std::vector<qint64>().swap(recordIds);
            byName = ids::NumberIndex();
            sortResults(items);
            result.results = describeResults(std::move(items), result.found, result.sum, result.total);
        } else {
            result.results = DisplayCOIResults(connection, result.found, result.sum, result.total);
        }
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
