#include "widgets/textfit.h"

#include "widgets/controls/tabpanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace textFit {
namespace {

// Room a check box or radio button needs beside its text for the indicator.
int indicatorWidth(const QWidget* control)
{
    return control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
           + control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
}

// The part of the control's width that shows: a box designed to run past
// its parent's right edge shows up to that edge, and one whose right end a
// sibling stacked above it (made later) covers, across its middle line, up to
// that sibling. A box wholly outside its parent shows nothing to fit and
// counts whole.
int shownWidth(const QWidget* control)
{
    const QRect box = control->geometry();
    const QWidget* parent = control->isWindow() ? nullptr : control->parentWidget();
    if (!parent || box.left() >= parent->width()) return box.width();
    int end = std::min(box.right() + 1, parent->width());
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == control) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!above || !sibling || sibling->isWindow() || sibling->isHidden()) continue;
        const QRect cover = sibling->geometry();
        // It must reach over the box's middle line, where a one-line text stands.
        if (cover.left() > box.left() && cover.left() < end && cover.right() >= box.right()
            && cover.top() <= box.center().y() && cover.bottom() >= box.center().y())
            end = cover.left();
    }
    return end - box.left();
}

// The width a label's text may take. A centred text stays centred on the
// whole box, so it has twice the room from the centre to where the box stops
// showing; a right-aligned one stands at the hidden end whatever its size
// and counts the whole box.
int labelRoom(const QLabel* label)
{
    const QRect contents = label->contentsRect();
    const int shownEnd = shownWidth(label);
    if (shownEnd >= label->width() || (label->alignment() & Qt::AlignRight)) return contents.width();
    if (label->alignment() & Qt::AlignHCenter)
        return std::clamp(2 * (shownEnd - contents.center().x()), 0, contents.width());
    return std::clamp(shownEnd - contents.left(), 0, contents.width());
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool labelFits(const QLabel* label)
{
    QRect box = label->contentsRect();
    box.setWidth(labelRoom(label));
    if (label->text().isEmpty()) return true;
    const QFontMetrics metrics(label->font());
    // A wrapping label with room for two lines or more must fit its height;
    // a one-line box its width (and its height when it wraps, see below).
    if (label->wordWrap() && box.height() >= 2 * metrics.height())
        return label->heightForWidth(box.width()) <= box.height();
    // A wrapping label draws from the top down: its one line must not run
    // out at the bottom.
    if (label->wordWrap() && metrics.height() > box.height()) return false;
    const int lines = static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
    return widestLine(metrics, label->text()) <= box.width() && metrics.height() * lines <= std::max(box.height(), metrics.height());
}

// The style's place for the group box's contents below its caption.
QRect groupContents(const QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!group->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat()) option.features |= QStyleOptionFrame::Flat;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, group);
}

int comboTextWidth(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

// What a shrunk control had before its first shrink, and the size it was given.
const char* const fontBeforeFit = "textFitFontBefore";
const char* const ownFontBeforeFit = "textFitOwnFontBefore";
const char* const sizeFollowedParent = "textFitSizeFollowedParent";
const char* const sizeGivenByFit = "textFitSizeGiven";

// Shrinks the control's font a point at a time down to `floor` (never below
// the smallest size, nor raising a font already smaller) while `fits` says no.
template <typename Control, typename Fits>
int shrinkUntil(Control* control, int floor, Fits fits)
{
    QFont font = control->font();
    const int smallest = std::max(smallestTextSize, std::min(font.pointSize(), floor));
    const QFont before = font;
    const bool ownFont = control->testAttribute(Qt::WA_SetFont);
    while (font.pointSize() > smallest && !fits(control)) {
        font.setPointSize(font.pointSize() - 1);
        control->setFont(font);
    }
    if (font.pointSize() != before.pointSize()) {
        if (!control->property(fontBeforeFit).isValid()) {
            control->setProperty(fontBeforeFit, before);
            control->setProperty(ownFontBeforeFit, ownFont);
            // A font's mask counts what it takes from its parent as its own:
            // a size equal to the parent's is taken as followed.
            const QWidget* parent = control->isWindow() ? nullptr : control->parentWidget();
            control->setProperty(sizeFollowedParent, parent && parent->font().pointSize() == before.pointSize());
        }
        control->setProperty(sizeGivenByFit, font.pointSize());
    }
    return font.pointSize();
}

// The font a shrunk control had before its fit, following its parent's size
// again where it did.
QFont fontBefore(const QWidget* control, QFont before)
{
    if (!control->property(ownFontBeforeFit).toBool()) return {};
    if (control->property(sizeFollowedParent).toBool())
        before.setResolveMask(before.resolveMask() & ~QFont::ResolveProperties(QFont::SizeResolved));
    return before;
}

} // namespace

bool textFits(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) return labelFits(label);
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        return button->text().isEmpty()
               || indicatorWidth(control) + metrics.horizontalAdvance(button->text()) <= shownWidth(control);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        // Room for the button's frame on both sides.
        return button->text().isEmpty() || metrics.horizontalAdvance(button->text()) + 8 <= shownWidth(control);
    }
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control))
        return metrics.height() + 4 <= control->height();
    return true;
}

int fitText(QWidget* control)
{
    // Never below the standard size: a text that did not fit there does not
    // fit by design, and shrinking it further would only make it unreadable.
    return fitText(control, standardTextSize);
}

int fitText(QWidget* control, int floor)
{
    return shrinkUntil(control, floor, [](const QWidget* shown) { return textFits(shown); });
}

int fitSample(QLineEdit* field, const QString& sample, int floor)
{
    QFont font = field->font();
    const int smallest = std::max(smallestTextSize, std::min(font.pointSize(), floor));
    // The room inside the frame and the text margins.
    const auto fits = [field, &sample](const QFont& candidate) {
        const QMargins margins = field->textMargins();
        return QFontMetrics(candidate).horizontalAdvance(sample) + margins.left() + margins.right() + 8 <= field->width();
    };
    while (font.pointSize() > smallest && !fits(font)) font.setPointSize(font.pointSize() - 1);
    field->setFont(font);
    return font.pointSize();
}

bool capitalsShow(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().height();
    if (metrics.height() <= room) return true;
    // The line's top stands above the box by half the difference.
    const int lineTop = (room - metrics.height()) / 2;
    return lineTop + metrics.ascent() - metrics.capHeight() >= 0;
}

int fitCapitals(QLabel* label, int floor)
{
    return shrinkUntil(label, floor, [](const QLabel* caption) { return capitalsShow(caption); });
}

bool captionFits(const QGroupBox* group)
{
    const int contentsTop = groupContents(group).top();
    for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden() && child->y() < contentsTop) return false;
    return true;
}

int fitCaption(QGroupBox* group, int floor)
{
    // The controls inside keep the sizes they were given, whatever the caption takes.
    std::vector<std::pair<QWidget*, QFont>> kept;
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kept.emplace_back(child, child->font());
    const int size = shrinkUntil(group, floor, [](const QGroupBox* box) { return captionFits(box); });
    for (auto& [child, font] : kept) child->setFont(font);
    return size;
}

bool titleFits(const QGroupBox* group)
{
    if (group->title().isEmpty()) return true;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // The caption starts inside the frame's corner and must end before the other.
    const int needed = QFontMetrics(group->font()).horizontalAdvance(group->title());
    return caption.left() + needed + caption.left() <= shownWidth(group);
}

int fitTitle(QGroupBox* group, int size, int floor)
{
    // The controls inside keep the sizes they were given, whatever the caption takes.
    std::vector<std::pair<QWidget*, QFont>> kept;
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kept.emplace_back(child, child->font());
    QFont caption = group->font();
    caption.setPointSize(std::max(1, size));
    group->setFont(caption);
    const int fitted = shrinkUntil(group, floor, [](const QGroupBox* box) { return titleFits(box); });
    for (auto& [child, font] : kept) child->setFont(font);
    return fitted;
}

bool choicesFit(const QComboBox* box)
{
    const QFontMetrics metrics(box->font());
    if (metrics.height() + 4 > box->height()) return false;
    const int room = comboTextWidth(box);
    for (int item = 0; item < box->count(); ++item)
        if (metrics.horizontalAdvance(box->itemText(item)) > room) return false;
    return metrics.horizontalAdvance(box->currentText()) <= room;
}

int fitChoices(QComboBox* box, int floor)
{
    return shrinkUntil(box, floor, [](const QComboBox* choices) { return choicesFit(choices); });
}

int boxTextSize(const std::vector<QObject*>& controls)
{
    std::vector<int> sizes;
    for (QObject* object : controls)
        if (qobject_cast<QLineEdit*>(object) || qobject_cast<QComboBox*>(object))
            sizes.push_back(static_cast<QWidget*>(object)->font().pointSize());
    if (sizes.empty()) return standardTextSize;
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return std::max(standardTextSize, *middle);
}

void keepCaptionsTo(QWidget* window, int size)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool caption = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)
                             || qobject_cast<QGroupBox*>(control) || qobject_cast<TabPanel*>(control);
        if (!caption || control->font().pointSize() <= size) continue;
        shrinkUntil(control, size, [size](const QWidget* shown) { return shown->font().pointSize() <= size; });
    }
}

namespace {

void restoreFittedText(QWidget* control)
{
    const QVariant before = control->property(fontBeforeFit);
    if (!before.isValid()) return;
    if (control->font().pointSize() == control->property(sizeGivenByFit).toInt())
        control->setFont(fontBefore(control, before.value<QFont>()));
    control->setProperty(fontBeforeFit, QVariant());
    control->setProperty(ownFontBeforeFit, QVariant());
    control->setProperty(sizeFollowedParent, QVariant());
    control->setProperty(sizeGivenByFit, QVariant());
}

} // namespace

int refitText(QWidget* control)
{
    restoreFittedText(control);
    return fitText(control);
}

void restoreFittedTexts(QWidget* container)
{
    for (QWidget* control : container->findChildren<QWidget*>()) restoreFittedText(control);
}

void fitTexts(QWidget* container)
{
    fitTexts(container, standardTextSize);
}

void fitTexts(QWidget* container, int floor)
{
    // Parts placed by the container's layout are measured in the boxes it
    // gives them, also before the window first shows.
    if (QLayout* layout = container->layout()) layout->activate();
    for (QWidget* control : container->findChildren<QWidget*>()) fitText(control, floor);
}

} // namespace textFit
