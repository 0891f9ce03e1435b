#pragma once
// Filling a pedigree chart for an animal: its ancestor array in heap order,
// the common ancestors when the view asks for them, and every box's animal,
// text, colour and boldness with the brackets and headings of the boxes that
// show an animal. The names of all shown animals come in one query; painting
// reads only the model.

#include "data/herd/herd.h"
#include "engine/charts/chartmodel.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace charts {

// The chart views of the Tree page, by their index in its view choice.
enum ChartView : int {
    CommonAncestors = 0,     // "Common Ancestors": the nearest ones, bold in their name's colour
    CommonAncestorTrees = 1, // "Common Ancestor trees": every animal on both sides
    PrefixedAnimals = 2,     // "Prefixed Animals": red
    SuffixedAnimals = 3,     // "Suffixed Animals": blue
    DetailsOnMouseOver = 4,  // "Details (on mouse-over)": colours stay as they are
};

struct FillOptions {
    int view = CommonAncestors;
    // The dam above the sire at every level (the swapMF setting).
    bool damOnTop = false;
    bool darkDesktop = false;
    // Print mode: each box shows its generation's template (subject first)
    // with the animal's values put in; a missing template gives an empty text.
    bool printMode = false;
    QStringList generationTemplates;
    // The herd the print texts are read from (its connection, settings and
    // pedigree), and whether the print designer is open for them. Print mode
    // without a herd shows the names.
    std::optional<Herd> herd;
    bool designerOpen = false;
};

// What the boxes show of one animal.
struct BoxName {
    QString title; // prefix, name and suffix joined by blanks, trimmed
    bool hasPrefix = false;
    bool hasSuffix = false;
    // The parts in display form, for pages that mark them up one by one.
    QString prefix;
    QString name;
    QString suffix;
};

// The names of the animals of these ids, read from `connection` in one query
// (one per 900 ids, within the bound-value limit); an id that no animal has
// (or the empty id) is absent. Nothing when the query fails.
QHash<QString, BoxName> chartNames(db::Connection& connection, const QStringList& ids);
// The same, telling a failed query or a closed connection (nothing) from ids
// that name no animal.
std::optional<QHash<QString, BoxName>> readChartNames(db::Connection& connection, const QStringList& ids);

// The ids the view highlights as common ancestors of the subject in the
// pedigree of `connection` (empty for views that search none).
QSet<QString> commonAncestorIds(db::Connection& connection, const QString& id, int view, int generations);

// Rebuilds the chart for the animal: ancestor array to the last box, common
// ancestors in the pedigree of `connection`, then the boxes with the names
// read from it.
void processTree(ChartModel& model, db::Connection& connection, const QString& id, const FillOptions& options);

// For a fill the user stopped behind another program's hold of the file:
// a chart that shows the animal keeps it; any other is emptied, its
// subject's box saying the file is in use.
void showKeptOut(ChartModel& model, const QString& id);

// The boxes from an ancestor array: clears the chart, then fills box i from
// element i for every element (boxes past the array's end stay empty).
void fillTreeBoxes(ChartModel& model, const QStringList& tree, const QHash<QString, BoxName>& names,
                   const QSet<QString>& common, const FillOptions& options);

} // namespace charts
