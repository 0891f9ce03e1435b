/*
 * Puts a text into a box and reads it back whole, however it was cut up. setText places the first
 * slice itself and leaves the rest to a Fill, a child of the box; while one is under way the
 * reading functions ask it, since the document holds only part of the text.
 */
#include "widgets/longtext.h"

#include "widgets/longtextfill.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace longText {

void setText(QTextEdit& area, const QString& text)
{
    // Ended first, so the old fill's timer cannot add its slices to the new text.
    if (Fill* previous = fillOf(area)) previous->stop();
    PieceCutter cutter(text);
    const Slice first = cutter.next(sliceLength);
    area.setPlainText(first.text);
    markContinued(area.document()->begin(), first.continuedBlocks);
    area.document()->setModified(false);
    // Owned by the box, it ends with it.
    if (!cutter.atEnd()) new Fill(area, std::move(cutter), text);
}

QString text(const QTextDocument& document)
{
    QString joined;
    joined.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks "ab", "cd" marked as continuing and "ef" unmarked give "abcd\nef".
        if (block != document.begin() && block.userState() != continuesParagraph) joined += QLatin1Char('\n');
        joined += block.text();
    }
    return joined;
}

QString text(const QTextEdit& area)
{
    if (const Fill* fill = fillOf(area)) return fill->text();
    return text(*area.document());
}

bool isFilling(const QTextEdit& area)
{
    return fillOf(area) != nullptr;
}

void awaitText(QTextEdit& area)
{
    if (Fill* previous = fillOf(area)) previous->stop();
    area.clear();
    area.document()->setModified(false);
    // Owned by the box, it ends with it.
    new Fill(area);
}

bool lacksTyping(const QTextEdit& area)
{
    const Fill* fill = fillOf(area);
    return fill && (fill->awaitsText() || fill->holdsTyping());
}

bool typedInto(const QTextEdit& area)
{
    const Fill* fill = fillOf(area);
    if (fill) return fill->holdsTyping();
    // setText and the end of a fill reset this flag, so it tells of later changes only.
    return area.document()->isModified();
}

bool onFillChange(const QTextEdit& area, QObject* context, std::function<void()> changed)
{
    Fill* fill = fillOf(area);
    if (!fill) return false;
    QObject::connect(fill, &Fill::changed, context, std::move(changed));
    return true;
}

} // namespace longText
