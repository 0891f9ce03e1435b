#pragma once
// The rest of a long text going into its box a slice per turn of the event
// loop, after the box got the first slice (longtext.h): filling a box with
// millions of letters at once held the window for most of a second. A box
// may also stand waiting for a text read elsewhere. Until the text is
// whole the box is read-only, shows the busy pointer and says in its
// corner how far the text got; the box's text is the whole text, and what
// the user types into an editable box meanwhile is kept and goes in once
// the text is whole (heldtyping.h).
// Anything else changing what the box holds ends the fill and drops what
// was kept, and so does a new text; the fill is a child of the box, so it
// ends with the box.

#include "widgets/longtextpieces.h"

#include <QObject>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class QTextDocument;
class QTextEdit;

namespace longText {

class HeldTyping;

// Marks a block that goes on the line of the block before it.
inline constexpr int continuesParagraph = 0x4C54; // "LT"

class Fill final : public QObject {
    Q_OBJECT
public:
    // Waits for a text (read-only, keeping no typing) until another fill or
    // a write into the box ends it.
    explicit Fill(QTextEdit& area);
    // Goes on with `cutter` where it stopped; `text` is the whole text.
    Fill(QTextEdit& area, PieceCutter cutter, QString text);
    ~Fill() override;

    bool isFilling() const { return filling_; }
    bool awaitsText() const { return filling_ && !cutter_; }
    // What the user typed meanwhile, waiting for the whole text.
    bool holdsTyping() const;
    // The whole text, with "\n" line ends; empty while it is awaited.
    const QString& text() const;
    // The box as it was before the fill (typing allowed again), what was
    // typed meanwhile dropped; what was put in stays.
    void stop();

    // For tests: asked before each slice; false holds the fill where it is
    // until a later turn. Returns the one set before.
    using SliceGate = std::function<bool()>;
    static SliceGate setSliceGate(SliceGate gate);

Q_SIGNALS:
    // The fill ended, or typing began to be kept.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(bool keepTyping);
    void fillSlice();
    void end(bool whole);
    void showProgress();

    QPointer<QTextEdit> area_;
    QPointer<QWidget> viewport_;
    QPointer<QTextDocument> document_;
    std::optional<PieceCutter> cutter_;
    QString source_;
    mutable std::optional<QString> text_;
    QTimer slices_;
    QPointer<HeldTyping> typing_;
    QPointer<QLabel> sign_;
    bool wasReadOnly_ = false;
    bool filling_ = true;
    bool inSlice_ = false;
};

// The fill under way in `area`, else null.
Fill* fillOf(const QTextEdit& area);
// Marks the blocks from `first` on that the slice says continue their line.
void markContinued(QTextBlock first, const std::vector<int>& continuedBlocks);

} // namespace longText
