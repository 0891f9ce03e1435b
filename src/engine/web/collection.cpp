#include "engine/web/collection.h"

#include "data/lists/rowreader.h"

#include <QSet>

#include <algorithm>

namespace web {

namespace {

const char* const selectColumns = "SELECT id, name, prefix, suffix, tag, name AS sortName FROM tree ";

SiteAnimal fromRow(const lists::Row& row)
{
    return {row.stored(0), row.text(1), row.text(2), row.text(3), row.text(4)};
}

std::vector<SiteAnimal> read(db::Connection& connection, const QString& sql, const QVariantList& values)
{
    return lists::readRows<SiteAnimal>(connection, sql, values, QStringLiteral("web.collection"),
                                       [](const lists::Row& row) { return std::optional<SiteAnimal>(fromRow(row)); });
}

// The search list's animals in chunks under the limit of bound values, then
// put in the order the database gives text (its bytes).
std::vector<SiteAnimal> searchListAnimals(db::Connection& connection, const QStringList& ids)
{
    constexpr int chunk = 900;
    QStringList unique;
    QSet<QString> seen;
    for (const QString& id : ids)
        if (!seen.contains(id)) {
            seen.insert(id);
            unique.append(id);
        }
    struct Sorted {
        QByteArray storedName;
        SiteAnimal animal;
    };
    std::vector<Sorted> found;
    for (int start = 0; start < unique.size(); start += chunk) {
        const QStringList part = unique.mid(start, chunk);
        QVariantList values;
        for (const QString& id : part) values.append(id);
        QStringList marks(part.size(), QStringLiteral("?"));
        const QString sql = QLatin1String(selectColumns) + QLatin1String("WHERE id IN (") + marks.join(QLatin1Char(',')) +
                            QLatin1Char(')');
        const bool complete = lists::forEachRow(connection, sql, values, QStringLiteral("web.collection"),
                                                [&](const lists::Row& row) {
                                                    const QByteArray name = row.storedInPlace(5);
                                                    found.push_back({QByteArray(name.constData(), name.size()),
                                                                     fromRow(row)});
                                                });
        if (!complete) break;
    }
    std::stable_sort(found.begin(), found.end(), [](const Sorted& a, const Sorted& b) {
        if (a.storedName != b.storedName) return a.storedName < b.storedName;
        return a.animal.id.toLongLong() < b.animal.id.toLongLong();
    });
    std::vector<SiteAnimal> animals;
    animals.reserve(found.size());
    for (Sorted& entry : found) animals.push_back(std::move(entry.animal));
    return animals;
}

} // namespace

QString SiteAnimal::titleName() const
{
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

std::vector<SiteAnimal> collectionAnimals(db::Connection& connection, Collection collection,
                                          const QStringList& searchListIds)
{
    const QString order = QStringLiteral(" ORDER BY name, id");
    switch (collection) {
    case Collection::MyStock:
        return read(connection,
                    QLatin1String(selectColumns) +
                        QLatin1String("WHERE deceased <> ? AND sold <> ? AND owner = ?") + order,
                    {QStringLiteral("True"), QStringLiteral("True"), QStringLiteral("True")});
    case Collection::ForSale:
        return read(connection, QLatin1String(selectColumns) + QLatin1String("WHERE forSale = ?") + order,
                    {QStringLiteral("True")});
    case Collection::SearchList:
        return searchListAnimals(connection, searchListIds);
    case Collection::All:
        break;
    }
    return read(connection, QLatin1String(selectColumns) + order, {});
}

} // namespace web
