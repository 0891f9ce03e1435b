#pragma once
// The fields of the search pane's two filters: the field names offered in a
// field box, the stored values offered for a field, and the column (or
// table) of `tree` behind a field name.

#include <QString>
#include <QStringList>

#include <optional>


namespace lists {

// The field names of a field box. The second filter's box offers
// "Breeder Name" and "Owner Name" in place of "Status".
QStringList mainSearchFields(bool second);

// The `tree` column a value box lists for a field name; nothing when it names
// none. "Status" is handled by the caller.
std::optional<QString> fieldValueColumn(const QString& fieldName);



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
