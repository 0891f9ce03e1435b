#pragma once
// Control characters (U+0000 to U+001F, U+007F to U+009F) that come in with
// an imported text: a NUL, a bell or a form feed never reaches a stored
// value, where it shows as a box, ends the text early for SQLite's string
// functions and breaks every file the value is written to. In a one-line
// value the characters that only hide or turn text go too: the zero-width
// space U+200B, a byte order mark U+FEFF, the direction embeddings and
// overrides U+202A to U+202E and isolates U+2066 to U+2069 (a name of them
// alone shows as empty, "Bella" with one is another "Bella", an override
// shows a name backwards). The joiners U+200C and U+200D, which scripts
// need between their letters, stay.
#include <QString>

namespace controlCharacters {

// What becomes of a tab and a line break: in a one-line value such as a name
// each becomes a blank, so that the words they parted stay apart; in a value
// of several lines (notes) a line feed stays. Every other control character,
// a carriage return included, is taken out.
enum class Lines { One, Several };

bool isControl(QChar c);
// A character that only hides or turns text, taken out of one-line values.
bool isHiding(QChar c);
// Whether `lines` would change the text.
bool holdsAny(const QString& text, Lines lines = Lines::One);
// The text as it may be stored.
QString removed(const QString& text, Lines lines = Lines::One);
// The text with each control character, and each character that only hides
// or turns text, shown by its name in angle brackets ("<NUL>", "<TAB>",
// "<LF>", "<ZWSP>", "<RLO>"; "<U+0085>" for those of no short name), which
// every font shows, for a message naming a value as the file held it.
QString shown(const QString& text);

} // namespace controlCharacters
