#pragma once
// The rules by which one save of the multi-record edit changes each selected
// animal: what a box's text does to a column, and how the groups text takes
// the groups joined or left. Plain texts in, plain texts out: the writer
// escapes what it stores.

#include <QString>
#include <QStringList>

#include <optional>

namespace multiEdit {

// A box's text against one column: nothing when the box is blank (each
// animal keeps its value), the empty text for the clear marker "x" in either
// case (blanks around it allowed), otherwise the trimmed text.
std::optional<QString> standardValue(const QString& boxText);

// A status with a setting and a clearing box ("Retired", "NOT retired"):
// "True" when the setting box is ticked (it wins over the other), the empty
// text when only the clearing box is, nothing when neither is.
std::optional<QString> statusValue(bool settingTicked, bool clearingTicked);

// The last group action taken in the window.
enum class GroupAction { None, Join, Leave, New };

// A group name as the stored entry: the name in parentheses, unless it is in
// them already (the group chooser's entries are).
QString groupEntry(const QString& name);

// The stored groups text made readable: doubled commas made single (one pass,
// so three become two), blanks at the ends and one leading comma removed.
QString cleanedGroups(const QString& groups);

// What the group step writes into `grouped`, or nothing when the column
// stays. Leave takes the leave list's entries out (whole entries, letter case
// ignored; the commas around them stay); every other action puts each entry
// of the join list the text lacks in front, with a comma. An empty name does
// nothing.
std::optional<QString> groupStep(const QString& storedGroups, GroupAction action, const QStringList& joinList,
                                 const QStringList& leaveList);

} // namespace multiEdit
