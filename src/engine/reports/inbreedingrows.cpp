#include "engine/reports/inbreedingrows.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "engine/pedigree/inbreedingengine.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace reports {

namespace {

using language::gl;

// The calculator's listing widths "0,*,100,100,200,100"; the shared column
// counts as the room a calculator list of its design width leaves.
constexpr int hidden = 0;
constexpr int sharedWidth = 496;

// The calculator's columns over the paths, largest contribution first.
ListTable listing(const User& user, const QList<CoiPathRow>& paths)
{
    const QString& father = user.father;
    const QString& mother = user.mother;
    const QString gen = QLatin1Char(' ') + gl("gen");

    ListTable table;
    table.columns = {{QStringLiteral("Id"), hidden},
                     {gl("Common Ancestor"), sharedWidth},
                     {father + gen, 100},
                     {mother + gen, 100},
                     {gl("Contribution"), 200},
                     {gl("Own COI"), 100}};
    // The order of the paths, not the paths themselves, is sorted.
    std::vector<qsizetype> order(static_cast<size_t>(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&paths](qsizetype a, qsizetype b) { return paths.at(a).contribution > paths.at(b).contribution; });
    table.rows.reserve(static_cast<size_t>(paths.size()));
    // A listing has hundreds of rows over a dozen generation numbers.
    QHash<qint64, QString> numbers;
    const auto number = [&numbers](qint64 value) {
        auto known = numbers.constFind(value);
        if (known == numbers.constEnd()) known = numbers.insert(value, QString::number(value));
        return *known;
    };
    for (const qsizetype at : order) {
        const CoiPathRow& path = paths.at(at);
        ListTable::Row row;
        row.cells = {path.id,
                     path.name,
                     number(path.sireGeneration),
                     number(path.damGeneration),
                     path.contributionText,
                     path.ancestorCoiText};
        row.tag = path.id;
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

ListTable inbreedingRows(db::Connection& connection, const User& user, const Animal& animal)
{
    if (animal.id.isEmpty()) return listing(user, {});
    inbreedingold engine;
    return inbreedingRows(engine, connection, user, animal.id, animal.fatherId, animal.motherId,
                          inbreedingGenerations);
}

ListTable inbreedingRows(inbreedingold& engine, db::Connection& connection, const User& user, const QString& subject,
                         const QString& sire, const QString& dam, qint64 generations)
{
    engine.findCoefficient(connection, subject, sire, dam, generations, true);
    return listing(user, engine.pathRows());
}

} // namespace reports
