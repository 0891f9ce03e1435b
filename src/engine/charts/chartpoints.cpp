#include "engine/charts/chartpoints.h"

#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/lockwait.h"

#include <QByteArrayView>
#include <QVariantList>

#include <charconv>
#include <cmath>
#include <system_error>

namespace charts {
namespace {

bool sameWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The tables and columns of one mode.
struct Source {
    const char* table;
    const char* dateColumn;
    const char* valueColumn;
    const char* order; // after the animal's id and the date
};

constexpr Source weights{"weights", "weightDate", "weight", ", r.weightTime, r.id"};
constexpr Source produce{"produce", "produceDate", "amount", ""};

struct Query {
    QString where;
    QVariantList values;
};

// The records of a comparison set: the subject's own and those of the tree
// rows the set's keys find. A key the subject lacks matches nobody: such a
// set is the subject alone; without a subject there is none.
std::optional<Query> setMembers(const Subject& subject, const QString& criteria, Mode mode)
{
    const Query alone = subject.id.isEmpty() ? Query{QStringLiteral("0"), {}}
                                             : Query{QStringLiteral("r.nameId = ?"), {subject.id}};
    const auto members = [&](const char* condition, const QVariantList& keys) -> Query {
        for (const QVariant& key : keys)
            if (key.toString().isEmpty()) return alone;
        const QString found = QStringLiteral("SELECT CAST(id AS TEXT) FROM tree WHERE %1").arg(QLatin1String(condition));
        if (subject.id.isEmpty()) return {QStringLiteral("r.nameId IN (%1)").arg(found), keys};
        QVariantList values{subject.id};
        values.append(keys);
        return {QStringLiteral("r.nameId IN (SELECT ? UNION ALL %1)").arg(found), values};
    };
    if (sameWord(criteria, "current")) return alone;
    if (sameWord(criteria, "compareAll")) return Query{QStringLiteral("1"), {}};
    if (sameWord(criteria, "compareSiblings"))
        return members("fatherId = ? AND motherId = ?", {subject.fatherId, subject.motherId});
    if (mode == Mode::Weight && sameWord(criteria, "compareLitter"))
        return members("dob = ? AND motherId = ?", {subject.dob, subject.motherId});
    if (mode == Mode::Weight && sameWord(criteria, "compareSex")) return members("sex = ?", {subject.sex});
    return std::nullopt;
}

std::optional<Query> queryOf(const ChartState& state)
{
    const Source& source = state.mode == Mode::Produce ? produce : weights;
    std::optional<Query> set = setMembers(state.subject, state.criteria, state.mode);
    if (!set) return std::nullopt;
    QString where = set->where;
    if (state.mode == Mode::Weight && !state.pregnantShown)
        where += QStringLiteral(" AND (r.pregnant IS NULL OR r.pregnant <> 'True')");
    if (state.mode == Mode::Produce && !state.product.isEmpty()) {
        where += QStringLiteral(" AND r.product = ?");
        set->values << validate::rma(state.product);
    }
    const QString sql = QStringLiteral("SELECT r.nameId, r.%2, r.%3, t.dob FROM %1 r LEFT JOIN tree t ON t.id = r.nameId "
                                       "WHERE %4 ORDER BY r.nameId, r.%2%5")
                            .arg(QLatin1String(source.table), QLatin1String(source.dateColumn),
                                 QLatin1String(source.valueColumn), where, QLatin1String(source.order));
    return Query{sql, set->values};
}

// An SQL date "yyyy-mm-dd" read without building texts; anything else the
// way the program reads stored dates.
QDate dateOf(QByteArrayView bytes)
{
    const auto digit = [&](qsizetype i) { return bytes[i] >= '0' && bytes[i] <= '9' ? bytes[i] - '0' : -1; };
    if (bytes.size() == 10 && bytes[4] == '-' && bytes[7] == '-') {
        int parts[3] = {0, 0, 0};
        const int starts[3] = {0, 5, 8};
        const int lengths[3] = {4, 2, 2};
        bool digits = true;
        for (int part = 0; part < 3 && digits; ++part) {
            for (int i = 0; i < lengths[part]; ++i) {
                const int d = digit(starts[part] + i);
                if (d < 0) {
                    digits = false;
                    break;
                }
                parts[part] = parts[part] * 10 + d;
            }
        }
        if (digits) return QDate(parts[0], parts[1], parts[2]);
    }
    if (bytes.isEmpty()) return {};
    const mysystem::Date date = mysystem::convSqlToDate(QString::fromUtf8(bytes));
    return date ? date->date() : QDate();
}

// A stored number: plain digits, and digits with one point between them,
// directly (the point is read first in any case), anything else as the
// program reads the numbers it stored (a point first, so decimal pounds chart
// alike on a desktop that writes a decimal comma; then the user's separators).
double valueOf(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return 0;
    const auto asStored = [&] { return textnumbers::storedReading(validate::rpa(QString::fromUtf8(bytes))); };
    double whole = 0;
    bool point = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '.' && !point && i > 0 && i + 1 < bytes.size()) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return asStored();
        whole = whole * 10 + (c - '0');
    }
    if (!point) return whole;
    // Correctly rounded, as the C locale reads it.
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return error == std::errc() && end == bytes.data() + bytes.size() && std::isfinite(value) ? value : asStored();
}

} // namespace

ChartPoints readPoints(db::Connection& connection, const ChartState& state)
{
    ChartPoints result;
    const std::optional<Query> query = queryOf(state);
    if (!query) return result; // a set the mode does not offer: nothing to draw
    const auto failed = [&connection] {
        ChartPoints none;
        none.failed = true;
        none.keptOut = db::lockWait::keptOut(connection.lastErrorCode());
        return none;
    };
    db::Statement statement = connection.prepare(query->where);
    if (!statement.isValid() || !statement.bindAll(query->values)) return failed();
    const QDate today = QDate::currentDate();
    QByteArray previousId;
    bool first = true;
    for (db::Statement::Step step = statement.step(); step != db::Statement::Step::Done; step = statement.step()) {
        if (step == db::Statement::Step::Error) return failed();
        const QByteArrayView id = statement.textInPlace(0);
        if (result.series.empty() || id != QByteArrayView(previousId)) {
            previousId = id.toByteArray();
            result.series.push_back({QString::fromUtf8(previousId), dateOf(statement.textInPlace(3)),
                                     result.points.size(), 0});
        }
        ChartPoints::Series& series = result.series.back();
        const QDate date = dateOf(statement.textInPlace(1));
        const double value = valueOf(statement.textInPlace(2));
        // No birth date puts the animal at age 0; no date ages the record to today.
        const double age = series.dob.isValid() ? series.dob.daysTo(date.isValid() ? date : today) : 0;
        result.points.append(QPointF(age, value));
        result.dates.push_back(date);
        ++series.count;
        if (value > result.maximum) result.maximum = value * 1.1;
        if (first) {
            result.firstValue = value;
            result.firstDate = date;
            first = false;
        }
        ++result.rows;
    }
    return result;
}

PointCache::PointCache() { points_.unread = true; }

const ChartPoints& PointCache::points(const std::shared_ptr<db::Connection>& connection, const ChartState& state)
{
    if (!connection || !connection->isOpen()) {
        clear();
        points_.unread = false;
        points_.failed = true;
        triedKey_ = keyOf(state);
        return points_;
    }
    const Key key = keyOf(state);
    const Stamp stamp = stampOf(connection, state.mode);
    if (key_ && *key_ == key && sameStamp(stamp_, stamp)) return points_;
    triedKey_ = key;
    triedStamp_ = stamp;
    points_ = readPoints(*connection, state);
    // A failed read is tried again at the next drawing.
    if (points_.failed) {
        key_.reset();
    } else {
        key_ = key;
        stamp_ = stamp;
    }
    return points_;
}

bool PointCache::stale(const std::shared_ptr<db::Connection>& connection, const ChartState& state) const
{
    if (!triedKey_ || *triedKey_ != keyOf(state)) return true;
    const bool open = connection && connection->isOpen();
    if (!open) return triedStamp_.connection.lock() != nullptr; // the last try found no file, or one since closed
    return !sameStamp(triedStamp_, stampOf(connection, state.mode));
}

void PointCache::clear()
{
    key_.reset();
    stamp_ = {};
    triedKey_.reset();
    triedStamp_ = {};
    points_ = {};
    points_.unread = true;
}

PointCache::Key PointCache::keyOf(const ChartState& state)
{
    // Only what the query reads: the subject's keys count for the sets that use them.
    const Subject& s = state.subject;
    const QString criteria = state.criteria.toLower();
    Key key{state.mode, s.id, {}, {}, {}, {}, criteria, false, {}};
    if (criteria == QLatin1String("comparelitter")) {
        key.dob = s.dob;
        key.motherId = s.motherId;
    } else if (criteria == QLatin1String("comparesiblings")) {
        key.fatherId = s.fatherId;
        key.motherId = s.motherId;
    } else if (criteria == QLatin1String("comparesex")) {
        key.sex = s.sex;
    } else if (criteria == QLatin1String("compareall")) {
        key.subjectId.clear(); // the subject is picked out when drawing
    }
    if (state.mode == Mode::Weight) key.pregnantShown = state.pregnantShown;
    if (state.mode == Mode::Produce) key.product = state.product;
    return key;
}

PointCache::Stamp PointCache::stampOf(const std::shared_ptr<db::Connection>& connection, Mode mode)
{
    const QString records = mode == Mode::Produce ? QStringLiteral("produce") : QStringLiteral("weights");
    return {connection, connection->openCount(), connection->writeCount(records),
            connection->writeCount(QStringLiteral("tree"))};
}

bool PointCache::sameStamp(const Stamp& a, const Stamp& b)
{
    const std::shared_ptr<db::Connection> first = a.connection.lock();
    return first && first == b.connection.lock() && a.openCount == b.openCount && a.recordWrites == b.recordWrites
           && a.treeWrites == b.treeWrites;
}

} // namespace charts
