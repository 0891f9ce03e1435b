#include "core/frmwait.h"

#include "core/language.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

QPointer<frmWait>& frmWait::current()
{
    static QPointer<frmWait> window;
    return window;
}

frmWait* frmWait::instance()
{
    if (!current()) current() = new frmWait();  // deletes itself when closed
    return current();
}

bool frmWait::isOpen() { return !current().isNull(); }

void frmWait::closeIfOpen()
{
    if (current()) current()->close();
}

frmWait::frmWait()
{
    setObjectName(QStringLiteral("frmWait"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(language::gl(QStringLiteral("Please Wait")));
    setFixedSize(316, 111);

    lblMessage = new QLabel(QStringLiteral("#"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(20, 14, 244, 62);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setTextFormat(Qt::PlainText);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(14, 88, 294, 14);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    btnStop = new QPushButton(language::gl(QStringLiteral("Stop")), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setGeometry(228, 58, 80, 20);
    btnStop->setAutoDefault(false);
    connect(btnStop, &QPushButton::clicked, this, &frmWait::btnStop_Action);
}

void frmWait::btnStop_Action()
{
    stopCommand = true;
    Q_EMIT stopRequested();
}
