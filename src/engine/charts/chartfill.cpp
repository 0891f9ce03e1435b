/*
 * Fills a chart model for one animal, in a fixed sequence. processTree gets the ancestor array and
 * the set of common ancestors from the pedigree, reads the names of the whole array and passes
 * everything to fillTreeBoxes, which resets the model before fillLabel sets each box. A box's
 * title decides whether it shows at all, and only boxes that show bring up their bracket and
 * heading. Names and common ancestors are matched by id string.
 */
#include "engine/charts/chartfill.h"

#include "data/db/lockwait.h"

#include "data/lineage/herdcaches.h"
#include "base/textnumbers.h"
#include "data/animals/lookups.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "data/lineage/pedigreegraph.h"
#include "engine/describe/templatevariables.h"
#include "engine/pedigree/familytree.h"
#include "engine/pedigree/inbreedingengine.h"

#include <optional>

namespace charts {
namespace {

using textnumbers::canonicalId;

// The whole title is compared, in any letter case: "UNKNOWN" hides the box, while "Unknown Star"
// shows.
bool hidesBox(const QString& title)
{
    return title.isEmpty() || title.compare(QLatin1String("Unknown"), Qt::CaseInsensitive) == 0;
}

void showItem(ChartModel& model, Family family, int index)
{
    // findBracket and findTitle give -1 for box 0, which has neither. That is also the value of
    // singleIndex, so it must not go on to the model as a lookup.
    if (index < 0) return;
    if (ChartItem* item = model.item(family, index)) item->visible = true;
}

// One render serves the whole chart, so an animal shown in several boxes is
// loaded once.
QString printedText(describe::Render& render, const FillOptions& options, int box, const QString& id)
{
    const int generation = generationOf(box);
    // A chart may have more generations than there are templates: with three templates, box 7 is
    // generation 3 and gets no text.
    const QString pattern = generation < options.generationTemplates.size() ? options.generationTemplates.at(generation)
                                                                             : QString();
    if (pattern.isEmpty()) return {};
    // A box whose text cannot be made stays empty; the error log keeps why.
    return guarded::valueOr("charts.fill", QString(),
                            [&] { return render.finish(describe::replaceVariables(render, pattern, id)); });
}

// Boldness is only switched on here, never off, and the id must be spelled as in `common` to
// match. Boxes that a view does not pick out are set to the plain colour rather than left alone.
void colourBox(ChartModel& model, ChartItem& item, const QString& id, const BoxName& name, const QSet<QString>& common,
               int view)
{
    switch (view) {
    case CommonAncestors:
    case CommonAncestorTrees:
        if (common.contains(id)) {
            model.setColour(item, ColourRole::Name);
            item.bold = true;
        } else {
            model.setColour(item, ColourRole::Plain);
        }
        break;
    case PrefixedAnimals:
        if (name.hasPrefix) model.setColour(item, ColourRole::Fixed, QColor(255, 0, 0));
        else model.setColour(item, ColourRole::Plain);
        break;
    case SuffixedAnimals:
        if (name.hasSuffix) model.setColour(item, ColourRole::Fixed, QColor(0, 0, 255));
        else model.setColour(item, ColourRole::Plain);
        break;
    default: break; // the box keeps the colour it has
    }
}

void fillLabel(ChartModel& model, std::optional<describe::Render>& render, int box, const QString& id,
               const QHash<QString, BoxName>& names, const QSet<QString>& common, const FillOptions& options)
{
    ChartItem* item = model.item(Family::Box, box);
    if (!item) return;
    // An id without an entry in `names` gives an empty title, so it is hidden just like an empty
    // position of the array.
    const BoxName name = id.isEmpty() ? BoxName{} : names.value(id);
    // Done before the test for hiding, so the model knows the animal of a hidden box too;
    // showKeptOut later asks for box 0's id.
    model.setBoxAnimal(box, id, name.title);
    if (hidesBox(name.title)) {
        item->visible = false;
        return;
    }
    item->visible = true;
    colourBox(model, *item, id, name, common, options.view);
    item->text = render ? printedText(*render, options, box, id) : name.title;
    // Boxes 3 and 4 both lead to bracket 1 and heading 1, so one known parent is enough to show
    // them.
    showItem(model, Family::Bracket, findBracket(box));
    showItem(model, Family::Heading, findTitle(box));
}

} // namespace

std::optional<QHash<QString, BoxName>> readChartNames(db::Connection& connection, const QStringList& ids)
{
    QVariantList wanted;
    QSet<QString> seen;
    for (const QString& id : ids) {
        // Repeated ancestors are asked for once, and empty positions not at all.
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        wanted << id;
    }
    QHash<QString, BoxName> names;
    // Comes before the check of the connection: asking for nothing succeeds even when it is
    // closed.
    if (wanted.isEmpty()) return names;

    if (!connection.isOpen()) return std::nullopt;
    QHash<QString, BoxName> byRowId;
    const std::optional<QHash<QString, dataConnect::AnimalSummary>> animals = dataConnect::readAnimals(connection, wanted);
    if (!animals) return std::nullopt;
    for (auto it = animals->cbegin(); it != animals->cend(); ++it) {
        const dataConnect::AnimalSummary& animal = it.value();
        byRowId.insert(it.key(), {animal.titleName(), !animal.prefix.isEmpty(), !animal.suffix.isEmpty(), animal.prefix,
                                  animal.name, animal.suffix});
    }
    for (const QString& id : seen) {
        // The rows are looked up by the canonical form of the id but stored under the spelling the
        // caller used, because fillLabel looks names up by the array's own strings.
        const auto found = byRowId.constFind(canonicalId(id));
        if (found != byRowId.cend()) names.insert(id, *found);
    }
    return names;
}

// A failed read looks like no names here, and a fill would then hide every box. Callers that must
// tell the two apart use readChartNames.
QHash<QString, BoxName> chartNames(db::Connection& connection, const QStringList& ids)
{
    return readChartNames(connection, ids).value_or(QHash<QString, BoxName>());
}

QSet<QString> commonAncestorIds(db::Connection& connection, const QString& id, int view, int generations)
{
    QSet<QString> ids;
    // colourBox reads the set for these two views only, so the others are spared the search.
    if (view != CommonAncestors && view != CommonAncestorTrees) return ids;
    CommonAncestorList found;
    inbreedingold finder;
    // The nearest common ancestors only, or every animal on both sides.
    finder.FindCommonAncestors(*HerdCaches::of(connection).pedigree().current(), id, QString(), QString(), found,
                               generations, view == CommonAncestors);
    // Entry 0 is the search's empty entry.
    for (qsizetype i = 1; i < found.size(); ++i) ids.insert(found.at(i).nameId);
    return ids;
}

void fillTreeBoxes(ChartModel& model, const QStringList& tree, const QHash<QString, BoxName>& names,
                   const QSet<QString>& common, const FillOptions& options)
{
    // The look has to be set before any box is coloured, because a role's colour is worked out
    // when it is set and not when it is painted.
    model.recolour(options.darkDesktop, options.printMode);
    model.clearTree();
    // Elements past the last box are ignored; boxes past the last element stay as clearTree left
    // them.
    const int last = std::min(static_cast<int>(tree.size()), model.boxCount());
    // Only the print texts need a render (and with it the pedigree's engine).
    std::optional<describe::Render> render;
    if (options.printMode && options.herd)
        render.emplace(describe::Render::onGuiThread(*options.herd, options.designerOpen));
    for (int box = 0; box < last; ++box) fillLabel(model, render, box, tree.at(box), names, common, options);
}

void processTree(ChartModel& model, db::Connection& connection, const QString& id, const FillOptions& options)
{
    QStringList tree;
    // The limit passed is the last index, not a count: a chart of 31 boxes passes 30.
    Family_Tree::FillFamilyArray(*HerdCaches::of(connection).pedigree().current(), id, tree, model.boxCount() - 1, QString(),
                                 QString(), false, options.damOnTop);
    const QSet<QString> common = commonAncestorIds(connection, id, options.view, model.generations());
    fillTreeBoxes(model, tree, chartNames(connection, tree), common, options);
}

void showKeptOut(ChartModel& model, const QString& id)
{
    // An empty id never counts as the animal shown, even if box 0 holds an empty id as well.
    if (!id.isEmpty() && model.boxId(0) == id) return;
    model.clearTree();
    ChartItem* subject = model.item(Family::Box, 0);
    if (!subject) return;
    subject->visible = true;
    subject->text = db::lockWait::stoppedWords();
}

} // namespace charts
