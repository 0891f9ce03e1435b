#include "widgets/longtextpieces.h"

#include <algorithm>

namespace longText {
namespace {

// "\r\n" is one line end.
qsizetype lineEndLength(const QString& text, qsizetype at)
{
    return text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n') ? 2 : 1;
}

// The first line end in [from, to), else -1.
qsizetype findLineEnd(const QString& text, qsizetype from, qsizetype to)
{
    for (qsizetype at = from; at < to; ++at)
        if (isLineEnd(text.at(at))) return at;
    return -1;
}

// Where a piece of a long line that starts at `from` ends, when the line
// goes on past `from + pieceLength`: after the last blank of the piece's last
// fifth, else at the length.
qsizetype pieceEnd(const QString& text, qsizetype from)
{
    const qsizetype limit = from + pieceLength;
    for (qsizetype at = limit; at > limit - pieceLength / 5; --at)
        if (text.at(at - 1).isSpace()) return at;
    // Never between the two halves of one character.
    return text.at(limit - 1).isHighSurrogate() ? limit + 1 : limit;
}

} // namespace

QString withLineFeeds(const QString& text)
{
    // Most texts have "\n" line ends alone: they come back shared, uncopied.
    const auto otherLineEnd = [](QChar c) { return c != QLatin1Char('\n') && isLineEnd(c); };
    const auto first = std::find_if(text.cbegin(), text.cend(), otherLineEnd);
    if (first == text.cend()) return text;
    QString joined;
    joined.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = first - text.cbegin(); at < text.size();) {
        if (!otherLineEnd(text.at(at))) {
            ++at;
            continue;
        }
        joined += QStringView(text).sliced(from, at - from);
        joined += QLatin1Char('\n');
        at += lineEndLength(text, at);
        from = at;
    }
    joined += QStringView(text).sliced(from);
    return joined;
}

PieceCutter::Block PieceCutter::nextBlock()
{
    Block block{.from = at_, .to = at_, .continues = inLongLine_};
    const qsizetype size = text_.size();
    // A line that ends within `longest` characters is one block (the last
    // piece of a long line, when it goes on one).
    const qsizetype longest = inLongLine_ ? pieceLength : longParagraph;
    const qsizetype lineEnd = findLineEnd(text_, at_, std::min(size, at_ + longest + 1));
    if (lineEnd < 0 && size - at_ > longest) {
        block.to = pieceEnd(text_, at_);
        at_ = block.to;
        inLongLine_ = true;
        return block;
    }
    block.to = lineEnd < 0 ? size : lineEnd;
    inLongLine_ = false;
    if (lineEnd < 0) atEnd_ = true;
    else at_ = lineEnd + lineEndLength(text_, lineEnd);
    return block;
}

Slice PieceCutter::next(qsizetype length)
{
    Slice slice;
    slice.text.reserve(std::min(text_.size() - at_, length + longParagraph) + length / 8);
    const qsizetype start = at_;
    for (int number = 0; !atEnd_ && (number == 0 || at_ - start < length); ++number) {
        const Block block = nextBlock();
        if (number > 0 || started_) slice.text += QLatin1Char('\n');
        started_ = true;
        if (block.continues) slice.continuedBlocks.push_back(number);
        slice.text += QStringView(text_).sliced(block.from, block.to - block.from);
    }
    return slice;
}

} // namespace longText
