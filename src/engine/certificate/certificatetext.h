#pragma once
// Measuring the certificate's texts and cutting the free text around the
// name fields of a box template's first line ("Ch. [prefix] [name] [suffix]
// born [dob]"). Widths and heights are taken on the surface drawn on, in
// its units and current font, so text runs stand alike on the preview, on
// paper and in a PDF.

#include <QColor>
#include <QImage>
#include <QString>

class Graphics;

namespace db {
class Connection;
}

namespace certificate {

// The width of the text in g's current font and style (the widest line of a
// text with line ends); 0 for the empty text.
double getStringWidth(const Graphics& g, const QString& text);
// The height, as a whole number, of the text laid out in g's current font
// within its own width cut to a whole number. `measureOffscreen` is kept for
// the callers: the height is always taken on g.
double getStringHeight(const Graphics& g, const QString& text, bool measureOffscreen);
// The text without the carriage returns and line feeds at its start.
QString TrimLeadingLineEndings(const QString& text);

// The free text before the name fields ("[prefix]", or "[name]" when the
// line holds no "prefix"), untrimmed; "" when it is two characters or less
// once trimmed.
QString getFieldsBeforeName(const QString& line);
// One blank and the free text after the name fields ("[suffix]", or
// "[name]" when the line holds no "suffix"); "" when two characters or
// less once trimmed.
QString getFieldsafterName(const QString& line);
// Whether the line holds anything besides the three name fields and blanks.
bool checkOtherFieldsInName(const QString& line);

// The animal's title name (read from the connection's tree) drawn onto the
// picture, prefix, name and suffix in their colours (prefix highlighting
// first), as the designer offers it.
struct TitleNameColours {
    QColor prefix;
    QColor name;
    QColor suffix;
    bool wholeNameInPrefixColour = false;
    bool wholeNameInSuffixColour = false;
};
QImage makePrintTitleName(db::Connection& connection, const QString& line, const QString& id,
                          const TitleNameColours& colours, int wrapLength, QImage picture);

} // namespace certificate
