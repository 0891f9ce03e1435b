#pragma once
// Animal groups. An animal's groups are stored in its `tree.grouped` text as
// comma-separated items, each a group name in parentheses: "(Show team),(Sale),".
// The parentheses let a list look for "(Sale)" anywhere in the text without
// matching a longer group name. There is no table of groups.

#include "data/db/sqlcondition.h"

#include <QString>
#include <QStringList>

#include <optional>

class QItemSelectionModel;
class User;
namespace db {
class Connection;
}

namespace lists {

// Every item that occurs in `grouped` of `connection`, unescaped and as stored
// (parentheses, blanks and an empty item included), the first spelling of each
// kept when items differ in letter case only. Empty for a closed connection.
QStringList getAllGroups(db::Connection& connection);
// The rows of a group box: the names unescaped, sorted, each once (letter
// case ignored), then an empty row.
QStringList groupChoices(QStringList groups);

// The animals of the group a group box names, as a condition on `tree`:
// "(name)" as the box lists it, or the name alone, matched as one whole item
// of `grouped` (letter case ignored, no wildcards), so "Show" finds neither
// "(Show team)" nor "(Big Show)". An item stored as the text stands (without
// parentheses, or with the blanks the box kept) is found too. None for an
// empty or blank text: that is no group.
std::optional<sql::Condition> groupCondition(const QString& groupText);

// Whether `groups` holds `name`, letter case ignored.
bool holdsGroup(const QStringList& groups, const QString& name);
// Takes every entry equal to `name` (letter case ignored) out of `groups`.
void removeGroup(QStringList& groups, const QString& name);
// Whether `name` can be kept as one group. A name holding the comma that
// separates the stored items would read back as two groups: it is refused
// with a message.
bool acceptGroupName(const QString& name);

// The prompt the window asks the new group's name with.
QString newGroupPrompt();

// Puts the animals of the selected rows into the group `name` the user gave,
// in one transaction on the herd's `connection`, auto-saving as `settings`
// ask. A row names its animal by the id in Qt::UserRole of
// column 0 (idInRowTag) or by the text of column 0. An animal already in a
// group of that name is left as it is. An empty name (Cancel) does nothing;
// a name holding a comma is refused with a message, since the comma
// separates the items.
void createGroup(db::Connection& connection, const User& settings, QItemSelectionModel* selection, bool idInRowTag,
                 const QString& name);
// The same for the animals of these tree ids, in order.
void createGroupFor(db::Connection& connection, const User& settings, const QStringList& ids, const QString& name);

} // namespace lists
