#pragma once
// Plain text in a QTextEdit without laying out a long paragraph whole, and
// without holding the window while a text of millions of letters goes in.
// The edit lays out only the blocks it shows, but a block at a time, and one
// block of millions of characters takes minutes to wrap. So a paragraph
// longer than `longParagraph` goes in as blocks of about `pieceLength`
// characters (cut after a blank where one is near), each piece after the
// first marked as continuing its paragraph; text() joins them again, so a
// text goes out exactly as it came in. Where a piece ends the line breaks
// early: the one sign of it on screen. Typing keeps the marks: Enter splits
// a block into a marked head and an unmarked tail, a new line where it was
// typed; deleting across a mark joins the pieces.
// A text longer than `sliceLength` shows its start at once and the rest a
// slice per turn of the event loop (longtextfill.h): meanwhile the box is
// read-only, says how far the text got, and text() gives the whole text;
// what the user types into an editable box meanwhile goes in once the text
// is whole. A box can also stand waiting for a text read elsewhere.
#include "widgets/longtextpieces.h"

#include <QString>

#include <functional>

class QObject;
class QTextDocument;
class QTextEdit;

namespace longText {

// The text as `area` shows it: replaces what it held, as setPlainText does
// (the undo history cleared, a fill under way ended). Line ends "\r\n" and
// "\r" become "\n", as setPlainText makes them.
void setText(QTextEdit& area, const QString& text);
// The text `area` holds, its pieces joined: after setText and no typing,
// the text that was set (with "\n" line ends), also while it goes in.
QString text(const QTextEdit& area);
// What `document` holds, its pieces joined.
QString text(const QTextDocument& document);
// Whether the rest of a text is still going into `area`, or it is awaited.
bool isFilling(const QTextEdit& area);

// The box empty and read-only, saying that its text is on its way, until
// the text is set into it (setText) or the box is written to otherwise.
void awaitText(QTextEdit& area);

// Whether text() would leave something out: the text is awaited, or the
// user typed while it went in (that goes in once it is whole).
bool lacksTyping(const QTextEdit& area);
// Whether the user changed the text since the box was given it (typing
// undone again is no change); the whole text is never compared.
bool typedInto(const QTextEdit& area);
// Runs `changed` in `context` when lacksTyping() or isFilling() may have
// changed; false when no text goes into the box now.
bool onFillChange(const QTextEdit& area, QObject* context, std::function<void()> changed);

} // namespace longText
