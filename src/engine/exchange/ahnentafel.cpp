#include "engine/exchange/ahnentafel.h"

#include "data/lineage/herdcaches.h"
#include "base/childpath.h"
#include "base/csv.h"
#include "base/mysystem_dates.h"
#include "data/db/database.h"
#include "data/lists/rowreader.h"
#include "engine/exchange/listcsv.h"
#include "engine/pedigree/familytree.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace exchange {
namespace {

struct NameAndDates {
    QString titleName;
    QString dates;
};

QString datesText(const QString& born, const QString& died)
{
    const QString birth = mysystem::convSqlToShortDate(born);
    if (birth.isEmpty()) return {};
    const QString death = mysystem::convSqlToShortDate(died);
    return death.isEmpty() ? birth : birth + QStringLiteral(" to ") + death;
}

QHash<QString, NameAndDates> namesAndDates(db::Connection& connection, const QStringList& ids)
{
    QHash<QString, NameAndDates> found;
    constexpr qsizetype perQuery = 999; // the most values one statement binds
    for (qsizetype first = 0; first < ids.size(); first += perQuery) {
        const qsizetype count = std::min(perQuery, ids.size() - first);
        QVariantList values;
        values.reserve(count);
        for (qsizetype i = first; i < first + count; ++i) values.append(ids.at(i));
        const QString sql =
            QStringLiteral("SELECT id, prefix, name, suffix, dob, dateDeceased FROM tree WHERE id IN (?%1)")
                .arg(QStringLiteral(", ?").repeated(count - 1));
        const bool complete = lists::forEachRow(connection, sql, values, QStringLiteral("Export.ExportAhnentafel"),
                                                [&found](const lists::Row& row) {
                                                    const QString title = row.text(1) + QLatin1Char(' ') +
                                                                          row.text(2) + QLatin1Char(' ') + row.text(3);
                                                    found.insert(row.stored(0),
                                                                 {title.trimmed(), datesText(row.stored(4), row.stored(5))});
                                                });
        static_cast<void>(complete); // logged; the names read so far are written
    }
    return found;
}

} // namespace

std::vector<AhnentafelLine> ahnentafelLines(db::Connection& connection, const QString& animalId)
{
    std::vector<AhnentafelLine> lines;
    if (animalId.isEmpty()) return lines;
    QStringList places;
    Family_Tree::FillFamilyArray(*HerdCaches::of(connection).pedigree().current(), animalId, places, lastAhnentafelNumber - 1,
                                 QString(), QString(), false, false);
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& id : std::as_const(places)) {
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        distinct << id;
    }
    const QHash<QString, NameAndDates> known = namesAndDates(connection, distinct);
    const qsizetype last = std::min<qsizetype>(places.size(), lastAhnentafelNumber);
    for (qsizetype index = 0; index < last; ++index) {
        const QString& id = places.at(index);
        if (id.isEmpty()) continue;
        const NameAndDates entry = known.value(id);
        lines.push_back({static_cast<int>(index) + 1, entry.titleName, entry.dates});
    }
    return lines;
}

QByteArray ahnentafelText(const std::vector<AhnentafelLine>& lines)
{
    QString out;
    for (const AhnentafelLine& line : lines) {
        out += csv::line({QString::number(line.number), csv::spreadsheetCell(line.titleName), csv::spreadsheetCell(line.dates)});
        out += fileLineEnd();
    }
    return out.toUtf8();
}

QString ahnentafelFileName(const QString& titleName, const QDate& today)
{
    return fittedName(fileNameStem(titleName),
                      QLatin1Char(' ') + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv"));
}

} // namespace exchange
