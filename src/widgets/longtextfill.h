#pragma once
// The rest of a long text going into its box a slice per turn of the event
// loop, after the box got the first slice (longtext.h): filling a box with
// millions of letters at once held the window for most of a second. Until
// the text is whole the box is read-only and the box's text is the whole
// text. Anything else changing what the box holds ends the fill, and so does
// a new text; the fill is a child of the box, so it ends with the box.

#include "widgets/longtextpieces.h"

#include <QObject>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>

#include <optional>

class QTextDocument;
class QTextEdit;

namespace longText {

// Marks a block that goes on the line of the block before it.
inline constexpr int continuesParagraph = 0x4C54; // "LT"

class Fill final : public QObject {
    Q_OBJECT
public:
    // Goes on with `cutter` where it stopped; `text` is the whole text.
    Fill(QTextEdit& area, PieceCutter cutter, QString text);

    bool isFilling() const { return filling_; }
    // The whole text, with "\n" line ends.
    const QString& text() const;
    // The box as it was before the fill (typing allowed again); what was put
    // in stays.
    void stop();

private:
    void fillSlice();

    QPointer<QTextEdit> area_;
    QPointer<QTextDocument> document_;
    PieceCutter cutter_;
    QString source_;
    mutable std::optional<QString> text_;
    QTimer slices_;
    bool wasReadOnly_ = false;
    bool filling_ = true;
    bool inSlice_ = false;
};

// The fill under way in `area`, else null.
Fill* fillOf(const QTextEdit& area);
// Marks the blocks from `first` on that the slice says continue their line.
void markContinued(QTextBlock first, const std::vector<int>& continuedBlocks);

} // namespace longText
