#pragma once
// Cuts a plain text into the blocks a text edit shows it in (longtext.h):
// one block per line, a line longer than `longParagraph` in pieces of about
// `pieceLength`, each piece after the first marked as continuing its line.
// It goes from the start to the end in slices of about a given length, so
// a text of millions of letters can be put into a box a slice at a time.

#include <QString>

#include <utility>
#include <vector>

namespace longText {

inline constexpr int longParagraph = 2000;
inline constexpr int pieceLength = 1000;
// About as much as a box takes in one turn of the event loop (a few ms).
inline constexpr int sliceLength = 50'000;

// Blocks of the text one after the other, joined by "\n"; a slice after the
// first starts with the "\n" that ends the block before it.
struct Slice {
    QString text;
    std::vector<int> continuedBlocks; // the slice's own blocks, counted from 0, rising
};

class PieceCutter {
public:
    explicit PieceCutter(QString text) : text_(std::move(text)) {}

    bool atEnd() const { return atEnd_; }
    // How far the slices got, of the text's length.
    qsizetype position() const { return atEnd_ ? text_.size() : at_; }
    qsizetype size() const { return text_.size(); }
    // The next blocks, about `length` characters of the text at least (the
    // rest, when less is left).
    Slice next(qsizetype length);

private:
    struct Block {
        qsizetype from = 0;
        qsizetype to = 0;
        bool continues = false;
    };
    Block nextBlock();

    QString text_;
    qsizetype at_ = 0;
    bool started_ = false;
    bool inLongLine_ = false; // the next block goes on the block before
    bool atEnd_ = false;
};

// The characters a text edit starts a new block at (QTextCursor::insertText's).
inline bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar(0xFDD0)
           || c == QChar(0xFDD1);
}
// `text` with each line end as "\n", as the blocks join again.
QString withLineFeeds(const QString& text);

} // namespace longText
