#include "engine/certificate/storedtemplates.h"

#include "base/validate.h"

#include <algorithm>

namespace certificate {
namespace {

qint64 whole(const QString& text)
{
    return printSettings::wholeNumber(text);
}

qint64 flag(const QString& text)
{
    return printSettings::flag(text) ? 1 : 0;
}

QString text(const QString& stored)
{
    return validate::rpa(stored);
}

QString onOff(qint64 value)
{
    return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

// A slider's value as text, held within the slider's range.
QString slider(qint64 value, qint64 minimum, qint64 maximum)
{
    return QString::number(std::clamp(value, minimum, maximum));
}

} // namespace

TemplateValues templateFromStored(const PrintSettings& s)
{
    TemplateValues v;
    v.Orientation = whole(s.Orientation);
    v.Margin = whole(s.Margin);
    v.fontSize = whole(s.fontSize);
    v.FontName = text(s.FontName);
    v.FontColour = text(s.FontColour);
    v.FontBold = flag(s.FontBold);
    v.FontItalic = flag(s.FontItalic);
    v.titlefontSize = whole(s.titlefontSize);
    v.TitleFontName = text(s.TitleFontName);
    v.TitleFontColour = text(s.TitleFontColour);
    v.titleFontBold = flag(s.titleFontBold);
    v.titlefontitalic = flag(s.titlefontitalic);
    v.subjectfontSize = whole(s.subjectfontSize);
    v.subjectFontName = text(s.subjectFontName);
    v.subjectFontColour = text(s.subjectFontColour);
    v.subjectFontBold = flag(s.subjectFontBold);
    v.subjectfontitalic = flag(s.subjectfontitalic);
    v.customFontSize = whole(s.customFontSize);
    v.customFontName = text(s.customFontName);
    v.customFontColour = text(s.customFontColour);
    v.customfontBold = flag(s.customfontBold);
    v.customfontItalic = flag(s.customfontItalic);
    v.customFontSize_1 = whole(s.customFontSize_1);
    v.customFontName_1 = text(s.customFontName_1);
    v.customFontColour_1 = text(s.customFontColour_1);
    v.customfontBold_1 = flag(s.customfontBold_1);
    v.customfontItalic_1 = flag(s.customfontItalic_1);
    v.otherDetails = text(s.otherDetails);
    v.otherDetails_1 = text(s.otherDetails_1);
    v.showBorder = flag(s.showBorder);
    v.showShadow = flag(s.showShadow);
    v.showNotes = 0;
    v.bracketWidth = whole(s.bracketWidth);
    v.lineColour = text(s.lineColour);
    v.picsize = text(s.picsize);
    v.logoSize = text(s.logoSize);
    v.background = text(s.background);
    v.wrapLength = whole(s.wrapLength);
    v.backgroundPic = s.backgroundPic;
    v.prefixPartColour = flag(s.prefixPartColour);
    v.suffixPartColour = flag(s.suffixPartColour);
    v.prefixColour = text(s.prefixColour);
    v.nameColour = s.nameColour;
    v.suffixColour = s.suffixColour;
    v.ShowThumbnails = 0;
    v.bracketType = text(s.bracketType);
    v.gen0 = text(s.gen0);
    v.gen1 = text(s.gen1);
    v.gen2 = text(s.gen2);
    v.gen3 = text(s.gen3);
    v.gen4 = text(s.gen4);
    v.gen5 = text(s.gen5);
    v.objectPositions = text(s.objectPositions);
    v.transparency = whole(s.transparency);
    v.transparencyLogo = whole(s.transparencyLogo);
    v.certLeft = whole(s.certLeft);
    v.certTop = whole(s.certTop);
    v.signed_ = text(s.signed_);
    v.genPicSize = text(s.genPicSize);
    v.plainText = text(s.plainText);
    v.overlay = flag(s.overlay);
    v.overlayType = text(s.overlayType);
    return v;
}

PrintSettings settingsFrom(const TemplateValues& v)
{
    PrintSettings p;
    p.Orientation = v.Orientation == 0 ? QStringLiteral("0") : v.Orientation == 2 ? QStringLiteral("2")
                                                                                    : QStringLiteral("1");
    p.Margin = slider(v.Margin, 0, 20);
    p.fontSize = QString::number(v.fontSize);
    p.FontName = v.FontName;
    p.FontColour = v.nameColour;
    p.FontBold = onOff(v.FontBold);
    p.FontItalic = onOff(v.FontItalic);
    p.wrapLength = slider(v.wrapLength, 0, 100);
    p.titlefontSize = QString::number(v.titlefontSize);
    p.TitleFontName = v.TitleFontName;
    p.TitleFontColour = v.TitleFontColour;
    p.titleFontBold = onOff(v.titleFontBold);
    p.titlefontitalic = onOff(v.titlefontitalic);
    p.customFontSize = QString::number(v.customFontSize);
    p.customFontName = v.customFontName;
    p.customFontColour = v.customFontColour;
    p.customfontBold = onOff(v.customfontBold);
    p.customfontItalic = onOff(v.customfontItalic);
    p.customFontSize_1 = QString::number(v.customFontSize_1);
    p.customFontName_1 = v.customFontName_1;
    p.customFontColour_1 = v.customFontColour_1;
    p.customfontBold_1 = onOff(v.customfontBold_1);
    p.customfontItalic_1 = onOff(v.customfontItalic_1);
    p.subjectfontSize = QString::number(v.subjectfontSize);
    p.subjectFontName = v.subjectFontName;
    p.subjectFontColour = v.subjectFontColour;
    p.subjectFontBold = onOff(v.subjectFontBold);
    p.subjectfontitalic = onOff(v.subjectfontitalic);
    if (v.prefixPartColour != 0) p.prefixPartColour = QStringLiteral("True");
    if (v.suffixPartColour != 0) p.suffixPartColour = QStringLiteral("True");
    p.prefixColour = v.prefixColour;
    p.nameColour = v.nameColour;
    p.suffixColour = v.suffixColour.isEmpty() ? QStringLiteral("0,0,255") : v.suffixColour;
    p.background = v.background;
    p.overlay = onOff(v.overlay);
    p.overlayType = v.overlayType;
    p.showBorder = onOff(v.showBorder);
    p.showShadow = onOff(v.showShadow);
    p.picsize = slider(v.pictureSize(), 0, 500);
    p.genPicSize = slider(v.generationPictureSize(), 0, 500);
    p.lineColour = v.lineColour;
    p.bracketWidth = slider(v.bracketWidth, 0, 5);
    p.transparency = slider(v.transparency, 0, 100);
    p.transparencyLogo = slider(v.transparencyLogo, 0, 100);
    p.bracketType = v.bracketType.isEmpty() ? QStringLiteral("Lines") : v.bracketType;
    p.logoSize = slider(TemplateValues::leadingNumber(v.logoSize), 0, 500);
    p.backgroundPic = v.backgroundPic;
    p.otherDetails = v.otherDetails;
    p.otherDetails_1 = v.otherDetails_1;
    p.signed_ = v.signed_;
    p.plainText = v.plainText;
    p.objectPositions = v.objectPositions;
    p.gen0 = v.gen0;
    p.gen1 = v.gen1;
    p.gen2 = v.gen2;
    p.gen3 = v.gen3;
    p.gen4 = v.gen4;
    p.gen5 = v.gen5;
    return p;
}

} // namespace certificate
