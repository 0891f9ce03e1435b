#include "data/animals/lookups.h"

#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/db/sqlcondition.h"

#include <algorithm>

namespace dataConnect {

namespace {

bool sameWord(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// One column of the animal's `tree` row; the column is one of the program's
// own names below.
QString treeColumn(db::Connection& connection, const QString& id, const char* column, bool raw)
{
    if (id.isEmpty()) return {};
    const QString name = QString::fromLatin1(column);
    const auto rs = GetRecordset(connection, QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(name), {id});
    return GetFieldString(rs.get(), name, raw);
}

}  // namespace

QString AnimalSummary::titleName() const
{
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

mysystem::Date AnimalSummary::dob() const { return mysystem::convSqlToDate(storedDob); }

QString AnimalSummary::prefixName() const { return (prefix + QLatin1Char(' ') + name).trimmed(); }

QString AnimalSummary::bracketTitleName() const
{
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

namespace {

// The columns summaryOf reads, from `first` on.
const QString summaryColumns = QStringLiteral("prefix, name, suffix, sex, dob, breed, coi, fatherId, motherId");

AnimalSummary summaryOf(const db::Statement& row, int first)
{
    // Each column's text as GetFieldString reads it.
    const auto stored = [&row, first](int column) {
        return row.isNull(first + column) ? QString() : row.value(first + column).toString();
    };
    const auto shown = [&stored](int column) { return validate::rpa(stored(column), false); };
    return {shown(0), shown(1), shown(2), stored(0), stored(1), stored(3), stored(4),
            shown(4), shown(5), shown(6), stored(7), stored(8), true};
}

void logRefusal(db::Connection& connection, const QString& sql)
{
    Error::writeErrorLog(QStringLiteral("dataConnect.GetRecordset"), connection.lastError() + QStringLiteral(" - ") + sql);
}

}  // namespace

AnimalSummary readAnimal(db::Connection& connection, const QString& id)
{
    if (id.isEmpty() || !connection.isOpen()) return {};
    const QString sql = QStringLiteral("SELECT ") + summaryColumns + QStringLiteral(" FROM tree WHERE id = ?");
    db::Statement row = connection.prepare(sql);
    const db::Statement::Step step =
        row.isValid() && row.bindAll({id}) ? row.step() : db::Statement::Step::Error;
    if (step == db::Statement::Step::Error) logRefusal(connection, sql);
    if (step != db::Statement::Step::Row) return {};
    return summaryOf(row, 0);
}

namespace {

// Adds the animals the condition selects to `animals`; false when the read
// was refused.
bool readInto(db::Connection& connection, const std::optional<sql::Condition>& condition,
              QHash<QString, AnimalSummary>& animals)
{
    const QString sql = QStringLiteral("SELECT id, ") + summaryColumns + QStringLiteral(" FROM tree") +
                        (condition ? condition->where() : QString());
    db::Statement rows = connection.prepare(sql);
    const bool bound = rows.isValid() && (!condition || condition->bindTo(rows));
    db::Statement::Step step = bound ? rows.step() : db::Statement::Step::Error;
    for (; step == db::Statement::Step::Row; step = rows.step())
        animals.insert(rows.isNull(0) ? QString() : rows.value(0).toString(), summaryOf(rows, 1));
    if (step == db::Statement::Step::Done) return true;
    logRefusal(connection, sql);
    return false;
}

}  // namespace

std::optional<QHash<QString, AnimalSummary>> readAnimals(db::Connection& connection, const QVariantList& ids)
{
    if (!connection.isOpen()) return std::nullopt;
    QHash<QString, AnimalSummary> animals;
    // The most values one statement may bind.
    constexpr qsizetype perQuery = 999;
    for (qsizetype first = 0; first < ids.size(); first += perQuery) {
        if (!readInto(connection, sql::Condition::in("id", ids.mid(first, perQuery)), animals)) return std::nullopt;
    }
    return animals;
}

std::optional<QHash<QString, AnimalSummary>> readEveryAnimal(db::Connection& connection)
{
    if (!connection.isOpen()) return std::nullopt;
    QHash<QString, AnimalSummary> animals;
    if (!readInto(connection, std::nullopt, animals)) return std::nullopt;
    return animals;
}

QHash<QString, StoredAnimalTexts> readStoredTexts(db::Connection& connection, const QVariantList& ids)
{
    QHash<QString, StoredAnimalTexts> animals;
    if (ids.isEmpty() || !connection.isOpen()) return animals;
    const sql::Condition listed = sql::Condition::in("id", ids);
    const QString sql =
        QStringLiteral("SELECT id, name, callname, sex, dob, breed, ps, pd, colour, tag, prefix, suffix FROM tree") +
        listed.where();
    db::Statement rows = connection.prepare(sql);
    db::Statement::Step step = rows.isValid() && listed.bindTo(rows) ? rows.step() : db::Statement::Step::Error;
    for (; step == db::Statement::Step::Row; step = rows.step()) {
        const auto stored = [&rows](int column) {
            return rows.isNull(column) ? QString() : rows.value(column).toString();
        };
        animals.insert(stored(0), {stored(1), stored(2), stored(3), stored(4), stored(5), stored(6), stored(7),
                                   stored(8), stored(9), stored(10), stored(11)});
    }
    if (step == db::Statement::Step::Error) {
        logRefusal(connection, sql);
        animals.clear();
    }
    return animals;
}

QString getName(db::Connection& connection, const QString& id, const QString& format, bool /*unused*/)
{
    const AnimalSummary animal = readAnimal(connection, id);
    if (!animal.found) return {};
    if (sameWord(format, "dbName")) return animal.storedName;
    if (sameWord(format, "name")) return animal.name;
    if (sameWord(format, "titleName")) return animal.titleName();
    if (sameWord(format, "prefixName")) return animal.prefixName();
    if (sameWord(format, "bracketTitleName")) return animal.bracketTitleName();
    return {};
}

QHash<QString, QString> getTitleNames(db::Connection& connection, const QStringList& ids)
{
    QHash<QString, QString> names;
    if (!connection.isOpen()) return names;
    // A column as GetFieldString reads it: the value's text, unescaped.
    const auto field = [](const db::Statement& row, int column, bool raw) {
        const QVariant value = row.value(column);
        if (value.isNull()) return QString();
        return raw ? value.toString() : validate::rpa(value.toString(), false);
    };
    // The most values one statement may bind.
    constexpr qsizetype perQuery = 999;
    for (qsizetype first = 0; first < ids.size(); first += perQuery) {
        const qsizetype count = std::min(perQuery, ids.size() - first);
        QVariantList values;
        values.reserve(count);
        for (qsizetype i = first; i < first + count; ++i) values.append(ids.at(i));
        const QString sql = QStringLiteral("SELECT id, prefix, name, suffix FROM tree WHERE id IN (?%1)")
                                .arg(QStringLiteral(", ?").repeated(count - 1));
        db::Statement rows = connection.prepare(sql);
        bool read = rows.isValid() && rows.bindAll(values);
        db::Statement::Step step = db::Statement::Step::Error;
        while (read && (step = rows.step()) == db::Statement::Step::Row) {
            const QString title = field(rows, 1, false) + QLatin1Char(' ') + field(rows, 2, false) + QLatin1Char(' ')
                                  + field(rows, 3, false);
            names.insert(field(rows, 0, true), title.trimmed());
        }
        if (!read || step == db::Statement::Step::Error)
            Error::writeErrorLog(QStringLiteral("dataConnect.getTitleNames"),
                                 connection.lastError() + QStringLiteral(" - ") + sql);
    }
    return names;
}

QString getIdFromName(db::Connection& connection, const QString& name, const QString& prefix, const QString& suffix)
{
    QString sql = QStringLiteral("SELECT id FROM tree WHERE name = ?");
    QVariantList values{validate::rma(name)};
    if (!prefix.isEmpty()) {
        sql += QStringLiteral(" AND prefix = ?");
        values << validate::rma(prefix);
    }
    if (!suffix.isEmpty()) {
        sql += QStringLiteral(" AND suffix = ?");
        values << validate::rma(suffix);
    }
    const auto rs = GetRecordset(connection, sql, values);
    return GetFieldString(rs.get(), QStringLiteral("id"), true);
}

QString GetPrefix(db::Connection& connection, const QString& id, bool bracketed)
{
    const QString prefix = treeColumn(connection, id, "prefix", false);
    if (prefix.isEmpty() || !bracketed) return prefix;
    return QStringLiteral(" [") + prefix + QLatin1Char(']');
}

QString GetSuffix(db::Connection& connection, const QString& id)
{
    return treeColumn(connection, id, "suffix", false);
}

mysystem::Date GetDob(db::Connection& connection, const QString& id)
{
    return mysystem::convSqlToDate(treeColumn(connection, id, "dob", true));
}

mysystem::Date GetDateDeceased(db::Connection& connection, const QString& id)
{
    return mysystem::convSqlToDate(treeColumn(connection, id, "dateDeceased", true));
}

QString getSex(db::Connection& connection, const QString& id) { return treeColumn(connection, id, "sex", true); }

bool getSoldStatus(db::Connection& connection, const QString& id)
{
    return sameWord(treeColumn(connection, id, "sold", true), "True");
}

bool getDeceasedStatus(db::Connection& connection, const QString& id)
{
    return sameWord(treeColumn(connection, id, "deceased", true), "True");
}

QString getCage(db::Connection& connection, const QString& id) { return treeColumn(connection, id, "cage", false); }

QString getCycle(db::Connection& connection, const QString& id) { return treeColumn(connection, id, "cycle", true); }

double getSavedCOI(db::Connection& connection, const QString& id)
{
    return textnumbers::plainReading(treeColumn(connection, id, "coi", false));
}

// Names are stored in the stored text form; the windows hand them over as
// shown, so a name with an apostrophe finds its unit too.
QString getProductMeasure(db::Connection& connection, const QString& productName)
{
    const auto rs = GetRecordset(connection,
                                 QStringLiteral("SELECT productMeasure FROM productInfo WHERE productName = ?"),
                                 {validate::rma(productName)});
    return GetFieldString(rs.get(), QStringLiteral("productMeasure"));
}

}  // namespace dataConnect
