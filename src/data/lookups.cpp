#include "data/lookups.h"

#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/errorlog.h"
#include "data/publicvar.h"

#include <algorithm>

namespace dataConnect {

namespace {

bool sameWord(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// One column of the animal's `tree` row; the column is one of the program's
// own names below.
QString treeColumn(const QString& id, const char* column, bool raw)
{
    if (id.isEmpty()) return {};
    const QString name = QString::fromLatin1(column);
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(name), {id}) : nullptr;
    return GetFieldString(rs.get(), name, raw);
}

}  // namespace

QString getName(const QString& id, const QString& format, bool /*unused*/)
{
    if (id.isEmpty()) return {};
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT prefix, name, suffix FROM tree WHERE id = ?"), {id}) : nullptr;
    if (!rs) return {};
    if (sameWord(format, "dbName")) return GetFieldString(rs.get(), QStringLiteral("name"), true);

    const QString name = GetFieldString(rs.get(), QStringLiteral("name"));
    const QString prefix = GetFieldString(rs.get(), QStringLiteral("prefix"));
    if (sameWord(format, "name")) return name;
    if (sameWord(format, "titleName")) {
        const QString suffix = GetFieldString(rs.get(), QStringLiteral("suffix"));
        return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
    }
    if (sameWord(format, "prefixName")) return (prefix + QLatin1Char(' ') + name).trimmed();
    if (sameWord(format, "bracketTitleName")) {
        return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
    }
    return {};
}

QHash<QString, QString> getTitleNames(const QStringList& ids)
{
    QHash<QString, QString> names;
    const std::shared_ptr<db::Connection> connection = publicVar.db;
    if (!connection || !connection->isOpen()) return names;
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
        db::Statement rows = connection->prepare(sql);
        bool read = rows.isValid() && rows.bindAll(values);
        db::Statement::Step step = db::Statement::Step::Error;
        while (read && (step = rows.step()) == db::Statement::Step::Row) {
            const QString title = field(rows, 1, false) + QLatin1Char(' ') + field(rows, 2, false) + QLatin1Char(' ')
                                  + field(rows, 3, false);
            names.insert(field(rows, 0, true), title.trimmed());
        }
        if (!read || step == db::Statement::Step::Error)
            Error::writeErrorLog(QStringLiteral("dataConnect.getTitleNames"),
                                 connection->lastError() + QStringLiteral(" - ") + sql);
    }
    return names;
}

QString getIdFromName(const QString& name, const QString& prefix, const QString& suffix)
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
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, sql, values) : nullptr;
    return GetFieldString(rs.get(), QStringLiteral("id"), true);
}

QString GetPrefix(const QString& id, bool bracketed)
{
    const QString prefix = treeColumn(id, "prefix", false);
    if (prefix.isEmpty() || !bracketed) return prefix;
    return QStringLiteral(" [") + prefix + QLatin1Char(']');
}

QString GetSuffix(const QString& id) { return treeColumn(id, "suffix", false); }

mysystem::Date GetDob(const QString& id) { return mysystem::convSqlToDate(treeColumn(id, "dob", true)); }

mysystem::Date GetDateDeceased(const QString& id)
{
    return mysystem::convSqlToDate(treeColumn(id, "dateDeceased", true));
}

QString getSex(const QString& id) { return treeColumn(id, "sex", true); }

bool getSoldStatus(const QString& id) { return sameWord(treeColumn(id, "sold", true), "True"); }

bool getDeceasedStatus(const QString& id) { return sameWord(treeColumn(id, "deceased", true), "True"); }

QString getCage(const QString& id) { return treeColumn(id, "cage", false); }

QString getCycle(const QString& id) { return treeColumn(id, "cycle", true); }

double getSavedCOI(const QString& id) { return textnumbers::plainReading(treeColumn(id, "coi", false)); }

// Names are stored in the stored text form; the windows hand them over as
// shown, so a name with an apostrophe finds its unit too.
QString getProductMeasure(const QString& productName)
{
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT productMeasure FROM productInfo WHERE productName = ?"),
                                 {validate::rma(productName)}) : nullptr;
    return GetFieldString(rs.get(), QStringLiteral("productMeasure"));
}

}  // namespace dataConnect
