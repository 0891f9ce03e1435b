#pragma once
// A control placed on a group box's title row that keeps clear of the title.
// The title grows with the box's text size; where it would reach into the
// control's designed place, the control stands just right of the title,
// centred on the title's line, and elsewhere at its designed place. The
// place follows the box's font, style and title text.

#include <QObject>
#include <QPointer>
#include <QRect>

class QGroupBox;
class QWidget;

class TitleClearance : public QObject {
    Q_OBJECT
public:
    // `control` is a child of the box; its present place counts as its
    // designed one. The keeper belongs to the control.
    static void keep(QGroupBox* group, QWidget* control);

    // The title's box within the group box, as its style draws it.
    static QRect titleRect(const QGroupBox* group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TitleClearance(QGroupBox* group, QWidget* control);
    void place();

    // Held as a plain object: the box's own destructor still sends it events,
    // and by then it is no longer a group box to cast to.
    QPointer<QObject> group_;
    QPointer<QWidget> control_;
    QRect designed_;
};
