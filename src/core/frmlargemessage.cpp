#include "core/frmlargemessage.h"

#include "core/language.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

QPointer<frmLargeMessage>& frmLargeMessage::current()
{
    static QPointer<frmLargeMessage> window;
    return window;
}

frmLargeMessage* frmLargeMessage::instance()
{
    if (!current()) current() = new frmLargeMessage();  // deletes itself when closed
    return current();
}

bool frmLargeMessage::isOpen() { return !current().isNull(); }

frmLargeMessage::frmLargeMessage()
{
    setObjectName(QStringLiteral("frmLargeMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Results")));
    setFixedSize(658, 449);

    txtDisplay = new QPlainTextEdit(this);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setFrameShape(QFrame::NoFrame);
    txtDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 12, 9, 20);
    layout->addWidget(txtDisplay);
}
