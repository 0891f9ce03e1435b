#include "data/lists/weights.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <algorithm>
#include <optional>

namespace lists::weights {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, NameId, WeighedOn, WeighedAt, Weight, Pregnant, Notes, AnimalColumns };

std::optional<sql::Condition> condition(Filter filter, const QString& animalId)
{
    switch (filter) {
    case Filter::Animal: return sql::Condition::equals("w.nameId", animalId);
    case Filter::Year: return sql::Condition::notEquals("w.weightDate", QStringLiteral(""), sql::Nulls::Excluded);
    case Filter::All: break;
    }
    return std::nullopt;
}

// Appends the moment a weighing sorts by to `block`, letter case ignored;
// most keys are a stored date and a blank, taken as they are.
void appendComparableKey(QByteArray& block, QByteArrayView date, QByteArrayView storedTime)
{
    const qsizetype start = block.size();
    if (storedTime.isEmpty()) {
        block.append(date).append(' ');
    } else {
        const QString time = validate::rpa(QString::fromUtf8(storedTime));
        block.append(mysystem::makeSqlDateTime(QString::fromUtf8(date), time).toUtf8());
    }
    const QByteArrayView key = QByteArrayView(block).sliced(start);
    for (const char c : key) {
        if ((c >= 'A' && c <= 'Z') || (c & 0x80)) {
            const QByteArray folded = QString::fromUtf8(key).toCaseFolded().toUtf8();
            block.resize(start);
            block.append(folded);
            return;
        }
    }
}

// The keys of one fill in one block, each found by its place. The first
// sixteen bytes of each, held as two numbers, decide most comparisons
// without reaching the texts.
class Keys {
public:
    // The key of the next place, and its year when `yearText` is asked
    // for: false, and no key kept, when its year differs.
    bool add(QByteArrayView date, QByteArrayView storedTime, const QString* yearText)
    {
        const qsizetype start = block_.size();
        appendComparableKey(block_, date, storedTime);
        const QByteArrayView key = QByteArrayView(block_).sliced(start);
        // The year of the key; a key folded differs in letters only.
        if (yearText
            && QString::number(mysystem::Year(mysystem::convSqlToDate(QString::fromUtf8(key)))) != *yearText) {
            block_.resize(start);
            return false;
        }
        keys_.push_back({bigEndian(key, 0), bigEndian(key, 8), start, key.size(), static_cast<int>(keys_.size())});
        return true;
    }

    // The places in the order newest first; equal keys in the order added.
    std::vector<int> newestFirst()
    {
        std::sort(keys_.begin(), keys_.end(), [this](const Key& a, const Key& b) {
            if (a.high != b.high) return a.high > b.high;
            if (a.low != b.low) return a.low > b.low;
            constexpr qsizetype held = 16;
            if (a.size <= held && b.size <= held && a.size == b.size) return a.place < b.place;
            const int texts = bytes(a).compare(bytes(b));
            return texts != 0 ? texts > 0 : a.place < b.place;
        });
        std::vector<int> order;
        order.reserve(keys_.size());
        for (const Key& key : keys_) order.push_back(key.place);
        return order;
    }

private:
    struct Key {
        quint64 high;
        quint64 low;
        qsizetype start;
        qsizetype size;
        int place;
    };

    static quint64 bigEndian(QByteArrayView bytes, qsizetype from)
    {
        quint64 value = 0;
        for (qsizetype i = from; i < from + 8; ++i)
            value = (value << 8) | (i < bytes.size() ? static_cast<quint8>(bytes[i]) : 0u);
        return value;
    }
    QByteArrayView bytes(const Key& key) const { return QByteArrayView(block_).sliced(key.start, key.size); }

    std::vector<Key> keys_;
    QByteArray block_;
};

} // namespace

Weighings weighings(db::Connection& connection, Filter filter, const QString& animalId, const QString& yearText)
{
    QString sql = QStringLiteral("SELECT w.id, w.nameId, w.weightDate, w.weightTime, w.weight, w.pregnant, w.notes, ")
                  + joined::animalColumns() + QStringLiteral(" FROM weights w") + joined::animalJoin("w");
    const std::optional<sql::Condition> where = condition(filter, animalId);
    if (where) sql += where->where();
    sql += QStringLiteral(" ORDER BY w.id");

    Weighings listed;
    Keys keys;
    joined::Animals animals;
    const QString* year = filter == Filter::Year ? &yearText : nullptr;
    const bool complete = forEachRow(
        connection, sql, where ? where->values() : QVariantList(), QStringLiteral("frmTree.fillWeightList"),
        [&](const Row& row) {
            const QByteArray date = row.storedInPlace(WeighedOn);
            const QByteArray time = row.storedInPlace(WeighedAt);
            if (!keys.add(date, time, year)) return;
            listed.read_.push_back({row.integer(Id), animals.placeOf(row, AnimalColumns),
                                    row.storedInPlace(Pregnant).compare("true", Qt::CaseInsensitive) == 0,
                                    PackedTexts<Weighings::TextCount>::of(
                                        {QByteArrayView(date), QByteArrayView(time),
                                         QByteArrayView(row.storedInPlace(Weight)),
                                         QByteArrayView(row.storedInPlace(Notes))})});
        });
    static_cast<void>(complete); // logged; the weighings read so far are listed
    listed.order_ = keys.newestFirst();
    listed.animals_ = animals.store();
    return listed;
}

} // namespace lists::weights
