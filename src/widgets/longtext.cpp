#include "widgets/longtext.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <vector>

namespace longText {
namespace {

// Marks a block that goes on the paragraph of the block before it.
constexpr int continuesParagraph = 0x4C54; // "LT"

bool isLineEnd(QChar c)
{
    // The characters QTextCursor::insertText starts a new block at.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
           || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Where a piece that starts at `from` ends, in a paragraph that ends at `end`.
qsizetype pieceEnd(const QString& text, qsizetype from, qsizetype end)
{
    const qsizetype limit = from + pieceLength;
    if (end - from <= pieceLength) return end;
    // After the last blank of the piece's last fifth, else at the limit.
    for (qsizetype at = limit; at > limit - pieceLength / 5; --at)
        if (text.at(at - 1).isSpace()) return at;
    // Never between the two halves of one character.
    return text.at(limit - 1).isHighSurrogate() ? limit + 1 : limit;
}

bool hasLongParagraph(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = isLineEnd(c) ? 0 : run + 1;
        if (run > longParagraph) return true;
    }
    return false;
}

struct Pieces {
    QString text;                    // line ends all "\n", one per block
    std::vector<int> continuedBlocks; // block numbers, rising
};

Pieces cut(const QString& text)
{
    Pieces pieces;
    pieces.text.reserve(text.size() + text.size() / (pieceLength * 4 / 5) + 1);
    int block = 0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start <= size) {
        qsizetype end = start;
        while (end < size && !isLineEnd(text.at(end))) ++end;
        if (end - start <= longParagraph) {
            pieces.text += QStringView(text).sliced(start, end - start);
        } else {
            for (qsizetype from = start; from < end;) {
                const qsizetype to = pieceEnd(text, from, end);
                if (from > start) {
                    pieces.text += QLatin1Char('\n');
                    pieces.continuedBlocks.push_back(++block);
                }
                pieces.text += QStringView(text).sliced(from, to - from);
                from = to;
            }
        }
        if (end == size) break;
        // "\r\n" is one line end.
        start = end + (text.at(end) == QLatin1Char('\r') && end + 1 < size && text.at(end + 1) == QLatin1Char('\n') ? 2 : 1);
        pieces.text += QLatin1Char('\n');
        ++block;
    }
    return pieces;
}

} // namespace

void setText(QTextEdit& area, const QString& text)
{
    // The edit makes a block at every line end as cut() does.
    if (!hasLongParagraph(text)) {
        area.setPlainText(text);
        return;
    }
    const Pieces pieces = cut(text);
    area.setPlainText(pieces.text);
    if (pieces.continuedBlocks.empty()) return;
    QTextBlock block = area.document()->begin();
    int number = 0;
    for (const int continued : pieces.continuedBlocks) {
        while (number < continued && block.isValid()) {
            block = block.next();
            ++number;
        }
        if (block.isValid()) block.setUserState(continuesParagraph);
    }
}

QString text(const QTextDocument& document)
{
    QString joined;
    joined.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin() && block.userState() != continuesParagraph) joined += QLatin1Char('\n');
        joined += block.text();
    }
    return joined;
}

QString text(const QTextEdit& area)
{
    return text(*area.document());
}

} // namespace longText
