#include "data/lookups.h"

#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/dataconnect.h"

namespace dataConnect {

namespace {

bool sameWord(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// One column of the animal's `tree` row; the column is one of the program's
// own names below.
QString treeColumn(const QString& id, const char* column, bool raw)
{
    if (id.isEmpty()) return {};
    const QString name = QString::fromLatin1(column);
    const auto rs = GetRecordset(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(name), {id});
    return GetFieldString(rs.get(), name, raw);
}

}  // namespace

QString getName(const QString& id, const QString& format, bool /*unused*/)
{
    if (id.isEmpty()) return {};
    const auto rs = GetRecordset(QStringLiteral("SELECT prefix, name, suffix FROM tree WHERE id = ?"), {id});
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
    const auto rs = GetRecordset(sql, values);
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
    const auto rs = GetRecordset(QStringLiteral("SELECT productMeasure FROM productInfo WHERE productName = ?"),
                                 {validate::rma(productName)});
    return GetFieldString(rs.get(), QStringLiteral("productMeasure"));
}

}  // namespace dataConnect
