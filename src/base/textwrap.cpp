/*
 * Breaks text into lines by measuring with the Graphics object, then draws them. wrappedLines
 * splits the text into paragraphs and wrapParagraph fills lines word by word, calling
 * fittingLength only for a word wider than a whole line. Wrapping keeps trailing blanks and
 * drawLines drops them, so the same font should be current for both.
 */
#include "base/textwrap.h"

#include "base/graphics.h"

namespace textwrap {

namespace {

// The longest start of `word` no wider than `width`: at least one character.
qsizetype fittingLength(const Graphics& g, const QString& word, double width)
{
    // Starting at 1 keeps wrapParagraph advancing even when one character is wider than the line.
    qsizetype length = 1;
    while (length < word.size() && g.stringWidth(word.left(length + 1)) <= width) ++length;
    return length;
}

void wrapParagraph(const Graphics& g, const QString& paragraph, double width, QStringList& lines)
{
    QString line;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        // The next word with the blanks that follow it.
        qsizetype end = at;
        while (end < paragraph.size() && paragraph.at(end) != QLatin1Char(' ')) ++end;
        const qsizetype wordEnd = end;
        while (end < paragraph.size() && paragraph.at(end) == QLatin1Char(' ')) ++end;
        // The word is measured without its following blanks, so those may hang past the width.
        if (g.stringWidth(line + paragraph.mid(at, wordEnd - at)) <= width) {
            line += paragraph.mid(at, end - at);
            at = end;
            continue;
        }
        if (!line.isEmpty()) {
            lines << line;
            // `at` stays put: the same word is tried again on an empty line. With unit-wide
            // characters and width 5, "abcdefg hi" gives "abcde" and "fg hi".
            line.clear();
            continue;
        }
        // A word wider than the whole line: as much of it as fits.
        const qsizetype length = fittingLength(g, paragraph.mid(at, wordEnd - at), width);
        lines << paragraph.mid(at, length);
        at += length;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
}

QString withoutTrailingBlanks(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) --end;
    return line.left(end);
}

} // namespace

QStringList wrappedLines(const Graphics& g, const QString& text, double width)
{
    QStringList lines;
    for (const QString& paragraph : textLines(text)) {
        if (paragraph.isEmpty() || width <= 0) {
            lines << paragraph;
            continue;
        }
        QStringList own;
        wrapParagraph(g, paragraph, width, own);
        lines << own;
    }
    return lines;
}

void drawLines(Graphics& g, const QStringList& lines, double x, double y)
{
    const double step = g.lineSpacing();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString shown = withoutTrailingBlanks(lines.at(i));
        // Blank lines draw nothing but still take up their step.
        if (!shown.isEmpty()) g.drawString(shown, x, y + static_cast<double>(i) * step);
    }
}

} // namespace textwrap
