#pragma once
// Control characters (U+0000 to U+001F, U+007F to U+009F) that come in with
// an imported text: a NUL, a bell or a form feed never reaches a stored
// value, where it shows as a box, ends the text early for SQLite's string
// functions and breaks every file the value is written to. In a one-line
// value (a name, a colour) the characters that show nothing go too, so
// that no name is blank-looking or a look-alike of another ("Bella" with
// one is another "Bella", an override shows a name backwards): every
// format character (Unicode's category Cf: the zero-width space, a byte
// order mark, the word joiner, the soft hyphen, the direction marks,
// embeddings, overrides and isolates) and the fillers U+034F, U+115F,
// U+1160, U+3164 and U+FFA0. What a script or an emoji needs stays: the
// joiners U+200C and U+200D between two characters that show, variation
// selectors, tags (a flag's letters) and combining marks after one; alone
// (at the start, after a blank) they show nothing and go. A value of them
// alone is empty.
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
// The text with each character a one-line value loses shown by its name in
// angle brackets ("<NUL>", "<TAB>", "<LF>", "<ZWSP>", "<RLO>", "<WJ>",
// "<SHY>", "<VS16>"; "<U+0085>", "<U+E0041>" for those of no short name),
// which every font shows, for a message naming a value as it was given.
QString shown(const QString& text);

} // namespace controlCharacters
