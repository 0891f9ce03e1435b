#include "engine/pedigree/familytree.h"

namespace Family_Tree {
namespace {

// Grows the array with empty positions so that `index` is its last one at least.
void growTo(QStringList& array, qint64 index)
{
    while (array.size() <= index) array.append(QString());
}

} // namespace

QString FindParent(const PedigreeGraph& graph, const QString& id, const QString& which)
{
    if (id.isEmpty()) return {};
    return graph.parentId(id, which);
}

QString FindParentId(const PedigreeGraph& graph, const QString& id, const QString& which)
{
    return FindParent(graph, id, which);
}

void FillFamilyArray(const PedigreeGraph& graph, const QString& subjectId, QStringList& array, qint64 lastIndex,
                     const QString& father, const QString& mother, bool noDuplicates, bool damOnTop)
{

    array.resize(3);
    array[0] = subjectId;
    QString sire = father;
    QString dam = mother;
    if (!subjectId.isEmpty()) {
        sire = graph.fatherId(subjectId);
        dam = graph.motherId(subjectId);
    }
    array[1] = damOnTop ? dam : sire;
    array[2] = damOnTop ? sire : dam;

    for (qint64 i = 1;; ++i) {
        const qint64 j = 2 * i + 1;
        if (j > lastIndex) break;
        // Nothing deeper can be reached once the walk passes the array's end.
        if (i >= array.size()) break;
        const QString id = array.at(i);
        if (id.isEmpty()) continue;
        const QString up = damOnTop ? graph.motherId(id) : graph.fatherId(id);
        const QString low = damOnTop ? graph.fatherId(id) : graph.motherId(id);
        if (up.isEmpty() && low.isEmpty()) continue;
        if (!noDuplicates) {
            growTo(array, j + 1);
            array[j] = up;
            array[j + 1] = low;
            continue;
        }
        if (!checkArrayDuplicate(array, up)) {
            growTo(array, j);
            array[j] = up;
        }
        if (!checkArrayDuplicate(array, low)) {
            growTo(array, j + 1);
            array[j + 1] = low;
        }
    }
}

bool checkArrayDuplicate(const QStringList& array, const QString& value)
{
    for (const QString& element : array) {
        if (element.compare(value, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace Family_Tree
