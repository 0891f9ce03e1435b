#include "engine/finance/produceaverages.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/numberformat.h"
#include "base/validate.h"
#include "data/animalnames.h"
#include "data/database.h"

#include <QHash>
#include <QSet>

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

// The month of a stored date; none when the text reads as no date. SQL
// dates are read directly, anything else as the date reader takes it.
std::optional<int> monthOfDate(const QString& text)
{
    if (text.size() >= 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        bool yearOk = false;
        bool monthOk = false;
        bool dayOk = false;
        const int year = QStringView(text).left(4).toInt(&yearOk);
        const int month = QStringView(text).mid(5, 2).toInt(&monthOk);
        const int day = QStringView(text).mid(8, 2).toInt(&dayOk);
        if (yearOk && monthOk && dayOk && QDate::isValid(year, month, day)) return monthKey(year, month);
    }
    const mysystem::Date date = mysystem::convSqlToDate(text);
    if (!date || !date->isValid()) return std::nullopt;
    return monthKey(date->date().year(), date->date().month());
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

// The product's entries in id order, then date order, as one pass over one
// query; entries naming no animal are skipped.
Walk walkEntries(db::Connection& connection, const QString& sql, const QVariantList& values, int currentMonth)
{
    Walk walk;
    if (!connection.isOpen()) return walk;
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid() || !rows.bindAll(values)) return walk;
    while (rows.step() == db::Statement::Step::Row) {
        walk.anyRow = true;
        const QString id = rows.text(0);
        if (id.isEmpty()) continue;
        if (walk.animals.empty() || walk.animals.back().id.compare(id, Qt::CaseInsensitive) != 0) {
            AnimalEntries animal;
            animal.id = id;
            if (!rows.isNull(3)) animal.key = rows.integer(3);
            walk.animals.push_back(std::move(animal));
        }
        AnimalEntries& animal = walk.animals.back();
        if (animal.unreadableDate) continue;
        const std::optional<int> month = monthOfDate(rows.text(1));
        if (!month) {
            animal.unreadableDate = true;
            animal.months.clear();
            continue;
        }
        if (*month > currentMonth) continue;
        Month& bucket = animal.months[*month];
        bucket.total += rows.real(2);
        ++bucket.count;
    }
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

// One animal's monthly rows, its name and the product on the first alone.
void appendMonths(std::vector<ListRow>& rows, const AnimalEntries& animal, const QString& name,
                  const QString& product, const QString& unit, Totals& totals)
{
    bool first = true;
    for (const auto& [key, month] : animal.months) {
        totals.sum += month.total;
        totals.entries += month.count;
        ListRow row;
        row[0] = animal.id;
        if (first) {
            row[1] = name;
            row[2] = product;
        }
        row[3] = QString::number(yearOf(key)) + QString::number(monthOf(key));
        row[4] = mysystem::getMonth(monthOf(key)) + QLatin1Char(' ') + QString::number(yearOf(key));
        row[5] = averageText(month.total / static_cast<double>(month.count)) + QLatin1Char(' ') + unit;
        rows.push_back(row);
        first = false;
    }
}

QString nameOf(const QHash<qint64, QString>& names, const AnimalEntries& animal)
{
    return animal.key ? names.value(*animal.key) : QString();
}

const QString selectEntries = QStringLiteral("SELECT nameId, produceDate, amount, %1 FROM produce WHERE ");

} // namespace

QString averageText(double average)
{
    return numberformat::format(average, QStringLiteral("0#.00"));
}

Averages getProduceAverage(db::Connection& connection, const QString& animalId, const QString& product,
                           const QDate& today)
{
    Averages result;
    if (animalId.isEmpty()) return result;
    const QString sql = selectEntries.arg(animalNames::keyColumn(QStringLiteral("nameId")))
                        + QStringLiteral("nameId = ? AND product = ? ORDER BY produceDate");
    const Walk walk = walkEntries(connection, sql, {animalId, validate::rma(product)},
                                  monthKey(today.year(), today.month()));
    if (walk.animals.empty() || walk.animals.front().months.empty()) return result;
    const QString unit = unitOf(connection, product);
    const QHash<qint64, QString> names = namesOf(connection, walk.animals);
    Totals totals;
    appendMonths(result.rows, walk.animals.front(), nameOf(names, walk.animals.front()), product, unit, totals);
    if (totals.entries > 0) result.overall = totals.sum / static_cast<double>(totals.entries);
    return result;
}

Averages getProduceAverageAll(db::Connection& connection, const QString& product, const QDate& today)
{
    Averages result;
    const QString sql = selectEntries.arg(animalNames::keyColumn(QStringLiteral("nameId")))
                        + QStringLiteral("product = ? ORDER BY nameId, produceDate");
    const Walk walk = walkEntries(connection, sql, {validate::rma(product)}, monthKey(today.year(), today.month()));
    if (!walk.anyRow) return result;
    const QString unit = unitOf(connection, product);
    const QHash<qint64, QString> names = namesOf(connection, walk.animals);
    Totals totals;
    for (const AnimalEntries& animal : walk.animals) {
        if (!result.rows.empty()) result.rows.push_back(filled(QString(492, QLatin1Char('.'))));
        appendMonths(result.rows, animal, nameOf(names, animal), product, unit, totals);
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
