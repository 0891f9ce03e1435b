// Settings into the designer's controls and out of them, and the small
// fillings the opening does on the frames.
#include "windows/printdesigner/frmprint.h"

#include "data/certificate/printsettings.h"
#include "widgets/publicvar.h"
#include "windows/printdesigner/flagscope.h"

#include <QFontDatabase>
#include <QLineEdit>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

QString flagText(const QAbstractButton* box)
{
    return box->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
}

QString number(const QAbstractSlider* slider)
{
    return QString::number(slider->value());
}

// A value as the slider takes it: held within its range.
void setSlider(QAbstractSlider* slider, qint64 value)
{
    slider->setValue(static_cast<int>(std::clamp<qint64>(value, slider->minimum(), slider->maximum())));
}

// A text longer than the box shows from its start.
void setText(QComboBox* combo, const QString& text)
{
    combo->setCurrentText(text);
    if (QLineEdit* field = combo->lineEdit()) field->setCursorPosition(0);
}

void setText(QLabel* label, const QString& text)
{
    label->setText(text);
}

void setText(QTextEdit* area, const QString& text)
{
    area->setPlainText(text);
}

// A template's font size as its box shows it: the box's default for a size
// the certificate cannot take (a stored "abc" reads as 0).
QString sizeText(qint64 size, double fallback)
{
    const QString text = QString::number(size);
    return printSettings::fontSize(text) ? text : QString::number(fallback);
}

// The design sizes of the font size boxes (there is no 20: 22 follows 18).
const int fontSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 22, 24, 28, 32, 36, 48, 72, 96, 128};

} // namespace

void frmPrint::setfrmPrintControls(const certificate::TemplateValues& v)
{
    {
        // Ends with the preview allowed and the handlers live again, also
        // when a step fails; the failure goes on to the caller.
        const FlagScope allow(AllowUpdate, false, true);
        const FlagScope loading(alreadyRun, true, false);
        if (v.Orientation < 0 || v.Orientation >= static_cast<qint64>(optPortrait.size()) ||
            !optPortrait[size_t(v.Orientation)])
            throw std::runtime_error("no orientation button " + std::to_string(v.Orientation));
        optPortrait[size_t(v.Orientation)]->setChecked(true);
        setSlider(sldMargin, v.Margin);
        DisplayMarginPreview();
        // The other text
        setText(cboFontSize, sizeText(v.fontSize, printSettings::otherFontSizeDefault));
        setText(cboFont, v.FontName);
        setText(lblColor, v.FontColour);
        chkBodyBold->setChecked(v.FontBold != 0);
        chkBodyItalic->setChecked(v.FontItalic != 0);
        setSlider(sldWrap, v.wrapLength);
        publicVar.wrapPoint = v.wrapLength;
        // The title, the main animal's name and the two custom texts
        setText(cboTitleFontSize, sizeText(v.titlefontSize, printSettings::titleFontSizeDefault));
        setText(cboTitleFont, v.TitleFontName);
        setText(lblTitleColour, v.TitleFontColour);
        chkTitleBold->setChecked(v.titleFontBold != 0);
        chkTitleItalic->setChecked(v.titlefontitalic != 0);
        setText(cboSubjectFontSize, sizeText(v.subjectfontSize, printSettings::subjectFontSizeDefault));
        setText(cboSubjectFont, v.subjectFontName);
        setText(lblSubjectColour, v.subjectFontColour);
        chkSubjectBold->setChecked(v.subjectFontBold != 0);
        chkSubjectItalic->setChecked(v.subjectfontitalic != 0);
        setText(cboCustomFontSize[0], sizeText(v.customFontSize, printSettings::customFontSizeDefault));
        setText(cboCustomFont[0], v.customFontName);
        setText(lblCustomColor[0], v.customFontColour);
        chkCustomBold[0]->setChecked(v.customfontBold != 0);
        chkCustomItalic[0]->setChecked(v.customfontItalic != 0);
        setText(cboCustomFontSize[1], sizeText(v.customFontSize_1, printSettings::customFontSizeDefault));
        setText(cboCustomFont[1], v.customFontName_1);
        setText(lblCustomColor[1], v.customFontColour_1);
        chkCustomBold[1]->setChecked(v.customfontBold_1 != 0);
        chkCustomItalic[1]->setChecked(v.customfontItalic_1 != 0);
        // Name colours: the label keeps the name colour, not the font colour.
        chkHighlightPrefix->setChecked(v.prefixPartColour != 0);
        chkHighlightSuffix->setChecked(v.suffixPartColour != 0);
        setText(lblPrefixColor, v.prefixColour);
        setText(lblColor, v.nameColour);
        setText(lblSuffixColour, v.suffixColour.isEmpty() ? QStringLiteral("0,0,255") : v.suffixColour);
        // Background, overlay and connectors; the width after the overlay,
        // whose box may have set one of its own.
        chkAddBorder->setChecked(v.showBorder != 0);
        setText(cboBackground, v.background);
        setSlider(sldTransparency, v.transparency);
        chkOverlay->setChecked(v.overlay != 0);
        setText(cboOverlayType, v.overlayType);
        setText(lblBracketColour, v.lineColour);
        setSlider(sldBracketWidth, v.bracketWidth);
        setText(cboBracket, v.bracketType.isEmpty() ? QStringLiteral("Lines") : v.bracketType);
        // Pictures and logo
        setSlider(sldPicSize, v.pictureSize());
        setSlider(sldGenPicSize, v.generationPictureSize());
        setSlider(sldLogoSize, certificate::TemplateValues::leadingNumber(v.logoSize));
        setSlider(sldTransparencyLogo, v.transparencyLogo);
        picBackground = v.backgroundPic;
        chkShadow->setChecked(v.showShadow != 0);
        // Texts
        const QString* generations[] = {&v.gen0, &v.gen1, &v.gen2, &v.gen3, &v.gen4, &v.gen5};
        for (size_t column = 0; column < txtGen.size() && column < 6; ++column)
            setText(txtGen[column], *generations[column]);
        setText(txtCustomDetail[0], v.otherDetails);
        setText(txtCustomDetail[1], v.otherDetails_1);
        setText(txtSigned, v.signed_);
        setText(txtPlainText, v.plainText);
        setText(lblObjectPositions, v.objectPositions);
    }
    RefreshPreview();
}

PrintSettings frmPrint::settingsFromControls() const
{
    PrintSettings p;
    p.Orientation = GetOrientation();
    p.Margin = number(sldMargin);
    p.fontSize = cboFontSize->currentText();
    p.FontName = cboFont->currentText();
    p.FontColour = lblColor->text();
    p.FontBold = flagText(chkBodyBold);
    p.FontItalic = flagText(chkBodyItalic);
    p.wrapLength = number(sldWrap);
    p.titlefontSize = cboTitleFontSize->currentText();
    p.TitleFontName = cboTitleFont->currentText();
    p.TitleFontColour = lblTitleColour->text();
    p.titleFontBold = flagText(chkTitleBold);
    p.titlefontitalic = flagText(chkTitleItalic);
    p.customFontSize = cboCustomFontSize[0]->currentText();
    p.customFontName = cboCustomFont[0]->currentText();
    p.customFontColour = lblCustomColor[0]->text();
    p.customfontBold = flagText(chkCustomBold[0]);
    p.customfontItalic = flagText(chkCustomItalic[0]);
    p.customFontSize_1 = cboCustomFontSize[1]->currentText();
    p.customFontName_1 = cboCustomFont[1]->currentText();
    p.customFontColour_1 = lblCustomColor[1]->text();
    p.customfontBold_1 = flagText(chkCustomBold[1]);
    p.customfontItalic_1 = flagText(chkCustomItalic[1]);
    p.subjectfontSize = cboSubjectFontSize->currentText();
    p.subjectFontName = cboSubjectFont->currentText();
    p.subjectFontColour = lblSubjectColour->text();
    p.subjectFontBold = flagText(chkSubjectBold);
    p.subjectfontitalic = flagText(chkSubjectItalic);
    // The whole-name highlights are "True" when ticked and stay empty otherwise.
    if (chkHighlightPrefix->isChecked()) p.prefixPartColour = QStringLiteral("True");
    if (chkHighlightSuffix->isChecked()) p.suffixPartColour = QStringLiteral("True");
    p.prefixColour = lblPrefixColor->text();
    p.nameColour = lblColor->text();
    p.suffixColour = lblSuffixColour->text();
    p.background = cboBackground->currentText();
    p.overlay = flagText(chkOverlay);
    p.overlayType = cboOverlayType->currentText();
    p.showBorder = flagText(chkAddBorder);
    p.showShadow = flagText(chkShadow);
    p.picsize = number(sldPicSize);
    p.genPicSize = number(sldGenPicSize);
    p.lineColour = lblBracketColour->text();
    p.bracketWidth = number(sldBracketWidth);
    p.transparency = number(sldTransparency);
    p.transparencyLogo = number(sldTransparencyLogo);
    p.bracketType = cboBracket->currentText();
    p.logoSize = number(sldLogoSize);
    p.backgroundPic = picBackground;
    p.otherDetails = txtCustomDetail[0]->toPlainText();
    p.otherDetails_1 = txtCustomDetail[1]->toPlainText();
    p.signed_ = txtSigned->toPlainText();
    p.plainText = txtPlainText->toPlainText();
    p.objectPositions = lblObjectPositions->text();
    QString* generations[] = {&p.gen0, &p.gen1, &p.gen2, &p.gen3, &p.gen4, &p.gen5};
    for (size_t column = 0; column < txtGen.size() && column < 6; ++column)
        *generations[column] = txtGen[column]->toPlainText();
    return p;
}

void frmPrint::AssignPrintValuesToP()
{
    publicVar.P = std::make_shared<PrintSettings>(settingsFromControls());
}

void frmPrint::setDefaultFields()
{
    static const char digits[] = "10000111111111100000000000000000000000000000001";
    for (size_t i = 0; i < publicVar.ArrayPrintSettings.size(); ++i) publicVar.ArrayPrintSettings[i] = digits[i] - '0';
}

QString frmPrint::GetOrientation() const
{
    if (optPortrait[0]->isChecked()) return QStringLiteral("0");
    if (optPortrait[2]->isChecked()) return QStringLiteral("2");
    return QStringLiteral("1");
}

void frmPrint::FillFontSizes()
{
    // Each box keeps its design entry first, so that size stands twice.
    for (QComboBox* box : {static_cast<QComboBox*>(cboFontSize), static_cast<QComboBox*>(cboSubjectFontSize),
                           static_cast<QComboBox*>(cboTitleFontSize), static_cast<QComboBox*>(cboCustomFontSize[0]),
                           static_cast<QComboBox*>(cboCustomFontSize[1])}) {
        const QString text = box->currentText();
        for (const int size : fontSizes) box->addItem(QString::number(size));
        setText(box, text);
    }
}

void frmPrint::FillFontChoices()
{
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end());
    for (QComboBox* box : {static_cast<QComboBox*>(cboFont), static_cast<QComboBox*>(cboSubjectFont),
                           static_cast<QComboBox*>(cboTitleFont), static_cast<QComboBox*>(cboCustomFont[0]),
                           static_cast<QComboBox*>(cboCustomFont[1])}) {
        const QString text = box->currentText();
        box->addItems(families);
        setText(box, text);
    }
}

void frmPrint::LoadMarginChoices()
{
    sldMargin->setValue(0);
}

void frmPrint::DisplayMarginPreview()
{
    // The backdrop scaled by (100 - margin) per cent about its centre.
    const QRect page = picCertBackdrop->geometry();
    const double scale = (100.0 - sldMargin->value()) / 100.0;
    const double width = page.width() * scale;
    const double height = page.height() * scale;
    // The demo rectangle lies inside the backdrop: its place is relative to it.
    picCertDemo->setGeometry(static_cast<int>(page.width() / 2.0 - width / 2.0),
                             static_cast<int>(page.height() / 2.0 - height / 2.0), static_cast<int>(width),
                             static_cast<int>(height));
}

void frmPrint::fillFontColourButtons() {}
