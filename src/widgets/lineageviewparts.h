#pragma once
// What the lineage views share while they are stand-ins.

class QString;
class QTreeWidget;
class QWidget;

namespace lineageViews {

// The list a view fills: it takes the whole view, so the view's anchors size it.
QTreeWidget* addFillingList(QWidget* view);
// The heading row of a view read from the animals dictionary: the words and
// the current animal's name there; no row when the dictionary lacks it.
void showDictionaryHeading(QTreeWidget* list, const QString& words);

} // namespace lineageViews
