#include "widgets/frmlargemessage.h"

#include "widgets/menuaddedit.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QPlainTextEdit>

namespace {

// The text shows black on white whatever the desktop's scheme, and the
// selection disappears while the area has no focus.
void setColours(QPlainTextEdit* area)
{
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);
}

} // namespace

QPointer<frmLargeMessage>& frmLargeMessage::current()
{
    static QPointer<frmLargeMessage> window;
    return window;
}

frmLargeMessage* frmLargeMessage::instance()
{
    if (current()) return current();
    // The window it is opened from: the active one, else the main window.
    QWidget* opener = QApplication::activeWindow();
    if (!opener) opener = mysystem::mainWindow();
    auto* window = new frmLargeMessage();  // deletes itself when closed
    current() = window;
    if (opener) mysystem::placeOver(window, opener);
    window->show();
    return window;
}

bool frmLargeMessage::isOpen() { return !current().isNull(); }

frmLargeMessage::frmLargeMessage()
{
    setObjectName(QStringLiteral("frmLargeMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Shown as designed: this window's texts do not go through the language look-up.
    setWindowTitle(QStringLiteral("Results"));

    auto* page = new QWidget(this);
    page->setFixedSize(658, 449);
    setCentralWidget(page);

    txtDisplay = new QPlainTextEdit(page);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setGeometry(7, 12, 642, 417);
    txtDisplay->setFrameShape(QFrame::NoFrame);
    txtDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColours(txtDisplay);
    txtDisplay->setFocus();

    const MenuAddEdit* menus = MenuAddEdit::attachTo(this);
    setFixedSize(658, 449 + menus->sizeHint().height());
}

void frmLargeMessage::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Released at once: the next fetch starts again from the design values.
    if (event->isAccepted() && current() == this) current() = nullptr;
}
