#pragma once
// Breaking long texts into lines for fixed-width output: printed text blocks,
// certificate texts, notes shown on the Individual tab and notes of imported
// animals.

#include <QString>

namespace validate {

// The text broken into lines of about lineLength characters, each ending in a
// line feed (the result always ends with one). Words break only after a blank
// (U+0020), and the blank stays at the end of its line; runs of blanks and the
// text's own line ends are kept. A line may take lineLength + 1 characters
// counting its blank or line end. A word longer than that gets a line of its
// own, whole. Nothing of the text is lost and the words keep their order.
QString WordWrap(const QString& text, int lineLength);

} // namespace validate
