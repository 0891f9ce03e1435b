#pragma once
// Labels and values of the columns of `tree` for outputs: the fifteen custom
// fields take the names the breeder gave them in the settings, other columns
// a readable label. Names are shown as the settings hold them (they are the
// user's own words and are not translated); values come back in display form.

#include <QString>

#include <optional>

class Animal;
class User;

namespace db {
class Connection;
}

namespace lists {

// The label of a column (of `tree` or of any exported table), letter case
// ignored: a custom field's name from the settings record `user`, a fixed label for some
// columns, "" for columns that get no label (and for unnamed custom fields,
// so exports hide them), otherwise the column's translation with every word
// starting with a capital.
QString getCustomFieldName(const User& user, const QString& column);

// The animal's value of the custom field named by its column
// ("customfield1" to "customfield15", any letter case); "" for any other
// column or no animal.
QString getCustomFieldInfo(const QString& column, const Animal* animal);

// The animal's value of custom field n (1 to 15); "" for any other n or no animal.
QString getCustomFieldFromIndex(int n, const Animal* animal);
// The number (1 to 15) of the first custom field whose name in `user` is
// `name`, letter case ignored; none without such a field.
std::optional<int> customFieldNamed(const User& user, const QString& name);
// An empty row, then the custom field names of `user`.
QStringList flaggedListRows(const User& user);

// The names the settings row 1 of the file gives the custom fields, as the
// breeder wrote them: field n's name at n - 1, fifteen in all, "" for a field
// without a name and for all without that row. A refused read is logged and
// reads as no names.
QStringList storedCustomFieldNames(db::Connection& connection);

} // namespace lists
