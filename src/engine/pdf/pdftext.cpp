#include "engine/pdf/pdftext.h"

#include "base/graphics.h"
#include "base/textwrap.h"

#include <algorithm>

namespace pdf {

TextCursor::TextCursor(Document& document, TextArea area) : document_(document), area_(area), y_(area.top) {}

void TextCursor::setFont(const QString& family, double size, bool bold)
{
    family_ = family;
    size_ = size;
    bold_ = bold;
}

void TextCursor::applyFont(Graphics& g) const
{
    g.setFontName(family_);
    g.setTextSize(size_);
    g.setBold(bold_);
    g.setItalic(false);
    g.setForeColor(colour_);
}

void TextCursor::keepClearRightOf(double x)
{
    clearRight_ = x;
}

double TextCursor::right() const
{
    const double pageRight = document_.pageSize().width() - area_.right;
    return clearRight_ > 0 ? std::min(clearRight_, pageRight) : pageRight;
}

void TextCursor::pageBegun()
{
    y_ = area_.top;
    x_ = 0;
    lineHeight_ = 0;
    clearRight_ = 0;
}

bool TextCursor::newLineRoom()
{
    Graphics& g = document_.graphics();
    const double needed = g.lineSpacing();
    if (y_ + needed <= document_.pageSize().height() - area_.bottom || y_ <= area_.top) return true;
    if (!document_.newPage()) return false;
    pageBegun();
    return true;
}

void TextCursor::endLine()
{
    y_ += lineHeight_;
    x_ = 0;
    lineHeight_ = 0;
}

// One line of the text, from the end of the line in progress when there is
// one; what does not fit wraps onto further lines.
bool TextCursor::writeLine(const QString& line, bool endsLine)
{
    QString rest = line;
    while (!rest.isEmpty()) {
        if (x_ == 0 && !newLineRoom()) return false;
        Graphics& g = document_.graphics();
        applyFont(g);
        const double left = area_.left + x_;
        const QString part = textwrap::wrappedLines(g, rest, right() - left).constFirst();
        if (x_ > 0 && g.stringWidth(part.trimmed()) > right() - left) {
            // Not even the first word fits after the text before it.
            endLine();
            continue;
        }
        lineHeight_ = std::max(lineHeight_, g.lineSpacing());
        const QString shown = part.trimmed().isEmpty() ? QString() : part;
        if (!shown.isEmpty()) g.drawString(shown, left, y_ + g.ascent());
        x_ += g.stringWidth(part);
        rest = rest.mid(part.size());
        if (!rest.isEmpty()) endLine();
    }
    if (endsLine) endLine();
    return true;
}

bool TextCursor::write(const QString& text)
{
    const QStringList lines = textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool endsLine = i < lines.size() - 1;
        if (lines.at(i).isEmpty()) {
            if (!endsLine) continue;
            // An empty line takes the height of the current font.
            Graphics& g = document_.graphics();
            applyFont(g);
            if (x_ == 0 && !newLineRoom()) return false;
            lineHeight_ = std::max(lineHeight_, document_.graphics().lineSpacing());
            endLine();
            continue;
        }
        if (!writeLine(lines.at(i), endsLine)) return false;
    }
    return true;
}

} // namespace pdf
