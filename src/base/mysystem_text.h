#pragma once
// Small text and list helpers: cutting, trimming and counting texts, and
// sorting lists of texts without duplicates. Texts compare without regard to
// letter case. Nothing here keeps state.

#include <QString>
#include <QStringList>

namespace mysystem {

// The part after the last blank; empty when the text ends in a blank.
QString getLastWord(const QString& text);

// The part between the first "[" and the first "]", turned back from the
// stored-text form; empty when there is no such part.
QString getBracketContents(const QString& text);

// One leading "_" removed.
QString trimUnderslashFromBeginning(const QString& text);

// Trimmed, then one leading "," removed (not trimmed again).
QString trimComma(const QString& text);

// The sentence added to the end of a gathered message: after a space where
// the message so far ends on the same line, so that two sentences never run
// together; directly at the start or after a line end.
void appendSentence(QString& message, const QString& sentence);

// How many characters of the text equal the one-character delimiter.
int countCommas(const QString& text, const QString& delimiter);

// Sorts the list (letter case ignored) and keeps one of each group of equal
// entries: the one that stood last after sorting.
void SortAndDeleteDuplicates(QStringList& list);

// The same result; returns the list it was given.
QStringList& removeArrayDuplicates(QStringList& list);

} // namespace mysystem
