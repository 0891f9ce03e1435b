#pragma once
// The headings of the tab lists whose words follow the user's language and
// the species' settings. Each column keeps its key heading (the untranslated
// text the stored widths recognise a hidden key column by) apart from the
// text it shows.

#include <QString>

#include <vector>

namespace listheadings {

struct Column {
    QString shown;
    bool key = false; // a hidden id or SQL-date column: never widened
};
using Columns = std::vector<Column>;

// The settings words the headings use, as stored.
struct SpeciesWords {
    QString weightMeasure;
    QString father;
    QString mother;
    QString male;
    QString female;
};

Columns journal();
Columns shows();
Columns documents();
Columns reminders();
Columns diet();
Columns weight(const SpeciesWords& words);
Columns heat(const SpeciesWords& words);
Columns litters(const SpeciesWords& words);
Columns produce();
Columns expenditure();
// The Matings list, or the clutch list of an egg-laying species; the event
// heading is the breeder's own event name, or one blank without one.
Columns matings(const SpeciesWords& words, bool eggLayer, const QString& eventHeading);

// The text shown on the treatment and weight lists while the pointer rests.
QString multiSelectHint();

// Whether a layout heading (never translated) names a hidden key column:
// "id", a heading ending in "Id" ("NameId") or one starting with "sql".
bool isKeyHeading(const QString& heading);

} // namespace listheadings
