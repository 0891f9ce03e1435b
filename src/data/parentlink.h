#pragma once
// Making an existing animal the father or mother of another, and the rule
// that keeps the pedigree free of cycles: no animal becomes a parent of
// itself or of one of its ancestors.

#include <QSet>
#include <QString>

class PedigreeGraph;

namespace parentLink {

// The animal with this id and all its descendants: the animals it may not
// get as a parent. Empty for an id the pedigree does not know.
QSet<QString> selfAndDescendants(const PedigreeGraph& graph, const QString& id);

// Whether linking the parent to the child would close a cycle.
bool closesCycle(const PedigreeGraph& graph, const QString& parentId, const QString& childId);

// Stores the parent as the child's father (sex "male") or mother ("female"),
// letter case ignored, in one transaction with one auto-save copy. A link
// that would close a cycle is refused with a message; a failed write shows
// "Error saving record - " and the reason. Another sex writes nothing.
// True when the link is stored.
bool linkChildToParent(const QString& sex, const QString& parentId, const QString& childId);

} // namespace parentLink
