#include "widgets/heldtyping.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace longText {

HeldTyping::HeldTyping(QTextEdit& area) : QObject(&area), area_(&area), watched_(&area)
{
    area.installEventFilter(this);
    // A click in the read-only box still places its cursor: where it stood
    // when a key was typed is where that key goes.
    connect(&area, &QTextEdit::cursorPositionChanged, this, &HeldTyping::notePlace);
}

bool HeldTyping::typesInto(const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    case Qt::Key_unknown:
        // A letter with no key of its own (composed, another script).
        return !key.text().isEmpty();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !(modifiers & Qt::ControlModifier) && area_ && !area_->tabChangesFocus();
    default:
        return !(key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35);
    }
}

bool HeldTyping::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as the object it is: while the box is being destroyed its
    // children's going is told to it, when it is a QTextEdit no more.
    if (watched != watched_.data()) return false;
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!typesInto(key)) return false;
    // Typing the editable box would take: no shortcut of the window takes it
    // meanwhile, and the read-only box does not act on it now.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) keep(key);
    return true;
}

void HeldTyping::keep(const QKeyEvent& key)
{
    const bool first = keys_ == 0;
    if (first) notePlace();
    ++keys_;
    held_.emplace_back(std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                                                   static_cast<quint16>(key.count())));
    if (first) Q_EMIT began();
}

void HeldTyping::notePlace()
{
    if (!area_ || ignoringMoves_) return;
    const QTextCursor cursor = area_->textCursor();
    const Place place{cursor.anchor(), cursor.position()};
    // Only the last place before a key counts.
    if (!held_.empty()) {
        if (auto* last = std::get_if<Place>(&held_.back())) {
            *last = place;
            return;
        }
    }
    held_.emplace_back(place);
}

void HeldTyping::release()
{
    std::vector<Step> steps = std::move(held_);
    drop();
    if (!area_) return;
    area_->removeEventFilter(this);
    disconnect(area_, nullptr, this, nullptr);
    for (Step& step : steps) {
        if (!area_) return;
        if (auto* place = std::get_if<Place>(&step)) {
            const int last = area_->document()->characterCount() - 1;
            QTextCursor cursor(area_->document());
            cursor.setPosition(std::clamp(place->anchor, 0, last));
            cursor.setPosition(std::clamp(place->position, 0, last), QTextCursor::KeepAnchor);
            area_->setTextCursor(cursor);
        } else {
            QCoreApplication::sendEvent(area_, std::get<std::unique_ptr<QKeyEvent>>(step).get());
        }
    }
}

} // namespace longText
