// The option frames' own behaviour: fonts, pictures, background, overlay and
// custom texts (the field list lives in frmprint_fields.cpp).
#include "windows/printdesigner/frmprint_frames.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/certificate/certificatefields.h"
#include "data/certificate/certificatepictures.h"
#include "data/certificate/printsettings.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/ccpedigree.h"
#include "widgets/certificatepicturechoice.h"
#include "widgets/colourswatch.h"
#include "widgets/picturedisplay.h"
#include "windows/printdesigner/frmprint.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace printFrames {
namespace {

using language::gl;

// Puts the default back into an emptied box when the focus leaves it (not
// when its own list opens); Enter in a size box first brings a size below
// the range up to the smallest, with a word.
class EmptyBoxDefaults final : public QObject {
public:
    explicit EmptyBoxDefaults(frmPrint& designer) : QObject(&designer), designer_(designer) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            comboLostFocus(designer_, static_cast<QComboBox*>(watched));
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) settleSizeBox(designer_, static_cast<QComboBox*>(watched));
        }
        return false;
    }

private:
    frmPrint& designer_;
};

// Keys that cannot lead to a font size are refused: a size box holds digits
// with at most one decimal point, and no number above the largest size (a
// larger one runs off the page). What is on the way to a size ("", "1" of
// "14") is let through, and set right when the box is left.
class FontSizeValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        static const QRegularExpression partial(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
        tooLarge_ = false;
        if (!partial.match(input).hasMatch()) return Invalid;
        if (printSettings::fontSize(input)) return Acceptable;
        bool number = false;
        const double size = input.toDouble(&number);
        tooLarge_ = number && size > printSettings::largestFontSize;
        return tooLarge_ ? Invalid : Intermediate;
    }

    // The last text refused was a number above the range.
    bool refusedTooLarge() const { return tooLarge_; }

private:
    mutable bool tooLarge_ = false;
};

// The size a size box falls back to; none for a font box.
std::optional<double> sizeDefault(const frmPrint& d, const QComboBox* box)
{
    if (box == d.cboTitleFontSize) return printSettings::titleFontSizeDefault;
    if (box == d.cboSubjectFontSize) return printSettings::subjectFontSizeDefault;
    if (box == d.cboFontSize) return printSettings::otherFontSizeDefault;
    for (const ComboBox* size : d.cboCustomFontSize)
        if (box == size) return printSettings::customFontSizeDefault;
    return std::nullopt;
}

std::vector<ComboBox*> sizeBoxes(const frmPrint& d)
{
    std::vector<ComboBox*> boxes{d.cboTitleFontSize, d.cboSubjectFontSize, d.cboFontSize};
    boxes.insert(boxes.end(), d.cboCustomFontSize.begin(), d.cboCustomFontSize.end());
    return boxes;
}

// The boxes that get their defaults back when left: font and size boxes.
std::vector<ComboBox*> defaultingBoxes(const frmPrint& d)
{
    std::vector<ComboBox*> boxes{d.cboTitleFont, d.cboSubjectFont, d.cboFont};
    boxes.insert(boxes.end(), d.cboCustomFont.begin(), d.cboCustomFont.end());
    const std::vector<ComboBox*> sizes = sizeBoxes(d);
    boxes.insert(boxes.end(), sizes.begin(), sizes.end());
    return boxes;
}

void watchEmptyBoxes(frmPrint& d)
{
    auto* filter = new EmptyBoxDefaults(d);
    const std::vector<ComboBox*> boxes = defaultingBoxes(d);
    // One word for a burst of refused keys.
    auto wordPending = std::make_shared<bool>(false);
    for (ComboBox* box : sizeBoxes(d)) {
        if (!box || !box->lineEdit()) continue;
        auto* validator = new FontSizeValidator(box);
        box->lineEdit()->setValidator(validator);
        // A key that would make a size above the range is refused, and said
        // why once the key is done with: while it is refused the box holds
        // the refused text, and the word's window taking the focus would
        // have the box left with it.
        QObject::connect(box->lineEdit(), &QLineEdit::inputRejected, &d, [&d, validator, wordPending] {
            if (!validator->refusedTooLarge() || *wordPending) return;
            *wordPending = true;
            QMetaObject::invokeMethod(
                &d,
                [wordPending] {
                    *wordPending = false;
                    sayFontSizeRange();
                },
                Qt::QueuedConnection);
        });
    }
    for (ComboBox* box : boxes)
        if (box) box->installEventFilter(filter);
}

// A combo's rows replaced while its text stays (and nothing is redrawn).
void refill(QComboBox* box, const QStringList& rows)
{
    const QSignalBlocker quiet(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(rows);
    box->setCurrentText(text);
}

void connectSwatches(frmPrint& d)
{
    using Look = ColourSwatch::EmptyLook;
    const struct {
        PictureButton* canvas;
        QLabel* label;
        Look look;
    } swatches[] = {
        {d.cmdTitleFontColour, d.lblTitleColour, Look::BlackRing},
        {d.cmdSubjectFontColour, d.lblSubjectColour, Look::BlackRing},
        {d.cmdBodyFontColour, d.lblColor, Look::BlackRing},
        {d.cmdPrefixFontColour, d.lblPrefixColor, Look::RedDisc},
        {d.cmdSuffixFontColour, d.lblSuffixColour, Look::BlueRing},
        {d.cmdBracketColour, d.lblBracketColour, Look::BlackRing},
        {d.cmdCustomColor[0], d.lblCustomColor[0], Look::BlackRing},
        {d.cmdCustomColor[1], d.lblCustomColor[1], Look::BlackRing},
    };
    for (const auto& s : swatches) {
        auto* swatch = new ColourSwatch(s.canvas, s.label, s.look);
        // A chosen colour is an explicit command: redrawn whatever is being loaded.
        QObject::connect(swatch, &ColourSwatch::colourChosen, &d, [&d] { d.RefreshPreview(); });
    }
}

void connectFonts(frmPrint& d)
{
    watchEmptyBoxes(d);
    for (QCheckBox* box : {static_cast<QCheckBox*>(d.chkHighlightPrefix), static_cast<QCheckBox*>(d.chkHighlightSuffix)})
        QObject::connect(box, &QCheckBox::toggled, &d, [&d, box] { chkHighlight_Action(d, box); });
}

void connectPicturesAndBackground(frmPrint& d)
{
    QObject::connect(d.cmdPicture, &QPushButton::clicked, &d, [&d] { cmdPicture_Action(d); });
    QObject::connect(d.btnAddBackground, &QPushButton::clicked, &d, [&d] {
        ChangeBackgroundPicture(d, false);
        d.RefreshPreview();
    });
    QObject::connect(d.btnDeletePhoto, &QPushButton::clicked, &d, [&d] {
        ChangeBackgroundPicture(d, true);
        d.RefreshPreview();
    });
    QObject::connect(d.cmdNetBackgrounds, &QPushButton::clicked, &d, [] { displayGraphics::showBackgrounds(); });
    QObject::connect(d.cboBackground, &ComboBox::mouseDown, &d, [&d] { FillBackgroundList(d); });
    QObject::connect(d.cboOverlayType, &ComboBox::mouseDown, &d, [&d] {
        refill(d.cboOverlayType, {QStringLiteral("4g box"), QStringLiteral("5g box"), QStringLiteral("3g vert"),
                                  QStringLiteral("4g vert")});
    });
    QObject::connect(d.chkOverlay, &QCheckBox::toggled, &d, [&d] { chkOverlay_Action(d); });
    // "Remove overlay": the overlay is switched off (its own box redraws).
    QObject::connect(d.btnClearOverlay, &QPushButton::clicked, &d, [&d] { d.chkOverlay->setChecked(false); });
}

void connectCustomTexts(frmPrint& d)
{
    if (QPushButton* updateAll = d.cmdUpdateCustomTxt.size() > 1 ? d.cmdUpdateCustomTxt[1] : nullptr)
        QObject::connect(updateAll, &QPushButton::clicked, &d, [&d] { cmdUpdateCustomTxt_Action(d); });
}

} // namespace

// In frmprint_fields.cpp.
void connectFieldHandlers(frmPrint& designer);

void connectHandlers(frmPrint& designer)
{
    connectFonts(designer);
    connectSwatches(designer);
    connectPicturesAndBackground(designer);
    connectCustomTexts(designer);
    connectFieldHandlers(designer);
}

// ------------------------------------------------------------ fonts

void comboLostFocus(frmPrint& designer, QComboBox* box)
{
    // Setting the text is a change like any other: the box's own handler redraws.
    const std::optional<double> size = sizeDefault(designer, box);
    if (!size) {
        if (box->currentText().isEmpty()) box->setCurrentText(QStringLiteral("Arial"));
        return;
    }
    // A size box is left holding a size: anything else becomes its default.
    if (!printSettings::fontSize(box->currentText())) box->setCurrentText(QString::number(*size));
}

void leaveFocusedBox(frmPrint& designer)
{
    const std::vector<ComboBox*> boxes = defaultingBoxes(designer);
    const auto focused = std::find(boxes.begin(), boxes.end(), QApplication::focusWidget());
    if (focused == boxes.end() || !*focused) return;
    settleSizeBox(designer, *focused);
    comboLostFocus(designer, *focused);
}

void sayFontSizeRange()
{
    messages::msgBox(gl("A font size runs from %1 to %2 points.")
                         .arg(printSettings::smallestFontSize)
                         .arg(printSettings::largestFontSize));
}

void settleSizeBox(frmPrint& designer, QComboBox* box)
{
    if (!box || !sizeDefault(designer, box)) return;
    const QString text = box->currentText().trimmed();
    bool number = false;
    const double size = text.toDouble(&number);
    if (!number || printSettings::fontSize(text)) return;
    const double nearest = size < printSettings::smallestFontSize ? printSettings::smallestFontSize
                                                                  : printSettings::largestFontSize;
    box->setCurrentText(QString::number(nearest));
    sayFontSizeRange();
}

void chkHighlight_Action(frmPrint& designer, QCheckBox* box)
{
    QCheckBox* other = box == designer.chkHighlightPrefix ? static_cast<QCheckBox*>(designer.chkHighlightSuffix)
                                                          : static_cast<QCheckBox*>(designer.chkHighlightPrefix);
    if (box->isChecked() && other->isChecked()) other->setChecked(false);
}

// ------------------------------------------------------------ pictures

void cmdPicture_Action(frmPrint& designer)
{
    // A failure has been told to the user; the preview shows what is stored either way.
    (void)certificatePictureChoice::changeMainPicture(designer.herd().get(), publicVar.A);
    // The animal as stored now, its new picture found by the reload.
    if (const std::shared_ptr<Animal> animal = publicVar.A)
        if (designer.herd())
            animal->setAnimal(designer.herd()->connection(), designer.herd()->user(), animal->id, true,
                              designer.herd()->pictures().get());
    designer.RefreshPreview();
}

// ------------------------------------------------------------ background and overlay

void FillBackgroundList(frmPrint& designer)
{
    // The herd's backgrounds, where the preview reads the chosen one.
    const QString folder = designer.herd() ? designer.herd()->folders().backgrounds : publicVar.backgroundFolder;
    refill(designer.cboBackground, certificateFields::backgroundChoices(folder));
}

void ChangeBackgroundPicture(frmPrint& designer, bool remove)
{
    if (remove) {
        designer.cboBackground->setCurrentText(gl("None"));
        designer.picBackground = QImage();
        if (ccPedigree* surface = designer.repositionTree()) surface->FillBackground(QImage());
        return;
    }
    const std::optional<certificatePictures::Background> chosen = certificatePictureChoice::chooseCustomBackground(designer.herd().get());
    if (!chosen) return;
    if (designer.herdSettings() && certificatePictures::picturesInDatabase(*designer.herdSettings()))
        designer.picBackground = chosen->picture;
    else
        designer.cboBackground->setCurrentText(chosen->name);
}

void chkOverlay_Action(frmPrint& designer)
{
    const bool on = designer.chkOverlay->isChecked();
    designer.cboOverlayType->setVisible(on);
    designer.btnClearOverlay->setVisible(on);
    // Setting the width is a change like any other: the slider redraws.
    designer.sldBracketWidth->setValue(on ? 0 : 2);
}

// ------------------------------------------------------------ custom texts

void cmdUpdateCustomTxt_Action(frmPrint& designer)
{
    if (designer.alreadyRun) return;
    // Also over texts the user changed by hand on the layout surface.
    if (ccPedigree* surface = designer.repositionTree()) surface->Filldetails();
    designer.RefreshPreview();
}

} // namespace printFrames
