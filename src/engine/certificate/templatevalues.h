#pragma once
// One certificate template as the print designer applies it: 62 values in
// the order the designer's setfrmPrintControls takes them. Master templates
// are written as such sets; a stored template read from table print becomes
// one on its way into the designer.
//
// Integers that stand for a switch mean off when 0 and on otherwise; colours
// are texts of three comma-separated numbers (red, green, blue); the picture
// sizes are numeric texts (picsize may hold two numbers joined by "-": the
// subject's and the ancestors' sizes). showNotes, ShowThumbnails, certLeft
// and certTop are carried and never used.

#include <QImage>
#include <QString>

namespace certificate {

struct TemplateValues {
    qint64 Orientation = 0; // 0 portrait, 1 landscape, 2 half page
    qint64 Margin = 0;
    qint64 fontSize = 0;
    QString FontName;
    QString FontColour;
    qint64 FontBold = 0;
    qint64 FontItalic = 0;
    qint64 titlefontSize = 0;
    QString TitleFontName;
    QString TitleFontColour;
    qint64 titleFontBold = 0;
    qint64 titlefontitalic = 0;
    qint64 subjectfontSize = 0;
    QString subjectFontName;
    QString subjectFontColour;
    qint64 subjectFontBold = 0;
    qint64 subjectfontitalic = 0;
    qint64 customFontSize = 0;
    QString customFontName;
    QString customFontColour;
    qint64 customfontBold = 0;
    qint64 customfontItalic = 0;
    qint64 customFontSize_1 = 0;
    QString customFontName_1;
    QString customFontColour_1;
    qint64 customfontBold_1 = 0;
    qint64 customfontItalic_1 = 0;
    QString otherDetails;
    QString otherDetails_1;
    qint64 showBorder = 0;
    qint64 showShadow = 0;
    qint64 showNotes = 0;
    qint64 bracketWidth = 0;
    QString lineColour;
    QString picsize;
    QString logoSize;
    QString background;
    qint64 wrapLength = 0;
    QImage backgroundPic;
    qint64 prefixPartColour = 0;
    qint64 suffixPartColour = 0;
    QString prefixColour;
    QString nameColour;
    QString suffixColour; // "" shows as "0,0,255"
    qint64 ShowThumbnails = 0;
    QString bracketType; // "" shows as "Lines"
    QString gen0;
    QString gen1;
    QString gen2;
    QString gen3;
    QString gen4;
    QString gen5;
    QString objectPositions;
    qint64 transparency = 0;
    qint64 transparencyLogo = 0;
    qint64 certLeft = 0;
    qint64 certTop = 0;
    QString signed_; // `signed`, a reserved word in C++
    QString genPicSize;
    QString plainText;
    qint64 overlay = 0;
    QString overlayType;

    // The number at the start of a size text, cut toward zero ("120" 120,
    // "8.5" 8, "" and "abc" 0).
    static qint64 leadingNumber(const QString& text);
    // The two picture sizes the designer's sliders take: picsize split at
    // its "-" (the pieces' numbers), else picsize's and genPicSize's numbers.
    qint64 pictureSize() const;
    qint64 generationPictureSize() const;
};

} // namespace certificate
