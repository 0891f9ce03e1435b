#include "engine/reports/inbreedingrows.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "engine/pedigree/inbreedingengine.h"

#include <algorithm>

namespace reports {

namespace {

QString gl(const char* text)
{
    return language::gl(QString::fromLatin1(text));
}

// The calculator's listing widths "0,*,100,100,200,100"; the shared column
// counts as the room a calculator list of its design width leaves.
constexpr int hidden = 0;
constexpr int sharedWidth = 496;

// The calculator's columns over the paths, largest contribution first.
ListTable listing(QList<CoiPathRow> paths)
{
    const QString father = publicVar.U ? publicVar.U->father : QStringLiteral("Father");
    const QString mother = publicVar.U ? publicVar.U->mother : QStringLiteral("Mother");
    const QString gen = QLatin1Char(' ') + gl("gen");

    ListTable table;
    table.columns = {{QStringLiteral("Id"), hidden},
                     {gl("Common Ancestor"), sharedWidth},
                     {father + gen, 100},
                     {mother + gen, 100},
                     {gl("Contribution"), 200},
                     {gl("Own COI"), 100}};
    std::stable_sort(paths.begin(), paths.end(),
                     [](const CoiPathRow& a, const CoiPathRow& b) { return a.contribution > b.contribution; });
    table.rows.reserve(static_cast<size_t>(paths.size()));
    for (const CoiPathRow& path : paths) {
        ListTable::Row row;
        row.cells = {path.id,
                     path.name,
                     QString::number(path.sireGeneration),
                     QString::number(path.damGeneration),
                     path.contributionText,
                     path.ancestorCoiText};
        row.tag = path.id;
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

ListTable inbreedingRows(const Animal& animal)
{
    if (animal.id.isEmpty()) return listing({});
    inbreedingold engine;
    return inbreedingRows(engine, animal.id, animal.fatherId, animal.motherId, inbreedingGenerations);
}

ListTable inbreedingRows(inbreedingold& engine, const QString& subject, const QString& sire, const QString& dam,
                         qint64 generations)
{
    engine.findCoefficient(subject, sire, dam, generations, true);
    return listing(engine.pathRows());
}

} // namespace reports
