#pragma once
// One certificate template: the fonts, colours, sizes, texts, pictures and
// saved object positions of a pedigree certificate. The print designer keeps
// its current settings as one (a fresh object at every copy of its
// controls); the user's own templates are rows of table `print`, written and
// read through printtemplates.h. The pedigree charts take their box
// templates from gen0 to gen5.
//
// Every property is text except backgroundPic: flags are "True" and "False"
// (prefixPartColour and suffixPartColour "True" or empty), numbers decimal
// text, colours "red,green,blue".

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class RecordSet;

namespace db {
class Connection;
}
class RowRecord;
class User;

namespace printTemplates {
struct SaveOutcome;
struct SaveAnswers;
}

class PrintSettings {
public:
    // In declaration order.
    QString Orientation;       // "0" portrait, "1" landscape, "2" half page
    QString Margin;            // the margin slider, 0 to 20
    QString titlefontSize;     // the certificate title (organisation name)
    QString TitleFontName;
    QString TitleFontColour;
    QString titlefontitalic;
    QString titleFontBold;
    QString subjectfontSize;   // the subject animal's name
    QString subjectFontName;
    QString subjectFontColour;
    QString subjectfontitalic;
    QString subjectFontBold;
    QString fontSize;          // the other text: box texts and labels
    QString FontName;
    QString FontColour;
    QString FontItalic;
    QString FontBold;
    QString wrapLength;        // word-wrap length of the box texts
    QString showBorder;        // line border around the page
    QString showShadow;        // borders around the pictures
    QString picsize;           // the subject's photo in percent; "0" hides it
    QString lineColour;        // the bracket lines
    QString picLeft;
    QString picTop;
    QString generationChoice;
    QString printWhat;
    QString objectPositions;   // a position list of the layout, or empty
    QString background;        // a built-in background's name or a picture file's
    QString bracketWidth;
    QString detailsLeft;
    QString detailsTop;
    QString certLeft = QStringLiteral("0");
    QString certTop = QStringLiteral("0");
    QString otherDetailsLeft;
    QString otherDetailsTop;
    QString otherDetails;      // custom text 1, with [variables]
    QString Name;              // never filled nor read: rows are named by the save calls
    QString logoLeft;
    QString logoSize;          // the logo in percent
    QString logoTop;
    QString customfontBold;
    QString customFontColour;
    QString customfontItalic;
    QString customFontName;
    QString customFontSize;
    QImage backgroundPic;      // the background held with the template; null for none
    QString otherDetails_1;    // custom text 2, with [variables]
    QString otherDetailsLeft_1;
    QString otherDetailsTop_1;
    QString customfontBold_1;
    QString customFontColour_1;
    QString customfontItalic_1;
    QString customFontName_1;
    QString customFontSize_1;
    QString showNotes;         // no column holds it
    QString prefixColour;
    QString nameColour;        // the designer fills it with FontColour's value
    QString suffixColour;
    QString prefixPartColour;  // "True": the whole name in the prefix colour
    QString suffixPartColour;  // "True": the whole name in the suffix colour
    QString bracketType;       // "Lines", "Lines (blue and pink)", "Curly Brown", ...
    QString gen1;              // box template of the parents' column
    QString gen2;
    QString gen3;
    QString gen4;
    QString gen5;
    QString gen0;              // box template of the subject's box
    QString genPicSize;        // the box pictures in percent
    QString transparency;      // of the background, 0 opaque to 100 invisible
    QString transparencyLogo;
    QString signed_;           // the certification text (property `signed`)
    QString plainText;
    QString overlay;           // "True": an overlay picture is drawn
    QString overlayType;       // "4g box", "5g box", "3g vert", "4g vert"

    // Stores the settings under `name` on the herd's connection (auto-save copy
    // as its settings record `user` asks), updating the
    // row of that name (see printTemplates::Save).
    printTemplates::SaveOutcome Save(db::Connection& connection, const User& user, bool ask, const QString& name,
                                     const printTemplates::SaveAnswers& answers) const;
    // Stores the settings as a new row (see printTemplates::saveAs).
    printTemplates::SaveOutcome saveAs(db::Connection& connection, const User& user, const QString& name,
                                       const printTemplates::SaveAnswers& answers) const;
    // The columns of a new row of table `print`: Name is the name's stored
    // form, then every property stored on insert, the background as PNG.
    void fillDatabaseRecord(RowRecord& record, const QString& name) const;
    // Puts the current row into editing and writes the properties stored on
    // update into it (the background as PNG); the eight position columns
    // keep their values. Does not write the row back. False when the record
    // set has no current row or lacks a column.
    [[nodiscard]] bool updateRecord(RecordSet& rs, const QString& name) const;
    // Belongs to the built-in templates; changes nothing.
    void writeSettings(const QString& name) const;
    // Every generation's template becomes "[prefix] [name] [suffix]";
    // nothing else changes.
    void setDefaultProperties();
    // gen0 to gen5, in that order.
    QStringList generationTemplates() const;
};

namespace printSettings {

// What a property is and where it is kept.
struct Property {
    const char* name;              // as the template names it ("titlefontSize", "signed")
    const char* column;            // its column of table `print`; null when none holds it
    QString PrintSettings::*text;  // null for the picture (backgroundPic)
    bool filled;                   // the designer's copy of its controls sets it
    bool onInsert;                 // stored when a row is inserted
    bool onUpdate;                 // stored when a row is updated
};

// The 74 properties in declaration order.
std::span<const Property> properties();
// The property of that name (letter case ignored), or null.
const Property* property(const QString& name);

// A stored flag read as on or off: "true" in any letter case.
bool flag(const QString& text);
// A number held as text: the number it begins with, 0 for none.
double number(const QString& text);
// The same cut toward zero to a whole number.
qint64 wholeNumber(const QString& text);
// A picture as stored: PNG bytes; empty for a null picture.
QByteArray pictureBytes(const QImage& picture);

// The font sizes a certificate takes, in points: the range the designer's
// size lists offer. A size outside it blanks the page or runs off it.
inline constexpr double smallestFontSize = 6;
inline constexpr double largestFontSize = 128;
// The size a size box holds when it is emptied or holds no size.
inline constexpr double titleFontSizeDefault = 12;
inline constexpr double subjectFontSizeDefault = 10;
inline constexpr double otherFontSizeDefault = 8;
inline constexpr double customFontSizeDefault = 12;
// The size a size text stands for: a plain decimal number ("12", "12.5",
// blanks around it allowed) within those bounds; none for any other text
// ("", "abc", "0", "-3", "1e9", "200").
std::optional<double> fontSize(const QString& text);

} // namespace printSettings
