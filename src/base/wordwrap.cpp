#include "base/wordwrap.h"

namespace validate {

QString WordWrap(const QString& text, int lineLength)
{
    const QChar blank(QLatin1Char(' '));
    const QChar lineEnd(QLatin1Char('\n'));
    // The blank after a word or a line end taken from the text counts
    // against the line too.
    const qsizetype budget = qsizetype(lineLength) + 1;

    QString result;
    result.reserve(text.size() + text.size() / qMax<qsizetype>(budget, 1) + 2);
    QString pending;      // words collected for the line being built
    qsizetype start = 0;  // the remaining input begins here
    // The next blank and line end at or after `start`, looked for again only
    // once passed: a look from `start` on every word reads a long text to its
    // end once per word, and a note of millions of letters held the import.
    qsizetype nextBlank = text.indexOf(blank);
    qsizetype nextLineEnd = text.indexOf(lineEnd);

    for (;;) {
        if (nextBlank >= 0 && nextBlank < start) nextBlank = text.indexOf(blank, start);
        if (nextLineEnd >= 0 && nextLineEnd < start) nextLineEnd = text.indexOf(lineEnd, start);

        // A line end whose piece still fits closes the line with the text's own line end.
        if (nextLineEnd >= 0 && pending.size() + (nextLineEnd + 1 - start) <= budget) {
            result += pending;
            result += QStringView(text).mid(start, nextLineEnd + 1 - start);
            pending.clear();
            start = nextLineEnd + 1;
            continue;
        }

        // The last word: no blank follows it, so it may use the whole budget.
        if (nextBlank < 0) {
            const QStringView rest = QStringView(text).mid(start);
            result += pending;
            if (!pending.isEmpty() && pending.size() + rest.size() > budget) result += lineEnd;
            result += rest;
            result += lineEnd;
            return result;
        }

        const qsizetype wordLength = nextBlank + 1 - start;  // the word with its blank
        if (pending.size() + wordLength <= budget) {
            pending += QStringView(text).mid(start, wordLength);
            start = nextBlank + 1;
            continue;
        }

        // The word does not fit on this line: close it and try the word again
        // on a fresh one.
        if (!pending.isEmpty()) {
            result += pending;
            result += lineEnd;
            pending.clear();
            continue;
        }

        // A word too long for any line gets one of its own, unbroken: up to its
        // blank, or up to a line end inside it, which then ends the line.
        const bool endsAtLineEnd = nextLineEnd >= 0 && nextLineEnd < nextBlank;
        const qsizetype pieceEnd = endsAtLineEnd ? nextLineEnd : nextBlank;
        result += QStringView(text).mid(start, pieceEnd + 1 - start);
        if (!endsAtLineEnd) result += lineEnd;
        start = pieceEnd + 1;
    }
}

} // namespace validate
