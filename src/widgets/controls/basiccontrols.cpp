/*
 * Turns the pointer, key and drop events of some Qt controls into signals. Mouse, hover and key
 * handlers emit first and then let the Qt base class do its usual work, so a connected handler
 * acts before Qt does. Label and TextField watch themselves through a QPointer across the emit,
 * because the handler may delete them. Context menus go to controlmenu::run, and the group box
 * answers drags by whether they hold local files.
 */
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/controlmenu.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

namespace {

// Keeps the local paths of a drag in their order: one file and one web link give a single path. A
// null or URL-less drag gives an empty list, which the callers read as "not for us".
QStringList localFiles(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent)
{
    // Hover handlers (the data-folder link) need moves without a button held.
    setMouseTracking(true);
}

// A handler of the label's events may remove the label: what Qt itself does
// with the event is then left undone.
void Label::mousePressEvent(QMouseEvent* event)
{
    // The pointer turns null if the label is destroyed during the emit; calling the base class
    // then would use a dead object.
    const QPointer<Label> alive(this);
    Q_EMIT mouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    if (alive) QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<Label> alive(this);
    Q_EMIT mouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    if (alive) QLabel::mouseReleaseEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    const QPointer<Label> alive(this);
    Q_EMIT mouseMove(event->position().toPoint().x(), event->position().toPoint().y());
    if (alive) QLabel::mouseMoveEvent(event);
}

void Label::enterEvent(QEnterEvent* event)
{
    const QPointer<Label> alive(this);
    Q_EMIT mouseEnter();
    if (alive) QLabel::enterEvent(event);
}

void Label::leaveEvent(QEvent* event)
{
    const QPointer<Label> alive(this);
    Q_EMIT mouseExit();
    if (alive) QLabel::leaveEvent(event);
}

void Label::contextMenuEvent(QContextMenuEvent* event)
{
    // QLabel's own handler is not called, so its standard menu for selectable text does not
    // appear.
    controlmenu::run(this, event);
}

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

void GroupBox::setAcceptsFileDrops(bool on)
{
    setAcceptDrops(on);
}

void GroupBox::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag left unaccepted here is refused by Qt, so no drop follows.
    if (!localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void GroupBox::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test as on entering, so the answer stays the same while the drag crosses the box.
    if (!localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void GroupBox::dropEvent(QDropEvent* event)
{
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    Q_EMIT dropObject(paths);
}

void GroupBox::contextMenuEvent(QContextMenuEvent* event)
{
    controlmenu::run(this, event);
}

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

void TextField::mousePressEvent(QMouseEvent* event)
{
    // The same guard as in Label: a handler may delete the field.
    const QPointer<TextField> alive(this);
    Q_EMIT mouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    if (alive) QLineEdit::mousePressEvent(event);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

void ComboBox::showPopup()
{
    // Emitted before the list opens, so entries a handler adds are already there. The 0, 0 is
    // fixed and says nothing about the pointer.
    Q_EMIT mouseDown(0, 0);
    QComboBox::showPopup();
}

void ComboBox::enterEvent(QEnterEvent* event)
{
    Q_EMIT mouseEnter();
    QComboBox::enterEvent(event);
}

void ComboBox::keyReleaseEvent(QKeyEvent* event)
{
    // The text is empty for keys that type nothing, such as Shift or the arrows.
    Q_EMIT keyUp(event->text());
    QComboBox::keyReleaseEvent(event);
}

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // Without tracking, moves would be reported only while a button is held.
    setMouseTracking(true);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMove(event->position().toPoint().x(), event->position().toPoint().y());
    QSlider::mouseMoveEvent(event);
}
