#include "data/herd/integritycheck.h"

#include "data/repair/repair.h"

#include "base/pictures.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/animals/lookups.h"
#include "data/lineage/idindex.h"
#include "data/db/schema.h"
#include "data/db/user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

namespace integrity {

namespace {

const QLatin1Char lineEnd('\n');

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The form in which the database would compare a text with an integer id:
// "012" and "12.0" name row 12. Empty when the text is no whole number.
QString numericKey(const QString& id)
{
    bool ok = false;
    const qlonglong whole = id.trimmed().toLongLong(&ok);
    if (ok) return QString::number(whole);
    const double real = id.trimmed().toDouble(&ok);
    if (ok && real == static_cast<double>(static_cast<qlonglong>(real))) {
        return QString::number(static_cast<qlonglong>(real));
    }
    return {};
}

QString titleName(const QString& prefix, const QString& name, const QString& suffix)
{
    return (validate::rpa(prefix) + QLatin1Char(' ') + validate::rpa(name) + QLatin1Char(' ') + validate::rpa(suffix))
        .trimmed();
}

constexpr qint64 noBirth = std::numeric_limits<qint64>::min();
constexpr char titleMark = 'T';  // the pool holds the title name itself
constexpr char partsMark = 'P';  // the pool holds the stored prefix, name and suffix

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

} // namespace

// --- the animals in memory ---------------------------------------------------

struct TreeIndex::Store {
    enum class Kind : quint8 { Empty, Number, Text };
    // An id as stored: a whole number in plain form, no text, or a text of the pool.
    struct Id {
        Kind kind = Kind::Empty;
        qint64 value = 0;
    };
    enum Slot { IdSlot, FatherSlot, MotherSlot, slotCount };
    // A row in 24 bytes, as a whole herd's rows are held at once: ids and
    // the birth day in 32 bits, or (a text id's place in the pool, a number
    // or day too large) a place in `wide`. Read and written through the
    // store's functions below.
    struct Row {
        enum Held : quint8 { Empty, Number, Wide, Text };
        enum Flag : quint8 { DobFault = 1, WideBirth = 2 };
        qint32 values[slotCount] = {};
        qint32 birth = 0;   // no birth date: noBirth32
        quint32 sex = 0;    // in `sexes`
        Held held[slotCount] = {};
        quint8 flags = 0;   // DobFault: a dob that is neither empty nor ten characters long
    };
    static_assert(sizeof(Row) == 24);
    static constexpr qint32 noBirth32 = std::numeric_limits<qint32>::min();
    std::vector<qint64> wide;
    // The titles held, by place in `rows`: places in the pool.
    std::unordered_map<int, qint64> titles;

    Id idAt(const Row& row, Slot slot) const
    {
        const qint32 value = row.values[slot];
        switch (row.held[slot]) {
        case Row::Empty: return {};
        case Row::Number: return {Kind::Number, value};
        case Row::Wide: return {Kind::Number, wide[std::size_t(value)]};
        case Row::Text: break;
        }
        return {Kind::Text, wide[std::size_t(value)]};
    }
    Id id(const Row& row) const { return idAt(row, IdSlot); }
    Id father(const Row& row) const { return idAt(row, FatherSlot); }
    Id mother(const Row& row) const { return idAt(row, MotherSlot); }
    // The place in `wide` of a value that 32 bits do not hold.
    qint32 wideValue(qint64 value)
    {
        wide.push_back(value);
        return static_cast<qint32>(wide.size() - 1);
    }
    void setIdAt(Row& row, Slot slot, const Id& id)
    {
        if (id.kind == Kind::Empty) {
            row.held[slot] = Row::Empty;
        } else if (id.kind == Kind::Number && id.value >= std::numeric_limits<qint32>::min()
                   && id.value <= std::numeric_limits<qint32>::max()) {
            row.held[slot] = Row::Number;
            row.values[slot] = static_cast<qint32>(id.value);
        } else {
            row.held[slot] = id.kind == Kind::Number ? Row::Wide : Row::Text;
            row.values[slot] = wideValue(id.value);
        }
    }
    qint64 birthDay(const Row& row) const
    {
        if (row.flags & Row::WideBirth) return wide[std::size_t(row.birth)];
        return row.birth == noBirth32 ? noBirth : row.birth;
    }
    void setBirthDay(Row& row, qint64 day)
    {
        if (day == noBirth) {
            row.birth = noBirth32;
        } else if (day > noBirth32 && day <= std::numeric_limits<qint32>::max()) {
            row.birth = static_cast<qint32>(day);
        } else {
            row.flags |= Row::WideBirth;
            row.birth = wideValue(day);
        }
    }
    static bool dobFault(const Row& row) { return row.flags & Row::DobFault; }
    static void setDobFault(Row& row, bool fault)
    {
        if (fault) row.flags |= Row::DobFault;
    }
    bool hasTitle(int place) const { return titles.count(place) != 0; }
    // A sex text as stored, with what the checks make of it.
    struct Sex {
        QByteArray utf8;
        QString text;
        bool female = false;
        bool male = false;
        bool undefined = false;
    };

    // Rows in blocks of a fixed size: a herd read without knowing its count
    // grows without copying or spare room.
    class Rows {
    public:
        std::size_t size() const { return size_; }
        const Row& operator[](std::size_t place) const { return blocks_[place >> blockBits][place & blockMask]; }
        Row& operator[](std::size_t place) { return blocks_[place >> blockBits][place & blockMask]; }
        void push_back(const Row& row)
        {
            if ((size_ & blockMask) == 0) blocks_.push_back(std::make_unique<Row[]>(blockMask + 1));
            blocks_.back()[size_ & blockMask] = row;
            ++size_;
        }
        std::size_t memoryUse() const { return blocks_.size() * (blockMask + 1) * sizeof(Row); }

    private:
        static constexpr int blockBits = 14;
        static constexpr std::size_t blockMask = (std::size_t(1) << blockBits) - 1;
        std::vector<std::unique_ptr<Row[]>> blocks_;
        std::size_t size_ = 0;
    };

    // What the marking pass of a loaded herd found of a row.
    enum Mark : quint8 { GivesFinding = 1, NeedsTitle = 2, Placed = 4 };

    // The findings of one animal of a loaded herd, by its place in record order.
    struct Found {
        std::size_t position = 0;
        Findings findings;
    };

    Rows rows;               // in the order added
    std::vector<int> order;  // record order of animals added one by one: places in `rows`
    // While a herd is read, the marks of each row in `rows`: only the rows
    // that give a finding are checked, and only they and their parents hold
    // a title.
    std::vector<quint8> marks;
    // A read herd keeps only its count and the findings of the animals that
    // have any, in record order; its rows are let go of once checked.
    bool read = false;
    std::size_t readCount = 0;
    std::vector<std::pair<std::size_t, int>> marked;  // record order position, place in `rows`
    std::vector<Found> found;
    ids::TextPool pool;
    ids::GrowingNumberIndex numbers;
    QHash<QString, int> texts;  // ids that are no plain number
    std::vector<Sex> sexes;
    QHash<QByteArray, quint32> sexIndex;
    std::vector<qint64> sharedNameAndTag;

    Id idOf(QByteArrayView utf8, bool isNull)
    {
        if (isNull || utf8.isEmpty()) return {};
        if (const std::optional<qint64> number = ids::plainNumber(utf8.data(), utf8.size()))
            return {Kind::Number, *number};
        return {Kind::Text, pool.add(utf8)};
    }
    Id idOf(const QString& text) { return idOf(text.toUtf8(), false); }
    QString textOf(const Id& id) const
    {
        switch (id.kind) {
        case Kind::Empty: return QString();
        case Kind::Number: return QString::number(id.value);
        case Kind::Text: break;
        }
        return QString::fromUtf8(pool.at(id.value));
    }
    quint32 sexOf(QByteArrayView utf8)
    {
        // Files hold a handful of sex texts: most rows find theirs among the first.
        const std::size_t near = std::min<std::size_t>(sexes.size(), 8);
        for (std::size_t i = 0; i < near; ++i) {
            if (QByteArrayView(sexes[i].utf8) == utf8) return quint32(i);
        }
        const QByteArray key(utf8.data(), utf8.size());
        const auto found = sexIndex.constFind(key);
        if (found != sexIndex.cend()) return found.value();
        Sex sex;
        sex.utf8 = key;
        sex.text = QString::fromUtf8(key);
        sex.female = sameText(sex.text, QStringLiteral("female"));
        sex.male = sameText(sex.text, QStringLiteral("male"));
        sex.undefined = sex.text.isEmpty() || sameText(sex.text, QStringLiteral("undefined"));
        sexes.push_back(std::move(sex));
        const auto index = quint32(sexes.size() - 1);
        sexIndex.insert(key, index);
        return index;
    }
    void append(const Row& row)
    {
        rows.push_back(row);
        indexId(static_cast<int>(rows.size()) - 1);
    }
    // Files the id of the row at `place` for look-ups.
    void indexId(int place)
    {
        const Id rowId = id(rows[static_cast<std::size_t>(place)]);
        if (rowId.kind != Kind::Number) {
            texts.insert(textOf(rowId), place);
            return;
        }
        numbers.add(rowId.value, place, [this](auto&& put) {
            for (std::size_t at = 0; at < rows.size(); ++at) {
                const Id other = id(rows[at]);
                if (other.kind == Kind::Number) put(other.value, static_cast<int>(at));
            }
        });
    }
    // The place of the row of a parent id, -1 for none; ids that the
    // database would take for the same number ("012", "12.0") find the row too.
    int placeOf(const Id& id) const
    {
        int place = -1;
        if (id.kind == Kind::Number) {
            place = numbers.find(id.value);
        } else if (id.kind == Kind::Text) {
            const QString text = textOf(id);
            place = texts.value(text, -1);
            if (place < 0) {
                const QString key = numericKey(text);
                if (!key.isEmpty() && key != text) {
                    const std::optional<qint64> number =
                        ids::plainNumber(reinterpret_cast<const char16_t*>(key.utf16()), key.size());
                    place = number ? numbers.find(*number) : texts.value(key, -1);
                }
            }
        }
        return place;
    }
    // Holds the prefix, name and suffix in the statement's columns from
    // `first` on; gives their place for a row's `names`.
    qint64 addTitleParts(const db::Statement& query, int first)
    {
        const qint64 place = pool.addByte(partsMark);
        for (int column = first; column < first + 3; ++column) {
            const QByteArray text = query.textInPlace(column);
            pool.add(QByteArrayView(text.constData(), text.size()));
        }
        return place;
    }
    // The title of the row at `place`; empty when none is held.
    QString titleOf(int place) const
    {
        const auto held = titles.find(place);
        if (held == titles.end()) return QString();
        const qint64 names = held->second;
        if (pool.byteAt(names) == titleMark) return QString::fromUtf8(pool.at(names + 1));
        qint64 next = names + 1;
        const QByteArrayView prefix = pool.at(next, &next);
        const QByteArrayView name = pool.at(next, &next);
        const QByteArrayView suffix = pool.at(next);
        return titleName(QString::fromUtf8(prefix), QString::fromUtf8(name), QString::fromUtf8(suffix));
    }
    // Ids compared as the checks compare them: as texts, letter case ignored.
    bool sameIdText(const Id& a, const Id& b) const
    {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Text) return sameText(textOf(a), textOf(b));
        return a.kind == Kind::Empty || a.value == b.value;
    }
};

TreeIndex::TreeIndex() : store_(std::make_unique<Store>()) {}
TreeIndex::~TreeIndex() = default;
TreeIndex::TreeIndex(TreeIndex&&) noexcept = default;
TreeIndex& TreeIndex::operator=(TreeIndex&&) noexcept = default;

std::size_t TreeIndex::size() const { return store_->read ? store_->readCount : store_->order.size(); }

const std::vector<qint64>& TreeIndex::sharedNameAndTag() const { return store_->sharedNameAndTag; }

namespace {

using Store = TreeIndex::Store;

// The name and registration of the rows in name order, to find the pairs
// that occur more than once as GROUP BY name, tag would: NULL in either never
// takes part, values are equal when of the same kind (text or blob) with the
// same bytes. Equal names lie next to each other in name order, so only the
// rows of one name are held at a time; names stored as numbers sort apart
// from the texts they equal and are gathered with those texts.
class PairFinder {
public:
    // The row at the by-name query's current step; `id` its id when a number.
    void add(const db::Statement& query, int nameColumn, int tagColumn, std::optional<qint64> id)
    {
        if (query.isNull(nameColumn)) {
            flush();
            return;
        }
        const db::SortValue::Kind nameType = query.kind(nameColumn);
        const char nameKind = nameType == db::SortValue::Kind::Blob ? 'b' : 't';
        const QByteArray name = query.textInPlace(nameColumn);
        if (nameType == db::SortValue::Kind::Number) {
            // The rows of the text it equals come later in name order.
            flush();
            Gathered& gathered = numberNames_[QByteArray(name.constData(), name.size())];
            addEntry(query, tagColumn, id, gathered.entries, gathered.tags);
            return;
        }
        if (!inRun_ || nameKind != runKind_ || name != runName_) {
            flush();
            inRun_ = true;
            runKind_ = nameKind;
            runName_ = QByteArray(name.constData(), name.size());
        }
        addEntry(query, tagColumn, id, entries_, tags_);
    }
    // The ids of the rows whose pair another row has too, ascending.
    std::vector<qint64> shared()
    {
        flush();
        for (Gathered& gathered : numberNames_) pick(gathered.entries, gathered.tags);
        numberNames_.clear();
        std::sort(shared_.begin(), shared_.end());
        return std::move(shared_);
    }

private:
    struct Entry {
        std::size_t at = 0;
        std::size_t size = 0;
        char kind = 't';
        std::optional<qint64> id;
    };
    struct Gathered {
        std::vector<Entry> entries;
        std::string tags;
    };
    static void addEntry(const db::Statement& query, int tagColumn, std::optional<qint64> id,
                         std::vector<Entry>& entries, std::string& tags)
    {
        if (query.isNull(tagColumn)) return;
        Entry entry;
        entry.kind = query.isBlob(tagColumn) ? 'b' : 't';
        const QByteArray tag = query.textInPlace(tagColumn);
        entry.at = tags.size();
        entry.size = std::size_t(tag.size());
        entry.id = id;
        tags.append(tag.constData(), entry.size);
        entries.push_back(entry);
    }
    void flush()
    {
        if (inRun_ && runKind_ == 't' && !numberNames_.isEmpty()) {
            const auto found = numberNames_.find(runName_);
            if (found != numberNames_.end()) {
                for (Entry entry : entries_) {
                    found->tags.append(tags_, entry.at, entry.size);
                    entry.at = found->tags.size() - entry.size;
                    found->entries.push_back(entry);
                }
                entries_.clear();
            }
        }
        if (entries_.size() > 1) pick(entries_, tags_);
        entries_.clear();
        tags_.clear();
        inRun_ = false;
    }
    // The rows of one name whose registration another of them has too.
    void pick(std::vector<Entry>& entries, const std::string& tags)
    {
        const auto bytes = [&tags](const Entry& e) { return std::string_view(tags).substr(e.at, e.size); };
        std::sort(entries.begin(), entries.end(), [&bytes](const Entry& a, const Entry& b) {
            return a.kind != b.kind ? a.kind < b.kind : bytes(a) < bytes(b);
        });
        for (std::size_t first = 0; first < entries.size();) {
            std::size_t end = first + 1;
            while (end < entries.size() && entries[end].kind == entries[first].kind
                   && bytes(entries[end]) == bytes(entries[first]))
                ++end;
            if (end - first > 1) {
                for (std::size_t i = first; i < end; ++i) {
                    if (entries[i].id) shared_.push_back(*entries[i].id);
                }
            }
            first = end;
        }
    }

    bool inRun_ = false;
    char runKind_ = 't';
    QByteArray runName_;
    std::vector<Entry> entries_;
    std::string tags_;
    QHash<QByteArray, Gathered> numberNames_;
    std::vector<qint64> shared_;
};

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
    PairFinder pairs;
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

void checkRow(const Store& s, std::size_t place, const ParentWords& words, const QDateTime& now, Findings& findings);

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
        checkRow(s, place, words, now, found);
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
        checkRow(s, std::size_t(place), words, now, found.findings);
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
    s.titles[static_cast<int>(s.rows.size())] = s.pool.addByte(titleMark);
    s.pool.add(row.titleName.toUtf8());
    s.order.push_back(static_cast<int>(s.rows.size()));
    s.append(stored);
}

ParentWords parentWords(const User& settings)
{
    return ParentWords{true, settings.father, settings.mother};
}

// --- one animal ---------------------------------------------------------------

namespace {

// The label every line of an animal begins with, made at its first use: most
// animals have no finding.
class Label {
public:
    Label(const Store& store, int place) : store_(store), place_(place) {}
    const QString& operator()()
    {
        if (text_.isNull()) {
            text_ = QLatin1Char('#') + store_.textOf(store_.id(store_.rows[std::size_t(place_)])) + QLatin1Char(' ')
                    + store_.titleOf(place_);
        }
        return text_;
    }

private:
    const Store& store_;
    int place_;
    QString text_;
};

// Steps 6 and 7 of one animal: a parent (at `parent`, -1 for none) born on
// or after the animal.
void checkParentAge(const Store& s, Label& label, qint64 birthDay, int parent, Findings& findings)
{
    if (parent < 0) return;
    const qint64 parentBirth = s.birthDay(s.rows[std::size_t(parent)]);
    if (parentBirth == noBirth || parentBirth < birthDay) return;
    ++findings.errorCount;
    const QString text = parentBirth > birthDay ? QStringLiteral("is older than the parent")
                                                : QStringLiteral("is the same age as the parent");
    findings.errors += label() + QLatin1Char(' ') + language::gl(text) + QLatin1Char(' ') + s.titleOf(parent) + lineEnd;
}

// Steps 8 and 9: the parent's record and its sex. Returns false when the
// animal's checks must end (no settings record for the parent word).
bool checkParentRecord(const Store& s, Label& label, const Store::Id& parentId,
                       bool father, const ParentWords& words, Findings& findings)
{
    if (parentId.kind == Store::Kind::Empty) return true;
    const int parent = s.placeOf(parentId);
    if (parent < 0) {
        if (!words.present) return false;
        ++findings.errorCount;
        findings.errors += label() + QStringLiteral(" - Original ") + (father ? words.father : words.mother)
                           + language::gl(QStringLiteral(" record no longer exists in the database")) + lineEnd;
        return true;
    }
    const Store::Sex& sex = s.sexes[s.rows[std::size_t(parent)].sex];
    const QString has = father ? QStringLiteral(" has a father ") : QStringLiteral(" has a mother ");
    if (father ? sex.female : sex.male) {
        ++findings.errorCount;
        findings.errors += label() + has + s.titleOf(parent) + QStringLiteral(" with sex ") + sex.text + lineEnd;
    } else if (sex.undefined) {
        findings.warnings += label() + has + s.titleOf(parent) + QStringLiteral(" with no defined sex") + lineEnd;
    }
    return true;
}

void checkRow(const Store& s, std::size_t place, const ParentWords& words, const QDateTime& now, Findings& findings)
{
    const Store::Row& row = s.rows[place];
    Label label(s, static_cast<int>(place));
    const Store::Id id = s.id(row);
    const Store::Id father = s.father(row);
    const Store::Id mother = s.mother(row);

    if (Store::dobFault(row)) {
        findings.errors += label() + QLatin1Char(' ')
                           + language::gl(QStringLiteral("DOB format error. Run Database > Repair > Format DOB to fix all."))
                           + lineEnd;
    }

    const qint64 birthDay = s.birthDay(row);
    if (birthDay != noBirth) {
        // A birth date stands for the start of its day.
        const qint64 today = now.date().toJulianDay();
        const bool future = birthDay > today
                            || (birthDay == today && QDateTime(QDate::fromJulianDay(birthDay), QTime(0, 0)) >= now);
        if (future) {
            ++findings.errorCount;
            findings.errors += label() + QLatin1Char(' ') + language::gl(QStringLiteral("is born in the future")) + lineEnd;
        }
        checkParentAge(s, label, birthDay, s.placeOf(father), findings);
        checkParentAge(s, label, birthDay, s.placeOf(mother), findings);
    }

    if (!checkParentRecord(s, label, father, true, words, findings)) return;
    if (!checkParentRecord(s, label, mother, false, words, findings)) return;

    if (father.kind != Store::Kind::Empty && mother.kind != Store::Kind::Empty && s.sameIdText(father, mother)) {
        ++findings.errorCount;
        findings.errors += label() + QStringLiteral(" has the same animal for both mother and father") + lineEnd;
    }
    if (s.sameIdText(id, father) || s.sameIdText(id, mother)) {
        findings.errors += label() + QStringLiteral(" has itself as it's parent.") + lineEnd;
    }
}

} // namespace

void checkRecord(std::size_t position, const TreeIndex& index, const ParentWords& words, const QDateTime& now,
                 Findings& findings)
{
    const Store& s = index.store();
    if (!s.read) {
        checkRow(s, static_cast<std::size_t>(s.order[position]), words, now, findings);
        return;
    }
    // A read herd was checked as it was read.
    const auto found = std::lower_bound(s.found.begin(), s.found.end(), position,
                                        [](const Store::Found& f, std::size_t at) { return f.position < at; });
    if (found == s.found.end() || found->position != position) return;
    findings.errors += found->findings.errors;
    findings.warnings += found->findings.warnings;
    findings.errorCount += found->findings.errorCount;
}

// --- listings and report ------------------------------------------------------

QStringList FindDuplicateNames(db::Connection& connection, bool warnings)
{
    const QString sql =
        warnings ? QStringLiteral("SELECT id, name, prefix FROM duplicate_records WHERE name IN (SELECT name FROM "
                                  "duplicate_records GROUP BY name HAVING COUNT(DISTINCT prefix) > 1) ORDER by name;")
                 : QStringLiteral("SELECT id,name,tag,fatherId,motherId FROM duplicate_records WHERE (prefix,name,tag) "
                                  "IN (SELECT prefix,name,tag FROM duplicate_records GROUP BY prefix,name,tag HAVING "
                                  "COUNT(*) > 1) ORDER by name;");
    QStringList texts;
    const auto rs = dataConnect::GetRecordset(connection, sql);
    if (!rs) return texts;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        QString text = QLatin1Char('#') + id + QLatin1Char(' ')
                       + dataConnect::readAnimal(connection, id).titleName();
        if (warnings) {
            text += QStringLiteral(" has the same name as another record but a different prefix or registration");
            text += QStringLiteral("\n\n");
        } else {
            text += QStringLiteral(" is a duplicate record");
            if (dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true).isEmpty()
                && dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true).isEmpty()) {
                const auto children = dataConnect::GetRecordset(
                    connection, QStringLiteral("SELECT id FROM tree WHERE fatherId = ? OR motherId = ?"), {id, id});
                if (!children) text += QStringLiteral(" and is not connected to any other record");
            }
            text += lineEnd;
        }
        texts << text;
    }
    return texts;
}

QString backupSizeWarning(quint64 bytes, const QString& folder)
{
    const double gigabytes = static_cast<double>(bytes) / 1000000000.0;
    if (!(gigabytes > 1.0)) return {};
    return QStringLiteral("You have ") + QString::number(gigabytes, 'f', 6).left(4)
           + QStringLiteral("GB of stored backups in ") + lineEnd
           + QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()) + lineEnd
           + QStringLiteral("Go to Settings > Options to automatically clean up old backups files.");
}

QString buildReport(const QString& abortLine, const Findings& findings)
{
    QString report = abortLine + QString::number(findings.errorCount) + QStringLiteral(" errors found") + lineEnd
                     + lineEnd + findings.errors;
    if (!findings.warnings.isEmpty()) {
        report += QStringLiteral("\n\nWarnings\n") + findings.warnings;
    }
    report += QStringLiteral("\n\n")
              + language::gl(QStringLiteral("Hint: Use Search Filters to find the record easily by the record number after #"))
              + lineEnd
              + language::gl(QStringLiteral("SEARCH > STATUS is All Records AND Record Number CONTAINS [enter record number]"));
    return report;
}

Hooks defaultHooks(LogOpener openLog, DuplicateShower showDuplicates)
{
    Hooks hooks;
    hooks.openLog = std::move(openLog);
    hooks.listDuplicates = [show = std::move(showDuplicates)](db::Connection& connection) {
        if (!show) return;
        // The same listing as the repair window's, on the duplicates as they stand.
        (void)repair::listDuplicates(connection, show);
    };
    return hooks;
}

// --- the run ------------------------------------------------------------------

CheckRun::CheckRun(Herd herd, Hooks hooks, QObject* parent)
    : QObject(parent), herd_(std::move(herd)), hooks_(std::move(hooks))
{
}

CheckRun::~CheckRun()
{
    // A run dropped half-way leaves no wait window behind.
    if (running_ && progressShown_) progress::close();
}

void CheckRun::start()
{
    if (running_) return;
    running_ = true;
    stop_->store(false);
    findings_ = {};
    report_.clear();
    next_ = 0;
    duplicatesFound_ = false;

    // The log keeps what the run so far wrote into it: the report goes after it.
    if (!prepare()) {
        end();
        return;
    }
    showProgress();
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

// The steps before the record loop; false when the run ends without a report.
bool CheckRun::prepare()
{
    const std::shared_ptr<db::Connection>& connection = herd_.sharedConnection();
    if (!connection || !connection->isOpen()) return false;
    words_ = herd_.sharedUser() ? parentWords(*herd_.sharedUser()) : ParentWords{};
    now_ = QDateTime::currentDateTime();
    // One pass over the table and one over the index by name serve the
    // duplicate listing and the records.
    if (!index_.load(*connection, words_, now_)) return false;
    if (!listDuplicatesAndNames()) return false;

    const QString& backups = herd_.folders().backups;
    findings_.warnings += backupSizeWarning(mysystem::getFolderSize(backups), backups);

    return index_.size() != 0;
}

bool CheckRun::listDuplicatesAndNames()
{
    db::Connection& connection = herd_.connection();
    // A table left behind by an earlier run that failed half-way would block
    // this one.
    (void)connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_records;"));  // one that stays fails the CREATE below
    // The rows whose name and registration occur more than once, found as the
    // records were read, in the order of their ids as a pass over the table
    // meets them.
    if (!connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_ids;"))
        || !connection.exec(QStringLiteral("CREATE TEMP TABLE duplicate_ids (id INTEGER PRIMARY KEY);")))
        return false;
    {
        db::Statement insert = connection.prepare(QStringLiteral("INSERT INTO temp.duplicate_ids VALUES (?)"));
        if (!insert.isValid()) return false;
        for (const qint64 id : index_.sharedNameAndTag()) {
            const bool done = insert.bind(1, id) && insert.step() == db::Statement::Step::Done;
            insert.reset();
            if (!done) return false;
        }
    }
    if (!connection.exec(QStringLiteral(
            "CREATE TEMP TABLE duplicate_records AS SELECT id, name, tag, fatherId, motherId, prefix FROM tree "
            "WHERE id IN (SELECT id FROM temp.duplicate_ids) ORDER BY id;"))
        || !connection.exec(QStringLiteral("DROP TABLE temp.duplicate_ids;")))
        return false;
    const QStringList duplicates = FindDuplicateNames(connection, false);
    if (!duplicates.isEmpty()) {
        duplicatesFound_ = true;
        findings_.errorCount = duplicates.size() / 2;
        findings_.errors += duplicates.join(QString());
    }
    findings_.warnings += FindDuplicateNames(connection, true).join(QString());
    return connection.exec(QStringLiteral("DROP TABLE duplicate_records;"));
}

void CheckRun::runSlice()
{
    if (stop_->load()) {
        finish(QStringLiteral("Operation aborted after checking ") + QString::number(next_) + QStringLiteral(" records")
               + lineEnd);
        return;
    }
    const int total = static_cast<int>(index_.size());
    QElapsedTimer clock;
    clock.start();
    const int sliceEnd = std::min(total, next_ + sliceSize_);
    // A slice also ends once it has run for a while (the clock is read every
    // 256 records), so that the window stays live on slow machines.
    while (next_ < sliceEnd && (next_ % 256 != 255 || clock.elapsed() < 50)) {
        checkRecord(static_cast<std::size_t>(next_), index_, words_, now_, findings_);
        ++next_;
    }
    if (next_ >= total) {
        Q_EMIT progress(next_, total);
        finish(QString());
        return;
    }
    showProgress();
    Q_EMIT progress(next_, total);
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

void CheckRun::showProgress()
{
    if (!progressShown_) {
        // A new wait sequence: its Stop raises this run's token.
        progressShown_ = true;
        progress::setIcon(pictures::bug());
        progress::attachStop(stop_);
    }
    const int total = static_cast<int>(index_.size());
    progress::showMessage(QStringLiteral("Processed ") + QString::number(next_) + QStringLiteral(" records") + lineEnd
                          + QString::number(findings_.errorCount) + QStringLiteral(" errors found"));
    progress::setProgress(total, next_);
}

void CheckRun::finish(const QString& abortLine)
{
    progress::close();
    report_ = buildReport(abortLine, findings_);
    findings_.errors = report_;
    if (duplicatesFound_) {
        if (hooks_.listDuplicates) hooks_.listDuplicates(herd_.connection());
        messages::msgBox(language::gl(QStringLiteral("Your duplicate records are listed in the Search list")));
    }
    const QString log = Error::logFilePath();
    if (!Error::writeErrorLog(QString(), report_)) {
        // Opening the log would show an older state as this check's outcome.
        report_.clear();
        messages::msgBox(language::gl(QStringLiteral("The error report could not be written to the log."))
                         + lineEnd + QDir::toNativeSeparators(log));
        end();
        return;
    }
    if (hooks_.openLog && !log.isEmpty()) hooks_.openLog(log);
    end();
}

void CheckRun::end()
{
    running_ = false;
    Q_EMIT finished();
}

} // namespace integrity

namespace Error {

void checkErrors(const Herd& herd, const integrity::LogOpener& openLog,
                 const integrity::DuplicateShower& showDuplicates)
{
    // One run at a time; the run deletes itself when done.
    static QPointer<integrity::CheckRun> current;
    if (current && current->isRunning()) return;
    auto* run = new integrity::CheckRun(herd, integrity::defaultHooks(openLog, showDuplicates));
    current = run;
    QObject::connect(run, &integrity::CheckRun::finished, run, &QObject::deleteLater);
    run->start();
}

} // namespace Error
