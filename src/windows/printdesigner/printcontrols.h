#pragma once
// The print designer's controls as typed members, each bearing the name of
// its control, and its control sets as vectors indexed by member index
// (gaps are null). The same lists give the names code may write as text,
// checked while compiling (printwindow::printControls).

#include "widgets/printdesigner.h"
#include "windows/layout/controlnames.h"

#define OSTREVANE_PRINT_CONTROLS(X) \
    X(Toolbar1, ToolbarPreview) \
    X(TabPanel, tabTemplates) \
    X(RecordList, lstPresets) \
    X(Label, lblMasterDirections) \
    X(RecordList, lstCustom) \
    X(PreviewCanvas, picPreview) \
    X(QScrollBar, ScrollBar1) \
    X(RecordList, lstFieldChoices) \
    X(PictureButton, Canvas2) \
    X(PictureButton, Canvas4) \
    X(Label, lblGenerationOptions) \
    X(PictureButton, Canvas8) \
    X(PictureButton, Canvas7) \
    X(PictureButton, Canvas9) \
    X(Label, Label2) \
    X(RectangleControl, picCertBackdrop) \
    X(RectangleControl, picCertDemo) \
    X(Slider, sldMargin) \
    X(Label, lblObjectPositions) \
    X(Label, Label3) \
    X(Label, Label13) \
    X(QPushButton, cmdNudgeLeft) \
    X(QPushButton, cmdNudgeRight) \
    X(Label, Label39) \
    X(QPushButton, cmdNudgeUp) \
    X(QPushButton, cmdNudgeDown) \
    X(Label, Label43) \
    X(Label, Label14) \
    X(QPushButton, cmdCompress) \
    X(QPushButton, cmdExpand) \
    X(Label, Label15) \
    X(QPushButton, cmdCompressHeight) \
    X(QPushButton, cmdExpandHeight) \
    X(PictureButton, Canvas6) \
    X(Label, Label1) \
    X(Label, lblTitleColour) \
    X(ComboBox, cboTitleFont) \
    X(Label, Label26) \
    X(ComboBox, cboTitleFontSize) \
    X(Label, Label25) \
    X(PictureButton, cmdTitleFontColour) \
    X(QCheckBox, chkTitleBold) \
    X(QCheckBox, chkTitleItalic) \
    X(Label, Label30) \
    X(Label, lblSubjectColour) \
    X(ComboBox, cboSubjectFont) \
    X(Label, Label28) \
    X(ComboBox, cboSubjectFontSize) \
    X(Label, Label4) \
    X(PictureButton, cmdSubjectFontColour) \
    X(QCheckBox, chkSubjectBold) \
    X(QCheckBox, chkSubjectItalic) \
    X(Label, Label24) \
    X(Label, lblColor) \
    X(ComboBox, cboFont) \
    X(Label, Label27) \
    X(ComboBox, cboFontSize) \
    X(Label, Label29) \
    X(PictureButton, cmdBodyFontColour) \
    X(QCheckBox, chkBodyBold) \
    X(QCheckBox, chkBodyItalic) \
    X(Label, Label38) \
    X(Label, lblPrefix) \
    X(PictureButton, cmdPrefixFontColour) \
    X(Label, lblPrefixColor) \
    X(Label, lblSuffix) \
    X(PictureButton, cmdSuffixFontColour) \
    X(Label, lblSuffixColour) \
    X(Label, Label41) \
    X(Label, Label40) \
    X(QCheckBox, chkHighlightPrefix) \
    X(QCheckBox, chkHighlightSuffix) \
    X(Label, lblWrap) \
    X(Slider, sldWrap) \
    X(PictureButton, Canvas1) \
    X(TextField, txtPicTop) \
    X(TextField, txtpicLeft) \
    X(Label, Label73114) \
    X(QPushButton, cmdPicture) \
    X(Label, Label7) \
    X(Slider, sldPicSize) \
    X(Label, Label73113) \
    X(Label, Label42) \
    X(Slider, sldGenPicSize) \
    X(QCheckBox, chkShadow) \
    X(Label, Label73115) \
    X(PictureButton, Canvas12) \
    X(TextField, txtLogoTop) \
    X(TextField, txtLogoLeft) \
    X(Label, Label8) \
    X(Slider, sldLogoSize) \
    X(logoChooser, logoChooser1) \
    X(Label, lblTransparency1) \
    X(Slider, sldTransparencyLogo) \
    X(PictureButton, CanvasTransparent1) \
    X(PictureButton, Canvas13) \
    X(Label, Label33) \
    X(PictureButton, Canvas5) \
    X(Label, lblBackground) \
    X(Label, Label73112) \
    X(ComboBox, cboBackground) \
    X(QPushButton, btnDeletePhoto) \
    X(Label, lblTransparency) \
    X(Slider, sldTransparency) \
    X(PictureButton, CanvasTransparent) \
    X(QPushButton, btnAddBackground) \
    X(QPushButton, cmdNetBackgrounds) \
    X(QCheckBox, chkAddBorder) \
    X(QCheckBox, chkOverlay) \
    X(ComboBox, cboOverlayType) \
    X(QPushButton, btnClearOverlay) \
    X(Label, Label73111) \
    X(ComboBox, cboBracket) \
    X(Label, lblbrackcolour) \
    X(PictureButton, cmdBracketColour) \
    X(Label, lblBracketColour) \
    X(Label, lblbracketwidth) \
    X(Slider, sldBracketWidth) \
    X(PictureButton, Canvas3) \
    X(QPushButton, cmdRefreshFields) \
    X(QPushButton, cmdCheckFieldNames) \
    X(PictureButton, Canvas11) \
    X(Label, Label7311) \
    X(Label, Label35) \
    X(Label, Label34) \
    X(Label, Label7312) \
    X(Label, Label37) \
    X(Label, Label36) \
    X(Label, Label7313) \
    X(QTextEdit, txtSigned) \
    X(Label, Label7314) \
    X(QTextEdit, txtPlainText)

#define OSTREVANE_PRINT_CONTROL_SETS(X) \
    X(GroupBox, fmePrintOption) \
    X(Label, lblPrintOption) \
    X(QRadioButton, optPrintWhat) \
    X(QRadioButton, optGenerations) \
    X(QRadioButton, optPortrait) \
    X(QTextEdit, txtGen) \
    X(ComboBox, cboCustomFont) \
    X(ComboBox, cboCustomFontSize) \
    X(PictureButton, cmdCustomColor) \
    X(QCheckBox, chkCustomBold) \
    X(QCheckBox, chkCustomItalic) \
    X(QTextEdit, txtCustomDetail) \
    X(QPushButton, cmdUpdateCustomTxt) \
    X(Label, lblCustomColor)

namespace printwindow {

inline constexpr ::layout::ControlNames printControls{
    OSTREVANE_PRINT_CONTROLS(OSTREVANE_CONTROL_NAME) OSTREVANE_PRINT_CONTROL_SETS(OSTREVANE_CONTROL_NAME)};

// The controls the layers below reach through the designer's control().
static_assert(printControls.holds(printDesigner::controlNames::customDetail));
static_assert(printControls.holds(printDesigner::controlNames::certification));
static_assert(printControls.holds(printDesigner::controlNames::plainText));
static_assert(printControls.holds(printDesigner::controlNames::preview));

} // namespace printwindow
