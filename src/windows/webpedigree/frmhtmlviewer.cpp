#include "windows/webpedigree/frmhtmlviewer.h"

#include "base/language.h"
#include "widgets/windowplacement.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

using language::gl;

QPointer<frmHTMLviewer>& frmHTMLviewer::current()
{
    static QPointer<frmHTMLviewer> window;
    return window;
}

frmHTMLviewer* frmHTMLviewer::instance()
{
    QPointer<frmHTMLviewer>& window = current();
    if (!window) {
        window = new frmHTMLviewer();
        window->showMaximized();
        window->Timer1->start();
    }
    return window;
}

frmHTMLviewer* frmHTMLviewer::existing()
{
    return current();
}

frmHTMLviewer::frmHTMLviewer() : QWidget(mysystem::mainWindow(), Qt::Window)
{
    setObjectName(QStringLiteral("frmHTMLviewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(gl("HTML Viewer"));
    auto* column = new QVBoxLayout(this);
    txtURL = new QLineEdit(this);
    txtURL->setObjectName(QStringLiteral("txtURL"));
    column->addWidget(txtURL);
    HTMLViewer1 = new QWebEngineView(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    // The pages carry names and notes from the records: nothing in them runs.
    HTMLViewer1->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    column->addWidget(HTMLViewer1, 1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &frmHTMLviewer::Timer1_Action);
    connect(txtURL, &QLineEdit::returnPressed, this, &frmHTMLviewer::Timer1_Action);
}

void frmHTMLviewer::Timer1_Action()
{
    const QUrl address = QUrl::fromUserInput(txtURL->text().trimmed());
    if (address.isValid()) HTMLViewer1->load(address);
}
