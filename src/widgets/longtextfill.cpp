#include "widgets/longtextfill.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace longText {

Fill::Fill(QTextEdit& area, PieceCutter cutter, QString text)
    : QObject(&area), area_(&area), document_(area.document()), cutter_(std::move(cutter)),
      source_(std::move(text)), wasReadOnly_(area.isReadOnly())
{
    area.setReadOnly(true);
    // Whatever else writes into the box (a clear, another text) takes over.
    connect(document_, &QTextDocument::contentsChange, this, [this] {
        if (!inSlice_) stop();
    });
    connect(document_, &QObject::destroyed, this, [this] { filling_ = false; });
    connect(&slices_, &QTimer::timeout, this, &Fill::fillSlice);
    slices_.start(0);
}

const QString& Fill::text() const
{
    if (!text_) text_ = withLineFeeds(source_);
    return *text_;
}

void Fill::stop()
{
    if (!filling_) return;
    filling_ = false;
    slices_.stop();
    if (document_) {
        document_->disconnect(this);
        // The slices are no step the user could undo.
        document_->clearUndoRedoStacks();
    }
    if (area_) area_->setReadOnly(wasReadOnly_);
    deleteLater();
}

void Fill::fillSlice()
{
    if (!filling_) return;
    if (!area_ || !document_ || area_->document() != document_) {
        stop();
        return;
    }
    const Slice slice = cutter_.next(sliceLength);
    QTextCursor end(document_);
    end.movePosition(QTextCursor::End);
    const QTextBlock last = end.block();
    inSlice_ = true;
    end.insertText(slice.text);
    inSlice_ = false;
    markContinued(last.next(), slice.continuedBlocks);
    if (cutter_.atEnd()) stop();
}

Fill* fillOf(const QTextEdit& area)
{
    for (Fill* fill : area.findChildren<Fill*>(Qt::FindDirectChildrenOnly))
        if (fill->isFilling()) return fill;
    return nullptr;
}

void markContinued(QTextBlock first, const std::vector<int>& continuedBlocks)
{
    // The marks say where a long line was cut: text() joins there again.
    int number = 0;
    QTextBlock block = first;
    for (const int continued : continuedBlocks) {
        while (number < continued && block.isValid()) {
            block = block.next();
            ++number;
        }
        if (block.isValid()) block.setUserState(continuesParagraph);
    }
}

} // namespace longText
