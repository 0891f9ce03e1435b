/*
 * Looks up an animal's parents in the current pedigree graph, lets the engine collect their shared
 * ancestors from that same graph, and formats the records as text, reading each name through the
 * connection.
 */
#include "engine/pedigree/inbreedingtext.h"

#include "data/lineage/herdcaches.h"
#include "base/mysystem_text.h"
#include "data/animals/lookups.h"
#include "data/lineage/pedigreegraph.h"
#include "engine/pedigree/inbreedingengine.h"

#include <QStringList>

namespace inbreeding {

QString listCommonAncestors(db::Connection& connection, const QString& id)
{
    if (id.isEmpty()) return {};
    const auto graph = HerdCaches::of(connection).pedigree().current();
    const QString sire = graph->fatherId(id);
    const QString dam = graph->motherId(id);
    if (sire.isEmpty() || dam.isEmpty()) return {};

    inbreedingold engine;
    CommonAncestorList found;
    engine.FindCommonAncestors(*graph, id, sire, dam, found, 5, true);
    QStringList lines;
    // The entry at index 0 never becomes a line, so a list of one entry still gives empty text.
    for (qsizetype i = 1; i < found.size(); ++i) {
        const CommonAncestor& record = found.at(i);
        // Generations are printed one higher than stored: gen1 = 1 and gen2 = 2 give "2 / 3 - ".
        lines.append(QStringLiteral("%1 / %2 - %3")
                         .arg(record.gen1 + 1)
                         .arg(record.gen2 + 1)
                         .arg(dataConnect::readAnimal(connection, record.nameId).titleName()));
    }
    // Compares finished lines, not ids: two ancestors with equal generations and title names look
    // the same here.
    mysystem::removeArrayDuplicates(lines);
    QString text;
    for (const QString& line : lines) text += QLatin1Char('\n') + line;
    // Without this return, an empty result would become a lone line break.
    if (text.isEmpty()) return text;
    // Trimmed of blanks and line breaks at both ends, then one line break in front.
    return QLatin1Char('\n') + text.trimmed();
}

} // namespace inbreeding
