#pragma once
// Writing the settings window's form into the settings row (id 1 of table
// `settings`): the row is updated when it exists and made when it does not,
// as one action with one auto-save copy; the herd's settings record is then
// reloaded in place.

#include "data/settings/settingsform.h"

class RowRecord;
class User;
namespace db {
class Connection;
}

namespace settingsRow {

// The row a first save makes: id 1, the 53 settings as the insert stores
// them and `Shelter`.
RowRecord newRow(const settingsForm::Form& form);

// Stores the form into row id 1 of the open herd's `connection` and reloads
// its settings record `user` from it. False when nothing was stored: the
// reason has been shown ("Error saving record - " and the database's message,
// or the update's own "Error Updating record - ") and `user` is unchanged.
[[nodiscard]] bool save(db::Connection& connection, User& user, const settingsForm::Form& form);

} // namespace settingsRow
