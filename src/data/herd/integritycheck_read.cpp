// The integrity check's read of a herd into its store: one pass over the
// table in its own order, the animals with findings marked there, one pass in
// name order for the record order and the duplicate pairs, then the titles
// the findings' lines name. Animals a test adds one by one go the same way.
#include "data/herd/integritycheck_store.h"

#include "data/herd/integritycheck_duplicates.h"

#include "base/mysystem_dates.h"

namespace integrity {

using detail::noBirth;
using Store = TreeIndex::Store;

namespace {

// The birth date of a stored dob text as a day, as convSqlToDate reads it;
// the usual "yyyy-mm-dd" without making a string.
qint64 birthDayOf(QByteArrayView dob)
{
    if (dob.isEmpty()) return noBirth;
    const auto digit = [&dob](qsizetype at) { return dob[at] >= '0' && dob[at] <= '9'; };
    const auto number = [&dob](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) value = value * 10 + (dob[i] - '0');
        return value;
    };
    if (dob.size() >= 10 && dob[4] == '-' && dob[7] == '-' && digit(0) && digit(1) && digit(2) && digit(3)
        && digit(5) && digit(6) && digit(8) && digit(9)) {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        if (date.isValid()) return date.toJulianDay();
    }
    const mysystem::Date birth = mysystem::convSqlToDate(QString::fromUtf8(dob));
    return birth ? birth->date().toJulianDay() : noBirth;
}

// The length of a UTF-8 text as the program counts it (UTF-16 units).
qsizetype shownLength(QByteArrayView utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? utf8.size() : QString::fromUtf8(utf8).size();
}

// Reads the rows in one pass over the table in its own order (no sort of
// whole rows). A row whose id is not its row id holds its title at once;
// the others are read by id later, for the few rows that need them.
bool readRows(db::Connection& connection, Store& s)
{
    db::Statement query =
        connection.prepare(QStringLiteral("SELECT rowid, id, dob, fatherId, motherId, sex FROM tree"));
    db::Statement title = connection.prepare(QStringLiteral("SELECT prefix, name, suffix FROM tree WHERE rowid = ?"));
    if (!query.isValid() || !title.isValid()) return false;
    const auto bytes = [&query](int column) {
        const QByteArray text = query.textInPlace(column);
        return QByteArrayView(text.constData(), text.size());
    };
    for (;;) {
        const db::Statement::Step step = query.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) return false;
        Store::Row row;
        const qint64 rowid = query.integer(0);
        const bool byRowid = query.isInteger(1) && query.integer(1) == rowid;
        s.setIdAt(row, Store::IdSlot, query.isInteger(1) ? Store::Id{Store::Kind::Number, query.integer(1)}
                                                         : s.idOf(bytes(1), query.isNull(1)));
        const QByteArrayView dob = bytes(2);
        s.setBirthDay(row, birthDayOf(dob));
        Store::setDobFault(row, !dob.isEmpty() && shownLength(dob) != 10);
        s.setIdAt(row, Store::FatherSlot, s.idOf(bytes(3), query.isNull(3)));
        s.setIdAt(row, Store::MotherSlot, s.idOf(bytes(4), query.isNull(4)));
        row.sex = s.sexOf(bytes(5));
        if (!byRowid) {
            if (!title.bind(1, rowid) || title.step() != db::Statement::Step::Row) return false;
            s.titles[static_cast<int>(s.rows.size())] = s.addTitleParts(title, 0);
            title.reset();
        }
        s.rows.push_back(row);
    }
    qint64 lowest = std::numeric_limits<qint64>::max();
    qint64 highest = std::numeric_limits<qint64>::min();
    std::size_t numbers = 0;
    for (std::size_t place = 0; place < s.rows.size(); ++place) {
        const Store::Id id = s.id(s.rows[place]);
        if (id.kind != Store::Kind::Number) continue;
        lowest = std::min(lowest, id.value);
        highest = std::max(highest, id.value);
        ++numbers;
    }
    // Laid out once for the ids read.
    s.numbers.expect(lowest, highest, numbers);
    for (std::size_t place = 0; place < s.rows.size(); ++place) s.indexId(static_cast<int>(place));
    return true;
}

// The places in record order (by name, as the index by name holds the ids)
// of the marked rows, and the rows sharing name and registration, in one
// pass over that index.
bool readOrderAndPairs(db::Connection& connection, Store& s)
{
    db::Statement byName = connection.prepare(QStringLiteral("SELECT id, name, tag FROM tree ORDER BY name, id"));
    if (!byName.isValid()) return false;
    detail::PairFinder pairs;
    std::size_t position = 0;
    const auto place = [&s, &position](int at) {
        if (s.marks[std::size_t(at)] & Store::GivesFinding) s.marked.emplace_back(position, at);
        ++position;
    };
    // The ids come in no order of the rows: their places are looked up many
    // at a time, where the look-ups' memory reads overlap.
    std::vector<qint64> pending;
    std::vector<int> places;
    const auto placePending = [&s, &pending, &places, &place] {
        places.resize(pending.size());
        for (std::size_t i = 0; i < pending.size(); ++i) places[i] = s.numbers.find(pending[i]);
        for (const int at : places) {
            if (at >= 0 && !(s.marks[std::size_t(at)] & Store::Placed)) {
                s.marks[std::size_t(at)] |= Store::Placed;
                place(at);
            }
        }
        pending.clear();
    };
    for (;;) {
        const db::Statement::Step step = byName.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) return false;
        std::optional<qint64> id;
        if (byName.isInteger(0)) {
            id = byName.integer(0);
            pending.push_back(*id);
            if (pending.size() == 4096) placePending();
        } else if (!byName.isNull(0)) {
            const QByteArray text = byName.textInPlace(0);
            id = ids::plainNumber(text.constData(), text.size());
        }
        pairs.add(byName, 1, 2, id);
    }
    placePending();
    s.sharedNameAndTag = pairs.shared();
    // Rows the order does not list (an id that is no whole number) come last.
    for (std::size_t at = 0; at < s.marks.size(); ++at) {
        if (!(s.marks[at] & Store::Placed)) place(static_cast<int>(at));
    }
    return true;
}

// Marks the rows whose checks give a finding, in the rows' own order (their
// parents are looked up near where the last ones were), and the rows whose
// titles those findings name.
void markFindings(Store& s, const ParentWords& words, const QDateTime& now)
{
    constexpr std::size_t batch = 256;
    for (std::size_t place = 0; place < s.rows.size(); ++place) {
        if (place % batch == 0) {
            // The parents of the next rows, fetched together: their reads overlap.
            const std::size_t end = std::min(s.rows.size(), place + batch);
            for (std::size_t next = place; next < end; ++next) {
                for (const Store::Id& parent : {s.father(s.rows[next]), s.mother(s.rows[next])}) {
                    const int at = parent.kind == Store::Kind::Number ? s.numbers.find(parent.value) : -1;
                    if (at >= 0) __builtin_prefetch(&s.rows[std::size_t(at)]);
                }
            }
        }
        Findings found;
        detail::checkRow(s, place, words, now, found);
        if (found.errors.isEmpty() && found.warnings.isEmpty() && found.errorCount == 0) continue;
        s.marks[place] |= Store::GivesFinding | Store::NeedsTitle;
        for (const Store::Id& parent : {s.father(s.rows[place]), s.mother(s.rows[place])}) {
            const int at = s.placeOf(parent);
            if (at >= 0) s.marks[std::size_t(at)] |= Store::NeedsTitle;
        }
    }
}

// Reads the titles the marked rows need: one by one by id when they are
// few, otherwise in one pass picking them out.
bool readTitles(db::Connection& connection, Store& s)
{
    std::vector<std::pair<qint64, int>> wanted;  // row id, place
    for (std::size_t place = 0; place < s.rows.size(); ++place) {
        if ((s.marks[place] & Store::NeedsTitle) && !s.hasTitle(static_cast<int>(place)))
            wanted.emplace_back(s.id(s.rows[place]).value, static_cast<int>(place));
    }
    std::sort(wanted.begin(), wanted.end());
    if (wanted.size() * 16 < s.rows.size()) {
        db::Statement title =
            connection.prepare(QStringLiteral("SELECT prefix, name, suffix FROM tree WHERE rowid = ?"));
        if (!title.isValid()) return false;
        for (const auto& [rowid, place] : wanted) {
            if (!title.bind(1, rowid)) return false;
            const db::Statement::Step step = title.step();
            if (step == db::Statement::Step::Error) return false;
            if (step == db::Statement::Step::Row) s.titles[place] = s.addTitleParts(title, 0);
            title.reset();
        }
        return true;
    }
    db::Statement all = connection.prepare(QStringLiteral("SELECT rowid, prefix, name, suffix FROM tree"));
    if (!all.isValid()) return false;
    for (;;) {
        const db::Statement::Step step = all.step();
        if (step == db::Statement::Step::Done) return true;
        if (step == db::Statement::Step::Error) return false;
        const qint64 rowid = all.integer(0);
        const auto found = std::lower_bound(wanted.begin(), wanted.end(), std::pair<qint64, int>(rowid, -1));
        if (found != wanted.end() && found->first == rowid)
            s.titles[found->second] = s.addTitleParts(all, 1);
    }
}

} // namespace

TreeIndex::TreeIndex() : store_(std::make_unique<Store>()) {}
TreeIndex::~TreeIndex() = default;
TreeIndex::TreeIndex(TreeIndex&&) noexcept = default;
TreeIndex& TreeIndex::operator=(TreeIndex&&) noexcept = default;

std::size_t TreeIndex::size() const { return store_->read ? store_->readCount : store_->order.size(); }

const std::vector<qint64>& TreeIndex::sharedNameAndTag() const { return store_->sharedNameAndTag; }

std::size_t TreeIndex::memoryUse() const
{
    const Store& s = *store_;
    std::size_t bytes = s.rows.memoryUse() + s.order.capacity() * sizeof(int) + s.marks.capacity()
                        + s.pool.memoryUse() + s.numbers.memoryUse() + std::size_t(s.texts.size()) * 64
                        + s.wide.capacity() * sizeof(qint64) + s.titles.size() * 32
                        + s.found.capacity() * sizeof(Store::Found);
    for (const Store::Found& found : s.found)
        bytes += std::size_t(found.findings.errors.capacity() + found.findings.warnings.capacity()) * 2;
    return bytes;
}

bool TreeIndex::load(db::Connection& connection, const ParentWords& words, const QDateTime& now)
{
    store_ = std::make_unique<Store>();
    Store& s = *store_;
    if (!readRows(connection, s)) return false;
    s.marks.assign(s.rows.size(), 0);
    markFindings(s, words, now);
    if (!readOrderAndPairs(connection, s) || !readTitles(connection, s)) return false;
    // The animals with findings checked again, now with the titles their
    // lines name; then only their findings are kept.
    std::sort(s.marked.begin(), s.marked.end());
    s.found.reserve(s.marked.size());
    for (const auto& [position, place] : s.marked) {
        Store::Found found;
        found.position = position;
        detail::checkRow(s, std::size_t(place), words, now, found.findings);
        s.found.push_back(std::move(found));
    }
    Store kept;
    kept.read = true;
    kept.readCount = s.rows.size();
    kept.found = std::move(s.found);
    kept.sharedNameAndTag = std::move(s.sharedNameAndTag);
    *store_ = std::move(kept);
    return true;
}

void TreeIndex::add(const TreeRow& row)
{
    Store& s = *store_;
    Store::Row stored;
    s.setIdAt(stored, Store::IdSlot, s.idOf(row.id));
    const QByteArray dob = row.dob.toUtf8();
    s.setBirthDay(stored, birthDayOf(dob));
    Store::setDobFault(stored, !row.dob.isEmpty() && row.dob.size() != 10);
    s.setIdAt(stored, Store::FatherSlot, s.idOf(row.fatherId));
    s.setIdAt(stored, Store::MotherSlot, s.idOf(row.motherId));
    stored.sex = s.sexOf(row.sex.toUtf8());
    s.titles[static_cast<int>(s.rows.size())] = s.pool.addByte(detail::titleMark);
    s.pool.add(row.titleName.toUtf8());
    s.order.push_back(static_cast<int>(s.rows.size()));
    s.append(stored);
}

} // namespace integrity
