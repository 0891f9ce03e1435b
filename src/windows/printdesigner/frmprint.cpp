// The designer's making, opening and closing, and its left column.
#include "windows/printdesigner/frmprint.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "widgets/designscroll.h"
#include "widgets/ccpedigree.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/printdesigner/flagscope.h"
#include "windows/printdesigner/frmreposition.h"
#include "windows/printdesigner/layout/tables.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

using language::gl;

namespace {

// The pages' tables in one, made once.
const std::vector<layout::ControlSpec>& printControls()
{
    static const std::vector<layout::ControlSpec> controls = printdesigner::layout::allControls();
    return controls;
}

QWidget* makePreviewCanvas(QWidget* parent)
{
    auto* canvas = new PreviewCanvas(parent);
    canvas->setBackdrop(pictures::blank());
    return canvas;
}

constexpr toolwindow::CustomClass printClasses[] = {{"PreviewCanvas", makePreviewCanvas}};

const toolwindow::Spec printSpec{
    // Named first: the controls that serve the designer find it by this name.
    .name = toolwindow::toolWindows("frmPrint"),
    .title = "Print Preview",
    .layout = printControls,
    .lists = printdesigner::layout::lists,
    .designWidth = printdesigner::layout::designWidth,
    .designHeight = printdesigner::layout::designHeight,
    // A document window with a close box only; the user cannot resize it.
    .content = toolwindow::Content::Fixed,
    // The designer fits its texts to their boxes itself.
    .texts = toolwindow::Texts::LanguageOnly,
    // A closed designer is no longer the designer, though it waits for its release.
    .release = toolwindow::Release::OnDelete,
    .customClasses = printClasses,
};

} // namespace

// ------------------------------------------------------------ the one designer

frmPrint* designerInstance(bool create, std::shared_ptr<Herd> herd)
{
    QPointer<frmPrint>& window = frmPrint::slot();
    // A closed designer waits for its release; it is no longer the designer.
    if (window && window->closed_) window = nullptr;
    // Nor is a designer of another opening: it goes.
    if (window && herd && !herdwindows::sameOpening(window->herd(), herd)) {
        ::frmPrint* stale = window;
        window = nullptr;
        stale->close();
    }
    if (!window && create) {
        window = new frmPrint(std::move(herd));
        // Opened once it is the designer, so what the opening calls finds it.
        window->Event_Open();
    }
    return window;
}

namespace designer {

::frmPrint* frmPrint(std::shared_ptr<Herd> herd)
{
    return designerInstance(true, std::move(herd));
}

::frmPrint* frmPrintIfOpen()
{
    return designerInstance(false, nullptr);
}

::frmPrint* openPrintDesigner(std::shared_ptr<Herd> herd, bool withDatabaseCheck)
{
    if (withDatabaseCheck && !toolwindow::herdOpen(herd)) {
        messages::msgBox(gl("Please open a database first"));
        return nullptr;
    }
    if (!publicVar.A || publicVar.A->name.isEmpty()) {
        messages::msgBox(gl("Please choose a name from the Search list first"));
        return nullptr;
    }
    // Set before the designer exists: the chart code sees it while it opens.
    publicVar.frmPrintIsOpen = true;
    ::frmPrint* window = frmPrint(std::move(herd));
    if (window->menuWidget()) window->menuWidget()->setVisible(true);
    mysystem::centreMe(window, false);
    return window;
}

} // namespace designer

// ------------------------------------------------------------ making

frmPrint::frmPrint(std::shared_ptr<Herd> herd) : ToolWindow(printSpec, std::move(herd), mysystem::mainWindow())
{
    renderTimer_.setSingleShot(true);
    renderTimer_.setInterval(0);
    connect(&renderTimer_, &QTimer::timeout, this, [this] { renderPreview(); });
    bindControls();
    connectHandlers();
}

frmPrint::~frmPrint() = default;

void frmPrint::bindControls()
{
    addHtmlMenuItems();
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_PRINT_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_PRINT_CONTROL_SETS(OSTREVANE_BIND_SET)
    // The field list opens over the left part of the preview.
    lstFieldChoices->raise();
    // The toolbar's own opening: its items, made once.
    ToolbarPreview->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolbarPreview->setMovable(false);
    ToolbarPreview->setFloatable(false);
    showPreviewToolbar();
}

// ------------------------------------------------------------ opening and closing

void frmPrint::Event_Open()
{
    try {
        finishFrame();
        ResizeLblPrintOption();
        fitTextsToBoxes();
        publicVar.P = std::make_shared<PrintSettings>();
        {
            // The lists fill without a render, whatever happens on the way.
            const FlagScope quiet(AllowUpdate, false, true);
            showDirections();
            FillPresetList();
            FillCustomList();
            FillFontSizes();
            FillFontChoices();
            fillFontColourButtons();
            LoadMarginChoices();
            LoadCertification();
        }
        makePreset(gl("Basic"));
        RefreshPreview();
        if (QWidget* main = mysystem::mainWindow(); main && main != this) {
            main->setVisible(false);
            standInForMainWindow();
        }
    } catch (const std::exception& error) {
        // The window stays open with what was done so far.
        Error::writeErrorLog(QStringLiteral("frmPrint.Open"), QString::fromUtf8(error.what()));
    }
}

// With the main window hidden, the designer is the program's window: one of
// its own rather than one owned by the hidden main window, so that Qt never
// takes a question, a notice or another window closing meanwhile for the
// program's last window and ends the program. Its close brings the main
// window back before Qt looks.
void frmPrint::standInForMainWindow()
{
    createWinId();
    if (QWindow* handle = windowHandle()) handle->setTransientParent(nullptr);
}

void frmPrint::closeEvent(QCloseEvent* event)
{
    Event_Close();
    ToolWindow::closeEvent(event);
}

void frmPrint::Event_Close()
{
    publicVar.frmPrintIsOpen = false;
    arranging = false;
    renderTimer_.stop();
    closed_ = true;
    // Released soon; until then no control may take it for the open designer.
    setObjectName(QString());
    if (QWidget* main = mysystem::mainWindow(); main && main != this) main->setVisible(true);
}

// ------------------------------------------------------------ the left column

void frmPrint::HideFrames()
{
    tabTemplates->hide();
    for (GroupBox* frame : fmePrintOption)
        if (frame) frame->hide();
}

void frmPrint::showFrame(int index)
{
    if (index < 0 || index >= static_cast<int>(fmePrintOption.size()) || !fmePrintOption[size_t(index)]) return;
    GroupBox* frame = fmePrintOption[size_t(index)];
    frame->move(printdesigner::layout::frameLeft, tabTemplates->y());
    frame->show();
}

int frmPrint::shownInColumn() const
{
    if (tabTemplates->isVisibleTo(this)) return -1;
    for (size_t index = 0; index < fmePrintOption.size(); ++index)
        if (fmePrintOption[index] && fmePrintOption[index]->isVisibleTo(this)) return static_cast<int>(index);
    return -2;
}

void frmPrint::ResizeLblPrintOption()
{
    // The "Logo" sub-title (member 8) keeps the window's text size.
    for (int index = 0; index <= 7; ++index) {
        Label* title = lblPrintOption.at(size_t(index));
        if (!title) continue;
        QFont font = title->font();
        font.setPointSize(publicVar.gIntFontSize + 4);
        title->setFont(font);
    }
}

// The design's boxes were drawn for a smaller system font than this
// platform's: a control whose text outgrows its box shrinks until it fits.
// The frame titles take the width beside them first, and shrink only where
// even that is too narrow for them.
void frmPrint::fitTextsToBoxes()
{
    for (QObject* object : controls().inCreationOrder()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!control) continue;
        if (std::find(lblPrintOption.begin(), lblPrintOption.end(), control) != lblPrintOption.end())
            control->resize(printdesigner::layout::frameWidth - control->x() - 4, control->height() + 6);
        textFit::fitText(control, textFit::smallestTextSize);
    }
}

void frmPrint::ScrollBar1_ValueChanged()
{
    picPreview->move(picPreview->x(), 9 - ScrollBar1->value());
}

void frmPrint::showDirections()
{
    lblMasterDirections->setText(gl("Select a Master Template from the list.") + QLatin1Char('\n') +
                                 gl("Make changes using the option buttons above.") + QLatin1Char('\n') +
                                 gl("Choose SAVE AS to keep the layout as your own template."));
    keepDirectionsOnScreen();
}

// The window is taller than a 640-line screen: there the directions under
// the master list would stand below the screen's edge. They move up to end
// inside it, and the list ends above them; on a screen that holds the window
// both keep their designed places.
void frmPrint::keepDirectionsOnScreen()
{
    QWidget* page = lblMasterDirections->parentWidget();
    const QScreen* shown = screen();
    if (!page || !shown) return;
    using printdesigner::layout::directionsPlace;
    using printdesigner::layout::presetsPlace;
    constexpr int margin = 6;
    const int screenBottom = page->mapFromGlobal(shown->availableGeometry().bottomLeft()).y();
    int bottom = std::min(page->height(), screenBottom) - margin;
    // Where the window is smaller than its design, a scroll area shows it.
    for (QWidget* outer = page->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(outer)) {
            const QWidget* view = area->viewport();
            bottom = std::min(bottom, page->mapFrom(view, QPoint(0, view->height())).y() - margin);
            break;
        }
    }
    // Seven lines at the usual text size; more at a larger one.
    const int wrapped = lblMasterDirections->heightForWidth(directionsPlace.width());
    const int needed = std::max(wrapped, 0);
    const int top = std::clamp(bottom - needed, presetsPlace.top() + presetsPlace.height() / 3, directionsPlace.top());
    lblMasterDirections->setGeometry(directionsPlace.left(), top, directionsPlace.width(),
                                     std::max(needed, top == directionsPlace.top() ? directionsPlace.height() : 0));
    const int gap = directionsPlace.top() - (presetsPlace.bottom() + 1);
    lstPresets->resize(presetsPlace.width(), std::min(presetsPlace.height(), top - gap - presetsPlace.top()));
}

void frmPrint::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    keepDirectionsOnScreen();
}

void frmPrint::moveEvent(QMoveEvent* event)
{
    ToolWindow::moveEvent(event);
    keepDirectionsOnScreen();
}

void frmPrint::LoadCertification()
{
    // As written, in every language.
    txtSigned->setPlainText(QStringLiteral("I certify that these details are correct to the best of my knowledge. "
                                           "Signed ") +
                            QString(36, QLatin1Char('.')));
}

QWidget* frmPrint::control(const QString& name, int index) const
{
    return qobject_cast<QWidget*>(index < 0 ? controls().find(name) : controls().find(name, index));
}

void frmPrint::guarded(const char* source, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("frmPrint.") + QString::fromLatin1(source), QString::fromUtf8(error.what()));
    }
}
