// Which control event runs which handler of the designer.
#include "windows/printdesigner/frmprint.h"

#include "widgets/ccpedigree.h"
#include "windows/printdesigner/frmprint_frames.h"

#include <QAction>
#include <QMenu>

void frmPrint::connectHandlers()
{
    connect(ToolbarPreview, &QToolBar::actionTriggered, this, &frmPrint::ToolbarPreview_Action);
    connect(lstPresets, &RecordList::change, this, &frmPrint::lstPresets_Change);
    connect(lstCustom, &RecordList::change, this, &frmPrint::lstCustom_Change);
    connect(lstCustom, &RecordList::constructContextualMenu, this,
            [this](QMenu* menu, int x, int y) { lstCustom_ConstructContextualMenu(menu, x, y); });
    connect(lstCustom, &RecordList::contextualMenuAction, this,
            [this](QAction* item) { lstCustom_ContextualMenuAction(item ? item->text() : QString()); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &frmPrint::ScrollBar1_ValueChanged);
    connectRefreshRule();
    printFrames::connectHandlers(*this);
}

// The option controls redraw the preview on every change of their value,
// also one made by code, unless a template is being put in (which redraws
// once at its end).
void frmPrint::connectRefreshRule()
{
    const auto refresh = [this] {
        if (!alreadyRun) RefreshPreview();
    };
    for (Slider* slider : {sldWrap, sldPicSize, sldGenPicSize, sldLogoSize, sldTransparencyLogo, sldTransparency,
                           sldBracketWidth})
        connect(slider, &QSlider::valueChanged, this, refresh);
    connect(sldMargin, &QSlider::valueChanged, this, [this] {
        if (alreadyRun) return;
        DisplayMarginPreview();
        RefreshPreview();
    });
    std::vector<QCheckBox*> boxes = {chkTitleBold, chkTitleItalic, chkSubjectBold, chkSubjectItalic, chkBodyBold,
                                     chkBodyItalic, chkHighlightPrefix, chkHighlightSuffix, chkShadow,
                                     chkAddBorder, chkOverlay};
    boxes.insert(boxes.end(), chkCustomBold.begin(), chkCustomBold.end());
    boxes.insert(boxes.end(), chkCustomItalic.begin(), chkCustomItalic.end());
    for (QCheckBox* box : boxes)
        if (box) connect(box, &QCheckBox::toggled, this, refresh);
    // One redraw per choice: only the button that becomes selected counts.
    for (QRadioButton* button : optPortrait)
        if (button)
            connect(button, &QRadioButton::toggled, this, [refresh](bool on) {
                if (on) refresh();
            });
    std::vector<ComboBox*> combos = {cboTitleFont, cboTitleFontSize, cboSubjectFont, cboSubjectFontSize, cboFont,
                                     cboFontSize, cboBackground, cboOverlayType, cboBracket};
    combos.insert(combos.end(), cboCustomFont.begin(), cboCustomFont.end());
    combos.insert(combos.end(), cboCustomFontSize.begin(), cboCustomFontSize.end());
    for (ComboBox* combo : combos)
        if (combo) connect(combo, &QComboBox::currentTextChanged, this, refresh);

    // The page buttons move every object of the layout surface by one step
    // and hand the new layout to the preview.
    const auto arrangeBy = [this](void (ccPedigree::*operation)(qint64), qint64 step) {
        return [this, operation, step] {
            if (alreadyRun) return;
            showReposition(false);
            (repositionTree()->*operation)(step);
            Update(true);
        };
    };
    connect(cmdExpand, &QPushButton::clicked, this, arrangeBy(&ccPedigree::compressHorizontal, -1));
    connect(cmdCompress, &QPushButton::clicked, this, arrangeBy(&ccPedigree::compressHorizontal, 1));
    connect(cmdExpandHeight, &QPushButton::clicked, this, arrangeBy(&ccPedigree::compressVertical, -1));
    connect(cmdCompressHeight, &QPushButton::clicked, this, arrangeBy(&ccPedigree::compressVertical, 1));
    connect(cmdNudgeRight, &QPushButton::clicked, this, arrangeBy(&ccPedigree::moveLeft, 1));
    connect(cmdNudgeLeft, &QPushButton::clicked, this, arrangeBy(&ccPedigree::moveLeft, -1));
    connect(cmdNudgeDown, &QPushButton::clicked, this, arrangeBy(&ccPedigree::moveDown, 1));
    connect(cmdNudgeUp, &QPushButton::clicked, this, arrangeBy(&ccPedigree::moveDown, -1));
}
