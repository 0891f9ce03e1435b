#pragma once
// The fields of the search pane's two filters: the field names offered in a
// field box, the stored values offered for a field, and the column (or
// table) of `tree` behind a field name.

#include <QString>
#include <QStringList>

#include <optional>

class User;
namespace db {
class Connection;
}

namespace lists {

// The field names of a field box, the custom fields named in `user` last. The
// second filter's box offers "Breeder Name" and "Owner Name" in place of "Status".
QStringList mainSearchFields(const User& user, bool second);

// The `tree` column of `connection` a value box lists for a field name (the
// custom fields by their names in `user`); nothing when it names none.
// "Status" is handled by the caller.
std::optional<QString> fieldValueColumn(db::Connection& connection, const User& user, const QString& fieldName);
// The same for the field names every herd has, which need neither settings
// nor a file; nothing for any other name.
std::optional<QString> fixedFieldValueColumn(const QString& fieldName);



// The column or table name behind a field name or search word (the species'
// and custom fields' words of `user`), or the text unchanged. The result is a
// name to be checked against the schema, never a value.
QString GetSearchName(const User& user, const QString& name);

// The word shown for the colour field: "Color" where the country of `user`
// spells it so, otherwise the user's word for "Colour".
QString colourWord(const User& user);

// The shown form of a custom field name: the stored name without its first
// colon.
QString customNameShown(const QString& stored);

} // namespace lists
