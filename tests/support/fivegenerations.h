#pragma once
// A pedigree of five full generations, 63 animals in heap order: box 0 is
// Bella, the parents of box i are boxes 2i + 1 (the sire) and 2i + 2 (the
// dam). Bella and the sire are champions ("Ch"), the sire also "BIS".

#include "support/testdatabase.h"

#include <QString>

#include <vector>

namespace fiveGenerations {

inline constexpr int boxCount = 63;

// Box i's animal is named after its box ("Sire", "Dam", then "Anc3" ...).
inline QString boxName(int box)
{
    if (box == 0) return QStringLiteral("Bella");
    if (box == 1) return QStringLiteral("Sire");
    if (box == 2) return QStringLiteral("Dam");
    return QStringLiteral("Anc%1").arg(box);
}

// Adds the animals, the outermost ancestors first so that every parent
// exists; their ids by box.
inline std::vector<QString> addPedigree(TestDatabase& database)
{
    std::vector<QString> ids(boxCount);
    for (int box = boxCount - 1; box >= 0; --box) {
        const QString father = 2 * box + 1 < boxCount ? ids[size_t(2 * box + 1)] : QString();
        const QString mother = 2 * box + 2 < boxCount ? ids[size_t(2 * box + 2)] : QString();
        database.exec(QStringLiteral("INSERT INTO tree (name, prefix, suffix, sex, fatherId, motherId, dob) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {boxName(box), box < 2 ? QStringLiteral("Ch") : QString(),
                       box == 1 ? QStringLiteral("BIS") : QString(),
                       box % 2 ? QStringLiteral("male") : QStringLiteral("female"), father, mother,
                       QStringLiteral("2020-05-0%1").arg(box % 9 + 1)});
        ids[size_t(box)] = QString::number(database.connection().lastInsertId());
    }
    return ids;
}

} // namespace fiveGenerations
