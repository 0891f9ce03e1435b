#include "data/lineage/lineagefacts.h"

#include "data/animalsdictionary.h"
#include "data/dataconnect.h"
#include "data/sqlcondition.h"

#include <QSet>

#include <algorithm>

namespace lineage {
namespace {

// Bound values one statement takes at most.
constexpr qsizetype chunkSize = 999;

bool isTrue(const QString& flag)
{
    return flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString selectFacts(int customField)
{
    QString sql = QStringLiteral("SELECT id, prefix, name, suffix, sex, DOB, coi, colour, owner, sold, deceased");
    // The column's number is the program's own, checked to be one of the fields.
    if (customField >= 1 && customField <= customFieldCount)
        sql += QStringLiteral(", customField%1 AS flag").arg(customField);
    return sql + QStringLiteral(" FROM tree");
}

// One chunk's rows, keyed by the id as stored.
void readChunk(const QVariantList& ids, int customField, QHash<QString, AnimalFacts>& facts)
{
    const sql::Condition condition = sql::Condition::in("id", ids);
    const auto rs = dataConnect::GetRecordset(selectFacts(customField) + condition.where(), condition.values());
    if (!rs) return;
    const bool withFlag = customField >= 1 && customField <= customFieldCount;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const auto text = [&rs](const char* column, bool raw = false) {
            return dataConnect::GetFieldString(rs.get(), QString::fromLatin1(column), raw);
        };
        AnimalFacts row;
        row.titleName = animalsDictionary::titleName(text("prefix", true), text("name", true), text("suffix", true));
        row.sex = text("sex", true);
        row.dob = text("DOB", true);
        row.coi = dataConnect::GetFieldVal(rs.get(), QStringLiteral("coi"));
        row.colour = text("colour");
        row.myStock = isTrue(text("owner", true)) && !isTrue(text("sold", true)) && !isTrue(text("deceased", true));
        if (withFlag) row.flag = text("flag");
        facts.insert(text("id", true), row);
    }
}

} // namespace

QHash<QString, AnimalFacts> readFacts(const QStringList& ids, int customField)
{
    QVariantList wanted;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        wanted << id;
    }
    QHash<QString, AnimalFacts> facts;
    for (qsizetype start = 0; start < wanted.size(); start += chunkSize)
        readChunk(wanted.mid(start, chunkSize), customField, facts);
    return facts;
}

} // namespace lineage
