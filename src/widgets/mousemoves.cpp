#include "widgets/mousemoves.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace mouseMoves {
namespace {

class MoveFilter : public QObject {
public:
    MoveFilter(QWidget* control, Handler handler) : QObject(control), control_(control), handler_(std::move(handler))
    {
        watch(control);
        for (QWidget* part : control->findChildren<QWidget*>()) watch(part);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        const QPoint at =
            widget->mapTo(control_, static_cast<QMouseEvent*>(event)->position().toPoint());
        handler_(at.x(), at.y());
        return false;
    }

private:
    void watch(QWidget* widget)
    {
        // A window of its own (a combo box's list) is no part of the control.
        if (widget != control_ && widget->isWindow()) return;
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }

    QWidget* control_;
    Handler handler_;
};

} // namespace

void follow(QWidget* control, Handler handler)
{
    if (control && handler) new MoveFilter(control, std::move(handler));
}

} // namespace mouseMoves
