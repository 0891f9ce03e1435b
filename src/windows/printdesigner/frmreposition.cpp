#include "windows/printdesigner/frmreposition.h"

#include "windows/printdesigner/flagscope.h"
#include "windows/printdesigner/frmprint.h"
#include "data/errorlog.h"
#include "widgets/designscroll.h"
#include "widgets/ccpedigree.h"
#include "widgets/menuaddedit.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

frmReposition* repositionInstance(bool create)
{
    static QPointer<frmReposition> window;
    if (!window && create) window = new frmReposition(mysystem::mainWindow());
    return window;
}

namespace designer {

::frmReposition* frmReposition()
{
    return repositionInstance(true);
}

::frmReposition* frmRepositionIfOpen()
{
    return repositionInstance(false);
}

} // namespace designer

frmReposition::frmReposition(QWidget* owner) : QMainWindow(owner)
{
    setObjectName(QStringLiteral("frmReposition"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Its own small menu bar: Quit and the edit commands; no other command
    // of the main window is answered here.
    menu_ = MenuAddEdit::attachTo(this);
    setWindowTitle(QStringLiteral("Arrange"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* content = new QWidget(this);
    content->setObjectName(QLatin1String(mysystem::designAreaName));
    setCentralWidget(content);
    // The surface keeps its size and place when the window is resized.
    repositionTree_ = new ccPedigree(ccPedigree::Surface::CertificateLayout, content);
    repositionTree_->setObjectName(QStringLiteral("repositionTree"));
    repositionTree_->setGeometry(0, 0, 955, 669);
    repositionTree_->generations = 4;
    repositionTree_->setFocusPolicy(Qt::NoFocus);
    resize(designWidth, designHeight + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    // A quit ends the arranging: the positions go back and the window closes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        quitting_ = true;
        close();
    });
}

frmReposition::~frmReposition() = default;

bool frmReposition::Event_CancelClose(bool appQuitting)
{
    frmPrint* designer = designer::frmPrintIfOpen();
    if (!designer || !designer->arranging) return false;
    hide();
    handPositionsBack();
    // A quit goes on; any other close leaves the window, hidden, with its layout.
    return !appQuitting;
}

void frmReposition::handPositionsBack()
{
    frmPrint* designer = designer::frmPrintIfOpen();
    if (!designer) return;
    // The arranging ends however the hand-over goes.
    const FlagScope arranging(designer->arranging, true, false);
    designer->AllowUpdate = true;
    designer->alreadyRun = false;
    designer->Update(true);
}

void frmReposition::closeEvent(QCloseEvent* event)
{
    bool refuse = false;
    try {
        refuse = Event_CancelClose(quitting_);
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("frmReposition.CancelClose"), QString::fromUtf8(error.what()));
    }
    if (refuse) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
