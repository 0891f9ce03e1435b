#pragma once
// Running text on PDF pages, the way a word processor flows it: each write
// goes on where the text before it on the page ended, line ends break lines,
// lines wrap between words at the width of the text area, and text that
// reaches the foot of the area goes on at the head of a new page.

#include "engine/pdf/pdfdocument.h"

#include <QColor>
#include <QString>
#include <QStringList>

class Graphics;

namespace pdf {

// The room text flows in: the page less these margins, in points.
struct TextArea {
    double left = 50;
    double top = 50;
    double right = 50;
    double bottom = 50;
};

class TextCursor {
public:
    // Begins at the top of the document's current page.
    explicit TextCursor(Document& document, TextArea area = {});

    // The font of the text written from now on.
    void setFont(const QString& family, double size, bool bold);
    void setColour(const QColor& colour) { colour_ = colour; }
    // Narrows the area's right edge on the current page (a picture beside
    // the text); a new page has the area's full width again.
    void keepClearRightOf(double x);

    // Writes the text; false when a page the text flows onto could not be
    // begun (the document tells why).
    bool write(const QString& text);

    // The top of the next line.
    double y() const { return y_; }
    // The document moved to a new page: go on at its head.
    void pageBegun();

private:
    bool writeLine(const QString& line, bool endsLine);
    void endLine();
    bool newLineRoom();
    void applyFont(Graphics& g) const;
    double right() const;

    Document& document_;
    TextArea area_;
    QString family_;
    double size_ = 11;
    bool bold_ = false;
    QColor colour_ = Qt::black;
    double clearRight_ = 0;
    double y_ = 0;
    // Where the line in progress ends; 0 when a new line begins.
    double x_ = 0;
    double lineHeight_ = 0;
};

} // namespace pdf
