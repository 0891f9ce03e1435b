#include "widgets/longtextfill.h"

#include "base/language.h"
#include "widgets/heldtyping.h"

#include <QEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace longText {

namespace {

Fill::SliceGate& sliceGate()
{
    static Fill::SliceGate gate;
    return gate;
}

// The words in the box's corner while its text goes in.
QString progressWords(std::optional<int> percent, bool typingHeld)
{
    QString words = language::gl(QStringLiteral("Loading"));
    words += percent ? QStringLiteral(" %1%").arg(*percent) : QStringLiteral(" ...");
    if (typingHeld) words += QStringLiteral(" - ") + language::gl(QStringLiteral("what you type follows"));
    return words;
}

// The sign in the lower right corner of the box's viewport, over its text.
void placeSign(const QWidget& viewport, QLabel& sign)
{
    sign.adjustSize();
    const QRect inside = viewport.geometry();
    sign.move(inside.right() - sign.width() - 2, inside.bottom() - sign.height() - 2);
    sign.raise();
}

} // namespace

Fill::SliceGate Fill::setSliceGate(SliceGate gate)
{
    return std::exchange(sliceGate(), std::move(gate));
}

Fill::Fill(QTextEdit& area)
    : QObject(&area), area_(&area), viewport_(area.viewport()), document_(area.document()), wasReadOnly_(area.isReadOnly())
{
    begin(false);
}

Fill::Fill(QTextEdit& area, PieceCutter cutter, QString text)
    : QObject(&area), area_(&area), viewport_(area.viewport()), document_(area.document()), cutter_(std::move(cutter)),
      source_(std::move(text)),
      wasReadOnly_(area.isReadOnly())
{
    begin(true);
    slices_.start(0);
}

Fill::~Fill()
{
    // The box goes first: its children with it.
    if (sign_) delete sign_.data();
}

void Fill::begin(bool keepTyping)
{
    QTextEdit& area = *area_;
    area.setReadOnly(true);
    area.viewport()->setCursor(Qt::BusyCursor);
    if (keepTyping && !wasReadOnly_) {
        typing_ = new HeldTyping(area);
        connect(typing_, &HeldTyping::began, this, [this] {
            showProgress();
            Q_EMIT changed();
        });
    }
    auto* sign = new QLabel(&area);
    sign->setTextFormat(Qt::PlainText);
    sign->setObjectName(QStringLiteral("longTextProgress"));
    sign->setAutoFillBackground(true);
    sign->setBackgroundRole(QPalette::ToolTipBase);
    sign->setForegroundRole(QPalette::ToolTipText);
    sign->setMargin(3);
    sign_ = sign;
    // The viewport takes its place once the box is laid out and shown.
    viewport_->installEventFilter(this);
    showProgress();
    sign->show();
    // Whatever else writes into the box (a clear, another text) takes over.
    connect(document_, &QTextDocument::contentsChange, this, [this] {
        if (!inSlice_) stop();
    });
    connect(document_, &QObject::destroyed, this, [this] { filling_ = false; });
    connect(&slices_, &QTimer::timeout, this, &Fill::fillSlice);
}

bool Fill::holdsTyping() const
{
    return typing_ && typing_->holdsAny();
}

const QString& Fill::text() const
{
    if (!text_) text_ = withLineFeeds(source_);
    return *text_;
}

void Fill::stop()
{
    end(false);
}

void Fill::end(bool whole)
{
    if (!filling_) return;
    filling_ = false;
    slices_.stop();
    if (document_) {
        document_->disconnect(this);
        // The slices are no step the user could undo, nor a change of the
        // text the box was given.
        document_->clearUndoRedoStacks();
        document_->setModified(false);
    }
    if (sign_) delete sign_.data();
    if (viewport_) viewport_->removeEventFilter(this);
    if (area_) {
        area_->setReadOnly(wasReadOnly_);
        area_->viewport()->unsetCursor();
    }
    if (typing_) {
        if (whole && area_) typing_->release();
        delete typing_.data();
    }
    Q_EMIT changed();
    deleteLater();
}

void Fill::showProgress()
{
    if (!sign_ || !area_) return;
    std::optional<int> percent;
    if (cutter_ && cutter_->size() > 0)
        percent = static_cast<int>(100 * static_cast<double>(cutter_->position()) / static_cast<double>(cutter_->size()));
    sign_->setText(progressWords(percent, holdsTyping()));
    if (viewport_) placeSign(*viewport_, *sign_);
}

void Fill::fillSlice()
{
    if (!filling_) return;
    if (!area_ || !document_ || area_->document() != document_) {
        stop();
        return;
    }
    if (!cutter_ || (sliceGate() && !sliceGate()())) return;
    const Slice slice = cutter_->next(sliceLength);
    QTextCursor atEnd(document_);
    atEnd.movePosition(QTextCursor::End);
    const QTextBlock last = atEnd.block();
    inSlice_ = true;
    if (typing_) typing_->ignoreMoves(true);
    atEnd.insertText(slice.text);
    if (typing_) typing_->ignoreMoves(false);
    inSlice_ = false;
    markContinued(last.next(), slice.continuedBlocks);
    if (cutter_->atEnd()) return end(true);
    showProgress();
}

bool Fill::eventFilter(QObject* watched, QEvent* event)
{
    // The box is never read here: its viewport goes while the box is being
    // destroyed, and tells the filter so, when the box is a QTextEdit no more.
    if (watched != viewport_.data() || !sign_) return false;
    const auto type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move) placeSign(*viewport_, *sign_);
    return false;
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
