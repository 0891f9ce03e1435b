/*
 * Moves a control to the right of a group box's title when the two would overlap, and back to its
 * designed place when they would not. The keeper is a child of the control and goes with it;
 * events filtered from the group and its parent lead back to place(). Title and control are
 * compared in the group's coordinates, so the control must be the group's direct child.
 */
#include "widgets/titleclearance.h"

#include <QEvent>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// Between the title's last letter and the control.
constexpr int titleGap = 6;

} // namespace

void TitleClearance::keep(QGroupBox* group, QWidget* control)
{
    if (!group || !control) return;
    auto* keeper = new TitleClearance(group, control);
    keeper->place();
}

TitleClearance::TitleClearance(QGroupBox* group, QWidget* control)
    : QObject(control), group_(group), control_(control), designed_(control->geometry())
{
    group->installEventFilter(this);
    // A new title reaches the box only as a layout request to its parent.
    if (QWidget* parent = group->parentWidget()) parent->installEventFilter(this);
}

QRect TitleClearance::titleRect(const QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

bool TitleClearance::eventFilter(QObject* watched, QEvent* event)
{
    const bool onGroup = watched == group_;
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Show:
        if (onGroup) place();
        break;
    case QEvent::LayoutRequest:
        if (!onGroup) place();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void TitleClearance::place()
{
    const QGroupBox* group = qobject_cast<const QGroupBox*>(group_.data());
    if (!group || !control_) return;
    const QRect title = titleRect(group);
    // Tests the designed box, not the current one: a control already moved clear would no longer
    // meet the title and would jump back onto it.
    if (group->title().isEmpty() || !title.intersects(designed_)) {
        control_->move(designed_.topLeft());
        return;
    }
    const int top = std::max(0, title.center().y() - designed_.height() / 2);
    // QRect::right() is the last column inside, hence the + 1: a title over columns 10 to 89 puts
    // the control at 96.
    control_->move(title.right() + 1 + titleGap, top);
}
