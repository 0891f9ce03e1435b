#pragma once
// Control characters (U+0000 to U+001F, U+007F to U+009F) that come in with
// an imported text: a NUL, a bell or a form feed never reaches a stored
// value, where it shows as a box, ends the text early for SQLite's string
// functions and breaks every file the value is written to.
#include <QString>

namespace controlCharacters {

// What becomes of a tab and a line break: in a one-line value such as a name
// each becomes a blank, so that the words they parted stay apart; in a value
// of several lines (notes) a line feed stays. Every other control character,
// a carriage return included, is taken out.
enum class Lines { One, Several };

bool isControl(QChar c);
// Whether `lines` would change the text.
bool holdsAny(const QString& text, Lines lines = Lines::One);
// The text as it may be stored.
QString removed(const QString& text, Lines lines = Lines::One);
// The text with each control character shown by its name in angle brackets
// ("<NUL>", "<TAB>", "<LF>"; "<U+0085>" for those of no short name), which
// every font shows, for a message naming a value as the file held it.
QString shown(const QString& text);

} // namespace controlCharacters
