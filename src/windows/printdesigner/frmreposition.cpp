#include "windows/printdesigner/frmreposition.h"

#include "windows/printdesigner/flagscope.h"
#include "windows/printdesigner/frmprint.h"
#include "data/db/errorlog.h"
#include "widgets/designscroll.h"
#include "widgets/ccpedigree.h"
#include "widgets/menuaddedit.h"
#include "widgets/windowplacement.h"
#include "windows/layout/controlbinding.h"
#include "windows/printdesigner/layout/tables.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

QWidget* makeLayoutSurface(QWidget* parent)
{
    return new ccPedigree(ccPedigree::Surface::CertificateLayout, parent);
}

constexpr toolwindow::CustomClass repositionClasses[] = {{"ccPedigreeLayout", makeLayoutSurface}};

const toolwindow::Spec repositionSpec{
    .name = toolwindow::toolWindows("frmReposition"),
    .title = "Arrange",
    .layout = printdesigner::layout::repositionControls,
    .designWidth = frmReposition::designWidth,
    .designHeight = frmReposition::designHeight,
    .content = toolwindow::Content::Fixed,
    // Its own small menu bar: Quit and the edit commands; no other command
    // of the main window is answered here.
    .menuBar = true,
    .texts = toolwindow::Texts::AsLaidOut,
    // It lives on hidden between arrangings.
    .release = toolwindow::Release::OnDelete,
    .customClasses = repositionClasses,
};

} // namespace

frmReposition* repositionInstance(bool create)
{
    QPointer<frmReposition>& window = frmReposition::slot();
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

frmReposition::frmReposition(QWidget* owner) : ToolWindow(repositionSpec, nullptr, owner)
{
    layout::bindControl(registry(), repositionTree_, "repositionTree");
    repositionTree_->generations = 4;
    // The surface shows the animals of the designer it serves.
    repositionTree_->setHerdSource([]() -> std::shared_ptr<Herd> {
        const frmPrint* designer = designer::frmPrintIfOpen();
        return designer ? designer->herd() : nullptr;
    });
    finishFrame();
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
    ToolWindow::closeEvent(event);
}
