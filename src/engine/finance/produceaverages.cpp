#include "engine/finance/produceaverages.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animals/animalnames.h"
#include "data/db/database.h"

#include <QHash>
#include <QSet>

#include <QLocale>

#include <cmath>
#include <map>

namespace calc_produce {

namespace {

// A calendar month as one number, so months compare and step as integers.
int monthKey(int year, int month)
{
    return year * 12 + (month - 1);
}

int yearOf(int key)
{
    return key / 12;
}

int monthOf(int key)
{
    return key % 12 + 1;
}

// Two ASCII digits at `at` as a number; -1 when they are none.
int twoDigits(const QByteArray& text, qsizetype at)
{
    const char tens = text.at(at);
    const char ones = text.at(at + 1);
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    return (tens - '0') * 10 + (ones - '0');
}

// The month of a stored date; none when the text reads as no date. SQL
// dates are read directly, anything else as the date reader takes it.
std::optional<int> monthOfDate(const QByteArray& text)
{
    if (text.size() >= 10 && text.at(4) == '-' && text.at(7) == '-') {
        const int century = twoDigits(text, 0);
        const int years = twoDigits(text, 2);
        const int month = twoDigits(text, 5);
        const int day = twoDigits(text, 8);
        if (century >= 0 && years >= 0 && month >= 0 && day >= 0
            && QDate::isValid(century * 100 + years, month, day))
            return monthKey(century * 100 + years, month);
    }
    const mysystem::Date date = mysystem::convSqlToDate(QString::fromUtf8(text));
    if (!date || !date->isValid()) return std::nullopt;
    return monthKey(date->date().year(), date->date().month());
}

// The tree id a stored id text names: its plain whole number.
std::optional<qint64> treeIdOf(const QByteArray& text)
{
    bool whole = false;
    const qint64 id = text.toLongLong(&whole);
    if (!whole || QByteArray::number(id) != text) return std::nullopt;
    return id;
}

struct Month {
    double total = 0;
    qint64 count = 0;
};

// One animal's entries of the product, up to the current month, by month.
struct AnimalEntries {
    QString id;
    std::optional<qint64> key; // the tree id the text names, when it names one
    std::map<int, Month> months;
    bool unreadableDate = false;
};

struct Walk {
    std::vector<AnimalEntries> animals;
    bool anyRow = false;
};

// The product's entries by animal, in the text order of their ids (as the
// database orders texts), from one pass over one query; entries naming no
// animal are skipped.
Walk walkEntries(db::Connection& connection, const QString& sql, const QVariantList& values, int currentMonth)
{
    Walk walk;
    if (!connection.isOpen()) return walk;
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid() || !rows.bindAll(values)) return walk;
    // Rows come in the table's order: the animal is looked up by the id's
    // bytes in place, and its key copied only when it is new.
    std::map<QByteArray, AnimalEntries> byId;
    std::map<QByteArray, AnimalEntries>::iterator animalAt = byId.end();
    while (rows.step() == db::Statement::Step::Row) {
        walk.anyRow = true;
        const QByteArray id = rows.textInPlace(0);
        if (id.isEmpty()) continue;
        if (animalAt == byId.end() || animalAt->first != id) {
            animalAt = byId.find(id);
            if (animalAt == byId.end()) {
                const QByteArray kept(id.constData(), id.size());
                AnimalEntries entries;
                entries.id = QString::fromUtf8(kept);
                entries.key = treeIdOf(kept);
                animalAt = byId.emplace(kept, std::move(entries)).first;
            }
        }
        AnimalEntries* animal = &animalAt->second;
        if (animal->unreadableDate) continue;
        const std::optional<int> month = monthOfDate(rows.textInPlace(1));
        if (!month) {
            animal->unreadableDate = true;
            animal->months.clear();
            continue;
        }
        if (*month > currentMonth) continue;
        Month& bucket = animal->months[*month];
        bucket.total += rows.real(2);
        ++bucket.count;
    }
    walk.animals.reserve(byId.size());
    for (auto& [id, entries] : byId) walk.animals.push_back(std::move(entries));
    return walk;
}

QString unitOf(db::Connection& connection, const QString& product)
{
    db::Statement unit =
        connection.prepare(QStringLiteral("SELECT productMeasure FROM productInfo WHERE productName = ? LIMIT 1"));
    if (!unit.isValid() || !unit.bind(1, validate::rma(product))) return QString();
    if (unit.step() != db::Statement::Step::Row) return QString();
    return validate::rpa(unit.text(0));
}

QHash<qint64, QString> namesOf(db::Connection& connection, const std::vector<AnimalEntries>& animals)
{
    QSet<qint64> ids;
    for (const AnimalEntries& animal : animals)
        if (animal.key && !animal.months.empty()) ids.insert(*animal.key);
    if (ids.isEmpty()) return {};
    return animalNames::namesOf(connection, ids, animalNames::Form::Title).byId;
}

ListRow filled(const QString& cell)
{
    ListRow row;
    row.fill(cell);
    return row;
}

struct Totals {
    double sum = 0;
    qint64 entries = 0;
};

// The date key ("20255") and the month's name with its year ("May 2025")
// of each month shown, made once for all animals.
class MonthTexts {
public:
    const std::pair<QString, QString>& of(int key)
    {
        auto found = texts_.find(key);
        if (found == texts_.end())
            found = texts_.emplace(key, std::pair{QString::number(yearOf(key)) + QString::number(monthOf(key)),
                                                  mysystem::getMonth(monthOf(key)) + QLatin1Char(' ')
                                                      + QString::number(yearOf(key))})
                        .first;
        return found->second;
    }

private:
    std::map<int, std::pair<QString, QString>> texts_;
};

// One animal's monthly rows, its name and the product on the first alone.
void appendMonths(std::vector<ListRow>& rows, const AnimalEntries& animal, const QString& name,
                  const QString& product, const QString& unit, Totals& totals, MonthTexts& months)
{
    bool first = true;
    const QString afterAverage = QLatin1Char(' ') + unit;
    for (const auto& [key, month] : animal.months) {
        totals.sum += month.total;
        totals.entries += month.count;
        ListRow row;
        row[0] = animal.id;
        if (first) {
            row[1] = name;
            row[2] = product;
        }
        const auto& [dateKey, shownMonth] = months.of(key);
        row[3] = dateKey;
        row[4] = shownMonth;
        row[5] = averageText(month.total / static_cast<double>(month.count)) + afterAverage;
        rows.push_back(std::move(row));
        first = false;
    }
}

QString nameOf(const QHash<qint64, QString>& names, const AnimalEntries& animal)
{
    return animal.key ? names.value(*animal.key) : QString();
}

constexpr const char* selectEntries = "SELECT nameId, produceDate, amount FROM produce WHERE ";

} // namespace

// "0#.00": two decimals, rounded half away from zero, and at least two
// whole digits, with the locale's decimal point and minus sign.
QString averageText(double average)
{
    if (!std::isfinite(average)) return QString();
    const qint64 cents = std::llround(average * 100.0);
    const qint64 whole = std::llabs(cents) / 100;
    const qint64 fraction = std::llabs(cents) % 100;
    const QLocale locale;
    QString text = QString::number(whole).rightJustified(2, QLatin1Char('0')) + locale.decimalPoint()
                   + QString::number(fraction).rightJustified(2, QLatin1Char('0'));
    if (cents < 0) text.prepend(locale.negativeSign());
    return text;
}

Averages getProduceAverage(db::Connection& connection, const QString& animalId, const QString& product,
                           const QDate& today)
{
    Averages result;
    if (animalId.isEmpty()) return result;
    const QString sql = QLatin1String(selectEntries) + QStringLiteral("nameId = ? AND product = ?");
    const Walk walk = walkEntries(connection, sql, {animalId, validate::rma(product)},
                                  monthKey(today.year(), today.month()));
    if (walk.animals.empty() || walk.animals.front().months.empty()) return result;
    const QString unit = unitOf(connection, product);
    const QHash<qint64, QString> names = namesOf(connection, walk.animals);
    Totals totals;
    MonthTexts months;
    appendMonths(result.rows, walk.animals.front(), nameOf(names, walk.animals.front()), product, unit, totals, months);
    if (totals.entries > 0) result.overall = totals.sum / static_cast<double>(totals.entries);
    return result;
}

Averages getProduceAverageAll(db::Connection& connection, const QString& product, const QDate& today)
{
    Averages result;
    const QString sql = QLatin1String(selectEntries) + QStringLiteral("product = ?");
    const Walk walk = walkEntries(connection, sql, {validate::rma(product)}, monthKey(today.year(), today.month()));
    if (!walk.anyRow) return result;
    const QString unit = unitOf(connection, product);
    const QHash<qint64, QString> names = namesOf(connection, walk.animals);
    Totals totals;
    MonthTexts months;
    const ListRow separator = filled(QString(492, QLatin1Char('.')));
    for (const AnimalEntries& animal : walk.animals) {
        if (!result.rows.empty()) result.rows.push_back(separator);
        appendMonths(result.rows, animal, nameOf(names, animal), product, unit, totals, months);
    }
    if (totals.entries > 0) result.overall = totals.sum / static_cast<double>(totals.entries);
    result.rows.push_back(ListRow{});
    ListRow label;
    label[6] = language::gl(QStringLiteral("Average for all records")) + QLatin1Char(':');
    result.rows.push_back(label);
    ListRow value;
    value[6] = QStringLiteral("   ") + (result.overall ? averageText(*result.overall) : QStringLiteral("-"))
               + QLatin1Char(' ') + unit + QLatin1Char(' ') + language::gl(QStringLiteral("per month"));
    result.rows.push_back(value);
    return result;
}

} // namespace calc_produce
