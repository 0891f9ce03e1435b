#include "data/lineage/animalsdictionary.h"

#include "base/messages.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"


#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

namespace {

// How an entry's name is kept in the pool.
constexpr char titleMark = 'T';  // the title name itself
constexpr char partsMark = 'P';  // the stored prefix, name and suffix

QByteArrayView storedText(const AnimalsDictionary::Stored& value, QByteArray& number)
{
    using Kind = AnimalsDictionary::Stored::Kind;
    if (value.kind == Kind::Text) return value.text;
    if (value.kind == Kind::Integer) {
        number.setNum(value.integer);
        return number;
    }
    return {};
}

} // namespace

AnimalsDictionary::Field AnimalsDictionary::fieldOf(const Stored& value)
{
    switch (value.kind) {
    case Stored::Kind::Null: return {};
    case Stored::Kind::Integer: return {Kind::Number, value.integer};
    case Stored::Kind::Text: break;
    }
    if (value.text.isEmpty()) return {};
    if (const std::optional<qint64> number = ids::plainNumber(value.text.data(), value.text.size()))
        return {Kind::Number, *number};
    return {Kind::Text, pool_.add(value.text)};
}

AnimalsDictionary::Field AnimalsDictionary::fieldOf(const QString& text)
{
    if (text.isEmpty()) return {};
    if (const std::optional<qint64> number =
            ids::plainNumber(reinterpret_cast<const char16_t*>(text.utf16()), text.size()))
        return {Kind::Number, *number};
    return {Kind::Text, pool_.add(text.toUtf8())};
}

QString AnimalsDictionary::textOf(const Field& field) const
{
    switch (field.kind) {
    case Kind::Empty: return QStringLiteral("");
    case Kind::Number: return QString::number(field.value);
    case Kind::Text: break;
    }
    return QString::fromUtf8(pool_.at(field.value));
}

void AnimalsDictionary::insert(const Entry& entry)
{
    const Field id = fieldOf(entry.id);
    const Field father = fieldOf(entry.fatherId);
    const Field mother = fieldOf(entry.motherId);
    const qint64 name = pool_.addByte(titleMark);
    pool_.add(entry.name.toUtf8());
    store(id, father, mother, name);
}

void AnimalsDictionary::insertStored(const Stored& id, const Stored& prefix, const Stored& name, const Stored& suffix,
                                     const Stored& fatherId, const Stored& motherId)
{
    const Field idField = fieldOf(id);
    const Field father = fieldOf(fatherId);
    const Field mother = fieldOf(motherId);
    const qint64 place = pool_.addByte(partsMark);
    QByteArray number;
    for (const Stored* part : {&prefix, &name, &suffix}) pool_.add(storedText(*part, number));
    store(idField, father, mother, place);
}

void AnimalsDictionary::reserve(std::size_t entries, qint64 lowestId, qint64 highestId)
{
    kinds_.reserve(entries * slotCount);
    values_.reserve(entries * slotCount);
    names_.reserve(entries);
    numbers_.expect(lowestId, highestId, entries);
}

quint32 AnimalsDictionary::packed(qint64 value)
{
    if (value >= 0 && value < qint64(wideMark)) return quint32(value);
    wide_.push_back(value);
    return wideMark | quint32(wide_.size() - 1);
}

AnimalsDictionary::Field AnimalsDictionary::fieldAt(std::size_t at) const { return {kinds_[at], unpacked(values_[at])}; }

void AnimalsDictionary::setField(std::size_t at, const Field& field)
{
    kinds_[at] = field.kind;
    values_[at] = packed(field.value);
}

void AnimalsDictionary::store(const Field& id, const Field& father, const Field& mother, qint64 name)
{
    const int existing = rowOfField(id);
    if (existing >= 0) {
        const auto at = static_cast<std::size_t>(existing);
        setField(at * slotCount + FatherSlot, father);
        setField(at * slotCount + MotherSlot, mother);
        names_[at] = packed(name);
        return;
    }
    const int row = static_cast<int>(names_.size());
    for (const Field* field : {&id, &father, &mother}) {
        kinds_.push_back(field->kind);
        values_.push_back(packed(field->value));
    }
    names_.push_back(packed(name));
    indexEntry(row);
}

void AnimalsDictionary::indexEntry(int row)
{
    const Field id = fieldAt(static_cast<std::size_t>(row) * slotCount + IdSlot);
    if (id.kind != Kind::Number) {
        texts_.insert(textOf(id), row);
        return;
    }
    // The index may need every numeric id again when it changes its form.
    numbers_.add(id.value, row, [this](auto&& put) {
        for (std::size_t at = 0; at < names_.size(); ++at) {
            const Field stored = fieldAt(at * slotCount + IdSlot);
            if (stored.kind == Kind::Number) put(stored.value, static_cast<int>(at));
        }
    });
}

void AnimalsDictionary::swapEntries(std::size_t a, std::size_t b)
{
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        std::swap(kinds_[a * slotCount + slot], kinds_[b * slotCount + slot]);
        std::swap(values_[a * slotCount + slot], values_[b * slotCount + slot]);
    }
    std::swap(names_[a], names_[b]);
}

void AnimalsDictionary::arrange(std::vector<quint32> order)
{
    // Every entry swapped along its cycle into place: position k takes the
    // entry from order[k], whose own position then waits for its entry.
    // A position in place is marked as its own source.
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::size_t at = i;
        while (order[at] != i) {
            const std::size_t from = order[at];
            swapEntries(at, from);
            order[at] = static_cast<quint32>(at);
            at = from;
        }
        order[at] = static_cast<quint32>(at);
    }
    reindex();
}

void AnimalsDictionary::reindex()
{
    numbers_ = ids::GrowingNumberIndex();
    texts_.clear();
    qint64 lowest = std::numeric_limits<qint64>::max();
    qint64 highest = std::numeric_limits<qint64>::min();
    std::size_t numbers = 0;
    for (std::size_t at = 0; at < names_.size(); ++at) {
        const Field id = fieldAt(at * slotCount + IdSlot);
        if (id.kind != Kind::Number) continue;
        lowest = std::min(lowest, id.value);
        highest = std::max(highest, id.value);
        ++numbers;
    }
    numbers_.expect(lowest, highest, numbers);
    for (std::size_t at = 0; at < names_.size(); ++at) indexEntry(static_cast<int>(at));
}

int AnimalsDictionary::rowOfField(const Field& id) const
{
    if (id.kind == Kind::Number) return numbers_.find(id.value);
    return texts_.value(textOf(id), -1);
}

int AnimalsDictionary::rowOf(const QString& id) const
{
    if (const std::optional<qint64> number = ids::plainNumber(reinterpret_cast<const char16_t*>(id.utf16()), id.size()))
        return numbers_.find(*number);
    return texts_.value(id.isNull() ? QStringLiteral("") : id, -1);
}

std::optional<AnimalsDictionary::Entry> AnimalsDictionary::find(const QString& id) const
{
    const int row = rowOf(id);
    if (row < 0) return std::nullopt;
    return at(row);
}

AnimalsDictionary::Entry AnimalsDictionary::at(qsizetype position) const
{
    const auto row = static_cast<std::size_t>(position);
    Entry entry;
    entry.id = textOf(fieldAt(row * slotCount + IdSlot));
    entry.fatherId = textOf(fieldAt(row * slotCount + FatherSlot));
    entry.motherId = textOf(fieldAt(row * slotCount + MotherSlot));
    const qint64 place = unpacked(names_[row]);
    if (pool_.byteAt(place) == titleMark) {
        entry.name = QString::fromUtf8(pool_.at(place + 1));
    } else {
        qint64 next = place + 1;
        const QByteArrayView prefix = pool_.at(next, &next);
        const QByteArrayView name = pool_.at(next, &next);
        const QByteArrayView suffix = pool_.at(next);
        entry.name = animalsDictionary::titleName(QString::fromUtf8(prefix), QString::fromUtf8(name),
                                                  QString::fromUtf8(suffix));
    }
    return entry;
}

bool operator==(const AnimalsDictionary& a, const AnimalsDictionary& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i))) return false;
    }
    return true;
}

std::size_t AnimalsDictionary::memoryUse() const
{
    return kinds_.capacity() * sizeof(Kind) + values_.capacity() * sizeof(quint32)
           + names_.capacity() * sizeof(quint32) + wide_.capacity() * sizeof(qint64) + pool_.memoryUse()
           + numbers_.memoryUse() + std::size_t(texts_.size()) * 64;
}

namespace animalsDictionary {

namespace {

// The names come with the rows: no look-up per animal.
const char* const selectRows = "SELECT id, prefix, name, suffix, fatherId, motherId FROM tree ORDER BY DOB";
// The same rows as the table holds them, with their dates of birth: put in
// that order here. SQLite sorts in memory, holding a copy of every row while
// it sorts; a whole studbook's sort then costs more than its dictionary.
const char* const selectRowsAsStored = "SELECT id, prefix, name, suffix, fatherId, motherId, DOB FROM tree";

enum RowColumn { IdColumn, PrefixColumn, NameColumn, SuffixColumn, FatherColumn, MotherColumn, BirthColumn };

// A date of birth as ORDER BY compares it, in 16 bytes with its row: its
// kind, and a text or blob through its first 11 bytes (a plain date takes
// 10); a number, or a longer text whose first bytes say nothing, is compared
// through its whole value kept aside.
struct BirthKey {
    quint64 head = 0;  // bytes 0 to 7, the first highest
    quint32 tail = 0;  // bytes 8 to 10, then the kind (3 bits) and the length (5 bits)
    quint32 row = 0;   // in the order read
};
static_assert(sizeof(BirthKey) == 16);

constexpr qsizetype packedBytes = 11;  // a longer text or blob counts as packedBytes + 1

quint64 bigEndianAt(const QByteArray& bytes, qsizetype from, int count)
{
    quint64 word = 0;
    for (qsizetype at = from; at < from + count; ++at)
        word = (word << 8) | (at < bytes.size() ? static_cast<quint8>(bytes[at]) : 0u);
    return word;
}

int kindOf(const BirthKey& key) { return int(key.tail >> 5) & 7; }
int lengthOf(const BirthKey& key) { return int(key.tail & 31); }

// The dates of birth of the rows read, and the order of those rows by them.
class BirthOrder {
public:
    void reserve(std::size_t rows) { keys_.reserve(rows); }
    void add(const db::Statement& row, int column)
    {
        using Kind = db::SortValue::Kind;
        BirthKey key;
        key.row = static_cast<quint32>(keys_.size());
        // The type is read first: asking for the text converts a number in place.
        const Kind kind = row.kind(column);
        quint32 middle = 0;
        qsizetype length = 0;
        if (kind == Kind::Number) {
            whole_.emplace(key.row, row.sortValue(column));
        } else if (kind != Kind::Null) {
            const QByteArray bytes = kind == Kind::Blob ? row.blob(column) : row.textInPlace(column);
            key.head = bigEndianAt(bytes, 0, 8);
            middle = quint32(bigEndianAt(bytes, 8, 3));
            length = std::min(bytes.size(), packedBytes + 1);
            if (bytes.size() > packedBytes) whole_.emplace(key.row, row.sortValue(column));
        }
        key.tail = (middle << 8) | (quint32(kind) << 5) | quint32(length);
        keys_.push_back(key);
    }

    // The rows in the order "ORDER BY DOB" gives them, equal dates in the
    // order read, as SQLite's sort in memory keeps them. Once only: the
    // dates are let go of.
    std::vector<quint32> order()
    {
        std::sort(keys_.begin(), keys_.end(), [this](const BirthKey& a, const BirthKey& b) {
            const int byDate = compareDates(a, b);
            return byDate != 0 ? byDate < 0 : a.row < b.row;
        });
        std::vector<quint32> rows;
        rows.reserve(keys_.size());
        for (const BirthKey& key : keys_) rows.push_back(key.row);
        // Their room goes before the dictionary is put in that order.
        std::vector<BirthKey>().swap(keys_);
        std::unordered_map<quint32, db::SortValue>().swap(whole_);
        return rows;
    }

private:
    int compareDates(const BirthKey& a, const BirthKey& b) const
    {
        if (kindOf(a) != kindOf(b)) return kindOf(a) < kindOf(b) ? -1 : 1;
        switch (static_cast<db::SortValue::Kind>(kindOf(a))) {
        case db::SortValue::Kind::Null: return 0;
        case db::SortValue::Kind::Number: return compare(whole_.at(a.row), whole_.at(b.row));
        default: break;
        }
        if (a.head != b.head) return a.head < b.head ? -1 : 1;
        if ((a.tail >> 8) != (b.tail >> 8)) return (a.tail >> 8) < (b.tail >> 8) ? -1 : 1;
        // Alike in their first bytes: the shorter is the start of the longer.
        if (lengthOf(a) != lengthOf(b)) return lengthOf(a) < lengthOf(b) ? -1 : 1;
        if (lengthOf(a) <= packedBytes) return 0;
        return compare(whole_.at(a.row), whole_.at(b.row));
    }

    std::vector<BirthKey> keys_;
    std::unordered_map<quint32, db::SortValue> whole_;
};

// A worker waits this long for a writer on the GUI connection to finish.
constexpr int busyTimeoutMs = 5000;

// The first column of the statement's first row as a number; none without one.
std::optional<qint64> firstNumber(db::Connection& connection, const char* sql)
{
    db::Statement statement = connection.prepare(QString::fromLatin1(sql));
    if (!statement.isValid() || statement.step() != db::Statement::Step::Row || statement.isNull(0)) return std::nullopt;
    return statement.integer(0);
}

// Room for every row before the first is read, as the table's row ids (its
// ids) tell without a pass: when they lie close together, for as many rows
// as the ids between the lowest and the highest, which the file's size
// could hold. Ids far apart leave the dictionary to grow as they come.
// Gives the rows room was made for.
std::size_t makeRoom(db::Connection& connection, AnimalsDictionary& dictionary)
{
    constexpr qint64 leastRowBytes = 64;  // a row of `tree` holds at least a byte for each of its columns
    const std::optional<qint64> lowest = firstNumber(connection, "SELECT min(rowid) FROM tree");
    const std::optional<qint64> highest = firstNumber(connection, "SELECT max(rowid) FROM tree");
    const std::optional<qint64> pages = firstNumber(connection, "PRAGMA page_count");
    const std::optional<qint64> pageSize = firstNumber(connection, "PRAGMA page_size");
    if (!lowest || !highest || !pages || !pageSize || *highest < *lowest) return 0;
    const quint64 span = quint64(*highest) - quint64(*lowest) + 1;
    if (span > quint64(std::max<qint64>(*pages * *pageSize / leastRowBytes, 0))) return 0;
    dictionary.reserve(std::size_t(span), *lowest, *highest);
    return std::size_t(span);
}

} // namespace

QString titleName(const QString& storedPrefix, const QString& storedName, const QString& storedSuffix)
{
    return (validate::rpa(storedPrefix) + QLatin1Char(' ') + validate::rpa(storedName) + QLatin1Char(' ')
            + validate::rpa(storedSuffix))
        .trimmed();
}

namespace {

// The values straight from the row: whole numbers as numbers, texts as
// the bytes SQLite holds, copied into the dictionary's own store only.
void insertRow(AnimalsDictionary& dictionary, const db::Statement& rows)
{
    const auto column = [&rows](int at) {
        AnimalsDictionary::Stored value;
        if (rows.isInteger(at)) {
            value.kind = AnimalsDictionary::Stored::Kind::Integer;
            value.integer = rows.integer(at);
        } else if (!rows.isNull(at)) {
            value.kind = AnimalsDictionary::Stored::Kind::Text;
            const QByteArray bytes = rows.textInPlace(at);
            value.text = QByteArrayView(bytes.constData(), bytes.size());
        }
        return value;
    };
    dictionary.insertStored(column(IdColumn), column(PrefixColumn), column(NameColumn), column(SuffixColumn),
                            column(FatherColumn), column(MotherColumn));
}

// The rows as stored, then put in the order of their dates of birth. None
// when that read does not go through as it would sorted by the database (a
// refused query, a failed row, an id twice): the sorted read then says what
// went wrong, as it always has.
std::optional<ReadResult> readAsStored(db::Connection& connection, const std::atomic<bool>& stop)
{
    auto dictionary = std::make_shared<AnimalsDictionary>();
    ReadResult result;
    result.dictionary = dictionary;
    db::Statement rows = connection.prepare(QString::fromLatin1(selectRowsAsStored));
    if (!rows.isValid()) return std::nullopt;
    BirthOrder births;
    births.reserve(makeRoom(connection, *dictionary));
    std::size_t read = 0;
    for (;;) {
        if (stop.load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) return std::nullopt;
        insertRow(*dictionary, rows);
        births.add(rows, BirthColumn);
        ++read;
    }
    // An id met twice took the place of the first: the rows no longer match their dates.
    if (std::size_t(dictionary->size()) != read) return std::nullopt;
    dictionary->arrange(births.order());
    return result;
}

} // namespace

ReadResult read(db::Connection& connection, const std::atomic<bool>& stop)
{
    if (std::optional<ReadResult> asStored = readAsStored(connection, stop)) return std::move(*asStored);
    auto dictionary = std::make_shared<AnimalsDictionary>();
    ReadResult result;
    result.dictionary = dictionary;

    db::Statement rows = connection.prepare(QString::fromLatin1(selectRows));
    if (!rows.isValid()) {
        result.queryError = connection.lastError();
        return result;
    }
    (void)makeRoom(connection, *dictionary);
    for (;;) {
        if (stop.load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) {
            // An empty dictionary because the query itself failed is no
            // failure; rows that stop coming half-way are.
            (dictionary->isEmpty() ? result.queryError : result.readError) = connection.lastError();
            break;
        }
        insertRow(*dictionary, rows);
    }
    return result;
}

ReadResult readFile(const QString& path, const QByteArray& key, const std::atomic<bool>& stop)
{
    // Stopped before it began: the file is being let go of and is not opened.
    if (stop.load()) return ReadResult{std::make_shared<const AnimalsDictionary>(), true, {}, {}};
    db::Connection connection;
    if (path.isEmpty() || !connection.open(path, key)) {
        return ReadResult{std::make_shared<const AnimalsDictionary>(), false, {}, {}};
    }
    // Reading only: the GUI thread's connection does every write. Both are
    // safeguards: the reader writes nothing either way, and a read the busy
    // file refuses is reported by read() below.
    (void)connection.exec(QStringLiteral("PRAGMA query_only = 1"));
    (void)connection.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    return read(connection, stop);
}

} // namespace animalsDictionary

loadAnimalsDictionary::loadAnimalsDictionary(QObject* parent) : QObject(parent) {}

loadAnimalsDictionary::~loadAnimalsDictionary()
{
    cancel();
    // The workers hold nothing of ours, but a test or the program's exit must
    // not leave one reading a file that is about to go. A stopped worker ends
    // at its next row.
    for (const auto& run : runs_) run.waitForWork();
}

void loadAnimalsDictionary::cancel()
{
    for (const auto& run : runs_) run.cancel();
    current_ = {};
}

void loadAnimalsDictionary::LoadAnimalsFromDb(const QString& path, const QByteArray& key,
                                              std::shared_ptr<const AnimalsDictionary>& holder)
{
    // The run under way is overtaken: whatever it reads is dropped.
    cancel();
    holder_ = &holder;

    // Readers never see the animals of a file that is no longer the one loaded.
    install(std::make_shared<const AnimalsDictionary>());
    if (path.isEmpty()) {
        Q_EMIT finished();
        return;
    }

    // Runs overtaken earlier and ended since need no waiting for.
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const auto& run) { return run.isFinished(); }),
                runs_.end());
    background::Options options;
    options.reads = path;
    current_ = background::run<animalsDictionary::ReadResult>(
        this,
        [path, key](const std::atomic<bool>& stop, const background::Report&) {
            return animalsDictionary::readFile(path, key, stop);
        },
        {}, [this](background::Outcome<animalsDictionary::ReadResult> outcome) { runEnded(std::move(outcome)); },
        std::move(options));
    runs_.push_back(current_);
}

void loadAnimalsDictionary::install(std::shared_ptr<const AnimalsDictionary> dictionary)
{
    if (holder_) *holder_ = dictionary;
    Q_EMIT replaced(std::move(dictionary));
}

void loadAnimalsDictionary::runEnded(background::Outcome<animalsDictionary::ReadResult> outcome)
{
    // Only the load last started is handed back: an overtaken or cancelled
    // one is dropped.
    current_ = {};
    if (outcome.failed()) {
        messages::msgBox(QStringLiteral("Database Error: ") + outcome.failure());
        Q_EMIT finished();
        return;
    }
    // Stopped: its file is being let go of; incomplete: never installed.
    const animalsDictionary::ReadResult* read = outcome.result();
    if (!read || read->cancelled) return;
    const animalsDictionary::ReadResult& result = *read;
    install(result.dictionary);
    if (!result.queryError.isEmpty()) {
        // Like any refused query: no message, only the log.
        Error::writeErrorLog(QStringLiteral("loadAnimalsDictionary.LoadAnimalsFromDb"), result.queryError);
    }
    if (!result.readError.isEmpty()) messages::msgBox(QStringLiteral("Database Error: ") + result.readError);
    Q_EMIT finished();
}
