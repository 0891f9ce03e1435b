#pragma once
// Plain text in a QTextEdit without laying out a long paragraph whole. The
// edit lays out only the blocks it shows, but a block at a time, and one
// block of millions of characters takes minutes to wrap. So a paragraph
// longer than `longParagraph` goes in as blocks of about `pieceLength`
// characters (cut after a blank where one is near), each piece after the
// first marked as continuing its paragraph; text() joins them again, so a
// text goes out exactly as it came in. Where a piece ends the line breaks
// early: the one sign of it on screen. Typing keeps the marks: Enter splits
// a block into a marked head and an unmarked tail, a new line where it was
// typed; deleting across a mark joins the pieces.
#include <QString>

class QTextDocument;
class QTextEdit;

namespace longText {

inline constexpr int longParagraph = 2000;
inline constexpr int pieceLength = 1000;

// The text as `area` shows it: replaces what it held, as setPlainText does
// (the undo history cleared). Line ends "\r\n" and "\r" become "\n", as
// setPlainText makes them.
void setText(QTextEdit& area, const QString& text);
// The text `area` holds, its pieces joined: after setText and no typing,
// the text that was set (with "\n" line ends).
QString text(const QTextEdit& area);
QString text(const QTextDocument& document);

} // namespace longText
