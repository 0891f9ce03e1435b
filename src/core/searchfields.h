#pragma once
// The fields of the search pane's two filters: the field names offered in a
// field box, the stored values offered for a field, and the column (or
// table) of `tree` behind a field name.

#include <QString>

class QComboBox;

namespace lists {

// Replaces the rows of a field box with the field names. The second filter's
// box (object name "cboSearch2") offers "Breeder Name" and "Owner Name" in
// place of "Status".
void FillMainSearch(QComboBox* box);

// Replaces the rows of a value box with the distinct stored values of the
// `tree` column behind the field name (my stock only when asked). For
// "Status" the status titles go to the first value box `cboBreed` instead.
// A field name that names no column leaves the box empty.
void fillComboBreedList(QComboBox* box, const QString& fieldName, bool myStockOnly, QComboBox* cboBreed);

// The column or table name behind a field name or search word, or the text
// unchanged. The result is a name to be checked against the schema, never a
// value. Empty for the words that need the settings while none is loaded.
QString GetSearchName(const QString& name);

// The word shown for the colour field: "Color" where the settings' country
// spells it so, otherwise the user's word for "Colour".
QString colourWord();

// The shown form of a custom field name: the stored name without its first
// colon.
QString customNameShown(const QString& stored);

} // namespace lists
