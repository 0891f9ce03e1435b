#pragma once
// The animals of an integrity check in memory (TreeIndex's store), for the
// check's own files: see integritycheck_shared.h.

#include "data/herd/integritycheck_shared.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/lineage/idindex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace integrity {

namespace detail {

// The form in which the database would compare a text with an integer id:
// "012" and "12.0" name row 12. Empty when the text is no whole number.
inline QString numericKey(const QString& id)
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

inline QString titleName(const QString& prefix, const QString& name, const QString& suffix)
{
    return (validate::rpa(prefix) + QLatin1Char(' ') + validate::rpa(name) + QLatin1Char(' ') + validate::rpa(suffix))
        .trimmed();
}

inline constexpr char titleMark = 'T';  // the pool holds the title name itself
inline constexpr char partsMark = 'P';  // the pool holds the stored prefix, name and suffix

} // namespace detail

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
        return row.birth == noBirth32 ? detail::noBirth : row.birth;
    }
    void setBirthDay(Row& row, qint64 day)
    {
        if (day == detail::noBirth) {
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
        sex.female = detail::sameText(sex.text, QStringLiteral("female"));
        sex.male = detail::sameText(sex.text, QStringLiteral("male"));
        sex.undefined = sex.text.isEmpty() || detail::sameText(sex.text, QStringLiteral("undefined"));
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
                const QString key = detail::numericKey(text);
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
        const qint64 place = pool.addByte(detail::partsMark);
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
        if (pool.byteAt(names) == detail::titleMark) return QString::fromUtf8(pool.at(names + 1));
        qint64 next = names + 1;
        const QByteArrayView prefix = pool.at(next, &next);
        const QByteArrayView name = pool.at(next, &next);
        const QByteArrayView suffix = pool.at(next);
        return detail::titleName(QString::fromUtf8(prefix), QString::fromUtf8(name), QString::fromUtf8(suffix));
    }
    // Ids compared as the checks compare them: as texts, letter case ignored.
    bool sameIdText(const Id& a, const Id& b) const
    {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Text) return detail::sameText(textOf(a), textOf(b));
        return a.kind == Kind::Empty || a.value == b.value;
    }
};

} // namespace integrity
