#include "engine/web/collection.h"

#include "data/lists/rowreader.h"

#include <QSet>

#include <algorithm>

namespace web {

namespace {

const char* const selectColumns = "SELECT id, name, prefix, suffix, tag FROM tree ";
const char* const logSource = "web.collection";

// An animal with its name as stored, the key the database orders text by.
struct Sorted {
    QByteArray storedName;
    qint64 id;
    SiteAnimal animal;
};

// Appends the rows of the query; false after a refusal (logged).
bool readInto(db::Connection& connection, const QString& sql, const QVariantList& values, std::vector<Sorted>& found)
{
    return lists::forEachRow(connection, sql, values, QString::fromLatin1(logSource), [&found](const lists::Row& row) {
        const QByteArray name = row.storedInPlace(1);
        found.push_back({QByteArray(name.constData(), name.size()), row.integer(0),
                         {row.stored(0), row.text(1), row.text(2), row.text(3), row.text(4)}});
    });
}

// Put in name order after the read: the database's text order is the order
// of the stored bytes, and sorting here is much quicker than its sorter on a
// large herd.
std::vector<SiteAnimal> inNameOrder(std::vector<Sorted> found)
{
    // Keys sorted instead of the animals: the first eight bytes of the name,
    // big-endian, decide most comparisons without a look at the rest.
    struct Key {
        quint64 head;
        Sorted* entry;
    };
    std::vector<Key> keys;
    keys.reserve(found.size());
    for (Sorted& entry : found) {
        quint64 head = 0;
        for (qsizetype i = 0; i < 8; ++i)
            head = (head << 8) | (i < entry.storedName.size() ? static_cast<uchar>(entry.storedName[i]) : 0u);
        keys.push_back({head, &entry});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        if (const int order = a.entry->storedName.compare(b.entry->storedName); order != 0) return order < 0;
        return a.entry->id < b.entry->id;
    });
    std::vector<SiteAnimal> animals;
    animals.reserve(found.size());
    for (const Key& key : keys) animals.push_back(std::move(key.entry->animal));
    return animals;
}

// The search list's animals, in chunks under the limit of bound values.
std::vector<Sorted> searchListAnimals(db::Connection& connection, const QStringList& ids)
{
    constexpr int chunk = 900;
    QStringList unique;
    QSet<QString> seen;
    for (const QString& id : ids)
        if (!seen.contains(id)) {
            seen.insert(id);
            unique.append(id);
        }
    std::vector<Sorted> found;
    for (qsizetype start = 0; start < unique.size(); start += chunk) {
        const QStringList part = unique.mid(start, chunk);
        QVariantList values;
        for (const QString& id : part) values.append(id);
        const QStringList marks(part.size(), QStringLiteral("?"));
        const QString sql = QLatin1String(selectColumns) + QLatin1String("WHERE id IN (") +
                            marks.join(QLatin1Char(',')) + QLatin1Char(')');
        if (!readInto(connection, sql, values, found)) break;
    }
    return found;
}

} // namespace

QString SiteAnimal::titleName() const
{
    if (prefix.isEmpty() && suffix.isEmpty()) return name.trimmed();
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

std::vector<SiteAnimal> collectionAnimals(db::Connection& connection, Collection collection,
                                          const QStringList& searchListIds)
{
    std::vector<Sorted> found;
    const QString select = QLatin1String(selectColumns);
    bool complete = true;
    switch (collection) {
    case Collection::MyStock:
        complete = readInto(connection, select + QLatin1String("WHERE deceased IS NOT ? AND sold IS NOT ? AND owner = ?"),
                            {QStringLiteral("True"), QStringLiteral("True"), QStringLiteral("True")}, found);
        break;
    case Collection::ForSale:
        complete = readInto(connection, select + QLatin1String("WHERE forSale = ?"), {QStringLiteral("True")}, found);
        break;
    case Collection::SearchList:
        found = searchListAnimals(connection, searchListIds);
        break;
    case Collection::All:
        // The stock index holds every column read: the database reads it
        // instead of the table's wide rows.
        complete = readInto(connection, select, {}, found);
        break;
    }
    static_cast<void>(complete);  // logged; the rows read so far make the site
    return inNameOrder(std::move(found));
}

} // namespace web
