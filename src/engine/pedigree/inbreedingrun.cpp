#include "engine/pedigree/inbreedingrun.h"

#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "data/db/database.h"
#include "data/db/schema.h"
#include "engine/pedigree/kinship.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace coirun {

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

// Whether the herd spans a studbook's ids.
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
    results.description =
        foundText(found, sum, total) + QLatin1Char('\n') + QStringLiteral("Select a row to view individual calculation");
    results.ids.reserve(qsizetype(order.size()));
    for (const qint64 id : order) results.ids.append(QString::number(id));
    return results;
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

} // namespace

// ---- read ----

void Records::releaseRead()
{
    std::vector<oldestFirst::StoredCoefficient>().swap(read);
    storedTexts = ids::TextPool();
}

Records readRecords(db::Connection& connection, std::size_t expected)
{
    Records records;
    std::optional<oldestFirst::StoredCoefficients> oldest =
        oldestFirst::read(connection, oldestFirst::Contents::Coefficients, expected);
    if (!oldest) return records;
    records.read = std::move(oldest->records);
    records.storedTexts = std::move(oldest->texts);
    oldest.reset();
    records.ids.reserve(records.read.size());
    records.stored.reserve(records.read.size());
    for (const oldestFirst::StoredCoefficient& record : records.read) {
        records.ids.push_back(record.id);
        records.stored.push_back(record.text < 0 ? 0.0 : records.storedTexts.at(record.text).toDouble());
    }
    return records;
}

void NamesAhead::start(db::Connection& connection, std::size_t expected)
{
    if (connection.inTransaction() || !isStudbook(connection)) return;
    ahead_ = std::async(std::launch::async, [&connection, expected] {
        ByName byName;
        db::Connection beside;
        byName.read = beside.openReadOnlyBeside(connection);
        if (byName.read) byName.order = idsByName(beside, expected);
        return byName;
    });
}

std::optional<std::vector<qint64>> NamesAhead::take()
{
    if (!ahead_.valid()) return std::nullopt;
    ByName byName = ahead_.get();
    if (!byName.read) return std::nullopt;
    return std::move(byName.order);
}

// ---- compute ----

std::size_t RunTexts::placeOf(double coefficient)
{
    const auto [found, added] = places_.try_emplace(std::bit_cast<quint64>(coefficient), entries_.size());
    if (added) {
        const QByteArray text = inbreedingold::coiText(coefficient).toLatin1();
        entries_.push_back({pool_.add(QByteArrayView(text)), QByteArrayView(text).toDouble(), coefficient});
    }
    return found->second;
}

ProgressLine::ProgressLine(qint64 total)
    : ofTotal_(QStringLiteral(" of ") + QString::number(total) + QStringLiteral(" records.\n"))
{
}

QString ProgressLine::operator()(qint64 visited, qint64 found) const
{
    QString message;
    message.reserve(ofTotal_.size() + 64);
    message.append(QLatin1String("Calculated COI for ")).append(QString::number(visited)).append(ofTotal_);
    message.append(QString::number(found)).append(QLatin1String(" inbreeding percentages found"));
    return message;
}

Computation compute(pedigree::ExactInbreeding& exact, const Records& records, bool onlyNew, bool computedAll,
                    const std::atomic<bool>& stop, const std::function<void(qint64, qint64)>& report)
{
    Computation run;
    run.interrupted = !computedAll;
    // At most one for each record: room made once, not grown by copies.
    run.computed.reserve(records.read.size());
    for (std::size_t at = 0; at < records.read.size(); ++at) {
        // A Stop that came before this record (while the records were read,
        // too) ends the run as stopped, however little was done.
        if (stop) run.interrupted = true;
        if (run.interrupted) break;
        ++run.visited;
        if (onlyNew && records.stored[at] > 0) continue;
        const double coefficient = exact.inbreeding(exact.graph().indexOfNumber(records.ids[at]));
        if (coefficient > 0) ++run.found;
        if (run.visited % 5 == 0) report(run.visited, run.found);
        const std::size_t value = run.texts.placeOf(coefficient);
        const qint64 text = records.read[at].text;
        const bool differs = text < 0 || records.storedTexts.at(text) != run.texts.text(value);
        run.computed.push_back({quint32(at), quint32(value), differs ? 1u : 0u});
    }
    // One that came during the last record.
    if (stop) run.interrupted = true;
    return run;
}

// ---- write ----

std::vector<CoiWriter::Value> valuesToWrite(const Computation& computation, const std::vector<qint64>& ids)
{
    const std::vector<Computed>& computed = computation.computed;
    const auto differing = std::size_t(
        std::count_if(computed.begin(), computed.end(), [](const Computed& entry) { return entry.differs != 0; }));
    std::vector<CoiWriter::Value> values;
    values.reserve(differing);
    for (const Computed& entry : computed)
        if (entry.differs) values.push_back({ids[entry.record], computation.texts.text(entry.value)});
    std::sort(values.begin(), values.end(),
              [](const CoiWriter::Value& a, const CoiWriter::Value& b) { return a.id < b.id; });
    return values;
}

// The index of the coefficients stays and takes each write: its entries lie
// in id order, as the writes go, and on a studbook whose every value is
// written that costs less than dropping it and making it again after the
// writes (a pass over the whole table).
WriteOutcome writeStretches(db::Connection& connection, std::span<const CoiWriter::Value> values,
                            const std::function<bool()>& between)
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

bool onlyRunWrote(const db::Connection::ChangeStamp& before, const db::Connection::ChangeStamp& after,
                  qint64 rowsWritten)
{
    return after.opening == before.opening && after.dataVersion == before.dataVersion
           && after.changes == before.changes + rowsWritten;
}

void rereadStored(db::Connection& connection, Records& records)
{
    const std::unordered_map<qint64, double> storedById = storedValues(connection);
    for (std::size_t at = 0; at < records.ids.size(); ++at) {
        const auto found = storedById.find(records.ids[at]);
        records.stored[at] = found == storedById.end() ? 0.0 : found->second;
    }
}

qint64 keepCommitted(Records& records, const Computation& computation, std::span<const CoiWriter::Value> values,
                     const WriteOutcome& outcome)
{
    // The values written are those of the ids below the first not written:
    // they were written in the order of the ids.
    const bool everyWrite = outcome.written == values.size();
    const qint64 firstLeft = everyWrite ? 0 : values[outcome.written].id;
    qint64 committed = 0;
    for (const Computed& entry : computation.computed) {
        if (entry.differs && !everyWrite && records.ids[entry.record] >= firstLeft) continue;
        records.stored[entry.record] = computation.texts.coefficient(entry.value);
        ++committed;
    }
    return committed;
}

// ---- results ----

QString foundText(qint64 found, double sum, qint64 total)
{
    const double average = total >= 1 ? sum / double(total) : 0.0;
    return language::gl(QStringLiteral("Found inbreeding in ")) + QString::number(found) + QLatin1Char(' ')
           + language::gl(QStringLiteral("records")) + QLatin1Char('\n')
           + language::gl(QStringLiteral("Average inbreeding coefficient")) + QStringLiteral(": ")
           + mysystem::formatCoiAsPercentage(average, QString());
}

QString stoppedText(qint64 stored, qint64 total)
{
    using language::gl;
    return gl(QStringLiteral("Stopped: the coefficients of")) + QLatin1Char(' ') + QString::number(stored)
           + QLatin1Char(' ') + gl(QStringLiteral("of")) + QLatin1Char(' ') + QString::number(total) + QLatin1Char(' ')
           + gl(QStringLiteral("animals were stored; run Update All again to finish."));
}

CoiResults storedResults(db::Connection& connection, qint64 found, double sum, qint64 total)
{
    return describeResults(storedOrder(connection), found, sum, total);
}

CoiResults runResults(db::Connection& connection, Records records, Computation computation,
                      std::optional<std::vector<qint64>> byName, std::size_t expected, qint64 found, double sum,
                      qint64 total)
{
    std::vector<double>().swap(records.stored);
    ids::NumberIndex places;
    std::vector<ResultItem> items = itemsOf(byName ? std::move(*byName) : idsByName(connection, expected), places);
    byName.reset();
    for (const Computed& entry : computation.computed) {
        const int place = places.find(records.ids[entry.record]);
        if (place < 0) continue;
        items[std::size_t(place)].none = false;
        items[std::size_t(place)].value = computation.texts.number(entry.value);
    }
    // Every value is in the list now: the run's records go before its ids are written out.
    std::vector<Computed>().swap(computation.computed);
    std::vector<qint64>().swap(records.ids);
    places = ids::NumberIndex();
    sortResults(items);
    return describeResults(std::move(items), found, sum, total);
}

} // namespace coirun
