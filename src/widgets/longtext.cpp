#include "widgets/longtext.h"

#include "widgets/longtextfill.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace longText {

void setText(QTextEdit& area, const QString& text)
{
    if (Fill* previous = fillOf(area)) previous->stop();
    PieceCutter cutter(text);
    const Slice first = cutter.next(sliceLength);
    area.setPlainText(first.text);
    markContinued(area.document()->begin(), first.continuedBlocks);
    // Owned by the box, it ends with it.
    if (!cutter.atEnd()) new Fill(area, std::move(cutter), text);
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
    if (const Fill* fill = fillOf(area)) return fill->text();
    return text(*area.document());
}

bool isFilling(const QTextEdit& area)
{
    return fillOf(area) != nullptr;
}

} // namespace longText
